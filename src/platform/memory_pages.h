// Handing memory back to the system while keeping its addresses: for a large buffer whose front
// will not be read again, such as a document's text once its conversion has passed it.
#pragma once

#include <cstddef>

namespace norla::platform {

// Gives back the whole memory pages that lie inside [begin, begin + bytes); the bytes around them
// in partial pages stay as they are. The addresses stay valid and writable, but what the given-back
// pages held is lost: reading them gives zeros or anything else. Does nothing where the system
// refuses.
void releaseWholePages(void* begin, size_t bytes);

} // namespace norla::platform

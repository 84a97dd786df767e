// Writes the inline events of one leaf block as HTML.
#pragma once

#include "markdown/inline_events.h"

#include <string>

namespace norla::markdown {

// Reads all of the content's events. `readerText`, when given, receives the text the reader sees
// of them as well (Heading::text).
void writeInlineHtml(InlineContent& content, std::string& out, std::string* readerText = nullptr);

} // namespace norla::markdown

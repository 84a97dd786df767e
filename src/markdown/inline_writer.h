// Writes the inline events of one leaf block as HTML.
#pragma once

#include "markdown/inline_events.h"

#include <string>

namespace norla::markdown {

// Reads all of the content's events.
void writeInlineHtml(InlineContent& content, std::string& out);

} // namespace norla::markdown

// Recognisers for raw HTML: inline tags, comments, processing instructions,
// declarations and CDATA sections, and the start and end conditions of HTML blocks.
#pragma once

#include <cstddef>
#include <string_view>

namespace norla::markdown {

// Remembers, per kind of construct that ends in a fixed terminator, the point
// from which that terminator no longer occurs, so repeated openers such as
// "<!--" never rescan the rest of the text.
struct HtmlScanMemo {
  size_t noCommentEndFrom = static_cast<size_t>(-1);
  size_t noPiEndFrom = static_cast<size_t>(-1);
  size_t noCdataEndFrom = static_cast<size_t>(-1);
  size_t noDeclEndFrom = static_cast<size_t>(-1);
  size_t noDoubleQuoteFrom = static_cast<size_t>(-1);
  size_t noSingleQuoteFrom = static_cast<size_t>(-1);
};

// Length of the raw HTML construct that starts at text[pos] == '<', or 0.
size_t scanInlineHtml(std::string_view text, size_t pos, HtmlScanMemo& memo);

// Length of an open tag or closing tag at text[pos] == '<', or 0.
size_t scanHtmlTag(std::string_view text, size_t pos, HtmlScanMemo& memo);

// The HTML block kind (1 to 7) that `line` (from its first non-space) starts,
// or 0. Kind 7 is only considered when `mayBeKind7`.
int htmlBlockStart(std::string_view line, bool mayBeKind7);

// Whether `line` meets the end condition of an HTML block of kind 1 to 5.
bool htmlBlockEndsOnLine(int kind, std::string_view line);

} // namespace norla::markdown

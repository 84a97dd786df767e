// Scanners for the parts of links shared by inline links and link reference
// definitions: labels, destinations and titles. Positions index `text`.
#pragma once

#include <cstddef>
#include <string_view>

namespace norla::markdown {

inline constexpr size_t kNoMatch = static_cast<size_t>(-1);

// Longest label content, in bytes; keeps label lookups bounded.
inline constexpr size_t kMaxLabelLength = 999;
// Deepest unbalanced parenthesis nesting in a bare destination; bounds the
// rescanning that "[a](b" repeated on one line would otherwise cause.
inline constexpr int kMaxDestinationParens = 32;

// text[pos] == '['. Returns the position after the closing ']' or kNoMatch.
size_t scanLinkLabel(std::string_view text, size_t pos);

// True when the label content holds something besides spaces, tabs and line endings.
bool labelHasContent(std::string_view content);

struct Span {
  size_t start = 0;
  size_t end = 0;
};

// A destination at pos: <...> or a bare one. Returns the position after it and
// sets `dest` to the content (without angle brackets), or returns kNoMatch.
size_t scanLinkDestination(std::string_view text, size_t pos, Span& dest);

// Remembers where a quoted title cannot close any more, so that failed title
// scans never rescan the same text.
struct TitleScanMemo {
  size_t noDoubleQuoteFrom = kNoMatch;
  size_t noSingleQuoteFrom = kNoMatch;
};

// A title at pos ("...", '...' or (...)). Returns the position after it and
// sets `title` to the content, or returns kNoMatch.
size_t scanLinkTitle(std::string_view text, size_t pos, Span& title, TitleScanMemo& memo);

// Skips spaces and tabs and at most one line ending.
size_t skipSpacesAndOneNewline(std::string_view text, size_t pos);

} // namespace norla::markdown

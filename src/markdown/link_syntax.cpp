// Link labels, destinations and titles.
#include "markdown/link_syntax.h"

#include "markdown/ascii.h"
#include "markdown/escape.h"

namespace norla::markdown {

// The search stops at pos + 2 + kMaxLabelLength, so content of up to kMaxLabelLength bytes can
// still reach its ']'; for example, "[a\]b]" at 0 skips the escaped bracket and returns 6.
size_t scanLinkLabel(std::string_view text, size_t pos) {
  size_t i = pos + 1;
  const size_t limit =
      text.size() < pos + 2 + kMaxLabelLength ? text.size() : pos + 2 + kMaxLabelLength;
  while (i < limit) {
    const char c = text[i];
    if (c == ']') return i + 1;
    // An unescaped '[' inside the label ends the scan without a match.
    if (c == '[') return kNoMatch;
    if (c == '\\' && i + 1 < text.size() &&
        isAsciiPunctuation(static_cast<unsigned char>(text[i + 1]))) {
      i += 2;
      continue;
    }
    ++i;
  }
  return kNoMatch;
}

bool labelHasContent(std::string_view content) {
  for (const char c : content) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return true;
  }
  return false;
}

size_t scanLinkDestination(std::string_view text, size_t pos, Span& dest) {
  const size_t n = text.size();
  // An angle-bracket destination may not span a line ending or hold another '<'.
  if (pos < n && text[pos] == '<') {
    size_t i = pos + 1;
    while (i < n) {
      const char c = text[i];
      if (c == '>') {
        dest = {pos + 1, i};
        return i + 1;
      }
      if (c == '\n' || c == '\r' || c == '<') return kNoMatch;
      if (c == '\\' && i + 1 < n && isAsciiPunctuation(static_cast<unsigned char>(text[i + 1]))) {
        i += 2;
        continue;
      }
      ++i;
    }
    return kNoMatch;
  }
  // A bare destination ends at a space, a control byte or a ')' with no open '(' to close; for
  // example, "a(b))" at 0 stops at index 4 and returns 4.
  int depth = 0;
  size_t i = pos;
  while (i < n) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\\' && i + 1 < n && isAsciiPunctuation(static_cast<unsigned char>(text[i + 1]))) {
      i += 2;
      continue;
    }
    if (c <= 0x20 || c == 0x7f) break;
    if (c == '(') {
      if (++depth > kMaxDestinationParens) return kNoMatch;
    } else if (c == ')') {
      if (depth == 0) break;
      --depth;
    }
    ++i;
  }
  // An empty bare destination, or one that leaves a '(' unclosed, is rejected.
  if (i == pos || depth != 0) return kNoMatch;
  dest = {pos, i};
  return i;
}

size_t scanLinkTitle(std::string_view text, size_t pos, Span& title, TitleScanMemo& memo) {
  const size_t n = text.size();
  if (pos >= n) return kNoMatch;
  const char open = text[pos];
  char close;
  size_t* memoFrom = nullptr;
  if (open == '"') {
    close = '"';
    memoFrom = &memo.noDoubleQuoteFrom;
  } else if (open == '\'') {
    close = '\'';
    memoFrom = &memo.noSingleQuoteFrom;
  } else if (open == '(') {
    close = ')';
  } else {
    return kNoMatch;
  }
  // A quoted scan that failed found no closing quote anywhere after its start, so any start at or
  // after that point fails without rescanning.
  if (memoFrom && *memoFrom != kNoMatch && pos >= *memoFrom) return kNoMatch;
  size_t i = pos + 1;
  while (i < n) {
    const char c = text[i];
    if (c == close) {
      title = {pos + 1, i};
      return i + 1;
    }
    // A parenthesized title may not hold an unescaped '('; it is also never memoized, because a
    // stray '(' can end its scan early.
    if (c == '(' && open == '(') return kNoMatch;
    if (c == '\\' && i + 1 < n && isAsciiPunctuation(static_cast<unsigned char>(text[i + 1]))) {
      i += 2;
      continue;
    }
    ++i;
  }
  if (memoFrom) *memoFrom = pos;
  return kNoMatch;
}

size_t skipSpacesAndOneNewline(std::string_view text, size_t pos) {
  const size_t n = text.size();
  while (pos < n && isSpaceOrTab(text[pos])) ++pos;
  if (pos < n && (text[pos] == '\n' || text[pos] == '\r')) {
    // A CR followed by LF counts as one line ending.
    if (text[pos] == '\r' && pos + 1 < n && text[pos + 1] == '\n') ++pos;
    ++pos;
    while (pos < n && isSpaceOrTab(text[pos])) ++pos;
  }
  return pos;
}

} // namespace norla::markdown

// Raw HTML recognition for inline HTML and HTML blocks.
#include "markdown/html_syntax.h"

#include "markdown/ascii.h"

#include <array>
#include <cstring>

namespace norla::markdown {

namespace {

// Marks "no match" in the helpers, because 0 is a valid position and the scanners use 0 to mean
// "not a construct".
constexpr size_t none = static_cast<size_t>(-1);

char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// `prefix` must already be lower case, since only the bytes of `s` are lowered; requires pos <=
// s.size().
bool startsWithNoCase(std::string_view s, size_t pos, std::string_view prefix) {
  if (s.size() - pos < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (lower(s[pos + i]) != prefix[i]) return false;
  }
  return true;
}

// Spaces, tabs and up to one line ending; returns the new position and whether
// anything was skipped.
size_t skipTagWhitespace(std::string_view s, size_t pos, bool& skipped) {
  // Only one line ending is crossed, so a blank line inside a tag stops the skip at its second
  // line ending, and the tag then fails.
  const size_t start = pos;
  while (pos < s.size() && isSpaceOrTab(s[pos])) ++pos;
  if (pos < s.size() && isLineEnd(s[pos])) {
    if (s[pos] == '\r' && pos + 1 < s.size() && s[pos + 1] == '\n') ++pos;
    ++pos;
    while (pos < s.size() && isSpaceOrTab(s[pos])) ++pos;
  }
  skipped = pos != start;
  return pos;
}

// Returns the position after the name; a name must begin with a letter, so "<1" is no tag.
size_t skipTagName(std::string_view s, size_t pos) {
  if (pos >= s.size() || !isAsciiAlpha(s[pos])) return none;
  ++pos;
  while (pos < s.size() && (isAsciiAlpha(s[pos]) || isAsciiDigit(s[pos]) || s[pos] == '-')) ++pos;
  return pos;
}

// Finds `terminator` at or after `from`, using and updating the memo entry.
size_t findTerminator(std::string_view s, size_t from, std::string_view terminator,
                      size_t& memoFrom) {
  // A search from memoFrom found nothing, so any search starting later cannot succeed either; the
  // memo only holds for the one text it was filled from.
  if (memoFrom != none && from >= memoFrom) return none;
  const size_t at = s.find(terminator, from);
  if (at == std::string_view::npos) {
    memoFrom = from;
    return none;
  }
  return at;
}

// Returns the length from pos through ">" or "/>". For "<a href=x>" the name ends at 2, the space
// is skipped, "href" ends at 7, the unquoted value runs from 8 to 9, and ">" at 9 gives 10. Every
// attribute needs whitespace before it. When no "=" follows a name, i stays at the name's end, so
// that whitespace is found again as the separator for the next attribute.
size_t scanOpenTag(std::string_view s, size_t pos, HtmlScanMemo& memo) {
  size_t i = skipTagName(s, pos + 1);
  if (i == none) return 0;
  const size_t n = s.size();
  for (;;) {
    bool skipped;
    const size_t afterSpace = skipTagWhitespace(s, i, skipped);
    i = afterSpace;
    if (i >= n) return 0;
    if (s[i] == '>') return i + 1 - pos;
    if (s[i] == '/') return (i + 1 < n && s[i + 1] == '>') ? i + 2 - pos : 0;
    if (!skipped) return 0;
    // Attribute name.
    const char c = s[i];
    if (!(isAsciiAlpha(c) || c == '_' || c == ':')) return 0;
    ++i;
    while (i < n && (isAsciiAlpha(s[i]) || isAsciiDigit(s[i]) || s[i] == '_' || s[i] == '.' ||
                     s[i] == ':' || s[i] == '-'))
      ++i;
    // Optional value specification.
    bool spaceBefore;
    const size_t beforeEquals = skipTagWhitespace(s, i, spaceBefore);
    if (beforeEquals < n && s[beforeEquals] == '=') {
      bool spaceAfter;
      size_t v = skipTagWhitespace(s, beforeEquals + 1, spaceAfter);
      if (v >= n) return 0;
      const char q = s[v];
      if (q == '"' || q == '\'') {
        // Each quote kind has its own memo, since a missing '"' says nothing about a missing "'".
        size_t& memoFrom = q == '"' ? memo.noDoubleQuoteFrom : memo.noSingleQuoteFrom;
        const size_t close = findTerminator(s, v + 1, std::string_view(&s[v], 1), memoFrom);
        if (close == none) return 0;
        i = close + 1;
      } else {
        const size_t valueStart = v;
        while (v < n) {
          const char d = s[v];
          if (d == ' ' || d == '\t' || d == '\n' || d == '\r' || d == '\f' || d == '\v' ||
              d == '"' || d == '\'' || d == '=' || d == '<' || d == '>' || d == '`')
            break;
          ++v;
        }
        if (v == valueStart) return 0;
        i = v;
      }
    }
  }
}

// A closing tag is "</", a name, optional whitespace and ">"; it takes no attributes.
size_t scanClosingTag(std::string_view s, size_t pos) {
  size_t i = skipTagName(s, pos + 2);
  if (i == none) return 0;
  bool skipped;
  i = skipTagWhitespace(s, i, skipped);
  if (i < s.size() && s[i] == '>') return i + 1 - pos;
  return 0;
}

} // namespace

size_t scanHtmlTag(std::string_view s, size_t pos, HtmlScanMemo& memo) {
  if (pos + 1 >= s.size()) return 0;
  if (s[pos + 1] == '/') return scanClosingTag(s, pos);
  return scanOpenTag(s, pos, memo);
}

size_t scanInlineHtml(std::string_view s, size_t pos, HtmlScanMemo& memo) {
  const size_t n = s.size();
  if (pos + 1 >= n) return 0;
  const char c = s[pos + 1];
  if (c == '!') {
    if (s.compare(pos, 4, "<!--") == 0) {
      // "<!-->" and "<!--->" count as complete comments of 5 and 6 bytes.
      if (s.compare(pos + 4, 1, ">") == 0) return 5;
      if (s.compare(pos + 4, 2, "->") == 0) return 6;
      const size_t end = findTerminator(s, pos + 4, "-->", memo.noCommentEndFrom);
      return end == none ? 0 : end + 3 - pos;
    }
    if (s.compare(pos, 9, "<![CDATA[") == 0) {
      const size_t end = findTerminator(s, pos + 9, "]]>", memo.noCdataEndFrom);
      return end == none ? 0 : end + 3 - pos;
    }
    // A declaration needs a letter right after "<!"; its end search starts past that letter.
    if (pos + 2 < n && isAsciiAlpha(s[pos + 2])) {
      const size_t end = findTerminator(s, pos + 3, ">", memo.noDeclEndFrom);
      return end == none ? 0 : end + 1 - pos;
    }
    return 0;
  }
  if (c == '?') {
    const size_t end = findTerminator(s, pos + 2, "?>", memo.noPiEndFrom);
    return end == none ? 0 : end + 2 - pos;
  }
  return scanHtmlTag(s, pos, memo);
}

namespace {

constexpr std::array<std::string_view, 62> blockTagNames = {
    "address",  "article",  "aside",    "base",       "basefont", "blockquote", "body",   "caption",
    "center",   "col",      "colgroup", "dd",         "details",  "dialog",     "dir",    "div",
    "dl",       "dt",       "fieldset", "figcaption", "figure",   "footer",     "form",   "frame",
    "frameset", "h1",       "h2",       "h3",         "h4",       "h5",         "h6",     "head",
    "header",   "hr",       "html",     "iframe",     "legend",   "li",         "link",   "main",
    "menu",     "menuitem", "nav",      "noframes",   "ol",       "optgroup",   "option", "p",
    "param",    "search",   "section",  "summary",    "table",    "tbody",      "td",     "tfoot",
    "th",       "thead",    "title",    "tr",         "track",    "ul"};

// Lower-cases into a buffer; a name of 16 or more bytes is rejected outright, since it is longer
// than every name in the list.
bool isBlockTagName(std::string_view name) {
  char buf[16];
  if (name.size() >= sizeof buf) return false;
  for (size_t i = 0; i < name.size(); ++i) buf[i] = lower(name[i]);
  const std::string_view lowered(buf, name.size());
  for (const auto tag : blockTagNames) {
    if (tag == lowered) return true;
  }
  return false;
}

} // namespace

// Kinds 1 to 5 depend only on the opener; kind 1 needs pre, script, style or textarea ended by
// space, tab, line end or ">", and kind 6 also accepts "/>" after a listed name. Kind 7 is a
// complete tag filling the first line, with only spaces and tabs after it.
int htmlBlockStart(std::string_view line, bool mayBeKind7) {
  const size_t n = line.size();
  if (n < 2 || line[0] != '<') return 0;
  const char c = line[1];
  if (c == '!') {
    if (line.compare(0, 4, "<!--") == 0) return 2;
    if (line.compare(0, 9, "<![CDATA[") == 0) return 5;
    if (n > 2 && isAsciiAlpha(line[2])) return 4;
    return 0;
  }
  if (c == '?') return 3;
  const bool closing = c == '/';
  const size_t nameStart = closing ? 2 : 1;
  const size_t nameEnd = skipTagName(line, nameStart);
  if (nameEnd == none) return 0;
  const std::string_view name = line.substr(nameStart, nameEnd - nameStart);
  // A name that reaches the end of the line counts as ended, just as if a line ending followed it.
  const char after = nameEnd < n ? line[nameEnd] : '\n';
  if (!closing) {
    for (const auto tag : {"pre", "script", "style", "textarea"}) {
      if (name.size() == std::strlen(tag) && startsWithNoCase(name, 0, tag) &&
          (isSpaceOrTab(after) || isLineEnd(after) || after == '>'))
        return 1;
    }
  }
  if (isBlockTagName(name) && (isSpaceOrTab(after) || isLineEnd(after) || after == '>' ||
                               (after == '/' && nameEnd + 1 < n && line[nameEnd + 1] == '>')))
    return 6;
  if (!mayBeKind7) return 0;
  // A complete open or closing tag alone on the line; the tag may not span lines.
  size_t lineEnd = 0;
  while (lineEnd < n && !isLineEnd(line[lineEnd])) ++lineEnd;
  const std::string_view single = line.substr(0, lineEnd);
  // A fresh memo, since memos are only valid for the text they were filled from, and `single` is a
  // cut of the line.
  HtmlScanMemo memo;
  size_t length;
  if (closing) {
    length = scanClosingTag(single, 0);
  } else {
    bool reserved = false;
    for (const auto tag : {"pre", "script", "style", "textarea"}) {
      if (name.size() == std::strlen(tag) && startsWithNoCase(name, 0, tag)) reserved = true;
    }
    // Names that start kind 1 are kept out of kind 7 even when the byte after them did not make
    // them kind 1.
    length = reserved ? 0 : scanOpenTag(single, 0, memo);
  }
  if (length == 0) return 0;
  for (size_t i = length; i < single.size(); ++i) {
    if (!isSpaceOrTab(single[i])) return 0;
  }
  return 7;
}

// Kind 1 ends at a closing tag of any of the four names, whatever name opened it, so a block
// opened by "<pre" also ends on "</style>". Kinds 6 and 7 always give false here.
bool htmlBlockEndsOnLine(int kind, std::string_view line) {
  switch (kind) {
  case 1: {
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      if (line[i] != '<' || line[i + 1] != '/') continue;
      for (const auto tag : {"script>", "pre>", "style>", "textarea>"}) {
        if (startsWithNoCase(line, i + 2, tag)) return true;
      }
    }
    return false;
  }
  case 2: return line.find("-->") != std::string_view::npos;
  case 3: return line.find("?>") != std::string_view::npos;
  case 4: return line.find('>') != std::string_view::npos;
  case 5: return line.find("]]>") != std::string_view::npos;
  default: return false;
  }
}

} // namespace norla::markdown

// Link reference definitions and label matching.
#include "markdown/references.h"

#include "markdown/escape.h"
#include "markdown/unicode.h"

namespace norla::markdown {

std::string normalizeLabel(std::string_view label) {
  std::string collapsed;
  collapsed.reserve(label.size());
  bool pendingSpace = false;
  for (const char c : label) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      pendingSpace = !collapsed.empty();
      continue;
    }
    if (pendingSpace) {
      collapsed.push_back(' ');
      pendingSpace = false;
    }
    collapsed.push_back(c);
  }
  std::string folded;
  foldCase(collapsed, folded);
  return folded;
}

void ReferenceMap::add(std::string_view label, LinkReference reference) {
  map_.try_emplace(normalizeLabel(label), std::move(reference));
}

const LinkReference* ReferenceMap::find(std::string_view label) const {
  if (map_.empty() || label.size() > maxLabelLength || !labelHasContent(label)) return nullptr;
  const auto it = map_.find(normalizeLabel(label));
  return it == map_.end() ? nullptr : &it->second;
}

namespace {

size_t skipSpacesAndTabs(std::string_view text, size_t pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  return pos;
}

// The position after the line ending when only spaces and tabs stand between
// pos and the end of the line, else noMatch.
size_t restOfLineBlank(std::string_view text, size_t pos) {
  pos = skipSpacesAndTabs(text, pos);
  if (pos == text.size()) return pos;
  if (text[pos] == '\n') return pos + 1;
  return noMatch;
}

} // namespace

size_t parseReferenceDefinitions(std::string_view text, ReferenceMap& refs) {
  size_t pos = 0;
  TitleScanMemo memo;
  while (pos < text.size()) {
    const size_t start = skipSpacesAndTabs(text, pos);
    if (start >= text.size() || text[start] != '[') break;
    const size_t labelEnd = scanLinkLabel(text, start);
    if (labelEnd == noMatch || labelEnd >= text.size() || text[labelEnd] != ':') break;
    const std::string_view label = text.substr(start + 1, labelEnd - start - 2);
    if (!labelHasContent(label)) break;
    Span dest;
    const size_t destStart = skipSpacesAndOneNewline(text, labelEnd + 1);
    const size_t destEnd = scanLinkDestination(text, destStart, dest);
    if (destEnd == noMatch) break;
    Span title;
    bool hasTitle = false;
    size_t end = noMatch;
    const size_t titleStart = skipSpacesAndOneNewline(text, destEnd);
    if (titleStart > destEnd) {
      const size_t titleEnd = scanLinkTitle(text, titleStart, title, memo);
      if (titleEnd != noMatch) {
        end = restOfLineBlank(text, titleEnd);
        hasTitle = end != noMatch;
      }
    }
    if (end == noMatch) end = restOfLineBlank(text, destEnd);
    if (end == noMatch) break;
    LinkReference ref;
    unescapeText(text.substr(dest.start, dest.end - dest.start), ref.destination);
    if (hasTitle) {
      unescapeText(text.substr(title.start, title.end - title.start), ref.title);
      ref.hasTitle = true;
    }
    refs.add(label, std::move(ref));
    pos = end;
  }
  return pos;
}

} // namespace norla::markdown

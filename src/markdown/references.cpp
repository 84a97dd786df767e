// Link reference definitions and label matching.
#include "markdown/references.h"

#include "markdown/escape.h"
#include "markdown/unicode.h"

#include <algorithm>
#include <functional>

namespace norla::markdown {

// Each run of spaces, tabs and line endings only raises a pending flag, and one space is written
// just before the next other character, so runs collapse and trailing ones vanish: "  Foo \t bar
// \n" collapses to "Foo bar", which foldCase appends as "foo bar". Nothing is cleared, so callers
// empty `out` first.
void normalizeLabel(std::string_view label, std::string& out) {
  std::string collapsed;
  collapsed.reserve(label.size());
  bool pendingSpace = false;
  for (const char c : label) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      // A run before any collected character leaves the flag down, which drops leading white
      // space.
      pendingSpace = !collapsed.empty();
      continue;
    }
    if (pendingSpace) {
      collapsed.push_back(' ');
      pendingSpace = false;
    }
    collapsed.push_back(c);
  }
  foldCase(collapsed, out);
}

namespace {
uint64_t hashLabel(std::string_view normalized) {
  return std::hash<std::string_view>{}(normalized);
}
} // namespace

// Linear probing over a power-of-two table, stopping at the first empty slot; that loop ends
// because add keeps at most half the slots filled. The stored hash is compared before the label
// bytes in strings_.
const ReferenceMap::Entry* ReferenceMap::lookup(std::string_view normalized, uint64_t hash) const {
  // No add has run yet, and size() - 1 would otherwise wrap.
  if (slots_.empty()) return nullptr;
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const uint32_t slot = slots_[i];
    if (slot == 0) return nullptr;
    const Entry& e = entries_[slot - 1];
    if (e.hash == hash && std::string_view(strings_).substr(e.label, e.labelLength) == normalized)
      return &e;
  }
}

// Every entry, including one just pushed by add, is reinserted by its stored hash into a table
// twice the size (64 at first), so add inserts nothing itself after growing.
void ReferenceMap::grow() {
  // Sizes stay powers of two so that `& mask` wraps like a modulo.
  std::vector<uint32_t> slots(slots_.empty() ? 64 : slots_.size() * 2, 0);
  const size_t mask = slots.size() - 1;
  for (size_t index = 0; index < entries_.size(); ++index) {
    size_t i = entries_[index].hash & mask;
    while (slots[i] != 0) i = (i + 1) & mask;
    slots[i] = static_cast<uint32_t>(index + 1);
  }
  slots_ = std::move(slots);
}

void ReferenceMap::add(std::string_view label, std::string_view rawDestination,
                       const std::string_view* rawTitle) {
  scratch_.clear();
  normalizeLabel(label, scratch_);
  const uint64_t hash = hashLabel(scratch_);
  // A repeated label is dropped before strings_ grows, so the first definition wins.
  if (lookup(scratch_, hash) != nullptr) return;
  Entry e{};
  e.hash = hash;
  // Offsets rather than views, since strings_ reallocates as definitions are appended.
  e.label = strings_.size();
  e.labelLength = scratch_.size();
  strings_.append(scratch_);
  e.destination = strings_.size();
  // unescapeText appends here; the length is what strings_ grew by.
  unescapeText(rawDestination, strings_);
  e.destinationLength = strings_.size() - e.destination;
  e.hasTitle = rawTitle != nullptr;
  if (rawTitle != nullptr) {
    e.title = strings_.size();
    unescapeText(*rawTitle, strings_);
    e.titleLength = strings_.size() - e.title;
  }
  entries_.push_back(e);
  // The 33rd entry in 64 slots gives 66 > 64, so the table doubles to 128 and all 33 are placed
  // again.
  if (entries_.size() * 2 > slots_.size()) {
    grow();
  } else {
    const size_t mask = slots_.size() - 1;
    size_t i = hash & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    // entries_.size() is the new entry's index + 1, as slots_ stores it.
    slots_[i] = static_cast<uint32_t>(entries_.size());
  }
}

std::optional<LinkReference> ReferenceMap::find(std::string_view label) {
  // Cheap rejections before any normalising: an empty map, over-long labels and labels without
  // content.
  if (entries_.empty() || label.size() > kMaxLabelLength || !labelHasContent(label))
    return std::nullopt;
  scratch_.clear();
  normalizeLabel(label, scratch_);
  const Entry* e = lookup(scratch_, hashLabel(scratch_));
  if (e == nullptr) return std::nullopt;
  const std::string_view all(strings_);
  return LinkReference{all.substr(e->destination, e->destinationLength),
                       all.substr(e->title, e->titleLength), e->hasTitle};
}

// A 10 KB document gets the 1 MiB floor; a 5 MB document gets 5 MB.
void ReferenceMap::limitExpansion(size_t inputSize) {
  expansionLeft_ = std::max(inputSize, kReferenceExpansionFloor);
}

bool ReferenceMap::takeUse(const LinkReference& reference) {
  const size_t bytes = reference.destination.size() + reference.title.size();
  // A use that does not fit leaves the budget whole, so a later, shorter reference can still be
  // written.
  if (bytes > expansionLeft_) return false;
  expansionLeft_ -= bytes;
  return true;
}

namespace {

size_t skipSpacesAndTabs(std::string_view text, size_t pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  return pos;
}

// The position after the line ending when only spaces and tabs stand between
// pos and the end of the line, else kNoMatch.
size_t restOfLineBlank(std::string_view text, size_t pos) {
  pos = skipSpacesAndTabs(text, pos);
  if (pos == text.size()) return pos;
  if (text[pos] == '\n') return pos + 1;
  return kNoMatch;
}

} // namespace

// One definition per pass; any failure breaks out, leaving pos just after the last complete
// definition so the rest stays paragraph text.
size_t parseReferenceDefinitions(std::string_view text, ReferenceMap& refs) {
  size_t pos = 0;
  TitleScanMemo memo;
  while (pos < text.size()) {
    const size_t start = skipSpacesAndTabs(text, pos);
    if (start >= text.size() || text[start] != '[') break;
    const size_t labelEnd = scanLinkLabel(text, start);
    if (labelEnd == kNoMatch || labelEnd >= text.size() || text[labelEnd] != ':') break;
    // labelEnd is the ':' after ']': for "[ab]:" start is 0, labelEnd 4, and the label is
    // substr(1, 2), "ab".
    const std::string_view label = text.substr(start + 1, labelEnd - start - 2);
    if (!labelHasContent(label)) break;
    Span dest;
    const size_t destStart = skipSpacesAndOneNewline(text, labelEnd + 1);
    const size_t destEnd = scanLinkDestination(text, destStart, dest);
    if (destEnd == kNoMatch) break;
    Span title;
    bool hasTitle = false;
    size_t end = kNoMatch;
    const size_t titleStart = skipSpacesAndOneNewline(text, destEnd);
    // A title needs white space between it and the destination.
    if (titleStart > destEnd) {
      const size_t titleEnd = scanLinkTitle(text, titleStart, title, memo);
      if (titleEnd != kNoMatch) {
        // A title followed by more text on its line is refused, and the definition ends after the
        // destination instead, if that line is blank.
        end = restOfLineBlank(text, titleEnd);
        hasTitle = end != kNoMatch;
      }
    }
    if (end == kNoMatch) end = restOfLineBlank(text, destEnd);
    if (end == kNoMatch) break;
    const std::string_view titleText = text.substr(title.start, title.end - title.start);
    refs.add(label, text.substr(dest.start, dest.end - dest.start),
             hasTitle ? &titleText : nullptr);
    // end is always a line start or the end of the text.
    pos = end;
  }
  return pos;
}

} // namespace norla::markdown

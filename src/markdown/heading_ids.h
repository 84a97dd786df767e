// Heading ids: each heading's id comes from its last source line, made unique
// within the document with -1, -2, ... suffixes.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace norla::markdown {

class HeadingIds {
public:
  // The id for a heading whose last source line is `source`; remembers it.
  std::string assign(std::string_view source);

private:
  std::unordered_set<std::string> used_;
  // Per base id, the next suffix worth trying, so many equal headings stay linear.
  std::unordered_map<std::string, unsigned long> nextSuffix_;
};

// The id before the uniqueness suffix: ASCII letters (lower-cased) and digits
// kept, space, tab, line feed, carriage return, '-' and '_' each become '-',
// everything else dropped; "heading" when nothing is left.
std::string baseHeadingId(std::string_view source);

} // namespace norla::markdown

// Link reference definitions: label normalisation, the map from labels to
// destinations, and the parser for definitions at the start of a paragraph.
#pragma once

#include "markdown/document.h"
#include "markdown/link_syntax.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace norla::markdown {

// Case-folds the label and collapses its runs of spaces, tabs and line endings
// into one space, without leading or trailing ones.
std::string normalizeLabel(std::string_view label);

class ReferenceMap {
public:
  // Keeps the first definition of a label.
  void add(std::string_view label, LinkReference reference);
  // `label` is the raw label content; nullptr when undefined or not a label.
  const LinkReference* find(std::string_view label) const;
  bool empty() const { return map_.empty(); }

private:
  std::unordered_map<std::string, LinkReference> map_;
};

// Parses the link reference definitions at the start of `text` (a paragraph's
// content with "\n" line endings), adds them to `refs` and returns the number
// of bytes they take, always up to the start of a line.
size_t parseReferenceDefinitions(std::string_view text, ReferenceMap& refs);

} // namespace norla::markdown

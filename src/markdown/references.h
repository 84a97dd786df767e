// Link reference definitions: label normalisation, the map from labels to
// destinations, and the parser for definitions at the start of a paragraph.
#pragma once

#include "markdown/document.h"
#include "markdown/link_syntax.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norla::markdown {

// Case-folds the label and collapses its runs of spaces, tabs and line endings
// into one space, without leading or trailing ones. Appends to `out`.
void normalizeLabel(std::string_view label, std::string& out);

// Labels, destinations and titles live in one string and the table holds
// indices, so a document with many definitions stays compact and lookups
// allocate nothing.
class ReferenceMap {
public:
  // Keeps the first definition of a label. Destination and title are given
  // with escapes and references still in them.
  void add(std::string_view label, std::string_view rawDestination,
           const std::string_view* rawTitle);
  // `label` is the raw label content; nothing when undefined or not a label.
  // The views stay valid until the next add.
  std::optional<LinkReference> find(std::string_view label);
  bool empty() const { return entries_.empty(); }

private:
  struct Entry {
    uint64_t hash;
    size_t label;
    size_t labelLength;
    size_t destination, destinationLength, title, titleLength;
    bool hasTitle;
  };
  std::string strings_;
  std::vector<Entry> entries_;
  std::vector<uint32_t> slots_; // entry index + 1; 0 is empty
  std::string scratch_;         // the normalised label being looked up

  const Entry* lookup(std::string_view normalized, uint64_t hash) const;
  void grow();
};

// Parses the link reference definitions at the start of `text` (a paragraph's
// content with "\n" line endings), adds them to `refs` and returns the number
// of bytes they take, always up to the start of a line.
size_t parseReferenceDefinitions(std::string_view text, ReferenceMap& refs);

} // namespace norla::markdown

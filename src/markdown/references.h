// Link reference definitions: label normalisation, the map from labels to
// destinations, and the parser for definitions at the start of a paragraph.
#pragma once

#include "markdown/block_tree.h"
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

// Every use of a reference writes its destination and title again, so a
// document of many short uses of one long definition would grow the output
// with their product: 50,000 uses of a 50 KB destination make 2.5 GB. The uses
// of one document may together write as many destination and title bytes as
// the document has, or this floor for smaller documents; a use past the limit
// stays text, as an undefined label would. A document written by hand, whose
// text lies between its links, never comes near it.
inline constexpr size_t kReferenceExpansionFloor = size_t{1} << 20;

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

  // Sets the bytes that uses may write for a document of `inputSize` bytes
  // (see kReferenceExpansionFloor); unlimited until called.
  void limitExpansion(size_t inputSize);
  // Takes one use of `reference` from what is left; false, taking nothing,
  // when it does not fit.
  bool takeUse(const LinkReference& reference);
  // What is left, for a caller that parses a text again and must not pay twice.
  size_t expansionLeft() const { return expansionLeft_; }
  void setExpansionLeft(size_t bytes) { expansionLeft_ = bytes; }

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
  size_t expansionLeft_ = SIZE_MAX;

  const Entry* lookup(std::string_view normalized, uint64_t hash) const;
  void grow();
};

// Parses the link reference definitions at the start of `text` (a paragraph's
// content with "\n" line endings), adds them to `refs` and returns the number
// of bytes they take, always up to the start of a line.
size_t parseReferenceDefinitions(std::string_view text, ReferenceMap& refs);

} // namespace norla::markdown

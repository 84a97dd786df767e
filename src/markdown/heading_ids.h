// Heading ids: each heading's id comes from its last source line, made unique
// within the document with -1, -2, ... suffixes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norla::markdown {

// The ids given so far, held compactly: a document can have tens of thousands
// of headings, and a set of strings costs several times their bytes.
class HeadingIds {
public:
  // The id for a heading whose last source line is `source`; remembers it.
  // The view is valid until the next call.
  std::string_view assign(std::string_view source);

  // Makes room for `headings` ids of about `bytes` in all, so that the set is not regrown
  // (and the blocks it outgrew left behind) as a long document's headings come.
  void reserve(size_t headings, size_t bytes);

private:
  // Every id given, one after the other; id i is [ends_[i-1], ends_[i]).
  std::string text_;
  std::vector<size_t> ends_;
  // Per id, the next suffix worth trying when it comes again as a base id, so
  // that many equal headings stay linear.
  std::vector<uint32_t> nextSuffix_;
  // Open addressing over the ids: 0 marks a free slot, else the id's index + 1.
  std::vector<uint32_t> slots_;

  std::string_view id(uint32_t index) const;
  // The index of `candidate` when it was given; otherwise its free slot, as
  // the bitwise complement.
  int64_t find(std::string_view candidate, uint64_t hash) const;
  // Gives the candidate at the end of text_ (known to be new) an index; returns it.
  uint32_t add(int64_t freeSlot);
};

// The id before the uniqueness suffix: ASCII letters (lower-cased) and digits
// kept, space, tab, line feed, carriage return, '-' and '_' each become '-',
// everything else dropped; "heading" when nothing is left. Appended to `id`.
void appendBaseHeadingId(std::string_view source, std::string& id);

} // namespace norla::markdown

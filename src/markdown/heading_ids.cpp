// Heading ids.
#include "markdown/heading_ids.h"

#include <charconv>
#include <new>

namespace norla::markdown {

// The trimmed range is walked byte by byte: an ASCII byte is kept, lower-cased, turned into '-' or
// dropped, and a lead byte C0-F7 skips the whole length its bit pattern announces, so non-ASCII
// characters leave nothing behind. For example "  Hello, World! " trims to "Hello, World!" and
// gives "hello-world". A skip may pass e, which simply ends the loop.
void appendBaseHeadingId(std::string_view source, std::string& id) {
  const auto isTrimmed = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  };
  size_t s = 0, e = source.size();
  while (s < e && isTrimmed(source[s])) ++s;
  while (e > s && isTrimmed(source[e - 1])) --e;
  const size_t before = id.size();
  for (size_t i = s; i < e;) {
    const auto c = static_cast<unsigned char>(source[i]);
    if (c < 0x80) {
      if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        id.push_back(static_cast<char>(c));
      } else if (c >= 'A' && c <= 'Z') {
        id.push_back(static_cast<char>(c + 32));
      } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '-' || c == '_') {
        id.push_back('-');
      }
      ++i;
    } else if (c >= 0xC0 && c < 0xE0) {
      i += 2;
    } else if (c >= 0xE0 && c < 0xF0) {
      i += 3;
    } else if (c >= 0xF0 && c < 0xF8) {
      i += 4;
    } else {
      ++i; // a byte that begins no character
    }
  }
  // Measured against `before`, so headings such as "!!!" or non-ASCII text only still get a
  // non-empty id.
  if (id.size() == before) id.append("heading");
}

namespace {

// The final shift folds bits 29 and up into the low bits, which are the only ones `hash & mask`
// uses to pick a slot.
uint64_t hashOf(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325u; // 64-bit FNV-1a
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3u;
  }
  return hash ^ (hash >> 29);
}

} // namespace

// Requires index < ends_.size(); id 0 starts at offset 0, every later one where the previous ends.
std::string_view HeadingIds::id(uint32_t index) const {
  const size_t start = index == 0 ? 0 : ends_[index - 1];
  return std::string_view(text_).substr(start, ends_[index] - start);
}

// Linear probing; the mask works because slots_ is always a power of two (64, then doubled), and
// the loop ends because add keeps at most half the slots taken. A free slot 5 comes back as -6,
// and ~(-6) gives 5 again.
int64_t HeadingIds::find(std::string_view candidate, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const uint32_t entry = slots_[slot];
    if (entry == 0) return ~static_cast<int64_t>(slot);
    if (id(entry - 1) == candidate) return entry - 1;
  }
}

// `freeSlot` must come from find on the table as it is now; a regrow rehashes every id, since its
// slot depends on the mask.
uint32_t HeadingIds::add(int64_t freeSlot) {
  // Two bytes at least make a heading, so a document would need 8 GiB of them to run out.
  if (ends_.size() >= UINT32_MAX - 1) throw std::bad_alloc();
  const auto index = static_cast<uint32_t>(ends_.size());
  ends_.push_back(text_.size());
  nextSuffix_.push_back(0);
  slots_[static_cast<size_t>(freeSlot)] = index + 1;
  // At most half the slots in use keeps probe runs short.
  if (2 * ends_.size() > slots_.size()) {
    std::vector<uint32_t> old = std::move(slots_);
    slots_.assign(old.size() * 2, 0);
    const size_t mask = slots_.size() - 1;
    for (const uint32_t entry : old) {
      if (entry == 0) continue;
      size_t slot = hashOf(id(entry - 1)) & mask;
      while (slots_[slot] != 0) slot = (slot + 1) & mask;
      slots_[slot] = entry;
    }
  }
  return index;
}

// For 100 headings the slots grow from 64 until they reach 2*100+2 = 202, giving 256. The table is
// only replaced while no id has been added, since assign would lose the entries.
void HeadingIds::reserve(size_t headings, size_t bytes) {
  text_.reserve(bytes);
  ends_.reserve(headings);
  nextSuffix_.reserve(headings);
  size_t slots = 64;
  while (slots < 2 * headings + 2) slots *= 2;
  if (slots > slots_.size() && ends_.empty()) slots_.assign(slots, 0);
}

std::string_view HeadingIds::assign(std::string_view source) {
  // Covers a call to assign with no reserve before it.
  if (slots_.empty()) slots_.assign(64, 0);
  const size_t start = text_.size();
  appendBaseHeadingId(source, text_);
  const size_t baseLength = text_.size() - start;
  // The candidate is written after the ids given so far; it stays when it is new.
  std::string_view base = std::string_view(text_).substr(start);
  uint64_t hash = hashOf(base);
  int64_t found = find(base, hash);
  if (found < 0) {
    add(~found);
    return std::string_view(text_).substr(start);
  }
  // "Intro" three times gives "intro", "intro-1", "intro-2": the counter kept on the base starts
  // at 0 and is not reset. A suffixed candidate can still clash with a heading written literally
  // as "intro-1", in which case the loop goes on to the next suffix.
  auto baseIndex = static_cast<uint32_t>(found);
  for (;;) {
    const uint32_t suffix = ++nextSuffix_[baseIndex];
    // Cuts a failed candidate back to the base before the next suffix is written.
    text_.resize(start + baseLength);
    text_.push_back('-');
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, suffix);
    text_.append(digits, written.ptr);
    const std::string_view candidate = std::string_view(text_).substr(start);
    hash = hashOf(candidate);
    found = find(candidate, hash);
    if (found < 0) {
      add(~found);
      return std::string_view(text_).substr(start);
    }
  }
}

} // namespace norla::markdown

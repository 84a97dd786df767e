// Character references: binary search over the generated HTML5 entity table,
// and the numeric reference forms.
#include "markdown/entities.h"

#include "markdown/unicode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace norla::markdown {
namespace {

struct EntityEntry {
  std::string_view name;
  std::string_view text;
};

constexpr EntityEntry kEntities[] = {
#include "markdown/entity_table.inc"
};

// The search below relies on both; checking them here makes a badly generated
// table a build failure rather than a silent miss.
constexpr bool tableIsValid() {
  for (std::size_t i = 0; i < std::size(kEntities); ++i) {
    if (kEntities[i].name.empty() || kEntities[i].name.size() > kMaxEntityNameLength) return false;
    if (i > 0 && !(kEntities[i - 1].name < kEntities[i].name)) return false;
  }
  return true;
}
static_assert(tableIsValid(), "entity_table.inc must be sorted and hold names of 1-32 bytes");

// For each first byte, the range of table entries whose names start with it,
// so that the binary search runs over one letter's names only.
struct FirstByteIndex {
  std::array<unsigned short, 257> begin{};
};

constexpr FirstByteIndex buildIndex() {
  FirstByteIndex index;
  std::size_t entry = 0;
  for (std::size_t byte = 0; byte < 256; ++byte) {
    index.begin[byte] = static_cast<unsigned short>(entry);
    while (entry < std::size(kEntities) &&
           static_cast<unsigned char>(kEntities[entry].name[0]) == byte) {
      ++entry;
    }
  }
  index.begin[256] = static_cast<unsigned short>(entry);
  return index;
}
constexpr FirstByteIndex kIndex = buildIndex();

constexpr bool isAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr int decimalValue(char c) {
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

constexpr int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "&#" has been seen at text[pos]; returns the bytes consumed or 0.
std::size_t decodeNumeric(std::string_view text, std::size_t pos, std::string& out) {
  std::size_t i = pos + 2;
  const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
  if (hex) ++i;
  const std::size_t maxDigits = hex ? 6 : 7;
  const std::size_t digitsStart = i;
  // One digit more than allowed is read, to reject it; eight decimal or seven
  // hex digits still stay below 2^32, so the value cannot wrap.
  std::uint32_t value = 0;
  while (i < text.size() && i - digitsStart <= maxDigits) {
    const int digit = hex ? hexValue(text[i]) : decimalValue(text[i]);
    if (digit < 0) break;
    value = value * (hex ? 16u : 10u) + static_cast<std::uint32_t>(digit);
    ++i;
  }
  const std::size_t digits = i - digitsStart;
  if (digits == 0 || digits > maxDigits || i >= text.size() || text[i] != ';') return 0;
  appendUtf8(value == 0 ? kReplacementChar : static_cast<char32_t>(value), out);
  return i + 1 - pos;
}

} // namespace

std::string_view lookupEntity(std::string_view name) {
  if (name.empty() || name.size() > kMaxEntityNameLength) return {};
  const auto first = static_cast<unsigned char>(name[0]);
  const EntityEntry* begin = kEntities + kIndex.begin[first];
  const EntityEntry* end = kEntities + kIndex.begin[first + 1];
  const EntityEntry* found = std::lower_bound(
      begin, end, name, [](const EntityEntry& e, std::string_view n) { return e.name < n; });
  if (found == end || found->name != name) return {};
  return found->text;
}

std::size_t decodeReference(std::string_view text, std::size_t pos, std::string& out) {
  if (pos + 1 >= text.size() || text[pos] != '&') return 0;
  if (text[pos + 1] == '#') return decodeNumeric(text, pos, out);
  std::size_t i = pos + 1;
  while (i < text.size() && i - (pos + 1) <= kMaxEntityNameLength && isAsciiAlnum(text[i])) ++i;
  if (i >= text.size() || text[i] != ';') return 0;
  const std::string_view replacement = lookupEntity(text.substr(pos + 1, i - (pos + 1)));
  if (replacement.empty()) return 0;
  out.append(replacement);
  return i + 1 - pos;
}

void appendUtf8(char32_t cp, std::string& out) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacementChar;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    const char bytes[] = {static_cast<char>(0xC0 | (cp >> 6)),
                          static_cast<char>(0x80 | (cp & 0x3F))};
    out.append(bytes, 2);
  } else if (cp < 0x10000) {
    const char bytes[] = {static_cast<char>(0xE0 | (cp >> 12)),
                          static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                          static_cast<char>(0x80 | (cp & 0x3F))};
    out.append(bytes, 3);
  } else {
    const char bytes[] = {
        static_cast<char>(0xF0 | (cp >> 18)), static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
        static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
    out.append(bytes, 4);
  }
}

} // namespace norla::markdown

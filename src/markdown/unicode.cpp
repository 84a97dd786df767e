// Unicode helpers: the strict UTF-8 decoding behind the inline fast paths,
// the character classes and full case folding from the generated tables.
#include "markdown/unicode.h"

#include "markdown/entities.h"

#include <algorithm>
#include <cstdint>

namespace norla::markdown {
namespace {

struct CaseFold {
  char32_t from;
  char32_t to[3];
};

#include "markdown/unicode_tables.inc"

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

} // namespace

namespace detail {

char32_t decodeUtf8NonAscii(std::string_view s, std::size_t pos, std::size_t* length) {
  if (length != nullptr) *length = 1;
  const auto lead = static_cast<unsigned char>(s[pos]);
  std::size_t count = 0;
  char32_t cp = 0;
  // The second byte's range excludes overlong forms, surrogates and values
  // beyond U+10FFFF (the well-formed sequences of Unicode's table 3-7).
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    count = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    count = 3;
    cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    count = 4;
    cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return kReplacementChar;
  }
  if (s.size() - pos < count) return kReplacementChar;
  for (std::size_t i = 1; i < count; ++i) {
    const auto byte = static_cast<unsigned char>(s[pos + i]);
    if (i == 1 ? (byte < low || byte > high) : !isContinuation(byte)) return kReplacementChar;
    cp = (cp << 6) | (byte & 0x3F);
  }
  if (length != nullptr) *length = count;
  return cp;
}

char32_t decodeUtf8BeforeNonAscii(std::string_view s, std::size_t pos) {
  std::size_t start = pos - 1;
  while (start > 0 && pos - start < 4 && isContinuation(static_cast<unsigned char>(s[start]))) {
    --start;
  }
  std::size_t length = 0;
  const char32_t cp = decodeUtf8NonAscii(s, start, &length);
  // A valid character that ends before pos leaves stray continuation bytes.
  return start + length == pos ? cp : kReplacementChar;
}

unsigned char classOf(char32_t c) {
  if (c > 0x10FFFF) return 0;
  const std::size_t block = kClassBlockIndex[c / kClassBlockSize];
  return kClassBlocks[block * kClassBlockSize + c % kClassBlockSize];
}

} // namespace detail

namespace {

// Appends the full case folding of one code point.
void appendFolded(char32_t cp, std::string& out) {
  const auto* end = std::end(kCaseFolds);
  const auto* fold = std::lower_bound(std::begin(kCaseFolds), end, cp,
                                      [](const CaseFold& f, char32_t c) { return f.from < c; });
  if (fold == end || fold->from != cp) {
    appendUtf8(cp, out);
    return;
  }
  for (char32_t to : fold->to) {
    if (to != 0) appendUtf8(to, out);
  }
}

} // namespace

void foldCase(std::string_view utf8, std::string& out) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    // ASCII runs are lower-cased in place after one append; case folding maps
    // each code point on its own, so they need no lookup.
    std::size_t end = i;
    while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) < 0x80) ++end;
    if (end > i) {
      const std::size_t from = out.size();
      out.append(utf8.data() + i, end - i);
      for (std::size_t k = from; k < out.size(); ++k) {
        if (out[k] >= 'A' && out[k] <= 'Z') out[k] = static_cast<char>(out[k] + ('a' - 'A'));
      }
      i = end;
      continue;
    }
    std::size_t length = 0;
    const char32_t cp = decodeUtf8(utf8, i, &length);
    if (cp == kReplacementChar && length == 1) {
      out.push_back(utf8[i]);
    } else {
      appendFolded(cp, out);
    }
    i += length;
  }
}

} // namespace norla::markdown

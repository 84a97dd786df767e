// Unicode helpers over UTF-8 text: a lenient decoder, the character classes
// that delimiter and autolink rules ask about, and full case folding.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace norla::markdown {

inline constexpr char32_t kReplacementChar = 0xFFFD;

namespace detail {
char32_t decodeUtf8NonAscii(std::string_view s, std::size_t pos, std::size_t* length);
char32_t decodeUtf8BeforeNonAscii(std::string_view s, std::size_t pos);

enum CharClass : unsigned char {
  Whitespace = 1,
  Punctuation = 2,
  PunctuationOrSymbol = 4,
  Letter = 8,
  Digit = 16,
};

constexpr std::array<unsigned char, 128> makeAsciiClasses() {
  std::array<unsigned char, 128> table{};
  for (char c : std::string_view("\t\n\v\f\r ")) table[static_cast<unsigned char>(c)] = Whitespace;
  // General category P; the other nine ASCII punctuation characters ($+<=>^`|~) are symbols (S).
  for (char c : std::string_view("!\"#%&'()*,-./:;?@[\\]_{}")) {
    table[static_cast<unsigned char>(c)] = Punctuation | PunctuationOrSymbol;
  }
  for (char c : std::string_view("$+<=>^`|~")) {
    table[static_cast<unsigned char>(c)] = PunctuationOrSymbol;
  }
  for (char c = 'a'; c <= 'z'; ++c) table[static_cast<unsigned char>(c)] = Letter;
  for (char c = 'A'; c <= 'Z'; ++c) table[static_cast<unsigned char>(c)] = Letter;
  for (char c = '0'; c <= '9'; ++c) table[static_cast<unsigned char>(c)] = Digit;
  return table;
}
inline constexpr std::array<unsigned char, 128> kAsciiClasses = makeAsciiClasses();

// The CharClass bits of any code point, from the tables generated from the
// Unicode Character Database; the public predicates use it beyond ASCII.
unsigned char classOf(char32_t c);
} // namespace detail

// The character starting at s[pos] (pos < s.size()). A malformed sequence
// (bad lead or continuation byte, truncated, overlong, surrogate, beyond
// U+10FFFF) gives U+FFFD with length 1. `length` may be null.
inline char32_t decodeUtf8(std::string_view s, std::size_t pos, std::size_t* length) {
  const auto byte = static_cast<unsigned char>(s[pos]);
  if (byte < 0x80) {
    if (length != nullptr) *length = 1;
    return byte;
  }
  return detail::decodeUtf8NonAscii(s, pos, length);
}

// The character that ends right before s[pos] (0 < pos <= s.size()): walks back
// over at most three continuation bytes. A malformed or stray sequence gives
// U+FFFD, and so does pos == 0.
inline char32_t decodeUtf8Before(std::string_view s, std::size_t pos) {
  if (pos == 0 || pos > s.size()) return kReplacementChar;
  const auto byte = static_cast<unsigned char>(s[pos - 1]);
  if (byte < 0x80) return byte;
  return detail::decodeUtf8BeforeNonAscii(s, pos);
}

// Characters with the White_Space property (tab, LF, VT, FF, CR, space, U+0085,
// U+00A0, U+2028 ...).
inline bool isUnicodeWhitespace(char32_t c) {
  return (c < 0x80 ? detail::kAsciiClasses[c] : detail::classOf(c)) & detail::Whitespace;
}

// General category P.
inline bool isUnicodePunctuation(char32_t c) {
  return (c < 0x80 ? detail::kAsciiClasses[c] : detail::classOf(c)) & detail::Punctuation;
}

// General category P or S.
inline bool isPunctuationOrSymbol(char32_t c) {
  return (c < 0x80 ? detail::kAsciiClasses[c] : detail::classOf(c)) & detail::PunctuationOrSymbol;
}

// General category L.
inline bool isLetter(char32_t c) {
  return (c < 0x80 ? detail::kAsciiClasses[c] : detail::classOf(c)) & detail::Letter;
}

// General category Nd.
inline bool isDigit(char32_t c) {
  return (c < 0x80 ? detail::kAsciiClasses[c] : detail::classOf(c)) & detail::Digit;
}

// Appends the full Unicode case folding of `utf8` (so "ẞ" becomes "ss"). Pure
// ASCII is lower-cased without a table lookup; bytes that form no valid UTF-8 sequence are
// copied unchanged, so distinct malformed inputs stay distinct.
void foldCase(std::string_view utf8, std::string& out);

} // namespace norla::markdown

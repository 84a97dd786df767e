// Escaping for HTML output: plain escaping of text, the URL rule for
// destinations, and the resolution of backslash escapes and references.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace norla::markdown {

namespace detail {
constexpr std::array<bool, 256> makeAsciiPunctuationTable() {
  std::array<bool, 256> table{};
  for (char c : std::string_view("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~")) {
    table[static_cast<unsigned char>(c)] = true;
  }
  return table;
}
inline constexpr std::array<bool, 256> kAsciiPunctuation = makeAsciiPunctuationTable();
} // namespace detail

// The 32 printable ASCII characters that are neither letters, digits nor space.
inline bool isAsciiPunctuation(unsigned char c) {
  return detail::kAsciiPunctuation[c];
}

// Plain escaping: "&", "<", ">" and '"' become entity references and a NUL byte
// becomes U+FFFD; every other byte (the apostrophe too) is copied unchanged.
void escapeHtml(std::string_view text, std::string& out);

// Writes a link destination or autolink address for an href or src attribute.
// Letters, digits and @ ! # $ & ' ( ) * + , - . / : ; = ? _ ~ pass; "%" followed
// by a hex digit passes with the two bytes after it (whatever they are) when two
// follow; a space becomes %20; a byte that cannot begin a UTF-8 sequence (a
// continuation byte 80-BF, or F8-FF) passes unchanged; every other character is
// percent-encoded byte by byte, a lone "%" as %25. Plain escaping comes last, so
// "&" is written as "&amp;". A lead byte C0-F7 is taken as a character together
// with the continuation bytes that follow it, up to the length its bit pattern
// announces; it is encoded even when the sequence is overlong or truncated.
void escapeUrl(std::string_view url, std::string& out);

// Resolves backslash escapes (a backslash before ASCII punctuation is dropped,
// any other backslash stays) and character references, and appends the result
// without HTML escaping. For link destinations, titles and the info word.
void unescapeText(std::string_view text, std::string& out);

} // namespace norla::markdown

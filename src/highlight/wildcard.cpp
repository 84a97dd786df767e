// Shell-style wildcard matching with one backtracking point per '*', so a
// match costs at most pattern length times name length steps.
#include "highlight/wildcard.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace norla::highlight {
namespace {

struct Decoded {
  char32_t code;
  std::size_t length;
};

// Decodes one UTF-8 character; a byte that does not start a valid sequence
// stands for itself.
Decoded decode(std::string_view text, std::size_t pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  unsigned char lead = byte(0);
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
  if (length <= 1 || pos + length > text.size()) return {lead, 1};
  char32_t code = lead & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return {lead, 1};
    code = (code << 6) | (byte(i) & 0x3f);
  }
  return {code, length};
}

struct ClassMatch {
  bool matched;
  std::size_t end; // position in the pattern after the closing ']'
};

// Matches character `c` against the class opening at pattern[open] == '['.
std::optional<ClassMatch> matchClass(std::string_view pattern, std::size_t open, char32_t c) {
  std::size_t p = open + 1;
  bool negated = false;
  if (p < pattern.size() && (pattern[p] == '!' || pattern[p] == '^')) {
    negated = true;
    ++p;
  }
  bool matched = false;
  bool firstMember = true;
  while (p < pattern.size()) {
    if (pattern[p] == ']' && !firstMember) return ClassMatch{matched != negated, p + 1};
    firstMember = false;
    Decoded lo = decode(pattern, p);
    p += lo.length;
    char32_t hi = lo.code;
    if (p + 1 < pattern.size() && pattern[p] == '-' && pattern[p + 1] != ']') {
      Decoded upper = decode(pattern, p + 1);
      hi = upper.code;
      p += 1 + upper.length;
    }
    if (c >= lo.code && c <= hi) matched = true;
  }
  return std::nullopt;
}

} // namespace

bool wildcardMatch(std::string_view pattern, std::string_view name) {
  // Most file-name patterns are "*" and ASCII text ("*.py"): a suffix test. ASCII never continues
  // a multi-byte character, so the suffix always starts on a character boundary. This keeps a very
  // long language word from costing a full scan per pattern.
  if (!pattern.empty() && pattern[0] == '*') {
    std::string_view rest = pattern.substr(1);
    bool plainAscii = true;
    for (char c : rest) {
      if (c == '*' || c == '?' || c == '[' || static_cast<unsigned char>(c) >= 0x80) {
        plainAscii = false;
        break;
      }
    }
    if (plainAscii) return name.ends_with(rest);
  }

  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t starPattern = std::string_view::npos;
  std::size_t starName = 0;
  while (n < name.size()) {
    if (p < pattern.size()) {
      char pc = pattern[p];
      if (pc == '*') {
        starPattern = ++p;
        starName = n;
        continue;
      }
      Decoded c = decode(name, n);
      if (pc == '?') {
        ++p;
        n += c.length;
        continue;
      }
      bool literal = true;
      if (pc == '[') {
        if (auto cls = matchClass(pattern, p, c.code)) {
          literal = false;
          if (cls->matched) {
            p = cls->end;
            n += c.length;
            continue;
          }
        }
      }
      if (literal && pc == name[n]) {
        ++p;
        ++n;
        continue;
      }
    }
    if (starPattern == std::string_view::npos) return false;
    // Let the last '*' take one more character and try again from there.
    starName += decode(name, starName).length;
    p = starPattern;
    n = starName;
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

} // namespace norla::highlight

// Heading ids.
#include "markdown/heading_ids.h"

namespace norla::markdown {

std::string baseHeadingId(std::string_view source) {
  const auto isTrimmed = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  };
  size_t s = 0, e = source.size();
  while (s < e && isTrimmed(source[s])) ++s;
  while (e > s && isTrimmed(source[e - 1])) --e;
  std::string id;
  id.reserve(e - s);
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
  if (id.empty()) id = "heading";
  return id;
}

std::string HeadingIds::assign(std::string_view source) {
  std::string base = baseHeadingId(source);
  if (used_.insert(base).second) return base;
  unsigned long& suffix = nextSuffix_[base];
  for (;;) {
    ++suffix;
    std::string candidate = base + "-" + std::to_string(suffix);
    if (used_.insert(candidate).second) return candidate;
  }
}

} // namespace norla::markdown

// Byte classes of ASCII that the block and inline parsers test one byte at a
// time. Bytes of 0x80 and above belong to none of them.
#pragma once

namespace norla::markdown {

constexpr bool isSpaceOrTab(char c) {
  return c == ' ' || c == '\t';
}
constexpr bool isLineEnd(char c) {
  return c == '\n' || c == '\r';
}
constexpr bool isAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}
constexpr bool isAsciiLower(char c) {
  return c >= 'a' && c <= 'z';
}
constexpr bool isAsciiAlpha(char c) {
  return isAsciiLower(c) || (c >= 'A' && c <= 'Z');
}
constexpr bool isAsciiAlnum(char c) {
  return isAsciiAlpha(c) || isAsciiDigit(c);
}
// The characters allowed before the '@' of an e-mail address in an autolink.
constexpr bool isEmailLocalChar(char c) {
  if (isAsciiAlnum(c)) return true;
  for (char allowed : ".!#$%&'*+/=?^_`{|}~-") {
    if (allowed != '\0' && c == allowed) return true;
  }
  return false;
}

} // namespace norla::markdown

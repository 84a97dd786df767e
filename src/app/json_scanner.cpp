// The strict JSON scanner shared by the settings reader and the page-function decoder.
#include "app/json_scanner.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <vector>

namespace norla::app {

namespace {

// Scans one JSON text held as a view, with `pos_` as the single cursor that every member moves
// forward and never back. The number scanner, the string reader and the literal matcher each check
// one token, and `skipValue` builds on them to check a whole value of any nesting. `skipValue`
// tracks open containers in a heap-held stack of closing brackets instead of recursing, and calls
// `readMemberName` wherever an object needs a key. `jsonInteger` and `jsonDouble` then convert the
// number text that `scanNumber` returned.
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Whether a grammatical JSON number that does not fit a double is below the smallest magnitude
// rather than beyond the largest: the power of ten of its first non-zero digit is negative.
bool underflows(std::string_view number) {
  // `order` ends as the power of ten of the first non-zero digit: "123" gives 2, and "0.00012"
  // gives -4, set by `place` in the fraction loop.
  size_t i = number.front() == '-' ? 1 : 0;
  int64_t order = 0;
  bool seenNonZero = false;
  for (; i < number.size() && isDigit(number[i]); ++i) {
    if (seenNonZero) {
      ++order;
    } else if (number[i] != '0') {
      seenNonZero = true;
    }
  }
  if (i < number.size() && number[i] == '.') {
    for (int64_t place = -1; ++i < number.size() && isDigit(number[i]); --place) {
      if (!seenNonZero && number[i] != '0') {
        seenNonZero = true;
        order = place;
      }
    }
  }
  // A number with no non-zero digit is zero, so it counts as below the smallest magnitude.
  if (!seenNonZero) return true;
  int64_t exponent = 0;
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    // `scanNumber` guarantees a digit follows the "e" and any sign, so these reads stay inside the
    // text.
    bool negative = number[++i] == '-';
    if (number[i] == '+' || number[i] == '-') ++i;
    // Since `exponent` never exceeds 2^40 before the next step, `exponent * 10 + 9` cannot
    // overflow int64.
    constexpr int64_t cap = int64_t{1} << 40; // far beyond any double, small enough to add
    for (; i < number.size(); ++i) exponent = std::min(exponent * 10 + (number[i] - '0'), cap);
    if (negative) exponent = -exponent;
  }
  // Examples: "1e-400" gives 0 - 400 < 0, so it underflows; "1e400" and "123e400" do not.
  return order + exponent < 0;
}

} // namespace

std::optional<int64_t> jsonInteger(std::string_view number) {
  int64_t value = 0;
  // A fraction or exponent stops the parse early, so "1.5" or "1e3" leaves `end` short and gives
  // nullopt, as does a value outside int64.
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

std::optional<double> jsonDouble(std::string_view number) {
  if (number.empty()) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc() && end == number.data() + number.size()) return value;
  // An out-of-range result is either too small, which gives zero, or too large, which gives
  // nullopt; `underflows` decides which.
  if (ec == std::errc::result_out_of_range && underflows(number)) {
    return number.front() == '-' ? -0.0 : 0.0;
  }
  return std::nullopt;
}

bool JsonScanner::nextIsNumber() const {
  char c = peek();
  return c == '-' || isDigit(c);
}

bool JsonScanner::consume(char c) {
  if (peek() != c) return false;
  ++pos_;
  return true;
}

bool JsonScanner::consumeWord(std::string_view word) {
  // `substr` clamps at the end, so a partial word such as "nu" at the end compares unequal.
  if (text_.substr(pos_, word.size()) != word) return false;
  pos_ += word.size();
  return true;
}

void JsonScanner::skipSpace() {
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' ||
                                 text_[pos_] == '\n')) {
    ++pos_;
  }
}

bool JsonScanner::scanNumber(std::string_view& number) {
  std::size_t start = pos_;
  consume('-');
  // A leading "0" ends the integer part, so "01" scans as "0" and leaves "1" for the caller's next
  // check to reject.
  if (!consume('0')) {
    if (!isDigit(peek())) return false;
    while (isDigit(peek())) ++pos_;
  }
  if (consume('.')) {
    if (!isDigit(peek())) return false;
    while (isDigit(peek())) ++pos_;
  }
  if (peek() == 'e' || peek() == 'E') {
    ++pos_;
    if (peek() == '+' || peek() == '-') ++pos_;
    if (!isDigit(peek())) return false;
    while (isDigit(peek())) ++pos_;
  }
  number = text_.substr(start, pos_ - start);
  return true;
}

bool JsonScanner::readString(std::string* out) {
  if (!consume('"')) return false;
  for (;;) {
    if (pos_ >= text_.size()) return false;
    char c = text_[pos_++];
    if (c == '"') return true;
    // Raw control bytes must be escaped in JSON strings.
    if (static_cast<unsigned char>(c) < 0x20) return false;
    if (c != '\\') {
      if (out) out->push_back(c);
      continue;
    }
    if (pos_ >= text_.size()) return false;
    char e = text_[pos_++];
    char plain = '\0';
    switch (e) {
    case '"': plain = '"'; break;
    case '\\': plain = '\\'; break;
    case '/': plain = '/'; break;
    case 'b': plain = '\b'; break;
    case 'f': plain = '\f'; break;
    case 'n': plain = '\n'; break;
    case 'r': plain = '\r'; break;
    case 't': plain = '\t'; break;
    case 'u': {
      // Fewer than four bytes left cannot hold the hex digits.
      if (text_.size() - pos_ < 4) return false;
      unsigned code = 0;
      for (int k = 0; k < 4; ++k) {
        int h = hexValue(text_[pos_++]);
        if (h < 0) return false;
        code = code * 16 + static_cast<unsigned>(h);
      }
      // Each escape is decoded alone, so a surrogate pair yields two 0x80 bytes.
      if (out) out->push_back(code < 0x80 ? static_cast<char>(code) : '\x80');
      continue;
    }
    default: return false;
    }
    if (out) out->push_back(plain);
  }
}

bool JsonScanner::readMemberName() {
  skipSpace();
  if (!readString(nullptr)) return false;
  skipSpace();
  return consume(':');
}

bool JsonScanner::skipValue() {
  std::vector<char> open; // the closing bracket of each container entered
  for (;;) {
    skipSpace();
    char c = peek();
    if (c == '{' || c == '[') {
      ++pos_;
      skipSpace();
      char close = c == '{' ? '}' : ']';
      if (!consume(close)) {
        open.push_back(close);
        // After a non-empty "{" a key and colon must come first; the loop then reads that member's
        // value.
        if (close == '}' && !readMemberName()) return false;
        continue;
      }
    } else if (c == '"') {
      if (!readString(nullptr)) return false;
    } else if (nextIsNumber()) {
      std::string_view ignored;
      if (!scanNumber(ignored)) return false;
    } else if (!consumeWord("true") && !consumeWord("false") && !consumeWord("null")) {
      return false;
    }
    // A value is complete: close finished containers, or move to the next element.
    for (;;) {
      if (open.empty()) return true;
      skipSpace();
      // After a comma, the outer loop reads the next value, so "[1,]" fails there at "]".
      if (consume(',')) {
        if (open.back() == '}' && !readMemberName()) return false;
        break;
      }
      // A closing bracket that does not match the innermost open container rejects the text.
      if (!consume(open.back())) return false;
      open.pop_back();
    }
  }
}

} // namespace norla::app

// A strict JSON scanner over one text: whitespace, literals, numbers and strings by the JSON
// grammar, and a check-and-skip of whole values. The settings reader and the page-function
// argument decoder build on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace norla::app {

class JsonScanner {
public:
  explicit JsonScanner(std::string_view text) : text_(text) {}

  std::size_t position() const { return pos_; }
  bool atEnd() const { return pos_ == text_.size(); }
  // The next byte, or NUL at the end.
  char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  bool nextIsNumber() const;

  bool consume(char c);
  // Moves past `word` (e.g. "null") when the text continues with it.
  bool consumeWord(std::string_view word);
  void skipSpace();

  // number = [ "-" ] ( "0" / [1-9] *DIGIT ) [ "." 1*DIGIT ] [ ( "e" / "E" ) [ "+" / "-" ] 1*DIGIT ]
  // On success `number` is its text.
  bool scanNumber(std::string_view& number);
  // A string; with `out`, its decoded bytes. Bytes from 0x80 up pass unchecked, and a \u escape
  // beyond ASCII decodes to the byte 0x80: callers only compare decoded strings with ASCII names.
  bool readString(std::string* out);
  // Checks one value of any kind and moves past it. Iterative, so deep nesting cannot exhaust the
  // stack.
  bool skipValue();

private:
  bool readMemberName();

  std::string_view text_;
  std::size_t pos_ = 0;
};

// A number as scanNumber returned it, as a whole number within int64: no fraction, no exponent.
std::optional<int64_t> jsonInteger(std::string_view number);
// A number as scanNumber returned it, as a double. One too small to represent reads as zero (with
// its sign); one too large to represent gives nullopt.
std::optional<double> jsonDouble(std::string_view number);

} // namespace norla::app

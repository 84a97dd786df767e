// The page functions' handlers and their strict decoding of the JSON argument array that the
// window layer hands over for each call.
#include "app/page_functions.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <vector>

namespace norla::app {

namespace {

enum class Kind { Null, Number, Other };

struct Value {
  Kind kind;
  std::string_view text; // as written in the arguments
};

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Cuts a JSON array into its elements' texts, checking the whole text against the JSON grammar.
class ArrayReader {
public:
  explicit ArrayReader(std::string_view text) : text_(text) {}

  std::optional<std::vector<Value>> read() {
    std::vector<Value> values;
    skipSpace();
    if (!consume('[')) return std::nullopt;
    skipSpace();
    if (!consume(']')) {
      for (;;) {
        skipSpace();
        size_t start = pos_;
        Kind kind = Kind::Other;
        if (text_.substr(pos_, 4) == "null") {
          pos_ += 4;
          kind = Kind::Null;
        } else if (peek() == '-' || isDigit(peek())) {
          if (!skipNumber()) return std::nullopt;
          kind = Kind::Number;
        } else if (!skipValue()) {
          return std::nullopt;
        }
        values.push_back({kind, text_.substr(start, pos_ - start)});
        skipSpace();
        if (consume(']')) break;
        if (!consume(',')) return std::nullopt;
      }
    }
    skipSpace();
    if (pos_ != text_.size()) return std::nullopt;
    return values;
  }

private:
  char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  bool consume(char c) {
    if (peek() != c) return false;
    ++pos_;
    return true;
  }

  void skipSpace() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\r' || text_[pos_] == '\n')) {
      ++pos_;
    }
  }

  // number = [ "-" ] ( "0" / [1-9] *DIGIT ) [ "." 1*DIGIT ] [ ( "e" / "E" ) [ "+" / "-" ] 1*DIGIT ]
  bool skipNumber() {
    consume('-');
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
    return true;
  }

  bool skipString() {
    if (!consume('"')) return false;
    while (pos_ < text_.size()) {
      auto c = static_cast<unsigned char>(text_[pos_++]);
      if (c == '"') return true;
      if (c < 0x20) return false;
      if (c != '\\') continue;
      char e = peek();
      ++pos_;
      if (e == 'u') {
        for (int k = 0; k < 4; ++k) {
          char h = peek();
          bool hex = isDigit(h) || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F');
          if (!hex) return false;
          ++pos_;
        }
      } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos || e == '\0') {
        return false;
      }
    }
    return false;
  }

  bool skipLiteral() {
    for (std::string_view literal : {"true", "false", "null"}) {
      if (text_.substr(pos_, literal.size()) == literal) {
        pos_ += literal.size();
        return true;
      }
    }
    return false;
  }

  bool skipMemberName() {
    skipSpace();
    if (!skipString()) return false;
    skipSpace();
    return consume(':');
  }

  // One value of any kind. Iterative, so deeply nested arguments cannot exhaust the stack.
  bool skipValue() {
    std::vector<char> open; // the closing bracket of each container entered
    for (;;) {
      skipSpace();
      char c = peek();
      if (c == '[' || c == '{') {
        ++pos_;
        skipSpace();
        char close = c == '[' ? ']' : '}';
        if (!consume(close)) {
          open.push_back(close);
          if (close == '}' && !skipMemberName()) return false;
          continue;
        }
      } else if (c == '"') {
        if (!skipString()) return false;
      } else if (c == '-' || isDigit(c)) {
        if (!skipNumber()) return false;
      } else if (!skipLiteral()) {
        return false;
      }
      // A value is complete: close finished containers or go on to the next element.
      for (;;) {
        if (open.empty()) return true;
        skipSpace();
        if (consume(',')) {
          if (open.back() == '}' && !skipMemberName()) return false;
          break;
        }
        if (!consume(open.back())) return false;
        open.pop_back();
      }
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
};

// The argument's text for a message, shortened when long.
std::string shown(std::string_view text) {
  constexpr size_t limit = 40;
  if (text.size() <= limit) return std::string(text);
  return std::string(text.substr(0, limit)) + "...";
}

std::string argumentError(size_t index, const Value& value, std::string_view fault) {
  return "argument " + std::to_string(index + 1) + ": " + shown(value.text) + " " +
         std::string(fault);
}

// An element as a 64-bit signed integer, or the text that rejects it.
std::optional<std::string> decodeInteger(size_t index, const Value& value, int64_t& out) {
  if (value.kind == Kind::Null) {
    out = 0;
    return std::nullopt;
  }
  const char* first = value.text.data();
  const char* last = first + value.text.size();
  int64_t decoded = 0;
  auto [end, ec] = std::from_chars(first, last, decoded);
  if (value.kind != Kind::Number || ec != std::errc() || end != last) {
    return argumentError(index, value, "is not a 64-bit integer");
  }
  out = decoded;
  return std::nullopt;
}

// Whether a grammatical JSON number that does not fit a double is below the smallest magnitude
// rather than beyond the largest: the power of ten of its first non-zero digit is negative.
bool underflows(std::string_view number) {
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
  if (!seenNonZero) return true;
  int64_t exponent = 0;
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    bool negative = number[++i] == '-';
    if (number[i] == '+' || number[i] == '-') ++i;
    constexpr int64_t cap = int64_t{1} << 40; // far beyond any double, small enough to add
    for (; i < number.size(); ++i) exponent = std::min(exponent * 10 + (number[i] - '0'), cap);
    if (negative) exponent = -exponent;
  }
  return order + exponent < 0;
}

// An element as a 64-bit float, or the text that rejects it. A number too small to represent
// reads as zero, as it would in the settings file.
std::optional<std::string> decodeFloat(size_t index, const Value& value, double& out) {
  if (value.kind == Kind::Null) {
    out = 0;
    return std::nullopt;
  }
  if (value.kind != Kind::Number) return argumentError(index, value, "is not a number");
  const char* first = value.text.data();
  const char* last = first + value.text.size();
  double decoded = 0;
  auto [end, ec] = std::from_chars(first, last, decoded);
  if (ec == std::errc::result_out_of_range && underflows(value.text)) {
    decoded = value.text.front() == '-' ? -0.0 : 0.0;
  } else if (ec != std::errc() || end != last) {
    return argumentError(index, value, "is out of the range of a 64-bit float");
  }
  out = decoded;
  return std::nullopt;
}

// The elements of a call's argument array, or the text that rejects the call.
std::optional<std::string> readArguments(std::string_view function, std::string_view json,
                                         size_t expected, std::vector<Value>& values) {
  std::optional<std::vector<Value>> read = ArrayReader(json).read();
  if (!read) return std::string(function) + ": the arguments are not a JSON array";
  if (read->size() != expected) {
    return std::string(function) + " expects " + std::to_string(expected) + " argument" +
           (expected == 1 ? "" : "s") + ", got " + std::to_string(read->size());
  }
  values = std::move(*read);
  return std::nullopt;
}

} // namespace

Decoded<SizeArguments> decodeSaveSizeArguments(std::string_view argumentsJson) {
  std::vector<Value> values;
  if (auto error = readArguments("__norla_saveSize", argumentsJson, 2, values)) {
    return {std::nullopt, std::move(*error)};
  }
  SizeArguments arguments;
  if (auto error = decodeInteger(0, values[0], arguments.width)) return {std::nullopt, *error};
  if (auto error = decodeInteger(1, values[1], arguments.height)) return {std::nullopt, *error};
  return {arguments, {}};
}

Decoded<ZoomArguments> decodeSaveZoomArguments(std::string_view argumentsJson) {
  std::vector<Value> values;
  if (auto error = readArguments("__norla_saveZoom", argumentsJson, 1, values)) {
    return {std::nullopt, std::move(*error)};
  }
  ZoomArguments arguments;
  if (auto error = decodeFloat(0, values[0], arguments.zoom)) return {std::nullopt, *error};
  return {arguments, {}};
}

platform::PageFunction makeSaveSizeHandler(Config& settings) {
  return [&settings](std::string_view argumentsJson) -> std::optional<std::string> {
    Decoded<SizeArguments> decoded = decodeSaveSizeArguments(argumentsJson);
    if (!decoded.arguments) return decoded.error;
    settings.Width = decoded.arguments->width;
    settings.Height = decoded.arguments->height;
    saveConfig(settings.Width, settings.Height, settings.Zoom);
    return std::nullopt;
  };
}

platform::PageFunction makeSaveZoomHandler(Config& settings) {
  return [&settings](std::string_view argumentsJson) -> std::optional<std::string> {
    Decoded<ZoomArguments> decoded = decodeSaveZoomArguments(argumentsJson);
    if (!decoded.arguments) return decoded.error;
    settings.Zoom = decoded.arguments->zoom;
    saveConfig(settings.Width, settings.Height, settings.Zoom);
    return std::nullopt;
  };
}

} // namespace norla::app

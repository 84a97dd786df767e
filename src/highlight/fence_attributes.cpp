// A recursive-descent reader for the fence attribute list, and the reading of
// the layout keys from it.
#include "highlight/fence_attributes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace norla::highlight {
namespace {

// Lists and braces nested deeper than this make the list invalid; it keeps a
// hostile info string from exhausting the stack.
constexpr int kMaxNesting = 32;
// Line numbers are kept within ±2^53 so that sums of them never overflow.
constexpr std::int64_t kMaxLine = std::int64_t{1} << 53;

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isNameStart(char c) {
  return isLetter(c) || c == '_' || c == ':';
}
bool isNameChar(char c) {
  return isNameStart(c) || isDigit(c) || c == '.' || c == '-';
}

// Each reader advances pos_ past what it accepted and returns nullopt or false at the first bad
// character, which rejects the whole list; list() stops at its matching '}' and looks at nothing
// after it.
class Parser {
public:
  explicit Parser(std::string_view text, std::size_t pos) : text_(text), pos_(pos) {}

  // At a '{'.
  std::optional<AttributeList> list() {
    // depth_ counts open '{' and '[' together, so [{[1]}] uses three levels of kMaxNesting; a
    // rejected list leaves it raised, which cannot matter because parsing then stops.
    if (++depth_ > kMaxNesting) return std::nullopt;
    ++pos_;
    AttributeList entries;
    if (peek() == '}') {
      ++pos_;
      --depth_;
      return entries;
    }
    while (true) {
      skipSpace();
      if (!entry(entries)) return std::nullopt;
      skipSpace();
      // The comma is optional, so {a=1 b=2} and {a=1, b=2} read alike, and one comma right before
      // '}' is accepted.
      if (peek() == ',') {
        ++pos_;
        skipSpace();
      }
      if (peek() == '}') {
        ++pos_;
        --depth_;
        return entries;
      }
      // Running out of text before '}' rejects the list; otherwise the next entry is read, and a
      // character that cannot start one rejects it there.
      if (atEnd()) return std::nullopt;
    }
  }

private:
  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }
  void skipSpace() {
    while (!atEnd() && isSpace(text_[pos_])) ++pos_;
  }
  std::string_view nameRun() {
    std::size_t start = pos_;
    while (!atEnd() && isNameChar(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  bool entry(AttributeList& entries) {
    char c = peek();
    if (c == '#' || c == '.') {
      // An id or a class: accepted, not kept.
      ++pos_;
      return !nameRun().empty();
    }
    if (!isNameStart(c)) return false;
    std::string name(nameRun());
    skipSpace();
    // Every other entry needs '=', so a bare flag such as {nohl} rejects the whole list.
    if (peek() != '=') return false;
    ++pos_;
    skipSpace();
    auto v = value();
    if (!v) return false;
    entries.push_back({std::move(name), std::move(*v)});
    return true;
  }

  std::optional<AttributeValue> value() {
    char c = peek();
    if (c == '"') {
      if (auto s = quoted()) return AttributeValue{std::move(*s)};
      return std::nullopt;
    }
    if (c == '[') {
      if (auto l = array()) return AttributeValue{std::move(*l)};
      return std::nullopt;
    }
    if (c == '{') {
      if (auto l = list()) return AttributeValue{std::move(*l)};
      return std::nullopt;
    }
    if (c == '+' || c == '-' || isDigit(c)) {
      if (auto n = number()) return AttributeValue{*n};
      return std::nullopt;
    }
    // Any other bare word is kept as text, so linenos=table and linenos="table" give the same
    // value.
    if (isNameStart(c)) {
      std::string_view word = nameRun();
      if (word == "true") return AttributeValue{true};
      if (word == "false") return AttributeValue{false};
      if (word == "null") return AttributeValue{nullptr};
      return AttributeValue{std::string(word)};
    }
    return std::nullopt;
  }

  // Reads up to the next unescaped '"' on the same line; a line break or the end of text before it
  // rejects the value.
  std::optional<std::string> quoted() {
    ++pos_;
    std::string out;
    while (!atEnd()) {
      char c = text_[pos_++];
      if (c == '"') return out;
      if (c == '\n' || c == '\r') return std::nullopt;
      // A backslash as the last character is kept as text, after which the loop ends without a
      // closing quote.
      if (c != '\\' || atEnd()) {
        out.push_back(c);
        continue;
      }
      char e = text_[pos_];
      char replacement = 0;
      switch (e) {
      case '"': replacement = '"'; break;
      case '\\': replacement = '\\'; break;
      case '/': replacement = '/'; break;
      case 'b': replacement = '\b'; break;
      case 'f': replacement = '\f'; break;
      case 'n': replacement = '\n'; break;
      case 'r': replacement = '\r'; break;
      case 't': replacement = '\t'; break;
      default: break;
      }
      if (replacement != 0) {
        out.push_back(replacement);
        ++pos_;
      } else {
        out.push_back('\\'); // any other backslash stays as written
      }
    }
    return std::nullopt;
  }

  // Takes an optional sign, digits, a fraction only when a digit follows the '.', and an exponent
  // only when digits follow it; otherwise it stops before the '.' or 'e', so "2e" reads as 2 and
  // leaves "e" for the caller.
  std::optional<double> number() {
    std::size_t start = pos_;
    if (peek() == '+' || peek() == '-') ++pos_;
    std::size_t digits = pos_;
    while (isDigit(peek())) ++pos_;
    if (pos_ == digits) return std::nullopt;
    auto digitsAt = [&](std::size_t at) { return at < text_.size() && isDigit(text_[at]); };
    if (peek() == '.' && digitsAt(pos_ + 1)) {
      ++pos_;
      while (isDigit(peek())) ++pos_;
    }
    bool negativeExponent = false;
    if (peek() == 'e' || peek() == 'E') {
      std::size_t at = pos_ + 1;
      if (at < text_.size() && (text_[at] == '+' || text_[at] == '-')) {
        negativeExponent = text_[at] == '-';
        ++at;
      }
      if (digitsAt(at)) {
        pos_ = at;
        while (isDigit(peek())) ++pos_;
      } else {
        negativeExponent = false;
      }
    }
    std::string_view literal = text_.substr(start, pos_ - start);
    bool negative = literal[0] == '-';
    // std::from_chars takes no '+' sign, so the sign is removed here and applied to the result at
    // the end.
    if (literal[0] == '+' || literal[0] == '-') literal.remove_prefix(1);
    double result = 0;
    auto [end, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), result);
    (void)end;
    // On overflow from_chars leaves result unchanged, so the exponent's sign decides: 1e999
    // becomes infinity and 1e-999 becomes 0, before the sign is applied.
    if (ec == std::errc::result_out_of_range) {
      result = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -result : result;
  }

  std::optional<AttributeValue::List> array() {
    if (++depth_ > kMaxNesting) return std::nullopt;
    ++pos_;
    AttributeValue::List items;
    skipSpace();
    if (peek() == ']') {
      ++pos_;
      --depth_;
      return items;
    }
    while (true) {
      auto v = value();
      if (!v) return std::nullopt;
      items.push_back(std::move(*v));
      skipSpace();
      // Unlike in list(), a comma right before ']' rejects the array; with no comma the loop reads
      // the next value anyway, so [1 2] gives two items.
      if (peek() == ',') {
        ++pos_;
        skipSpace();
        if (peek() == ']') return std::nullopt;
      } else if (peek() == ']') {
        ++pos_;
        --depth_;
        return items;
      }
      if (atEnd()) return std::nullopt;
    }
  }

  std::string_view text_;
  std::size_t pos_;
  int depth_ = 0;
};

// Cuts toward zero and clamps to ±kMaxLine: 3.9 gives 3, -2.5 gives -2, 1e300 and infinity give
// 2^53, NaN gives 0.
std::int64_t toLine(double value) {
  if (std::isnan(value)) return 0;
  double cut = std::trunc(value);
  if (cut > static_cast<double>(kMaxLine)) return kMaxLine;
  if (cut < -static_cast<double>(kMaxLine)) return -kMaxLine;
  return static_cast<std::int64_t>(cut);
}

// Only an optional '+' and digits pass, so "-3", "+" and "" give nullopt; a number too big for
// int64_t also gives nullopt, while one that fits is clamped to 2^53.
std::optional<std::int64_t> decimal(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) return std::nullopt;
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  (void)end;
  if (ec != std::errc()) return std::nullopt;
  return std::min(value, kMaxLine);
}

// A "first-last" text; further parts after a second '-' are ignored.
std::optional<LineRange> rangeFromText(std::string_view text) {
  // "5" gives {5,5}, "3-7" and "3-7-9" give {3,7}; "7-3" stays {7,3} unswapped, and "3-" or "-3"
  // fail because one side is empty.
  std::size_t dash = text.find('-');
  auto first = decimal(text.substr(0, dash));
  if (!first) return std::nullopt;
  if (dash == std::string_view::npos) return LineRange{*first, *first};
  std::string_view rest = text.substr(dash + 1);
  auto last = decimal(rest.substr(0, rest.find('-')));
  if (!last) return std::nullopt;
  return LineRange{*first, *last};
}

} // namespace

// Only the first '{' is used and it must not be the first character: "cpp {linenos=true}" is read,
// "{linenos=true}" alone gives nullopt.
std::optional<AttributeList> parseFenceAttributes(std::string_view info) {
  std::size_t open = info.find('{');
  if (open == std::string_view::npos || open == 0) return std::nullopt;
  return Parser(info, open).list();
}

// Searched from the back, so among duplicate names the last one wins; the pointer points into
// list.
const AttributeValue* findAttribute(const AttributeList& list, std::string_view name) {
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->name == name) return &it->value;
  }
  return nullptr;
}

// Presence alone counts: nohl=false also turns highlighting off.
bool highlightingOff(const AttributeList& list) {
  return findAttribute(list, "nohl") != nullptr;
}

BlockFormat blockFormatFromAttributes(const AttributeList& list) {
  BlockFormat format;
  // Read before hl_lines, whose entries are shifted by it; a value that is not a number leaves the
  // default 1.
  if (const auto* v = findAttribute(list, "linenostart")) {
    if (const auto* n = std::get_if<double>(&v->value)) format.firstLineNumber = toLine(*n);
  }
  if (const auto* v = findAttribute(list, "hl_lines")) {
    if (const auto* items = std::get_if<AttributeValue::List>(&v->value)) {
      for (const AttributeValue& item : *items) {
        std::optional<LineRange> range;
        // A number marks one line and a string a range; booleans, null, nested lists and strings
        // that rangeFromText rejects are skipped.
        if (const auto* n = std::get_if<double>(&item.value)) {
          range = LineRange{toLine(*n), toLine(*n)};
        } else if (const auto* s = std::get_if<std::string>(&item.value)) {
          range = rangeFromText(*s);
        }
        if (!range) continue;
        // The list counts the block's lines from 1; ranges hold shown numbers.
        std::int64_t shift = format.firstLineNumber - 1;
        // With linenostart=10, hl_lines=[2, "4-5"] gives {11,11} and {13,14}; both terms lie
        // within about ±2^53, so the sum cannot overflow.
        format.highlightedRanges.push_back({range->first + shift, range->last + shift});
      }
      // stable_sort keeps the listed order among equal starts; overlapping or reversed ranges are
      // left as given.
      std::stable_sort(format.highlightedRanges.begin(), format.highlightedRanges.end(),
                       [](const LineRange& a, const LineRange& b) { return a.first < b.first; });
    }
  }
  if (const auto* v = findAttribute(list, "linenos")) {
    if (const auto* b = std::get_if<bool>(&v->value)) {
      format.lineNumbers = *b ? LineNumbers::Inline : LineNumbers::Off;
    } else if (const auto* s = std::get_if<std::string>(&v->value)) {
      // Any non-empty text other than table means Inline, e.g. linenos=yes; an empty string or a
      // number leaves Off.
      if (*s == "table") {
        format.lineNumbers = LineNumbers::Table;
      } else if (!s->empty()) {
        format.lineNumbers = LineNumbers::Inline;
      }
    }
  }
  return format;
}

} // namespace norla::highlight

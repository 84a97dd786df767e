// The shared rules and pattern pieces: generated patterns kept for the life of
// the process, escapes, one-line strings and numbers.
#include "highlight/lexers/common.h"

#include <deque>

namespace norla::highlight::lexers {

std::string_view keep(std::string text) {
  // A deque never moves what it holds, so the views stay valid.
  static std::deque<std::string> kept;
  return kept.emplace_back(std::move(text));
}

std::string quoteForPattern(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (std::string_view(R"(\^$.|?*+()[]{}/#-)").find(c) != std::string_view::npos) {
      out.push_back('\\');
    }
    out.push_back(c);
  }
  return out;
}

Rule lineComment(std::string_view opener, TokenType type) {
  return rx(keep(quoteForPattern(opener) + "[^\\n]*"), type);
}

std::string_view escapePattern(std::string_view singles, std::uint16_t forms) {
  std::string pattern = "\\\\(?:[" + std::string(singles) + "]";
  if (forms & kOctal3) pattern += "|[0-7]{1,3}";
  if (forms & kHex2) pattern += "|x[0-9a-fA-F]{2}";
  if (forms & kHexAny) pattern += "|x[0-9a-fA-F]+";
  if (forms & kUnicode4) pattern += "|u[0-9a-fA-F]{4}";
  if (forms & kUnicode8) pattern += "|U[0-9a-fA-F]{8}";
  if (forms & kUnicodeBraces) pattern += "|u\\{[0-9a-fA-F]+\\}";
  if (forms & kLineContinuation) pattern += "|\\n";
  pattern += ")";
  return keep(std::move(pattern));
}

State quotedLineString(std::string_view stateName, char quote, TokenType type,
                       std::string_view escape) {
  std::string q = quoteForPattern(std::string_view(&quote, 1));
  return {stateName,
          {
              rx(keep("[^" + q + "\\\\\\n]+"), type),
              rx(escape, TokenType::LiteralStringEscape),
              lit({"\\"}, type),
              lit({keep(std::string(1, quote))}, type, Pop{}),
              otherwise(Pop{}),
          }};
}

namespace {

// A run of digits from `digits` (a class body) with an optional separator
// between two digits, taken possessively so a long run is scanned once.
std::string digitRun(std::string_view digits, std::string_view separator) {
  std::string d = "[" + std::string(digits) + "]";
  if (separator.empty()) return d + "++";
  return d + "(?:" + quoteForPattern(separator) + "?" + d + ")*+";
}

} // namespace

std::vector<Rule> numbers(const NumberSyntax& syntax) {
  using enum TokenType;
  Transition next;
  next.push = syntax.push;
  std::string suffix(syntax.prefixedSuffix);
  std::string dec = digitRun("0-9", syntax.separator);
  std::string exponent = "[eE][+-]?" + dec;
  // The digits after a 0x, 0b or 0o prefix.
  auto prefixed = [&](std::string_view digits) {
    if (!syntax.separatorAfterPrefix || syntax.separator.empty()) {
      return digitRun(digits, syntax.separator);
    }
    return "(?:" + quoteForPattern(syntax.separator) + "?[" + std::string(digits) + "])++";
  };
  std::vector<Rule> rules;
  rules.push_back(rx(keep("0[xX]" + prefixed("0-9a-fA-F") + suffix), LiteralNumberHex, next));
  rules.push_back(rx(keep("0[bB]" + prefixed("01") + suffix), LiteralNumberBin, next));
  std::string octal = digitRun("0-7", syntax.separator);
  // Legacy octal (017) only when no '.', 'e' or digit follows: 019 and 017.5 are decimal.
  std::string legacy = "0" + octal + "(?![\\d.eE])";
  std::string prefixedOctal = "0[oO]" + prefixed("0-7") + suffix;
  if (syntax.octalPrefix && syntax.legacyOctal) {
    rules.push_back(rx(keep(prefixedOctal + "|" + legacy), LiteralNumberOct, next));
  } else if (syntax.octalPrefix) {
    rules.push_back(rx(keep(prefixedOctal), LiteralNumberOct, next));
  } else if (syntax.legacyOctal) {
    rules.push_back(rx(keep(legacy), LiteralNumberOct, next));
  }
  // 1.5, .5, 1.5e3, 1e3, 1.e3 and 1. (but not the 1 of a range 1..2).
  std::string floats = "(?:" + dec + ")?\\." + dec + "(?:" + exponent + ")?|" + dec +
                       "(?:\\.(?:" + dec + ")?)?" + exponent + "|" + dec + "\\.(?!\\.)";
  if (!syntax.floatSuffix.empty()) {
    std::string floatSuffix(syntax.floatSuffix);
    floats = "(?:" + floats + ")(?:" + floatSuffix + ")?|" + dec + "(?:" + floatSuffix + ")";
  }
  rules.push_back(rx(keep(floats), LiteralNumberFloat, next));
  if (!syntax.longSuffix.empty()) {
    rules.push_back(rx(keep(dec + "(?:" + std::string(syntax.longSuffix) + ")"),
                       LiteralNumberIntegerLong, next));
  }
  rules.push_back(rx(keep(dec), LiteralNumberInteger, next));
  return rules;
}

} // namespace norla::highlight::lexers

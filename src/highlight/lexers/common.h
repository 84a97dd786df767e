// Rules and pattern pieces that many languages spell the same way: blank
// runs, comments, identifiers, backslash escapes and numbers. A lexer takes
// them instead of retyping them, so a fix here (a linear-time bound, Unicode
// names) reaches every language at once.
#pragma once

#include "highlight/rules.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Identifier pieces for regex patterns, joined to raw strings by literal
// concatenation:  rx(R"((fn)(\s+)()" NORLA_IDENTIFIER ")", ...).
// A name starts with an ASCII letter, '_' or any non-ASCII character and goes
// on with those and digits: the characters word tables take (kIdentStart,
// kIdentRest), so `def ñame(` is read as `def name(` is.
#define NORLA_IDENT_START_CHARS "A-Za-z_\\x{80}-\\x{10FFFF}"
#define NORLA_IDENT_CHARS "\\w\\x{80}-\\x{10FFFF}"
#define NORLA_IDENTIFIER "[" NORLA_IDENT_START_CHARS "][" NORLA_IDENT_CHARS "]*"
// The same with '$' as a letter (ECMAScript, Java), and with dots inside
// (dotted module paths).
#define NORLA_DOLLAR_IDENTIFIER "[$" NORLA_IDENT_START_CHARS "][$" NORLA_IDENT_CHARS "]*"
#define NORLA_DOTTED_IDENTIFIER "[" NORLA_IDENT_START_CHARS "][." NORLA_IDENT_CHARS "]*"
// Not followed by an identifier character (the end of a word).
#define NORLA_WORD_END "(?![" NORLA_IDENT_CHARS "])"

namespace norla::highlight::lexers {

inline constexpr std::string_view kIdentifier = NORLA_IDENTIFIER;

// Keeps a generated pattern or state name for the life of the process, as the
// rules' string views need.
std::string_view keep(std::string text);

// `text` as a pattern that matches it literally.
std::string quoteForPattern(std::string_view text);

// Runs of blanks (space, tab, form feed, vertical tab, CR) or of any white
// space, line breaks included.
inline Rule blanks(TokenType type = TokenType::Text) {
  return span(kBlanks, kBlanks, type);
}
inline Rule whitespace(TokenType type = TokenType::Text) {
  return span(kSpaces, kSpaces, type);
}
// Line breaks alone, so that line-start rules see the indentation after them.
inline Rule lineBreaks(TokenType type = TokenType::Text) {
  return span(ByteSet::of("\r\n"), ByteSet::of("\r\n"), type);
}

// A comment from `opener` to the end of its line (the break not included).
Rule lineComment(std::string_view opener, TokenType type = TokenType::CommentSingle);
// /* ... */ (unclosed: to the end of the text), in linear time at any length.
inline Rule cBlockComment(TokenType type = TokenType::CommentMultiline) {
  return delimited("/*", "*/", type);
}
// <!-- ... --> as in HTML and XML.
inline Rule markupComment(TokenType type = TokenType::CommentMultiline) {
  return delimited("<!--", "-->", type);
}

// Backslash escapes: which forms a language's strings know.
enum EscapeForm : std::uint16_t {
  kOctal3 = 1 << 0,        // \0 .. \377
  kHex2 = 1 << 1,          // \x41
  kHexAny = 1 << 2,        // \x4142... (any number of digits)
  kUnicode4 = 1 << 3,      // \u00e9
  kUnicode8 = 1 << 4,      // \U0001F600
  kUnicodeBraces = 1 << 5, // \u{1F600}
  kLineContinuation = 1 << 6,
};
// A pattern for one escape: a backslash and one of `singles` (written as the
// inside of a character class: R"(nrt\\"')") or one of the forms.
std::string_view escapePattern(std::string_view singles, std::uint16_t forms);

// The body of a quoted string on one line, in its own state: text, escapes
// (`escape`, a pattern), the closing quote (pops) and the line break, which
// ends an unclosed string (pops, the break left to the state below).
State quotedLineString(std::string_view stateName, char quote, TokenType type,
                       std::string_view escape);

// Number literals of the common shape: 0x, 0b and 0o prefixes, decimal
// integers and floats with an exponent, each digit run with an optional
// separator between digits (1_000, 1'000).
struct NumberSyntax {
  std::string_view separator = "_"; // one character, or empty for none
  // After a hex, binary or octal integer (e.g. "n?" for BigInt, "[lL]?").
  std::string_view prefixedSuffix = {};
  // Octal as 0o17; with legacyOctal also 017, when no '.', 'e' or digit follows.
  // Put the rules in a state of their own and include it: {"numbers", numbers({...})}.
  bool octalPrefix = true;
  bool legacyOctal = false;
  // A decimal integer with this suffix is an IntegerLong ("n", "[lL]").
  std::string_view longSuffix = {};
  // Taken after each number (e.g. into a state where '/' divides).
  std::vector<std::string_view> push = {};
  // A separator may also follow the prefix (0x_ff).
  bool separatorAfterPrefix = false;
  // A suffix that a float may take and that makes an integer a float too
  // (an imaginary "[jJ]").
  std::string_view floatSuffix = {};
};
// Hex, binary, octal, float, long and plain integer rules, in that order.
std::vector<Rule> numbers(const NumberSyntax& syntax);

// Appends `more` to `rules`, for building a state from shared pieces.
inline void append(std::vector<Rule>& rules, std::vector<Rule> more) {
  for (Rule& rule : more) rules.push_back(std::move(rule));
}

} // namespace norla::highlight::lexers

// R 4 (the R Language Definition): # comments, strings and raw strings
// (r"(...)"), numbers with L and i suffixes, `backquoted` names, keywords and
// constants, %op% operators, assignment arrows and calls (a name before '(').
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// One "root" state carries every rule, and earlier rules are tried first: the raw-string rules
// precede the plain strings, or r"(x)" would be read as the name r and then a string, and the
// call-name rule precedes the plain name rule. In a raw string (-*) captures the dashes, and only
// a closer followed by the same dashes and quote ends it: in r"-(a)"b)-" the first ')' stays in
// the body and ')-"' closes it. With no closer the token runs to the end of input.
std::vector<State> states() {
  // Operators list longer forms before their prefixes (<<- before <-, ->> before ->), and
  // %[^%\n]*% takes any %op% on one line, such as %in%.
  return {
      {"root",
       {
           whitespace(),
           lineComment("#"),
           // Raw strings: r"(...)", R"[...]", with optional dashes.
           rx(R"([rR]"(-*)\((?:[^)]++|\)(?!\1"))*+(?:\)\1"|\z))", LiteralString),
           rx(R"([rR]'(-*)\((?:[^)]++|\)(?!\1'))*+(?:\)\1'|\z))", LiteralString),
           rx(R"([rR]"(-*)\[(?:[^\]]++|\](?!\1"))*+(?:\]\1"|\z))", LiteralString),
           rx(R"([rR]"(-*)\{(?:[^}]++|\}(?!\1"))*+(?:\}\1"|\z))", LiteralString),
           rx(R"("(?:[^"\\]++|\\[\s\S]?)*+(?:"|\z))", LiteralString),
           rx(R"('(?:[^'\\]++|\\[\s\S]?)*+(?:'|\z))", LiteralString),
           rx(R"(`[^`\n]*+`?)", Name),
           rx(R"(0[xX][0-9a-fA-F]+(?:\.[0-9a-fA-F]*)?(?:[pP][+-]?\d+)?[Li]?)", LiteralNumberHex),
           rx(R"((?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?[Li]?)", LiteralNumber),
           rx(R"((?:\.\.\.|\.\.\d+))", KeywordConstant),
           wordTable({{KeywordReserved,
                       {"if", "else", "repeat", "while", "function", "for", "in", "next", "break",
                        "return", "switch"}},
                      {KeywordConstant,
                       {"TRUE", "FALSE", "NULL", "NA", "NA_integer_", "NA_real_", "NA_complex_",
                        "NA_character_", "Inf", "NaN", "T", "F"}}},
                     std::nullopt)
               .withChars(ByteSet::of("a-zA-Z_.") | kNonAscii,
                          ByteSet::of("a-zA-Z0-9_.") | kNonAscii),
           rx(R"((?:[A-Za-z\x{80}-\x{10FFFF}]|\.(?!\d))[\w.\x{80}-\x{10FFFF}]*(?=\s*\())",
              NameFunction),
           rx(R"((?:[A-Za-z\x{80}-\x{10FFFF}]|\.(?!\d))[\w.\x{80}-\x{10FFFF}]*)", Name),
           rx(R"(%[^%\n]*%|<<-|->>|<-|->|\|>|::?:?|==|!=|<=|>=|&&|\|\||[-+*/^<>=!&|~$@?])",
              Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
  };
}

} // namespace

// &states passes the function itself, not its result, so the rule list is built when the
// definition's user calls it, not here.
NORLA_LEXER_ENTRY LexerDefinition r() {
  return {"R",
          {"r", "splus"},
          {"*.R", "*.r", "*.Rhistory", "*.Rprofile", "*.Renviron", ".Rprofile"},
          &states};
}

} // namespace norla::highlight::lexers

// Smalltalk-80 (the Blue Book's syntax, with the ANSI and GNU Smalltalk
// additions: scaled decimals, [] literal arrays, the bang-separated chunk
// format and class-body brackets): "comments", 'strings', #symbols, $c
// characters, radix numbers, keyword messages, block arguments, pseudo
// variables and assignment.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           whitespace(),
           delimited("\"", "\"", Comment),
           rx(R"('(?:[^']++|'')*+'?)", LiteralString),
           rx(R"(\$[\s\S])", LiteralStringChar),
           rx(R"(#'(?:[^']++|'')*+'?)", LiteralStringSymbol),
           rx(R"(#(?:[A-Za-z_][\w]*:)+|#[A-Za-z_][\w.]*|#[-+*/\\~<>=@%|&?!,]+)",
              LiteralStringSymbol),
           lit({"#(", "#[", "#{", "{", "}"}, Punctuation),
           rx(R"(\d+r-?[0-9A-Z]+(?:\.[0-9A-Z]+)?(?:e-?\d+)?)", LiteralNumber),
           rx(R"(\d+\.\d+(?:[edq]-?\d+)?s?\d*|\d+[edq]-?\d+|\d+s\d*)", LiteralNumberFloat),
           span(kDigits, kDigits, LiteralNumberInteger),
           // Block arguments `:x` and the temporaries `| a b |` are variables.
           rx(R"(:[A-Za-z_]\w*)", NameVariable),
           rx(R"(\^)", Keyword),
           rx(R"(:=|_(?=\s))", Operator),
           rx(R"((?:self|super|thisContext|nil|true|false)(?![\w:]))", NameBuiltinPseudo),
           // Keyword message parts (`at:put:`) and class names.
           rx(R"([A-Za-z_]\w*:(?!=))", NameFunction),
           rx(R"([A-Z]\w*)", NameClass),
           rx(R"([a-z_]\w*)", NameVariable),
           rx(R"([-+*/\\~<>=@%|&?,]+)", Operator),
           lit({"!"}, Keyword),
           lit({"(", ")", "[", "]", ".", ";"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition smalltalk() {
  return {"Smalltalk", {"smalltalk", "squeak", "st", "pharo"}, {"*.st"}, &states};
}

} // namespace norla::highlight::lexers

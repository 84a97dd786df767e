// Elm 0.19: nested {- -} comments, module and import heads, type and
// constructor names, reserved words, characters, strings (triple-quoted
// too) with escapes, and numbers. Operators are classed as functions: in Elm
// every operator is a function that (|.) can name, and `main` is the
// program's entry point.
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
           lineComment("--"),
           lit({"{-"}, CommentMultiline, Push{"comment"}),
           rx(R"((module|import)(\s+)([A-Z][\w.]*))",
              byGroups({KeywordNamespace, Text, NameClass})),
           lit({"\"\"\""}, LiteralString, Push{"triple"}),
           lit({"\""}, LiteralString, Push{"string"}),
           rx(R"('(?:\\(?:[nrt\\"']|u\{[0-9a-fA-F]+\})|[^\\'\n])')", LiteralStringChar),
           rx(R"(0x[0-9a-fA-F]++)", LiteralNumberHex),
           rx(R"(\d++(?:\.\d++(?:[eE][-+]?\d++)?|[eE][-+]?\d++))", LiteralNumberFloat),
           rx(R"(\d++)", LiteralNumberInteger),
           rx(R"([A-Z][\w]*)", KeywordType),
           wordTable({{KeywordReserved,
                       {"alias", "as", "case", "else", "if", "in", "let", "module", "of", "port",
                        "then", "type", "where", "main", "effect", "import"}}},
                     NameVariable),
           lit({"(..)"}, NameFunction),
           rx(R"([-+*/=<>!|&^%:.\\@~#$?]+)", NameFunction),
           lit({"(", ")", "[", "]", "{", "}", ",", "_"}, Punctuation),
       }},
      {"comment",
       {
           rx(R"([^-{]++)", CommentMultiline),
           lit({"{-"}, CommentMultiline, Push{"comment"}),
           lit({"-}"}, CommentMultiline, Pop{}),
           lit({"-", "{"}, CommentMultiline),
       }},
      {"string",
       {
           rx(R"([^"\\\n]++)", LiteralString),
           rx(R"(\\(?:[nrt\\"']|u\{[0-9a-fA-F]+\}))", LiteralStringEscape),
           lit({"\\"}, LiteralString),
           lit({"\""}, LiteralString, Pop{}),
           otherwise(Pop{}),
       }},
      {"triple",
       {
           rx(R"([^"\\]++)", LiteralString),
           rx(R"(\\(?:[nrt\\"']|u\{[0-9a-fA-F]+\}))", LiteralStringEscape),
           lit({"\"\"\""}, LiteralString, Pop{}),
           lit({"\\", "\""}, LiteralString),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition elm() {
  return {"Elm", {"elm"}, {"*.elm"}, &states};
}

} // namespace norla::highlight::lexers

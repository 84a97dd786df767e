// ISO Prolog with the SWI-Prolog extensions common in real code: % and /* */
// comments, directives, clause heads and goals (functor names before their
// argument lists), variables, atoms (quoted and symbolic) as symbols of the
// language, strings, 0'c characters, radix and float numbers, and the
// operators.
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
           lineComment("%"),
           cBlockComment(),
           rx(R"(0'(?:\\[\s\S]|''|[^\n]))", LiteralStringChar),
           rx(R"(0x[0-9a-fA-F]++|0o[0-7]++|0b[01]++|\d++'[0-9a-zA-Z]++)", LiteralNumberInteger),
           rx(R"(\d(?:_?\d)*+\.\d++(?:[eE][-+]?\d++)?)", LiteralNumberFloat),
           rx(R"(\d(?:_?\d)*+)", LiteralNumberInteger),
           lit({"\""}, LiteralStringDouble, Push{"string"}),
           lit({"`"}, LiteralStringBacktick, Push{"backquoted"}),
           // A functor: an atom right before its argument list.
           rx(R"([a-z][\w\x{80}-\x{10FFFF}]*(?=\())", NameFunction),
           rx(R"('(?:[^'\\]|''|\\[\s\S])*+'(?=\())", NameFunction),
           lit({"'"}, LiteralStringAtom, Push{"quoted"}),
           rx(R"(_(?![\w\x{80}-\x{10FFFF}]))", Keyword),
           rx(R"([A-Z_][\w\x{80}-\x{10FFFF}]*)", NameVariable),
           wordTable({{OperatorWord, {"is", "rem", "mod", "xor", "div", "rdiv", "divmod"}}},
                     LiteralStringAtom)
               .withChars(ByteSet::of("a-z") | kNonAscii, kIdentRest),
           lit({":-", "?-", "-->"}, Punctuation),
           rx(R"(\\\+|\\==?|=\.\.|==|=<|>=|=:=|=\\=|@[<>]=?|->|\*->|:=|[-+*/^<>=\\@#&$?~:]+)",
              Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", "|", "!", "."}, Punctuation),
       }},
      {"string",
       {
           rx(R"([^"\\~]++)", LiteralStringDouble),
           rx(R"(\\(?:[abfnrtv0\\'"`]|x[0-9a-fA-F]+\\?|[0-7]+\\?|\n))", LiteralStringEscape),
           lit({"\"\""}, LiteralStringEscape),
           lit({"\""}, LiteralStringDouble, Pop{}),
           lit({"\\", "~"}, LiteralStringDouble),
       }},
      {"quoted",
       {
           rx(R"([^'\\]++)", LiteralStringAtom),
           rx(R"(\\(?:[abfnrtv0\\'"`]|x[0-9a-fA-F]+\\?|[0-7]+\\?|\n)|'')", LiteralStringEscape),
           lit({"'"}, LiteralStringAtom, Pop{}),
           lit({"\\"}, LiteralStringAtom),
       }},
      {"backquoted",
       {
           rx(R"([^`\\]++)", LiteralStringBacktick),
           rx(R"(\\[\s\S])", LiteralStringEscape),
           lit({"`"}, LiteralStringBacktick, Pop{}),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition prolog() {
  return {"Prolog", {"prolog"}, {"*.pro", "*.prolog"}, &states};
}

} // namespace norla::highlight::lexers

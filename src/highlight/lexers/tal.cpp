// Uxntal (the Uxn assembler's language): ( comments ) with nesting, |
// and $ padding, @labels and &sublabels, the rune references (; , . : - _ =
// ! ? /), #literals, "raw strings and 'characters, %macros, ~includes and
// the opcodes with their 2, k and r modes. Tokens are separated by blanks.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

#define TAL_END "(?=[\\s()\\[\\]{}]|$)"

std::vector<State> states() {
  return {
      {"root",
       {
           whitespace(),
           rx(R"(\((?=[\s)]|$))", CommentMultiline, Push{"comment"}),
           lit({"[", "]", "{", "}"}, Punctuation),
           rx(R"((?:BRK|LIT|INC|POP|NIP|SWP|ROT|DUP|OVR|EQU|NEQ|GTH|LTH|JMP|JCN|JSR|STH|LDZ|STZ|LDR|STR|LDA|STA|DEI|DEO|ADD|SUB|MUL|DIV|AND|ORA|EOR|SFT|JCI|JMI|JSI)[2kr]*)" TAL_END,
              KeywordReserved),
           rx(R"([|$][^\s()\[\]{}]*)", KeywordDeclaration),
           rx(R"(@[^\s()\[\]{}]*)", NameFunction),
           rx(R"(&[^\s()\[\]{}]*)", NameLabel),
           rx(R"(%[^\s()\[\]{}]*)", NameDecorator),
           rx(R"(~[^\s()\[\]{}]*)", KeywordNamespace),
           rx(R"(#[0-9a-f]{1,4})" TAL_END, LiteralNumberHex),
           rx(R"([0-9a-f]{2}(?:[0-9a-f]{2})?)" TAL_END, LiteralNumberHex),
           rx(R"("[^\s()\[\]{}]*)", LiteralString),
           rx(R"('[^\s])", LiteralStringChar),
           rx(R"([;,.:\-_=!?/][^\s()\[\]{}]*)", NameVariable),
           rx(R"([^\s()\[\]{}]+)", Name),
           rx(R"([\s\S])", Text),
       }},
      {"comment",
       {
           rx(R"([^()]++)", CommentMultiline),
           lit({"("}, CommentMultiline, Push{"comment"}),
           lit({")"}, CommentMultiline, Pop{}),
       }},
  };
}

#undef TAL_END

} // namespace

NORLA_LEXER_ENTRY LexerDefinition tal() {
  return {"Tal", {"tal", "uxntal"}, {"*.tal"}, &states};
}

} // namespace norla::highlight::lexers

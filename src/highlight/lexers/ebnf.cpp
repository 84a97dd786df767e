// EBNF (ISO/IEC 14977, and the W3C notation's ::= and character classes):
// (* nested comments *), rule names before = or ::=, '' and "" terminals,
// ? special sequences ?, the operators (| , - * ; .) and brackets for
// options, repetitions and groups, #x20 characters.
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
           lit({"(*"}, CommentMultiline, Push{"comment"}),
           cBlockComment(),
           rx(R"((?m)^([ \t]*)([A-Za-z][\w-]*+(?:[ \t]+[A-Za-z][\w-]*+)*+)(\s*)(::=|=))",
              byGroups({Text, Keyword, Text, Operator})),
           rx(R"("[^"\n]*+"?|'[^'\n]*+'?)", LiteralStringDouble),
           rx(R"(\?[^?\n]*+\??)", NameEntity),
           rx(R"(#x[0-9a-fA-F]+)", LiteralStringEscape),
           rx(R"(\d+)", LiteralNumber),
           rx(R"([A-Za-z][\w-]*)", Keyword),
           lit({"|", ",", "-", "*", "+", "?", ";", ".", "!", "/"}, Operator),
           lit({"(", ")", "[", "]", "{", "}", "(/", "/)", "(:", ":)"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"comment",
       {
           rx(R"((?:[^(*]++|\((?!\*)|\*(?!\)))++)", CommentMultiline),
           lit({"(*"}, CommentMultiline, Push{"comment"}),
           lit({"*)"}, CommentMultiline, Pop{}),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition ebnf() {
  return {"EBNF", {"ebnf", "bnf"}, {"*.ebnf", "*.bnf"}, &states};
}

} // namespace norla::highlight::lexers

// bc (POSIX, with the GNU extensions): /* */ and # comments, "strings",
// numbers with the digits 0-9A-Z of any input base, define and auto, the
// control words, the special variables (scale, ibase, obase, last) and the
// math library's functions.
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
           cBlockComment(),
           lineComment("#"),
           rx(R"("[^"]*+"?)", LiteralString),
           rx(R"([0-9A-Z]*\.[0-9A-Z]+|[0-9A-Z]+\.?)", LiteralNumber),
           rx(R"((define)(\s+)([a-z][a-z0-9_]*))", byGroups({Keyword, Text, NameFunction})),
           rx(R"((?:length|scale|sqrt|[sclaej])(?=\())", NameBuiltin),
           wordTable({{Keyword,
                       {"if", "else", "while", "for", "break", "continue", "return", "quit", "halt",
                        "print", "read", "define", "auto", "limits", "warranty"}},
                      {NameBuiltin, {"scale", "ibase", "obase", "last"}}},
                     std::nullopt)
               .withChars(ByteSet::of("a-z"), ByteSet::of("a-z0-9_")),
           rx(R"([a-z][a-z0-9_]*(?=\s*\())", NameFunction),
           rx(R"([a-z][a-z0-9_]*)", Name),
           rx(R"(\+\+|--|&&|\|\||[-+*/%^=!<>]=?)", Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition bc() {
  return {"BC", {"bc"}, {"*.bc"}, &states};
}

} // namespace norla::highlight::lexers

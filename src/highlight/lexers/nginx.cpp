// nginx configuration (1.2x): directives and blocks, top-level directives
// as keywords and those inside blocks as namespace keywords (the usual
// convention), $variables, regular expressions after the location and if
// operators, numbers, on/off and quoted strings.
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
           lineComment("#"),
           rx(R"([A-Za-z_][\w.-]*)", Keyword, Push{"statement"}),
           lit({"}"}, Punctuation),
           lit({";", "{"}, Punctuation),
           rx(R"([^\s#;{}]+)", Text),
       }},
      {"block",
       {
           whitespace(),
           lineComment("#"),
           lit({"}"}, Punctuation, Pop{}),
           rx(R"([A-Za-z_][\w.-]*)", KeywordNamespace, Push{"statement"}),
           lit({";", "{"}, Punctuation),
           rx(R"([^\s#;{}]+)", Text),
       }},
      {"statement",
       {
           blanks(),
           rx(R"(\\?\n)", Text),
           lineComment("#"),
           lit({";"}, Punctuation, Pop{}),
           lit({"{"}, Punctuation, Replace{"block"}),
           rx(R"((?=\}))", Text, Pop{}),
           rx(R"((~\*?|!~\*?)(\s+)([^\s;{]+))", byGroups({Punctuation, Text, LiteralStringRegex})),
           rx(R"((on|off)(?=[\s;]))", NameConstant),
           rx(R"(\d+(?:\.\d+)?(?=[\s;]))", LiteralNumberInteger),
           rx(R"(\$\{?\w+\}?)", NameVariable),
           rx(R"("(?:[^"\\]++|\\[\s\S])*+"?)", LiteralStringDouble),
           rx(R"('(?:[^'\\]++|\\[\s\S])*+'?)", LiteralStringSingle),
           lit({"=", "(", ")"}, Punctuation),
           rx(R"((?:[^\s;{}$"'()=\\]++|\\.)++)", LiteralString),
           lit({"\\", "$", "="}, LiteralString),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition nginx() {
  return {"Nginx", {"nginx", "nginxconf"}, {"nginx.conf", "*.nginx"}, &states};
}

} // namespace norla::highlight::lexers

// Rego (Open Policy Agent 0.60 policy language): # comments, package and
// import paths, rule heads (name, name[x], name contains x if), the
// keywords (default, not, with, as, some, every, in, if, contains, else),
// "strings", `raw strings`, numbers, :=, == and the built-in functions.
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
           rx(R"((package|import)(\s+)([\w.\[\]"]+))",
              byGroups({KeywordNamespace, Text, NameNamespace})),
           rx(R"("(?:[^"\\\n]++|\\.)*+"?)", LiteralStringDouble),
           rx(R"(`[^`]*+`?)", LiteralStringBacktick),
           rx(R"(-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?)", LiteralNumber),
           // A rule head at a line's start.
           rx(R"((?m)^(default\s+)?([A-Za-z_]\w*)(?=\s*(?:\[|\(|:=|=|\{|if\b|contains\b|$)))",
              byGroups({Keyword, NameFunction})),
           wordTable(
               {{Keyword,
                 {"default", "not", "with", "as", "some", "every", "in", "if", "contains", "else"}},
                {KeywordConstant, {"true", "false", "null"}},
                {NameBuiltinPseudo, {"input", "data"}}},
               std::nullopt),
           rx(R"(([A-Za-z_]\w*(?:\.[A-Za-z_]\w*)*)(?=\())", NameFunction),
           rx(R"([A-Za-z_]\w*)", Name),
           rx(R"(:=|==|!=|<=|>=|[-+*/%&|<>=])", Operator),
           lit({"{", "}", "(", ")", "[", "]", ",", ";", ":", "."}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition rego() {
  return {"Rego", {"rego"}, {"*.rego"}, &states};
}

} // namespace norla::highlight::lexers

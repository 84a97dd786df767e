// Idris 2 (the language reference): -- and nested {- -} comments, |||
// documentation comments, module/import/namespace, data, record,
// interface and implementation declarations, a name's type signature at a
// line's start (name : Type), holes (?name), %pragmas, the keywords,
// "strings", 'c' characters, numbers and the operators.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Builds two states. Root tries its rules in order. Comment is entered at {- and pushed again at
// each nested {-, so {- a {- b -} c -} closes only at the second -}.
std::vector<State> states() {
  // Rule order settles overlaps. ||| is taken before the -- rule, and -- starts a comment only
  // when no operator character follows, so --> reaches the operator rule. A signature needs a line
  // start and a : not followed by : or =. In map : (a -> b) -> List a, map is marked, and (++) :
  // ... marks (++). ?x becomes a hole before the operator rule can take the ?. Capitalised words
  // left after the table, such as Just, become KeywordType.
  return {
      {"root",
       {
           whitespace(),
           lit({"{-"}, CommentMultiline, Push{"comment"}),
           lineComment("|||"),
           rx(R"(--(?![!#$%&*+./<=>?@\\^|~:])[^\n]*)", CommentSingle),
           rx(R"((?m)^([ \t]*)(%[a-z_]+)([^\n]*))", byGroups({Text, CommentPreproc, Text})),
           rx(R"((module|import|namespace)(\s+)((?:public\s+)?[A-Z][\w.]*))",
              byGroups({KeywordNamespace, Text, NameNamespace})),
           rx(R"((data|record|interface|implementation|codata)(\s+)([A-Z][\w']*))",
              byGroups({KeywordDeclaration, Text, NameClass})),
           rx(R"((?m)^([ \t]*)([a-z_][\w']*|\([^)\n]+\))(?=[ \t]*:(?![:=])))",
              byGroups({Text, NameFunction})),
           rx(R"(\?[a-z_][\w']*)", NameLabel),
           rx(R"("(?:[^"\\\n]++|\\.)*+"?)", LiteralStringDouble),
           rx(R"('(?:\\.|[^'\\\n])')", LiteralStringChar),
           rx(R"(0x[0-9a-fA-F]+|\d+(?:\.\d+)?(?:[eE][-+]?\d+)?)", LiteralNumber),
           wordTable({{Keyword, {"if",      "then",       "else",     "case",      "of",
                                 "let",     "in",         "where",    "do",        "with",
                                 "rewrite", "impossible", "proof",    "auto",      "default",
                                 "mutual",  "parameters", "using",    "infix",     "infixl",
                                 "infixr",  "prefix",     "total",    "partial",   "covering",
                                 "public",  "export",     "private",  "forall",    "constructor",
                                 "fun",     "data",       "record",   "interface", "implementation",
                                 "module",  "import",     "namespace"}},
                      {KeywordType, {"Type"}}},
                     std::nullopt),
           rx(R"([A-Z][\w']*)", KeywordType),
           rx(R"([a-z_][\w']*)", Name),
           rx(R"([!#$%&*+./<=>?@\\^|~:-]+)", Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", "`"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"comment",
       {
           rx(R"((?:[^{-]++|\{(?!-)|-(?!\}))++)", CommentMultiline),
           lit({"{-"}, CommentMultiline, Push{"comment"}),
           lit({"-}"}, CommentMultiline, Pop{}),
       }},
  };
}

} // namespace

// Registers the lexer as Idris under idris, idr and idris2, for *.idr and *.lidr files. Both file
// kinds go through the same states.
NORLA_LEXER_ENTRY LexerDefinition idris() {
  return {"Idris", {"idris", "idr", "idris2"}, {"*.idr", "*.lidr"}, &states};
}

} // namespace norla::highlight::lexers

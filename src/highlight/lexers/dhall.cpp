// Dhall (the language standard, v23): -- and nested {- -} comments, let/in,
// if/then/else, merge, toMap, showConstructor, with, assert, forall and the
// lambda (\ or λ), the built-in types and functions (Natural/fold ...),
// "strings" with ${interpolation}, ''multi-line'' strings, imports (paths,
// URLs, env:VAR) with sha256 hashes, record and union braces, numbers.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// The nested-comment state pushes itself on each {- and pops on each -}, so {- a {- b -} c -}
// needs both closers before root resumes. The interpolation state pops on } and otherwise reuses
// every root rule. Inside a ''block'' string, ''' and ''${ are escape tokens rather than the
// closer, so in ''a'''b'' the middle ''' stays inside the string and only the final '' pops.
std::vector<State> states() {
  // Floats come before integers, so 1.5 is one float rather than 1 followed by .5. The builtin
  // rule precedes the word table, so Natural/fold is one builtin rather than the type Natural. The
  // env: rule comes before Name, so env:HOME is an import and not the name env. The final rule
  // consumes any single character, so root never stalls.
  return {
      {"root",
       {
           whitespace(),
           lit({"{-"}, CommentMultiline, Push{"comment"}),
           lineComment("--"),
           lit({"\""}, LiteralStringDouble, Push{"dq"}),
           lit({"''"}, LiteralString, Push{"block"}),
           rx(R"(https?://[^\s()\[\]{},]+)", NameNamespace),
           rx(R"((?:\.\.?|~)?/[^\s()\[\]{},#]+)", NameNamespace),
           rx(R"(env:[A-Za-z_]\w*)", NameNamespace),
           rx(R"(sha256:[0-9a-fA-F]{64})", LiteralStringOther),
           rx(R"([-+]?\d+\.\d+(?:[eE][-+]?\d+)?|[-+]?\d+[eE][-+]?\d+)", LiteralNumberFloat),
           rx(R"([-+]?0x[0-9a-fA-F]+|[-+]?\d+)", LiteralNumberInteger),
           rx(R"((?:Natural|Integer|Double|Text|List|Optional|Date|Time|TimeZone)/[A-Za-z/]+)",
              NameBuiltin),
           wordTable({{Keyword,
                       {"let", "in", "if", "then", "else", "merge", "toMap", "showConstructor",
                        "with", "assert", "forall", "using", "as", "missing"}},
                      {KeywordConstant, {"True", "False", "None", "Some", "NaN", "Infinity"}},
                      {KeywordType,
                       {"Bool", "Natural", "Integer", "Double", "Text", "List", "Optional", "Date",
                        "Time", "TimeZone", "Type", "Kind", "Sort", "Location", "Bytes"}}},
                     std::nullopt),
           rx(R"([A-Za-z_][\w/-]*)", Name),
           rx(R"(`[^`\n]*`)", Name),
           rx(R"(λ|∀|→|\\|->|⩓|∧|⫽|//\\\\|/\\|//|===|≡|&&|\|\||==|!=|::|\+\+|#|[+*?:=|.,<>])",
              Operator),
           lit({"(", ")", "[", "]", "{", "}"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"comment",
       {
           rx(R"((?:[^{-]++|\{(?!-)|-(?!\}))++)", CommentMultiline),
           lit({"{-"}, CommentMultiline, Push{"comment"}),
           lit({"-}"}, CommentMultiline, Pop{}),
       }},
      {"dq",
       {
           rx(R"([^"\\$]++)", LiteralStringDouble),
           rx(R"(\\(?:["$\\/bfnrt]|u[0-9a-fA-F]{4}|u\{[0-9a-fA-F]+\}))", LiteralStringEscape),
           lit({"${"}, LiteralStringInterpol, Push{"interpolation"}),
           lit({"$", "\\"}, LiteralStringDouble),
           lit({"\""}, LiteralStringDouble, Pop{}),
       }},
      {"block",
       {
           rx(R"((?:[^'$]++|'(?!')|\$(?!\{))++)", LiteralString),
           lit({"'''", "''${"}, LiteralStringEscape),
           lit({"${"}, LiteralStringInterpol, Push{"interpolation"}),
           lit({"''"}, LiteralString, Pop{}),
       }},
      {"interpolation",
       {
           lit({"}"}, LiteralStringInterpol, Pop{}),
           include("root"),
       }},
  };
}

} // namespace

// Registers the lexer under the name Dhall, the alias dhall and the *.dhall glob, with states as
// the rule builder.
NORLA_LEXER_ENTRY LexerDefinition dhall() {
  return {"Dhall", {"dhall"}, {"*.dhall"}, &states};
}

} // namespace norla::highlight::lexers

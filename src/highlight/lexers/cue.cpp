// CUE (the language specification, v0.7): // comments, package and import,
// field labels (name:, "name":, name?:, name!:, [pattern]:), definitions
// (#Name) and hidden fields (_name), the predeclared types, "strings" and
// """multi-line""" strings with \(interpolation), #"raw"# strings, numbers
// with multipliers (1Ki), the comprehension keywords and the operators.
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
           lineComment("//"),
           rx(R"((package)(\s+)(\w+))", byGroups({KeywordNamespace, Text, NameNamespace})),
           lit({"import"}, KeywordNamespace),
           delimited(R"(#""")", R"("""#)", LiteralString),
           delimited(R"(""")", R"(""")", LiteralString),
           delimited("'''", "'''", LiteralString),
           rx(R"(#"(?:[^"\n]++|"(?!#))*+(?:"#)?)", LiteralString),
           lit({"\""}, LiteralStringDouble, Push{"dq"}),
           rx(R"('(?:[^'\\\n]++|\\.)*+'?)", LiteralStringSingle),
           rx(R"(0x[0-9a-fA-F_]+|0o[0-7_]+|0b[01_]+)", LiteralNumberHex),
           rx(R"((?:\d[\d_]*)?\.?\d[\d_]*(?:[eE][-+]?\d+)?(?:[KMGTP]i?)?)", LiteralNumber),
           // Labels: a name, a definition or a quoted name before : ? or !.
           rx(R"((#?_?#?[A-Za-z_$][\w$]*)([?!]?)(\s*)(:)(?!=))",
              byGroups({NameAttribute, Operator, Text, Punctuation})),
           rx(R"(_?#[A-Za-z_$][\w$]*)", NameClass),
           wordTable({{Keyword, {"for", "in", "if", "let"}},
                      {KeywordConstant, {"true", "false", "null", "_"}},
                      {KeywordType, {"bool",    "string", "bytes",  "number", "int",     "float",
                                     "uint",    "int8",   "int16",  "int32",  "int64",   "int128",
                                     "uint8",   "uint16", "uint32", "uint64", "uint128", "float32",
                                     "float64", "rune",   "top",    "bottom"}},
                      {NameBuiltin, {"len", "close", "and", "or", "div", "mod", "quo", "rem"}}},
                     std::nullopt),
           rx(R"([A-Za-z_$][\w$]*)", Name),
           rx(R"(_\|_|&&|\|\||==|!=|=~|!~|<=|>=|\.\.\.|[-+*/&|<>=!?])", Operator),
           lit({"{", "}", "(", ")", "[", "]", ",", ":", "."}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"dq",
       {
           rx(R"([^"\\\n]++)", LiteralStringDouble),
           rx(R"(\\\([^)\n]*\)?)", LiteralStringInterpol),
           rx(escapePattern(R"(abfnrtv/\\'")", kUnicode4 | kUnicode8 | kOctal3 | kHex2),
              LiteralStringEscape),
           lit({"\\"}, LiteralStringDouble),
           lit({"\""}, LiteralStringDouble, Pop{}),
           otherwise(Pop{}),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition cue() {
  return {"CUE", {"cue"}, {"*.cue"}, &states};
}

} // namespace norla::highlight::lexers

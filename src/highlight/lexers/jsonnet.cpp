// Jsonnet 0.20 (the language specification): // # and /* */ comments,
// "", '' and ||| text blocks |||, @"verbatim" strings, local and function
// definitions, object fields with :, :: and ::: visibility and +:, self,
// super, $ and std, if/then/else, for comprehensions, import, and numbers.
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
           lineComment("#"),
           cBlockComment(Comment),
           rx(R"(\|\|\|-?[ \t]*\n((?:[ \t]*\n)*)([ \t]+)[^\n]*\n(?:(?:\2[^\n]*|[ \t]*)\n)*+[ \t]*\|\|\|)",
              LiteralString),
           // A quoted field name.
           rx(R"(("(?:[^"\\\n]++|\\.)*+"|'(?:[^'\\\n]++|\\.)*+')(\s*)(\+?:{1,3}))",
              byGroups({NameVariable, Text, Punctuation})),
           rx(R"(@"(?:[^"]++|"")*+"?|@'(?:[^']++|'')*+'?)", LiteralString),
           rx(R"("(?:[^"\\]++|\\[\s\S])*+"?)", LiteralString),
           rx(R"('(?:[^'\\]++|\\[\s\S])*+'?)", LiteralString),
           rx(R"((local)(\s+)([A-Za-z_]\w*)(?=\s*\())", byGroups({Keyword, Text, NameVariable})),
           rx(R"((local)(\s+)([A-Za-z_]\w*))", byGroups({Keyword, Text, NameVariable})),
           // A field name: an identifier or string before :, ::, :::, +: and the like.
           rx(R"(([A-Za-z_]\w*)(\s*)(\([^()]*\))?(\s*)(\+?:{1,3}))",
              byGroups({NameVariable, Text, usingState("root"), Text, Punctuation})),
           // A member after `.` (of std: a builtin) and a call.
           rx(R"(std\.[A-Za-z_]\w*)", NameBuiltin),
           rx(R"((\.)([A-Za-z_]\w*))", byGroups({Punctuation, NameVariable})),
           rx(R"((?!(?:if|then|else|function|error|assert|import|importstr|importbin|for|in|local|tailstrict)\b)[A-Za-z_]\w*(?=\s*\())",
              NameFunction),
           rx(R"(0x[0-9a-fA-F]+|\d+(?:\.\d+)?(?:[eE][-+]?\d+)?)", LiteralNumber),
           wordTable({{Keyword,
                       {"assert", "else", "error", "for", "function", "if", "import", "importstr",
                        "importbin", "in", "local", "tailstrict", "then"}},
                      {KeywordConstant, {"true", "false", "null"}},
                      {Keyword, {"self", "super"}},
                      {NameBuiltin, {"std"}}},
                     Name),
           lit({"$"}, Keyword),
           rx(R"(==|!=|<=|>=|&&|\|\||<<|>>|[-+*/%&|^~!<>=])", Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", ":", "."}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition jsonnet() {
  return {"Jsonnet", {"jsonnet", "libsonnet"}, {"*.jsonnet", "*.libsonnet"}, &states};
}

} // namespace norla::highlight::lexers

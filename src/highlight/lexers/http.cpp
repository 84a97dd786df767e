// HTTP/1.x messages (RFC 9112): a request line (method, target, version) or
// a status line (version, code, reason), header fields, and a body, lexed as
// JSON when it opens like JSON and as text otherwise.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           rx(R"(([A-Z][A-Z-]*+)([ \t]+)([^\s]+)(?:([ \t]+)(HTTP)(/)(\d(?:\.\d)?))?([ \t]*(?:\r?\n|\z)))",
              byGroups({NameFunction, Text, NameNamespace, Text, KeywordReserved, Operator,
                        LiteralNumber, Text}),
              Push{"headers"}),
           rx(R"((HTTP)(/)(\d(?:\.\d)?)([ \t]+)(\d{3})(?:([ \t]+)([^\r\n]*))?(\r?\n|\z))",
              byGroups({KeywordReserved, Operator, LiteralNumber, Text, LiteralNumber, Text,
                        NameException, Text}),
              Push{"headers"}),
           rx(R"([^\n]*\n?)", Text),
       }},
      {"headers",
       {
           rx(R"(([^\s:]++)([ \t]*)(:)([ \t]*)([^\r\n]*)(\r?\n|\z))",
              byGroups({NameAttribute, Text, Operator, Text, Literal, Text})),
           rx(R"(([ \t]+)([^\r\n]*)(\r?\n|\z))", byGroups({Text, Literal, Text})),
           rx(R"(\r?\n)", Text, Replace{"body"}),
           rx(R"([^\n]*\n?)", Text),
       }},
      {"body",
       {
           rx(R"((?=\s*[\[{])[\s\S]++)", usingLexer("JSON")),
           rx(R"([\s\S]++)", Text),
       }},
  };
}

} // namespace

LexerDefinition http() {
  return {"HTTP", {"http"}, {"*.http"}, &states};
}

} // namespace norla::highlight::lexers

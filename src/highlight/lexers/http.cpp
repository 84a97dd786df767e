// HTTP/1.x messages (RFC 9112): a request line (method, target, version) or
// a status line (version, code, reason), header fields, and a body lexed by
// its Content-Type (RFC 9110): JSON for application/json and any +json type,
// HTML, XML, CSS and JavaScript by their media types, a form's name=value
// pairs for application/x-www-form-urlencoded; with no Content-Type, as
// JSON when it opens like JSON and as text otherwise. Documentation writes
// "..." for headers it leaves out and often no blank line after them: a line
// that is no header field starts the body.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

#include <array>
#include <string>

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

struct BodyKind {
  std::string_view headers; // the header state that knows the body's type
  std::string_view body;    // the body's state
  std::string_view media;   // the media types that choose it, as a pattern
};

constexpr std::array<BodyKind, 6> kBodies = {{
    {"headers-json", "body-json", R"(application/(?:[\w.+-]*\+)?json|text/json)"},
    {"headers-form", "body-form", R"(application/x-www-form-urlencoded)"},
    {"headers-html", "body-html", R"(text/html|application/xhtml\+xml)"},
    {"headers-xml", "body-xml", R"((?:application|text)/(?:[\w.+-]*\+)?xml)"},
    {"headers-css", "body-css", R"(text/css)"},
    {"headers-js", "body-js", R"((?:application|text)/(?:x-)?javascript)"},
}};

// A header field's line, and the blank line that ends the headers and
// starts the body in `body`. A Content-Type field moves to the header
// state of its media type.
std::vector<Rule> headerRules(std::string_view body) {
  std::vector<Rule> rules;
  for (const BodyKind& kind : kBodies) {
    rules.push_back(
        rx(keep("(?i)(content-type)([ \\t]*)(:)([ \\t]*)((?:" + std::string(kind.media) +
                ")(?![\\w+.-])[^\\r\\n]*)(\\r?\\n|\\z)"),
           byGroups({NameAttribute, Text, Operator, Text, Literal, Text}), Replace{kind.headers}));
  }
  rules.push_back(rx(R"(([^\s:]++)([ \t]*)(:)([ \t]*)([^\r\n]*)(\r?\n|\z))",
                     byGroups({NameAttribute, Text, Operator, Text, Literal, Text})));
  rules.push_back(rx(R"(([ \t]+)([^\r\n]*)(\r?\n|\z))", byGroups({Text, Literal, Text})));
  rules.push_back(rx(R"(\r?\n)", Text, Replace{body}));
  // "..." stands for headers left out, as documentation writes them.
  rules.push_back(rx(R"(\.\.\.[ \t]*(?:\r?\n|\z))", Text));
  // A line that is no header field: the body has begun without its blank line.
  rules.push_back(otherwise(Replace{body}));
  return rules;
}

std::vector<State> states() {
  std::vector<State> out = {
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
      {"headers", headerRules("body")},
      {"body",
       {
           rx(R"((?=\s*[\[{])[\s\S]++)", usingLexer("JSON")),
           rx(R"([\s\S]++)", Text),
       }},
      {"body-json", {rx(R"([\s\S]++)", usingLexer("JSON"))}},
      {"body-html", {rx(R"([\s\S]++)", usingLexer("HTML"))}},
      {"body-xml", {rx(R"([\s\S]++)", usingLexer("XML"))}},
      {"body-css", {rx(R"([\s\S]++)", usingLexer("CSS"))}},
      {"body-js", {rx(R"([\s\S]++)", usingLexer("JavaScript"))}},
      // name=value pairs joined by '&', each percent-encoded.
      {"body-form",
       {
           rx(R"(([^=&\s]++)(=)([^&\s]*+))", byGroups({NameAttribute, Operator, LiteralString})),
           lit({"&"}, Punctuation),
           rx(R"([^=&\s]++|=)", LiteralString),
           rx(R"(\s+)", Text),
       }},
  };
  for (const BodyKind& kind : kBodies) out.push_back({kind.headers, headerRules(kind.body)});
  return out;
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition http() {
  return {"HTTP", {"http"}, {"*.http"}, &states};
}

} // namespace norla::highlight::lexers

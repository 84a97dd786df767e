// TOML 1.0: tables and arrays of tables, bare, quoted and dotted keys, and
// values: the four string forms, integers in four bases, floats, booleans,
// dates and times, arrays and inline tables. A table header is a keyword
// whole, brackets included; keys are plain names and every string form a
// string, as the usual convention colours them.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

constexpr std::string_view kEscape = R"(\\(?:[btnfr"\\]|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}))";
// A key: bare, or quoted, joined by dots.
#define KEY R"((?:[A-Za-z0-9_-]+|"(?:[^"\\\n]++|\\.){0,256}+"|'[^'\n]*'))"

std::vector<State> states() {
  return {
      {"root",
       {
           span(kSpaces, kSpaces, Text),
           lineComment("#"),
           rx(R"(^(\[\[?)([ \t]*)()" KEY R"((?:[ \t]*\.[ \t]*)" KEY R"()*)([ \t]*)(\]\]?))",
              Keyword),
           include("key"),
           lit({"="}, Operator, Push{"value"}),
       }},
      {"key",
       {
           rx(KEY, Name),
           // A quoted key left open is lexed as a string to its line's end,
           // once, instead of being looked for again at each of its quotes.
           lit({"\""}, LiteralString, Push{"basic"}),
           lit({"."}, Punctuation),
       }},
      // One value after '='; arrays and inline tables hold more.
      {"value",
       {
           span(kBlanks, kBlanks, Text),
           lit({"["}, Punctuation, Replace{"array"}),
           lit({"{"}, Punctuation, Replace{"inline-table"}),
           include("scalar"),
           otherwise(Pop{}),
       }},
      {"scalar",
       {
           rx(R"(""")", LiteralString, Push{"multiline-basic"}),
           rx(R"('''[\s\S]*?'''(?!'))", LiteralString),
           lit({"\""}, LiteralString, Push{"basic"}),
           rx(R"('[^'\n]*'?)", LiteralString),
           rx(R"(\d{4}-\d\d-\d\d(?:[Tt ]\d\d:\d\d(?::\d\d(?:\.\d+)?)?(?:[Zz]|[-+]\d\d:\d\d)?)?|\d\d:\d\d(?::\d\d(?:\.\d+)?)?)",
              LiteralDate),
           rx(R"([-+]?(?:inf|nan)\b)", LiteralNumberFloat),
           rx(R"(0x[0-9a-fA-F](?:_?[0-9a-fA-F])*+)", LiteralNumberHex),
           rx(R"(0o[0-7](?:_?[0-7])*+)", LiteralNumberOct),
           rx(R"(0b[01](?:_?[01])*+)", LiteralNumberBin),
           rx(R"([-+]?\d(?:_?\d)*+(?:\.\d(?:_?\d)*+(?:[eE][-+]?\d(?:_?\d)*+)?|[eE][-+]?\d(?:_?\d)*+))",
              LiteralNumberFloat),
           rx(R"([-+]?\d(?:_?\d)*+)", LiteralNumberInteger),
           words({"true", "false"}, KeywordConstant),
       }},
      {"array",
       {
           span(kSpaces, kSpaces, Text),
           lineComment("#"),
           lit({"]"}, Punctuation, Pop{}),
           lit({","}, Punctuation),
           lit({"["}, Punctuation, Push{"array"}),
           lit({"{"}, Punctuation, Push{"inline-table"}),
           include("scalar"),
       }},
      {"inline-table",
       {
           span(kBlanks, kBlanks, Text),
           lit({"}"}, Punctuation, Pop{}),
           lit({","}, Punctuation),
           lit({"="}, Operator, Push{"value"}),
           include("key"),
       }},
      {"basic",
       {
           rx(R"([^"\\\n]+)", LiteralString),
           rx(kEscape, LiteralStringEscape),
           lit({"\\"}, LiteralString),
           lit({"\""}, LiteralString, Pop{}),
           otherwise(Pop{}),
       }},
      {"multiline-basic",
       {
           rx(R"([^"\\]+)", LiteralString),
           rx(kEscape, LiteralStringEscape),
           rx(R"(\\[ \t]*\n)", LiteralStringEscape), // a line-ending backslash
           rx(R"("""(?!"))", LiteralString, Pop{}),
           lit({"\"", "\\"}, LiteralString),
       }},
  };
}

#undef KEY

} // namespace

NORLA_LEXER_ENTRY LexerDefinition toml() {
  return {"TOML", {"toml"}, {"*.toml", "Pipfile", "poetry.lock", "Cargo.lock", "uv.lock"}, &states};
}

} // namespace norla::highlight::lexers

// JSON (RFC 8259), read leniently the way configuration files are written:
// comments, single-quoted strings, bare keys, hex numbers, NaN and Infinity.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  const ByteSet space = ByteSet::of(" \t\r\n");
  return {
      {"root",
       {
           span(space, space, Text),
           // A string followed by a colon is an object member's name.
           rx(R"("(?:[^"\\\n]++|\\.)*+"(?=\s*:))", NameTag),
           rx(R"('(?:[^'\\\n]++|\\.)*+'(?=\s*:))", NameTag),
           lit({"\""}, LiteralStringDouble, Push{"double"}),
           lit({"'"}, LiteralStringSingle, Push{"single"}),
           rx(R"([+-]?0[xX][0-9a-fA-F]+)", LiteralNumberHex),
           rx(R"([+-]?(?:\d+\.\d*|\.\d+)(?:[eE][+-]?\d+)?|[+-]?\d+[eE][+-]?\d+)",
              LiteralNumberFloat),
           rx(R"([+-]?\d+)", LiteralNumberInteger),
           wordTable({{KeywordConstant, {"true", "false", "null", "NaN", "Infinity"}}},
                     std::nullopt),
           rx(R"([+-]Infinity\b)", KeywordConstant),
           rx(R"((?<![\w$]))" NORLA_DOLLAR_IDENTIFIER R"((?=\s*:))", NameTag),
           lit({"{", "}", "[", "]", ",", ":"}, Punctuation),
           lineComment("//"),
           cBlockComment(),
       }},
      {"double",
       {
           rx(R"([^"\\\n]+)", LiteralStringDouble),
           rx(R"(\\(?:u[0-9a-fA-F]{4}|[^\n]))", LiteralStringEscape),
           lit({"\""}, LiteralStringDouble, Pop{}),
           // A string never spans lines: an unclosed one ends with its line.
           otherwise(Pop{}),
       }},
      {"single",
       {
           rx(R"([^'\\\n]+)", LiteralStringSingle),
           rx(R"(\\(?:u[0-9a-fA-F]{4}|[^\n]))", LiteralStringEscape),
           lit({"'"}, LiteralStringSingle, Pop{}),
           otherwise(Pop{}),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition json() {
  return {"JSON",
          {"json", "jsonc", "json5"},
          {"*.json", "*.jsonc", "*.json5", "*.jsonl", "*.ndjson", "*.geojson", "*.webmanifest",
           ".babelrc", ".eslintrc", "composer.lock", "flake.lock"},
          &states};
}

} // namespace norla::highlight::lexers

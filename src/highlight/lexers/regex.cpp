// Regular expressions as written in Perl-compatible engines (PCRE2,
// JavaScript, Python re): escapes (\d, \x41, \u{1F600}, \p{L}, back
// references), character classes with ranges and POSIX names, groups
// (capturing, named, non-capturing, lookaround, inline flags), quantifiers
// with their lazy and possessive forms, anchors, alternation, the dot, and
// a /pattern/flags literal's delimiters. Literal characters stay plain.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

constexpr std::string_view kEscape =
    R"(\\(?:x\{[0-9a-fA-F]+\}|x[0-9a-fA-F]{2}|u\{[0-9a-fA-F]+\}|u[0-9a-fA-F]{4}|[pP]\{[^}\n]*\}|[pP][A-Z]|c[A-Za-z]|k<\w+>|k'\w+'|k\{\w+\}|g\{?-?\w+\}?|0[0-7]{0,2}|[1-9]\d*|[\s\S]))";

std::vector<State> states() {
  return {
      {"root",
       {
           rx(R"(\A/(?=.*/[a-z]*\s*$))", Punctuation),
           rx(R"(/[dgimsuvxy]*\s*\z)", Punctuation),
           rx(kEscape, LiteralStringEscape),
           lit({"["}, Punctuation, Push{"class"}),
           rx(R"(\(\?(?:[:>|=!]|<[=!]|P?<\w+>|'\w+'|[a-zA-Z-]+[:)]|#[^)]*\)))", Keyword),
           lit({"(", ")"}, Punctuation),
           rx(R"((?:[*+?]|\{\d+(?:,\d*)?\}|\{,\d+\})[?+]?)", Operator),
           lit({"|"}, Operator),
           lit({"^", "$"}, Keyword),
           lit({"."}, NameBuiltin),
           rx(R"([^\\\[\](){}*+?|^$./]++)", Text),
           rx(R"([\s\S])", Text),
       }},
      {"class",
       {
           lit({"]"}, Punctuation, Pop{}),
           // A pattern per line: an unclosed class ends with its line.
           rx(R"(\n)", Text, Pop{}),
           rx(R"(\[:\^?[a-z]+:\])", NameBuiltin),
           rx(kEscape, LiteralStringEscape),
           rx(R"((?<=\[)\^)", Operator),
           rx(R"(-(?!\]))", Operator),
           rx(R"([^\\\]\[\-\n]++)", LiteralString),
           rx(R"([\s\S])", LiteralString),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition regex() {
  return {"Regex", {"regex", "regexp", "re", "pcre"}, {}, &states};
}

} // namespace norla::highlight::lexers

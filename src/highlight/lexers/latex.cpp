// TeX and LaTeX 2e: control sequences (words and single symbols), groups,
// % comments, inline and display math ($, $$, \( \), \[ \]) with the
// macros, numbers and operators inside it, and verbatim-like environments
// whose body is not TeX.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Root reads plain text in runs up to the next backslash, %, $ or brace, so each of those bytes
// reaches its own rule. "$$" is listed before "$" so that display math opens the double-dollar
// state rather than two inline spans. A control word may contain @ and end in *, as in
// \@ifnextchar or \section*; otherwise the single character after the backslash is taken, and the
// lone backslash rule takes one that nothing follows.
std::vector<State> states() {
  // In math, the catch-all run stops at backslash, %, $, digits and operator characters so that
  // those reach their own rules; inside $$ a single $ is shown as string without closing.
  return {
      {"root",
       {
           rx(R"([^\\%${}]+)", Text),
           lineComment("%", Comment),
           rx(R"((\\begin)(\{)((?:verbatim|lstlisting|minted|comment)\*?)(\}))",
              byGroups({Keyword, NameBuiltin, Text, NameBuiltin}), Push{"verbatim"}),
           rx(R"(\\\[)", LiteralStringBacktick, Push{"display"}),
           rx(R"(\\\()", LiteralString, Push{"inline"}),
           lit({"$$"}, LiteralString, Push{"double-dollar"}),
           lit({"$"}, LiteralString, Push{"dollar"}),
           rx(R"(\\(?:[A-Za-z@]+\*?|.|\n))", Keyword),
           lit({"{", "}"}, NameBuiltin),
           lit({"\\"}, Keyword),
       }},
      {"verbatim",
       {
           rx(R"((\\end)(\{)((?:verbatim|lstlisting|minted|comment)\*?)(\}))",
              byGroups({Keyword, NameBuiltin, Text, NameBuiltin}), Pop{}),
           rx(R"((?:[^\\]++|\\(?!end\{))++)", Text),
       }},
      {"math",
       {
           lineComment("%", Comment),
           rx(R"(\\[A-Za-z]+)", NameVariable),
           rx(R"(\\.)", NameVariable),
           rx(R"(\d+(?:\.\d+)?)", LiteralNumber),
           rx(R"([-=+*/!<>|'])", Operator),
           rx(R"((?:[^\\%$\d\-=+*/!<>|'\]\)]++)++)", NameBuiltin),
           lit({"]", ")"}, NameBuiltin),
       }},
      {"display", {rx(R"(\\\])", LiteralString, Pop{}), include("math")}},
      {"inline", {rx(R"(\\\))", LiteralString, Pop{}), include("math")}},
      {"double-dollar",
       {lit({"$$"}, LiteralString, Pop{}), lit({"$"}, LiteralString), include("math")}},
      {"dollar", {lit({"$"}, LiteralString, Pop{}), include("math")}},
  };
}

} // namespace

// Package (.sty), class (.cls) and auxiliary (.aux, .toc) files are lexed as TeX too.
NORLA_LEXER_ENTRY LexerDefinition latex() {
  return {"TeX", {"latex", "tex"}, {"*.tex", "*.sty", "*.cls", "*.aux", "*.toc"}, &states};
}

} // namespace norla::highlight::lexers

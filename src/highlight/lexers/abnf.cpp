// ABNF (RFC 5234 with RFC 7405's %s and %i): ; comments, rule names at a
// line's start and in references (letters, digits, hyphens; case
// insensitive), = and =/, "literals", %x %d %b numeric values with . and -
// ranges, repetitions (3*5), / alternatives, ( ) groups, [ ] options and the
// core rules (ALPHA, DIGIT, ...), <prose>.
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
           lineComment(";"),
           rx(R"((?m)^([A-Za-z][\w-]*)(\s*)(=/?))", byGroups({NameClass, Text, Operator})),
           rx(R"(%[sS]?"[^"\n]*+"?|%[iI]"[^"\n]*+"?|"[^"\n]*+"?)", LiteralString),
           rx(R"(%[xX][0-9a-fA-F]+(?:(?:\.[0-9a-fA-F]+)+|-[0-9a-fA-F]+)?)", Literal),
           rx(R"(%[dD]\d+(?:(?:\.\d+)+|-\d+)?)", Literal),
           rx(R"(%[bB][01]+(?:(?:\.[01]+)+|-[01]+)?)", Literal),
           rx(R"(<[^>\n]*+>?)", LiteralStringOther),
           rx(R"(\d*\*\d*|\d+)", Operator),
           rx(R"((?:ALPHA|BIT|CHAR|CR|CRLF|CTL|DIGIT|DQUOTE|HEXDIG|HTAB|LF|LWSP|OCTET|SP|VCHAR|WSP)(?![\w-]))",
              Keyword),
           rx(R"([A-Za-z][\w-]*)", NameClass),
           lit({"=/", "=", "/"}, Operator),
           lit({"(", ")", "[", "]"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition abnf() {
  return {"ABNF", {"abnf"}, {"*.abnf"}, &states};
}

} // namespace norla::highlight::lexers

// systemd unit files (.service, .socket, .timer, .mount, ... and drop-ins),
// as systemd.syntax and systemd.unit define them: [Section] headers, which
// name the unit type's fixed sections and show as keywords; Key=value
// settings with the key an attribute; # and ; comment lines; values that a
// trailing backslash continues on the next line; %-specifiers (%n, %i, %%)
// inside values; booleans (yes, no, true, false, on, off) where a value is
// only that; and the prefixes of Exec lines (-, @, +, !, :).
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           lineBreaks(),
           rx(R"(^([ \t]*)([#;][^\n]*))", byGroups({Text, CommentSingle})),
           rx(R"(^([ \t]*)(\[[^\]\n]*\]))", byGroups({Text, Keyword})),
           rx(R"(^([ \t]*)([A-Za-z0-9_.-]++)([ \t]*+)(=)([ \t]*+))",
              byGroups({Text, NameAttribute, Text, Operator, Text}), Push{"value"}),
           blanks(),
           rx(R"([^\n]+)", Text),
       }},
      {"value",
       {
           rx(R"((?i:yes|no|true|false|on|off)(?=[ \t]*+(?:\n|\z)))", KeywordConstant, Pop{}),
           rx(R"([-@+!:]++(?=/))", Punctuation, Replace{"value-text"}),
           otherwise(Replace{"value-text"}),
       }},
      {"value-text",
       {
           rx(R"(%[A-Za-z%])", LiteralStringInterpol),
           // A backslash at the end of a line continues the value.
           rx(R"(\\\n)", LiteralStringEscape),
           rx(R"([^%\\\n]++|[%\\])", LiteralString),
           otherwise(Pop{}),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition systemd() {
  return {"systemd",
          {"systemd", "unit-file"},
          {"*.service", "*.socket", "*.timer", "*.mount", "*.automount", "*.path", "*.slice",
           "*.scope", "*.target", "*.swap", "*.device", "*.link", "*.network", "*.netdev"},
          &states};
}

} // namespace norla::highlight::lexers

// INI files and their relatives (.cfg, .editorconfig, .gitconfig): sections,
// keys (attributes, as the usual convention shows them), values, comments and
// continuation lines. systemd units have a lexer of their own.
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           span(ByteSet::of("\r\n"), ByteSet::of("\r\n"), Text),
           rx(R"(^([ \t]*)([;#][^\n]*))", byGroups({Text, CommentSingle})),
           rx(R"(^([ \t]*)(\[)([^\]\n]*)(\])([^\n]*))",
              byGroups({Text, Punctuation, NameNamespace, Punctuation, Text})),
           // A key takes blanks only with the character after them, so a long
           // run of blanks is crossed once instead of rescanned at each blank.
           rx(R"(^([ \t]*)([^=:\s;#\[](?:[ \t]*+[^=: \t\n])*?)([ \t]*)([=:])([ \t]*))",
              byGroups({Text, NameAttribute, Text, Operator, Text}), Push{"value"}),
           // An indented line after a value continues it.
           rx(R"(^([ \t]+)([^\n]+))", byGroups({Text, LiteralString})),
           rx(R"([^\n]+)", Text),
       }},
      {"value",
       {
           rx(R"("(?:[^"\\\n]++|\\.)*+"(?=[ \t]*(?:[;#]|$)))", LiteralStringDouble),
           rx(R"('[^'\n]*'(?=[ \t]*(?:[;#]|$)))", LiteralStringSingle),
           rx(R"((?:true|false|yes|no|on|off|True|False|Yes|No|On|Off|TRUE|FALSE)(?=[ \t]*$))",
              KeywordConstant),
           rx(R"([-+]?\d+(?:\.\d+)?(?=[ \t]*$))", LiteralNumber),
           rx(R"([ \t]+[;#][^\n]*)", CommentSingle),
           rx(R"(\\\n)", LiteralStringEscape),
           rx(R"([^\n;#\\]*[^\s;#\\])", LiteralString),
           rx(R"([ \t]+|[;#\\])", LiteralString),
           otherwise(Pop{}),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition ini() {
  return {"INI",
          {"ini", "cfg", "dosini", "conf", "properties", "editorconfig", "gitconfig"},
          {"*.ini", "*.cfg", "*.inf", ".editorconfig", ".gitconfig", "*.gitconfig", ".gitmodules",
           "*.desktop", "*.properties", "setup.cfg", "tox.ini"},
          &states};
}

} // namespace norla::highlight::lexers

// CMake language (3.x): command invocations, quoted, unquoted and bracket
// arguments, ${} / $ENV{} / $CACHE{} variable references, $<> generator
// expressions, line and bracket comments. Every command name is a builtin
// (user functions are called as commands are); arguments are strings.
// Bracket comments (#[[ ]]) are comments throughout, and a quoted argument
// is one string with its references inside it.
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
           include("comments"),
           rx(R"(([A-Za-z_][\w]*)([ \t]*)(\())", byGroups({NameBuiltin, Text, Punctuation}),
              Push{"arguments"}),
           rx(R"([^\s#(]+)", Text),
           lit({"("}, Punctuation),
       }},
      {"comments",
       {
           rx(R"(#\[(=*)\[(?:[^\]]++|\](?!\1\]))*+(?:\]\1\])?)", CommentMultiline),
           lineComment("#", Comment),
       }},
      {"arguments",
       {
           whitespace(),
           include("comments"),
           lit({")"}, Punctuation, Pop{}),
           lit({"("}, Punctuation, Push{"arguments"}),
           rx(R"(\[(=*)\[(?:[^\]]++|\](?!\1\]))*+(?:\]\1\])?)", LiteralString),
           lit({"\""}, LiteralStringDouble, Push{"quoted"}),
           include("references"),
           rx(R"((?:[^\s()#"\\$]++|\\.|\$(?![{<]|ENV\{|CACHE\{))++)", LiteralString),
           lit({"#", "\\", "$"}, LiteralString),
       }},
      {"references",
       {
           rx(R"(\$(?:ENV|CACHE)?\{)", Operator, Push{"variable"}),
           lit({"$<"}, Operator, Push{"generator"}),
       }},
      {"variable",
       {
           lit({"}"}, Operator, Pop{}),
           include("references"),
           rx(R"([\w/.+-]+)", NameVariable),
           rx(R"([^}$]+)", NameVariable),
           lit({"$"}, NameVariable),
       }},
      {"generator",
       {
           lit({">"}, Operator, Pop{}),
           include("references"),
           rx(R"([^>$]+)", NameVariable),
           lit({"$"}, NameVariable),
       }},
      // References inside quotes stay part of the string, as the string is
      // one argument.
      {"quoted",
       {
           lit({"\""}, LiteralStringDouble, Pop{}),
           rx(R"((?:[^"\\]++|\\[\s\S])++)", LiteralStringDouble),
           lit({"\\"}, LiteralStringDouble),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition cmake() {
  return {"CMake", {"cmake"}, {"*.cmake", "CMakeLists.txt", "*.cmake.in"}, &states};
}

} // namespace norla::highlight::lexers

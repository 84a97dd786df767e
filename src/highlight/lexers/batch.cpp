// Windows command scripts (cmd.exe batch files, as the command reference
// for cmd, set, if, for, goto and call describes them): rem and :: comments,
// :labels, %variables%, %1 and %~dp0 arguments, %%f loop variables, !delayed!
// expansion, quoted strings, redirections and the built-in commands, all
// without regard to letter case. if's comparisons (equ, neq, lss, leq, gtr,
// geq) are operators, as == is.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Builds root plus three helper states. The rem rule needs a blank, newline or end after rem, so
// `remark` is not a comment. `::` is taken as a comment before the label rule can see the colon.
// `set /a x=1` splits into Keyword set, Keyword `/a `, NameVariable x and Operator =. echo pushes
// the echo state, which keeps the rest as Text. It pops at a newline or at &, |, <, >, ( or ),
// leaving those to root.
std::vector<State> states() {
  // In the variables state, `%%~nf` becomes an escaped `%%`, NameVariable `~n` and Text f. `%~dp0`
  // and `%1` are whole NameVariable tokens, and so are `%PATH%` and `!var!`. An opening quote
  // pushes string, which pops at the closing quote or at a newline. A string left open on its line
  // therefore colours only up to the line's end.
  return {
      {"root",
       {
           whitespace(),
           rx(R"((?i:rem)(?=[ \t\n]|\z)[^\n]*)", CommentSingle),
           lineComment("::"),
           rx(R"(^([ \t]*)(:)([^\s:]+))", byGroups({Text, Punctuation, NameLabel})),
           rx(R"(((?i:goto))([ \t]+)(:?)([^\s&|<>()]+))",
              byGroups({Keyword, Text, Punctuation, NameLabel})),
           rx(R"(((?i:call))([ \t]+)(:)([^\s&|<>()]+))",
              byGroups({Keyword, Text, Punctuation, NameLabel})),
           rx(R"(((?i:set))([ \t]+)(/[aApP][ \t]*)?([^\s="%!&|<>()]+)(=))",
              byGroups({Keyword, Text, Keyword, NameVariable, Operator})),
           rx(R"(((?i:echo))(?=[\s.]|\z))", Keyword, Push{"echo"}),
           include("variables"),
           lit({"\""}, LiteralStringDouble, Push{"string"}),
           rx(R"(\^[\s\S]?)", LiteralStringEscape),
           rx(R"(\d?>>?(?:&\d)?|<|&&|\|\||[&|()@])", Punctuation),
           lit({"=="}, Operator),
           wordTable(
               {{Keyword,
                 {"assoc",  "break", "call",  "cd",       "chdir",      "cls",          "color",
                  "copy",   "date",  "del",   "dir",      "endlocal",   "erase",        "exit",
                  "for",    "ftype", "goto",  "if",       "md",         "mkdir",        "move",
                  "path",   "pause", "popd",  "prompt",   "pushd",      "rd",           "ren",
                  "rename", "rmdir", "set",   "setlocal", "shift",      "start",        "time",
                  "title",  "type",  "ver",   "verify",   "vol",        "do",           "in",
                  "else",   "not",   "exist", "defined",  "errorlevel", "cmdextversion"}},
                {OperatorWord, {"equ", "neq", "lss", "leq", "gtr", "geq"}}},
               std::nullopt)
               .ignoreCase()
               .withChars(ByteSet::of("a-zA-Z"), ByteSet::of("a-zA-Z0-9_")),
           rx(R"([^\s"%!&|<>()=^]+)", Text),
           rx(R"([\s\S])", Text),
       }},
      {"variables",
       {
           rx(R"((%%)(~[a-zA-Z$:]*)?([A-Za-z]))",
              byGroups({LiteralStringEscape, NameVariable, Text})),
           rx(R"(%~[a-zA-Z$:]*[0-9A-Za-z*]|%[0-9*])", NameVariable),
           rx(R"(%[^%\s"&|<>]+%)", NameVariable),
           rx(R"(![\w.:~=$#-]+!)", NameVariable),
       }},
      {"echo",
       {
           rx(R"re([^\n&|<>%!^()"]+)re", Text),
           include("variables"),
           rx(R"(\^[\s\S]?)", LiteralStringEscape),
           lit({"\""}, LiteralStringDouble, Push{"string"}),
           lit({"!", "%"}, Text),
           otherwise(Pop{}),
       }},
      {"string",
       {
           rx(R"([^"%!\n]+)", LiteralStringDouble),
           include("variables"),
           lit({"\""}, LiteralStringDouble, Pop{}),
           lit({"\n"}, Text, Pop{}),
           lit({"%", "!"}, LiteralStringDouble),
       }},
  };
}

} // namespace

// Registers the lexer as Batchfile, with *.bat and *.cmd as its file patterns.
NORLA_LEXER_ENTRY LexerDefinition batch() {
  // All five aliases share the one set of states; case insensitivity comes from the rules
  // themselves, not from the registration.
  return {
      "Batchfile", {"bat", "batch", "cmd", "dosbatch", "winbatch"}, {"*.bat", "*.cmd"}, &states};
}

} // namespace norla::highlight::lexers

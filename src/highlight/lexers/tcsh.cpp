// The C shell and tcsh 6.24 (tcsh(1)): # comments, '' "" and `` quoting,
// $name, ${name}, $#name, $?name and $name[n] variables, the control words
// (if/then/else/endif, foreach/end, while, switch/case/breaksw/endsw, goto),
// set/setenv/alias and the other builtins, here-documents and labels.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Builds the state table: root lexes a command line, the variables rules are shared by root and dq
// through include, and dq and backtick are pushed by an opening quote and popped by its closing
// one. Because backtick tries its own closing rule before including root, a backquoted command
// gets the whole command-line grammar, double-quoted strings included, and its first unescaped '`'
// ends it.
std::vector<State> states() {
  // Rule order decides ties. A '#' is a comment only at the text's start or after a blank, ';',
  // '(', '|' or '&', so file#1 stays one word, since a '#' followed by a non-blank joins a word. A
  // label needs its name and ':' alone on the line. A number counts only before a separator, so
  // 12abc is plain text. A single-quoted string takes no escapes and, left unclosed, runs to the
  // end of the text. The rest of a here-document's opening line is lexed again as root, and the
  // word, group 4, is what untilLine is given.
  return {
      {"root",
       {
           blanks(),
           lineBreaks(),
           rx(R"(\A#![^\n]*)", CommentHashbang),
           rx(R"((?<![^\s;(|&])#[^\n]*)", CommentSingle),
           rx(R"((<<)([ \t]*)(['"]?)([A-Za-z_][\w.-]*)(\3)([^\n]*\n))",
              byGroups({Operator, Text, LiteralStringDelimiter, LiteralStringDelimiter,
                        LiteralStringDelimiter, usingState("root")}))
               .untilLine(4, LiteralStringHeredoc, LiteralStringDelimiter, ByteSet(), true),
           rx(R"(\\[\s\S])", LiteralStringEscape),
           rx(R"('[^']*+'?)", LiteralStringSingle),
           lit({"\""}, LiteralStringDouble, Push{"dq"}),
           lit({"`"}, LiteralStringBacktick, Push{"backtick"}),
           include("variables"),
           rx(R"((?m)^([ \t]*)([A-Za-z_]\w*)(:)(?=\s*$))",
              byGroups({Text, NameLabel, Punctuation})),
           rx(R"(\d+(?=[\s;|&)<>]|$))", LiteralNumber),
           wordTable(
               {{Keyword,
                 {"if",     "then",    "else",  "endif",   "foreach", "end",   "while",    "switch",
                  "case",   "breaksw", "endsw", "default", "goto",    "break", "continue", "exit",
                  "repeat", "onintr",  "shift", "source",  "exec",    "eval"}},
                {NameBuiltin,
                 {"set",     "setenv",   "unset",  "unsetenv", "alias",    "unalias",  "echo",
                  "cd",      "chdir",    "pushd",  "popd",     "dirs",     "jobs",     "kill",
                  "limit",   "unlimit",  "umask",  "which",    "where",    "complete", "uncomplete",
                  "bindkey", "printenv", "nice",   "nohup",    "time",     "history",  "rehash",
                  "unhash",  "hashstat", "logout", "login",    "glob",     "notify",   "stop",
                  "suspend", "wait",     "fg",     "bg",       "builtins", "settc",    "echotc",
                  "sched",   "hup",      "newgrp", "filetest", "inlib"}}},
               std::nullopt),
           lit({"@"}, NameBuiltin),
           rx(R"((?:[^\s\\'"`$#;|&(){}<>=!@]|#(?=\S))++)", Text),
           rx(R"(&&|\|\||>>&?|>&|<<|==|!=|=~|!~|[-+*/%|&;<>=!(){}\[\]])", Operator),
           rx(R"([\s\S])", Text),
       }},
      {"variables",
       {
           rx(R"(\$\{[#?]?[A-Za-z_]\w*(?:\[[^\]\n]*\])?(?::[a-z])*\}?)", NameVariable),
           rx(R"(\$[#?]?[A-Za-z_]\w*(?:\[[^\]\n]*\])?(?::[a-zA-Z])*)", NameVariable),
           rx(R"(\$[0-9*$<!])", NameVariable),
       }},
      {"dq",
       {
           rx(R"([^"$`\\]++)", LiteralStringDouble),
           include("variables"),
           lit({"`"}, LiteralStringBacktick, Push{"backtick"}),
           // Inside double quotes a backslash quotes only a line break and '!' (unless
           // backslash_quote is set): "a\" is a whole string.
           rx(R"(\\[\n!])", LiteralStringEscape),
           lit({"$", "\\"}, LiteralStringDouble),
           lit({"\""}, LiteralStringDouble, Pop{}),
       }},
      {"backtick",
       {
           lit({"`"}, LiteralStringBacktick, Pop{}),
           include("root"),
       }},
  };
}

} // namespace

// Registers the lexer as Tcsh under the names tcsh and csh, for the listed extensions and the
// startup files matched by their exact names; states is passed uncalled, as a function pointer.
NORLA_LEXER_ENTRY LexerDefinition tcsh() {
  return {"Tcsh",
          {"tcsh", "csh"},
          {"*.tcsh", "*.csh", ".cshrc", ".tcshrc", ".login", "csh.cshrc"},
          &states};
}

} // namespace norla::highlight::lexers

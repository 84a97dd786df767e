// Tcl 8.6 (the Tcl(n) dodekalogue and the built-in commands): # comments
// where a command starts, $variable and ${variable} and array(index)
// substitution, "quoted" words with backslash escapes, numbers, namespace
// separators, and the core commands. Braces, brackets and parentheses are
// keywords, as the stylesheet's convention for Tcl has it.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// The states of commands at the top or in brackets, or (with `inBraces`)
// inside braces, whose quoting ignores '"': braces are counted first, so a
// quoted word there ends at the brace that closes its braces.
void appendCommandStates(std::vector<State>& out, bool inBraces) {
  // State names are views: these point at literals that outlive the lexer.
  const std::string_view command = inBraces ? "brace-command" : "command";
  const std::string_view arguments = inBraces ? "brace-arguments" : "arguments";
  const std::string_view values = inBraces ? "brace-values" : "values";
  out.push_back(
      {command,
       {
           whitespace(),
           rx(R"(#[^\n]*(?:\\\n[^\n]*)*+)", Comment),
           lit({";"}, Punctuation),
           wordTable(
               {{Keyword, {"after",   "apply",   "array",  "break",     "catch",     "continue",
                           "elseif",  "else",    "error",  "eval",      "expr",      "for",
                           "foreach", "global",  "if",     "namespace", "proc",      "rename",
                           "return",  "set",     "switch", "then",      "trace",     "unset",
                           "update",  "uplevel", "upvar",  "variable",  "vwait",     "while",
                           "try",     "finally", "throw",  "yield",     "coroutine", "tailcall"}},
                {NameBuiltin,
                 {"append",     "bgerror", "binary",   "cd",        "chan",    "clock",  "close",
                  "concat",     "dict",    "encoding", "eof",       "exec",    "exit",   "fblocked",
                  "fconfigure", "fcopy",   "file",     "fileevent", "flush",   "format", "gets",
                  "glob",       "history", "incr",     "info",      "interp",  "join",   "lappend",
                  "lassign",    "lindex",  "linsert",  "list",      "llength", "load",   "lmap",
                  "lrange",     "lrepeat", "lreplace", "lreverse",  "lsearch", "lset",   "lsort",
                  "open",       "package", "pid",      "puts",      "pwd",     "read",   "regexp",
                  "regsub",     "scan",    "seek",     "socket",    "source",  "split",  "string",
                  "subst",      "tell",    "time",     "unknown",   "unload"}}},
               NameVariable)
               .withChars(ByteSet::of("a-zA-Z_:") | kNonAscii,
                          ByteSet::of("a-zA-Z0-9_:.-") | kNonAscii)
               .then(Push{arguments}),
           // A closer with no opener (the one it closes is handled by the state below).
           lit({"}", "]"}, Keyword),
           otherwise(Push{arguments}),
       }});
  out.push_back({arguments,
                 {
                     lit({"\n"}, Text, Pop{}),
                     lit({";"}, Punctuation, Pop{}),
                     rx(R"([ \t]+|\\\n)", Text),
                     rx(R"((?=[}\]]))", Text, Pop{}),
                     include(values),
                 }});
  out.push_back(
      {values,
       {
           lit({"{"}, Keyword, Push{"brace"}),
           lit({"["}, Keyword, Push{"bracket"}),
           lit({"}", "]"}, Keyword),
           inBraces ? rx(R"("(?:[^"\\{}]++|\\[\s\S]?|\{[^{}]*+\})*+(?:"|(?=\})|\z))",
                         LiteralStringDouble)
                    : rx(R"("(?:[^"\\]++|\\[\s\S]?)*+(?:"|\z))", LiteralStringDouble),
           rx(R"(\$\{[^}]*+\}?)", NameVariable),
           rx(R"(\$(?:::)?[\w\x{80}-\x{10FFFF}]+(?:::[\w\x{80}-\x{10FFFF}]+)*)", NameVariable),
           rx(R"((\()([^()\s$\[\]]*)(\)))", byGroups({Keyword, NameVariable, Keyword})),
           lit({"(", ")"}, Keyword),
           rx(R"(\\[\s\S])", LiteralStringEscape),
           rx(R"(0[xX][0-9a-fA-F]+(?![\w.]))", LiteralNumberHex),
           rx(R"((?:\d+\.\d*|\.\d+)(?:[eE][+-]?\d+)?(?![\w.])|\d+[eE][+-]?\d+(?![\w.]))",
              LiteralNumberFloat),
           rx(R"(\d+(?![\w.]))", LiteralNumberInteger),
           lit({"::"}, Operator),
           rx(R"(\*\*|<<|>>|<=|>=|==|!=|&&|\|\||[-+*/%<>!&|^~?:=])", Operator),
           rx(R"([^\s{}\[\]()$"\\;:*/%<>!&|^~?=+-]+)", Text),
           rx(R"([\s\S])", Text),
       }});
}

// A command's first word is its name: a keyword, a built-in command or
// another command (a variable-like name, as the stylesheet's convention
// has it); the words after it are arguments, until a line break, ';' or the
// bracket or brace the command stands in.
std::vector<State> states() {
  std::vector<State> out = {
      {"root", {include("command")}},
      {"brace", {lit({"}"}, Keyword, Pop{}), include("brace-command")}},
      {"bracket", {lit({"]"}, Keyword, Pop{}), include("command")}},
  };
  appendCommandStates(out, false);
  appendCommandStates(out, true);
  return out;
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition tcl() {
  return {"Tcl", {"tcl", "tk", "wish", "tclsh"}, {"*.tcl", "*.rvt", "*.tm", "*.tk"}, &states};
}

} // namespace norla::highlight::lexers

// fish 3 (the fish language documentation): # comments, $variables with
// [index] slices, (command substitution), single and double quotes,
// redirections, and the builtins and block keywords at command position.
// Block keywords and the most common builtins (set, echo, test) are keywords,
// the other builtin commands builtins, as the stylesheet's convention has it.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Bytes that end a bare word: blanks, separators, redirection signs, "$", quotes, backslash,
// brackets and "#".
constexpr ByteSet kWordEnd = ByteSet::of(" \t\r\n;|&(){}<>$\"'\\[]#");
// Complement of kWordEnd. It serves both as the continuation set for the keyword table and as the
// plain-word span. Because of this, "echo;" still yields the keyword "echo" before ";", while
// "set_color" is read whole and found among the builtins.
constexpr ByteSet kWordRest = ByteSet::all() - kWordEnd;

// "values" holds the rules shared by root and "index" through include(). Both "(" and "$(" push
// "substitution", which includes root, so a nested command is tokenized fully and pops at its ")".
// Inside double quotes, only "$name", "$(" and a few escapes are special. A stray "\" or "$" there
// is taken as string text.
std::vector<State> states() {
  // The redirection rule takes an optional fd and target, so "2>&1" is one Operator token. The
  // closing single-character rule consumes any byte that no earlier rule accepts, such as a lone
  // "#" inside a word, so lexing always advances.
  return {
      {"root",
       {
           whitespace(),
           lineComment("#", Comment),
           wordTable({{Keyword, {"and",  "begin", "break", "case", "cd",     "continue", "count",
                                 "echo", "else",  "end",   "exit", "false",  "for",      "function",
                                 "if",   "in",    "not",   "or",   "return", "set",      "switch",
                                 "test", "time",  "true",  "while"}},
                      {NameBuiltin,
                       {"bg",       "bind",      "block",  "builtin", "command",  "commandline",
                        "complete", "contains",  "dirh",   "dirs",    "disown",   "emit",
                        "eval",     "exec",      "fg",     "funced",  "funcsave", "functions",
                        "history",  "isatty",    "jobs",   "math",    "popd",     "prevd",
                        "printf",   "psub",      "pushd",  "pwd",     "random",   "read",
                        "realpath", "set_color", "source", "status",  "type",     "ulimit",
                        "umask",    "vared",     "wait"}}},
                     Text)
               .withChars(ByteSet::of("a-zA-Z_"), kWordRest),
           include("values"),
           rx(R"(\d*(?:>>?|<|&>|>\?|\^)(?:&\d*|&-)?)", Operator),
           lit({"&&", "||", "|", "&"}, Operator),
           lit({";"}, Punctuation),
           span(kWordRest, kWordRest, Text),
           rx(R"([\s\S])", Text),
       }},
      {"values",
       {
           lit({"\""}, LiteralStringDouble, Push{"double"}),
           rx(R"('(?:[^'\\]++|\\[\s\S]?)*+(?:'|\z))", LiteralStringSingle),
           rx(R"(\\[\s\S])", LiteralStringEscape),
           rx(R"(\$[\w\x{80}-\x{10FFFF}]+)", NameVariable),
           lit({"["}, Operator, Push{"index"}),
           lit({"]"}, Operator),
           lit({"("}, Operator, Push{"substitution"}),
           lit({"$("}, Operator, Push{"substitution"}),
           lit({")", "{", "}"}, Operator),
       }},
      {"index",
       {lit({"]"}, Operator, Pop{}), include("values"), rx(R"([^\]\s"'$()\\\[]+)", Text),
        whitespace()}},
      {"substitution", {lit({")"}, Operator, Pop{}), include("root")}},
      {"double",
       {
           rx(R"([^"\\$]+)", LiteralStringDouble),
           rx(R"(\\[\\"$\n])", LiteralStringEscape),
           rx(R"(\$[\w\x{80}-\x{10FFFF}]+)", NameVariable),
           lit({"$("}, Operator, Push{"substitution"}),
           lit({"\""}, LiteralStringDouble, Pop{}),
           lit({"\\", "$"}, LiteralStringDouble),
       }},
  };
}

} // namespace

// Registers fish with two aliases and the *.fish glob.
NORLA_LEXER_ENTRY LexerDefinition fish() {
  return {"Fish", {"fish", "fishshell"}, {"*.fish"}, &states};
}

} // namespace norla::highlight::lexers

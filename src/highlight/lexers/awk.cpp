// AWK (the POSIX awk definition, with the common gawk extensions): #
// comments, BEGIN/END patterns, regular expressions where an operand may
// stand, strings, $field references, built-in variables and functions.
// Plain names are classed as other names, as the stylesheet's convention for
// awk has them.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Builds one root state. The word table falls back to NameOther, so any name not in its lists ends
// up NameOther, as does the name after function. `in` is an Operator, and BEGIN, END, NF, FS and
// the other built-in variables are NameBuiltin.
std::vector<State> states() {
  // A slash opens a regex unless it follows a word character, ), ], $ or a space. After a space it
  // opens one only when the next byte is neither a space nor =. So `x/2` and `a / b` divide and `a
  // /= 2` assigns, while in `$0 ~ /foo/` the regex runs to the next unescaped slash, and a slash
  // inside [...] stays in the class. A string stops at its quote, before a newline or at the end
  // of input. Hex comes before float before integer, so 0x1F is hex and 1e5 is a float.
  return {
      {"root",
       {
           whitespace(),
           lineComment("#"),
           rx(R"("(?:[^"\\\n]++|\\[\s\S]?)*+(?:"|(?=\n)|\z))", LiteralStringDouble),
           rx(R"((?:(?<![\w)\]$ ])/|(?<= )/(?![ =]))(?:[^/\\\n\[]++|\\[\s\S]|\[(?:[^\]\\\n]|\\.)*+\]?)*+/?)",
              LiteralStringRegex),
           rx(R"((function|func)(\s+)()" NORLA_IDENTIFIER ")",
              byGroups({KeywordDeclaration, Text, NameOther})),
           rx(R"(0[xX][0-9a-fA-F]+)", LiteralNumberHex),
           rx(R"((?:\d+\.\d*|\.\d+)(?:[eE][+-]?\d+)?|\d+[eE][+-]?\d+)", LiteralNumberFloat),
           span(kDigits, kDigits, LiteralNumberInteger),
           wordTable(
               {{Keyword,
                 {"if", "else", "while", "for", "do", "break", "continue", "return", "exit",
                  "delete", "nextfile", "switch", "case", "default"}},
                {KeywordReserved,
                 {"print",   "printf",  "getline", "next",   "close",    "system",  "fflush",
                  "length",  "substr",  "index",   "split",  "sub",      "gsub",    "match",
                  "sprintf", "tolower", "toupper", "atan2",  "cos",      "exp",     "int",
                  "log",     "rand",    "sin",     "sqrt",   "srand",    "gensub",  "strftime",
                  "systime", "mktime",  "asort",   "asorti", "patsplit", "and",     "or",
                  "xor",     "compl",   "lshift",  "rshift", "strtonum", "isarray", "typeof"}},
                {KeywordDeclaration, {"function", "func"}},
                {NameBuiltin,
                 {"BEGIN",    "END",     "BEGINFILE",  "ENDFILE",    "ARGC",    "ARGV",
                  "CONVFMT",  "ENVIRON", "FILENAME",   "FNR",        "FS",      "NF",
                  "NR",       "OFMT",    "OFS",        "ORS",        "RLENGTH", "RS",
                  "RSTART",   "SUBSEP",  "IGNORECASE", "RT",         "FPAT",    "FIELDWIDTHS",
                  "PROCINFO", "BINMODE", "LINT",       "TEXTDOMAIN", "ERRNO"}},
                {Operator, {"in"}}},
               NameOther),
           rx(R"(\+\+|--|&&|\|\||>>|[-+*/%^!<>=]=|[-+*/%^!<>=~?:$|])", Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
  };
}

} // namespace

// Registers the lexer as Awk, with the common implementation names as aliases and *.awk as its
// file pattern.
NORLA_LEXER_ENTRY LexerDefinition awk() {
  // gawk, mawk and nawk are aliases only; their extensions are all lexed by the same root state.
  return {"Awk", {"awk", "gawk", "mawk", "nawk"}, {"*.awk"}, &states};
}

} // namespace norla::highlight::lexers

// LiveScript 1.6 (the language reference): # and /* */ comments, '' and ""
// strings (with #{} and #name interpolation), ''' and """ blocks, \word
// strings, <[ word lists ]>, // heregexes // and /regexes/, numbers with
// radix (16~FF) and units, dashed identifiers, function arrows (->, ~>, -->,
// !->), piping and composition operators, and the keywords.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// A name may carry dashed parts, each starting with an ASCII letter or underscore: foo-bar is one
// name, while in a-1 only a matches and -1 is left to other rules.
#define LS_NAME "[$A-Za-z_\\x{80}-\\x{10FFFF}][$\\w\\x{80}-\\x{10FFFF}]*+(?:-[A-Za-z_][$\\w]*+)*+"

// The ''' and """ blocks come before the single quotes, and the // heregex before the regex rule,
// so the longer opener wins. A / starts a regex only after an operator, bracket, blank, the start
// of input or a keyword such as return, and not when a blank or / follows it: x = /ab+/g is a
// regex, a / b a division. The 16~FF radix form comes before the plain numbers, whose trailing
// letters take units, so 10px is one integer.
std::vector<State> states() {
  // @ alone or with a name is an instance reference, and arrows such as ->, ~>, !-> and --> are
  // shown as functions. A name followed by : or = is a variable being set, but not when == or :=
  // follows it. In double-quoted strings, #{...} is one interpolation token up to the first } or
  // quote, #name is another, and any other # is text.
  return {
      {"root",
       {
           whitespace(),
           cBlockComment(),
           lineComment("#"),
           delimited(R"(""")", R"(""")", LiteralString),
           delimited("'''", "'''", LiteralString),
           delimited("//", "//", LiteralStringRegex),
           lit({"\""}, LiteralString, Push{"dq"}),
           rx(R"('(?:[^'\\]++|\\[\s\S])*+'?)", LiteralString),
           rx(R"(<\[[^\]]*+(?:\]>)?)", LiteralString),
           rx(R"(\\[^\s,;\])}]++)", LiteralString),
           // A regex where an operand may start: after an operator, an opening bracket or a
           // keyword.
           rx(R"((?<=[=(\[{,:;!&|?+\-*%<>~^\s]|^|\breturn|\bthen|\band|\bor)(\s*+)(/(?![\s/])(?:[^/\\\n\[]++|\\.|\[(?:[^\[\]\\\n]++|\\.)*+\])++/[gimuy]*+))",
              byGroups({Text, LiteralStringRegex})),
           rx(R"(\d+~[0-9a-zA-Z_]+)", LiteralNumber),
           rx(R"((?:\d[\d_]*+)?\.\d[\d_]*+(?:e[+-]?\d+)?[a-zA-Z_]*|\d[\d_]*+e[+-]?\d+[a-zA-Z_]*)",
              LiteralNumberFloat),
           rx(R"(\d[\d_]*+[a-zA-Z_]*)", LiteralNumberInteger),
           rx(R"(@@?(?:)" LS_NAME ")?", NameVariableInstance),
           rx(R"((?:!?[-~]{1,2}>|<[-~]{1,2}!?|!?[-~]{1,2}>>))", NameFunction),
           rx(LS_NAME R"((?=\s*[:=](?![=:])))", NameVariable),
           wordTable(
               {{Keyword,
                 {"if",         "else",        "unless",  "then",     "for",       "own",
                  "in",         "of",          "from",    "to",       "til",       "by",
                  "when",       "while",       "until",   "loop",     "switch",    "case",
                  "default",    "fallthrough", "break",   "continue", "return",    "throw",
                  "try",        "catch",       "finally", "new",      "delete",    "typeof",
                  "instanceof", "import",      "export",  "require",  "class",     "extends",
                  "implements", "function",    "let",     "const",    "var",       "do",
                  "yield",      "async",       "await",   "match",    "otherwise", "with",
                  "where",      "debugger",    "not",     "and",      "or",        "xor",
                  "is",         "isnt"}},
                {KeywordConstant,
                 {"true", "false", "yes", "no", "on", "off", "null", "void", "undefined",
                  "Infinity", "NaN"}},
                {NameBuiltinPseudo, {"this", "it", "that", "super", "arguments", "constructor"}},
                {NameBuiltin,
                 {"Array",    "Boolean", "Date",   "Error",   "Function", "Math",       "Number",
                  "Object",   "RegExp",  "String", "JSON",    "Promise",  "console",    "window",
                  "document", "process", "module", "exports", "parseInt", "parseFloat", "isNaN"}}},
               std::nullopt),
           rx(LS_NAME, NameOther),
           rx(R"(\|>|<\||>>|<<|\.\.\.|\.\.|\+\+|--|&&|\|\||\*\*|%%|\?\?|[-+*/%=!<>&|^?~]=?|:=)",
              Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", ":", ".", "|"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"dq",
       {
           rx(R"([^"\\#]++)", LiteralString),
           rx(R"(\\[\s\S])", LiteralStringEscape),
           rx(R"(#\{[^}"]*+\}?)", LiteralStringInterpol),
           rx(R"(#)" LS_NAME, LiteralStringInterpol),
           lit({"#"}, LiteralString),
           lit({"\""}, LiteralString, Pop{}),
       }},
  };
}

#undef LS_NAME

} // namespace

NORLA_LEXER_ENTRY LexerDefinition livescript() {
  return {"LiveScript", {"livescript", "live-script", "ls"}, {"*.ls"}, &states};
}

} // namespace norla::highlight::lexers

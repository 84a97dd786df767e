// CoffeeScript 2 (the language guide): # and ### ### comments, strings and
// block strings with #{} interpolation, ///block/// and /inline/ regular
// expressions, functions ((params) -> and =>), object keys and assignment
// targets, @properties, ranges and the word operators. Plain names are
// other names, as the stylesheet's convention for CoffeeScript has it; an
// assigned name or key is a variable, a parameter list with its arrow is a
// function.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// A '/' opens an inline regular expression in two cases. Either nothing in the class before it
// precedes it (a word character, a closing bracket, a quote, '@', '$', a space or '/'), or a space
// precedes it and neither a space nor '=' follows. A second '/' right after always rules it out,
// leaving '//' to the operator rule and '///' to the heregex rule. So in `a/b` and `a / b` the
// slash divides, in `a /= 2` it assigns, and in `f /x/g` or `(/x/)` it opens a regex.
#define REGEX_START R"((?:(?<![\w)\]}"'@$ /])/|(?<= )/(?![ =]))(?!/))"

// "root" is the entry state, and every other state is reached only by a push from root or from a
// state root pushed. "interpolation" and "braces" include root, so code inside "#{ }" is lexed as
// ordinary code. Their "}" rule comes before the include, and each "{" pushes "braces". So in "#{
// {a: 1}.a }" the inner "}" pops braces, and only the last one ends the interpolation.
std::vector<State> states() {
  // Rule order matters here. '"""' and "'''" are tried before '"' and "'", so a block string is
  // not read as an empty string and a quote. Single-quoted and backtick strings are one match each
  // and run to the end of the text when unclosed. An inline regex body stops at a line break and
  // lets '/' stand inside a [...] class. The assignment lookahead accepts compound operators (+=,
  // **=, ||=), but its (?![=>]) refuses == and =>, so `x = 1` marks x while `x == 1` does not. The
  // float rule's (?!\.) keeps the 1 of `1..2` an integer.
  return {
      {"root",
       {
           whitespace(),
           delimited("###", "###", CommentMultiline),
           lineComment("#"),
           lit({"///"}, LiteralStringRegex, Push{"heregex"}),
           rx(REGEX_START
              R"((?:[^/\\\n\[]++|\\[\s\S]?|\[(?:[^\]\\\n]++|\\[\s\S]?)*+\]?)*+/?[gimuys]*)",
              LiteralStringRegex),
           lit({"\"\"\""}, LiteralString, Push{"block-dq"}),
           lit({"'''"}, LiteralString, Push{"block-sq"}),
           lit({"\""}, LiteralString, Push{"dq"}),
           rx(R"('(?:[^'\\]++|\\[\s\S]?)*+(?:'|\z))", LiteralString),
           rx(R"(`(?:[^`\\]++|\\[\s\S]?)*+(?:`|\z))", LiteralStringBacktick),
           rx(R"(\([^()\n]*+\)[ \t]*[-=]>|[-=]>)", NameFunction),
           // Keys and assignment targets.
           rx(R"(((?:@|\b)[\w$\x{80}-\x{10FFFF}]++)([ \t]*+)(:)(?!:))",
              byGroups({NameVariable, Text, Operator})),
           rx(R"((@[\w$\x{80}-\x{10FFFF}]++)(?=[ \t]*(?:[-+*/%&|^?]|\*\*|//|<<|>>|\|\||&&)?=(?![=>])))",
              NameVariableInstance),
           rx(R"(((?<![.\w$])[A-Za-z_$\x{80}-\x{10FFFF}][\w$\x{80}-\x{10FFFF}]*+(?:\.[A-Za-z_$][\w$\x{80}-\x{10FFFF}]*+)*+)(?=[ \t]*(?:[-+*/%&|^?]|\*\*|//|<<|>>|\|\||&&)?=(?![=>])))",
              NameVariable),
           rx(R"(0[xX][0-9a-fA-F](?:_?[0-9a-fA-F])*+n?)", LiteralNumberHex),
           rx(R"(0[bB][01](?:_?[01])*+n?)", LiteralNumberBin),
           rx(R"(0[oO][0-7](?:_?[0-7])*+n?)", LiteralNumberOct),
           rx(R"((?:\d(?:_?\d)*+\.(?!\.)\d*|\.\d+)(?:[eE][+-]?\d+)?|\d(?:_?\d)*+[eE][+-]?\d+)",
              LiteralNumberFloat),
           rx(R"(\d(?:_?\d)*+n?)", LiteralNumberInteger),
           wordTable({{Keyword,
                       {"class",  "extends", "new",   "this",    "super",  "return",   "unless",
                        "if",     "then",    "else",  "for",     "in",     "of",       "when",
                        "while",  "until",   "loop",  "switch",  "break",  "continue", "try",
                        "catch",  "finally", "throw", "do",      "by",     "yield",    "await",
                        "import", "export",  "from",  "default", "delete", "typeof",   "instanceof",
                        "own",    "debugger"}},
                      {Operator, {"and", "or", "not", "is", "isnt"}},
                      {KeywordConstant,
                       {"true", "false", "null", "undefined", "yes", "no", "on", "off", "NaN",
                        "Infinity"}},
                      {NameBuiltin, {"Array",        "Boolean",
                                     "Date",         "Error",
                                     "Function",     "Math",
                                     "Number",       "Object",
                                     "RegExp",       "String",
                                     "JSON",         "Promise",
                                     "Symbol",       "Map",
                                     "Set",          "console",
                                     "document",     "window",
                                     "require",      "module",
                                     "exports",      "process",
                                     "parseInt",     "parseFloat",
                                     "isNaN",        "isFinite",
                                     "decodeURI",    "decodeURIComponent",
                                     "encodeURI",    "encodeURIComponent",
                                     "eval",         "setTimeout",
                                     "setInterval",  "clearTimeout",
                                     "clearInterval"}}},
                     NameOther)
               .withChars(ByteSet::of("a-zA-Z_$") | kNonAscii,
                          ByteSet::of("a-zA-Z0-9_$") | kNonAscii),
           lit({"@"}, NameOther),
           rx(R"(\+\+|--|&&|\|\||\*\*|//|%%|<<|>>>?|\?\.|::|[-+*/%<>&|^!=?~]=?|:)", Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", "."}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"interpolation",
       {lit({"}"}, LiteralStringInterpol, Pop{}), lit({"{"}, Punctuation, Push{"braces"}),
        include("root")}},
      {"braces",
       {lit({"}"}, Punctuation, Pop{}), lit({"{"}, Punctuation, Push{"braces"}), include("root")}},
      {"dq",
       {rx(R"([^"\\#]+)", LiteralString), lit({"#{"}, LiteralStringInterpol, Push{"interpolation"}),
        rx(R"(\\[\s\S]?)", LiteralString), lit({"\""}, LiteralString, Pop{}),
        lit({"#"}, LiteralString)}},
      {"block-dq",
       {rx(R"([^"\\#]+)", LiteralString), lit({"#{"}, LiteralStringInterpol, Push{"interpolation"}),
        rx(R"(\\[\s\S]?)", LiteralString), lit({"\"\"\""}, LiteralString, Pop{}),
        lit({"#", "\""}, LiteralString)}},
      {"block-sq",
       {rx(R"([^'\\]+)", LiteralString), rx(R"(\\[\s\S]?)", LiteralString),
        lit({"'''"}, LiteralString, Pop{}), lit({"'"}, LiteralString)}},
      {"heregex",
       {lit({"#{"}, LiteralStringInterpol, Push{"interpolation"}),
        rx(R"(///[gimuys]*)", LiteralStringRegex, Pop{}),
        rx(R"([^/\\#]+|\\[\s\S]?)", LiteralStringRegex), lit({"/", "#"}, LiteralStringRegex)}},
  };
}

#undef REGEX_START

} // namespace

// Registers CoffeeScript under three aliases, with "Cakefile" as a whole file name beside the
// *.coffee pattern. states is passed uncalled.
NORLA_LEXER_ENTRY LexerDefinition coffeescript() {
  return {"CoffeeScript",
          {"coffeescript", "coffee", "coffee-script"},
          {"*.coffee", "Cakefile"},
          &states};
}

} // namespace norla::highlight::lexers

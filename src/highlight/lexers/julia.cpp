// Julia 1.x (the manual's syntax and the keyword list): # and nested #= =#
// comments, strings and triple-quoted strings with $name and $(...)
// interpolation, prefixed strings (r"", raw"", b""), characters, :symbols,
// @macros, numbers with im suffixes, and types where the grammar puts them
// (after ::, <:, struct and in Type{...} parameters).
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Builds root plus six helper states. String and triple include interpolation. A $( pushes
// interpolated-expression, which lexes by root's rules and pushes parens at each inner (. So
// $(f(g(x))) pops back to the string only at its last ). Block comments nest the same way, one
// push per #=.
std::vector<State> states() {
  // #= is tried before # so a block comment isn't taken as a line comment. A prefixed
  // triple-quoted string (r, raw, b, v, html, L) is taken whole as LiteralStringRegex, with no
  // interpolation. r"..." may carry imsx flags. Any other identifier glued to a quote, as in
  // raw"a\b", takes the string and an optional suffix word as one LiteralString. An unclosed one
  // runs to the end of input. A quote after a word, ), ], }, . or ' is an operator, not a
  // character, so A'*B' transposes. A colon after a word or colon isn't a symbol, so 1:n and ::
  // stay operators. In Vector{Int}, Vector is a type. A float's dot may not be followed by another
  // dot, and 1f0 takes f as its exponent.
  return {
      {"root",
       {
           whitespace(),
           lit({"#="}, CommentMultiline, Push{"block-comment"}),
           lineComment("#", Comment),
           rx(R"(([rR]|raw|b|v|html|L)(""")(?:[^"\\]++|\\[\s\S]?|"(?!""))*+(?:"""|\z))",
              LiteralStringRegex),
           rx(R"(([rR])("(?:[^"\\]++|\\[\s\S]?)*+(?:"|\z))([imsx]*))", LiteralStringRegex),
           rx(R"(([A-Za-z_]\w*)("(?:[^"\\]++|\\[\s\S]?)*+(?:"|\z))([A-Za-z_]\w*)?)", LiteralString),
           lit({"\"\"\""}, LiteralString, Push{"triple"}),
           lit({"\""}, LiteralString, Push{"string"}),
           rx(R"((?<![\w)\]}.'])'(?:\\(?:[^\n']++|')|[^\\'\n]{1,4})')", LiteralStringChar),
           rx(R"(`[^`\n]*+`?)", LiteralStringBacktick),
           rx(R"((?<![\w)\]}.:'"])(:)()" NORLA_IDENTIFIER R"(!?))", LiteralStringSymbol),
           rx(R"(@[\w\x{80}-\x{10FFFF}.!]+)", NameDecorator),
           rx(R"((::|<:|>:)(\s*)([A-Za-z_\x{80}-\x{10FFFF}][\w.\x{80}-\x{10FFFF}]*))",
              byGroups({Operator, Text, KeywordType})),
           rx(R"(((?:mutable\s+)?struct|abstract\s+type|primitive\s+type)(\s+)()" NORLA_IDENTIFIER
              ")",
              byGroups({Keyword, Text, KeywordType})),
           rx(R"([A-Z][\w\x{80}-\x{10FFFF}]*(?=\{))", KeywordType),
           rx(R"(0[xX][0-9a-fA-F](?:_?[0-9a-fA-F])*+(?:\.[0-9a-fA-F]*)?(?:[pP][+-]?\d+)?)",
              LiteralNumberHex),
           rx(R"(0[bB][01](?:_?[01])*+)", LiteralNumberBin),
           rx(R"(0[oO][0-7](?:_?[0-7])*+)", LiteralNumberOct),
           rx(R"((?:\d(?:_?\d)*+\.(?!\.)\d*(?:_?\d)*+|\.\d(?:_?\d)*+)(?:[eEf][+-]?\d+)?|\d(?:_?\d)*+[eEf][+-]?\d+)",
              LiteralNumberFloat),
           rx(R"(\d(?:_?\d)*+)", LiteralNumberInteger),
           wordTable(
               {{Keyword, {"baremodule", "begin",    "break",    "catch",     "const",  "continue",
                           "do",         "else",     "elseif",   "end",       "export", "finally",
                           "for",        "function", "global",   "if",        "import", "let",
                           "local",      "macro",    "module",   "quote",     "return", "struct",
                           "try",        "using",    "while",    "where",     "in",     "isa",
                           "outer",      "mutable",  "abstract", "primitive", "type",   "public"}},
                {NameBuiltin,
                 {"true", "false", "nothing", "missing", "Inf", "NaN", "pi", "im", "ARGS", "ENV",
                  "stdout", "stderr", "stdin", "undef"}}},
               Name),
           rx(R"(\.\.\.|::|<:|>:|->|=>|===?|!==?|<=|>=|&&|\|\||\|>|<\||\.?[-+*/\\^%&|<>=!÷√∈∉≤≥≠⊆⊇∘]=?|[?:~$'])",
              Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", "."}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"block-comment",
       {lit({"=#"}, CommentMultiline, Pop{}), lit({"#="}, CommentMultiline, Push{"block-comment"}),
        rx(R"([^#=]+|[\s\S])", CommentMultiline)}},
      {"interpolation",
       {
           rx(R"((\$)()" NORLA_IDENTIFIER R"())",
              byGroups({LiteralStringInterpol, LiteralStringInterpol})),
           lit({"$("}, LiteralStringInterpol, Push{"interpolated-expression"}),
           rx(R"(\\(?:[0-7]{1,3}|x[0-9a-fA-F]{1,2}|u[0-9a-fA-F]{1,4}|U[0-9a-fA-F]{1,8}|[\s\S]))",
              LiteralStringEscape),
       }},
      {"interpolated-expression",
       {lit({")"}, Punctuation, Pop{}), lit({"("}, Punctuation, Push{"parens"}), include("root")}},
      {"parens",
       {lit({")"}, Punctuation, Pop{}), lit({"("}, Punctuation, Push{"parens"}), include("root")}},
      {"string",
       {rx(R"([^"\\$]+)", LiteralString), include("interpolation"),
        lit({"\""}, LiteralString, Pop{}), lit({"$", "\\"}, LiteralString)}},
      {"triple",
       {rx(R"([^"\\$]+)", LiteralString), include("interpolation"),
        lit({"\"\"\""}, LiteralString, Pop{}), lit({"$", "\\", "\""}, LiteralString)}},
  };
}

} // namespace

// Registers the lexer as Julia, under the aliases julia and jl and for *.jl files.
NORLA_LEXER_ENTRY LexerDefinition julia() {
  return {"Julia", {"julia", "jl"}, {"*.jl"}, &states};
}

} // namespace norla::highlight::lexers

// OCaml 5: nested (* *) comments, keywords, module paths (M.x), constructors
// and polymorphic variants, the predefined types, characters, strings with
// escapes, quoted strings {id|...|id}, and numbers with underscores and
// suffixes. Brackets are operators, as the language's manual lists them
// among the infix and prefix symbols.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Rules that share a start are ordered so the narrower one comes first. "(*)" precedes "(*", so
// the parenthesised multiplication operator (*) does not open a comment. The character rule
// precedes the final operator rule, so 'a' is one LiteralStringChar, while the type variable in 'a
// list fails it (a blank follows the a) and leaves its quote to that operator rule. "()", "[]" and
// "[||]" precede the operator rule, so each stays one NameBuiltinPseudo token.
std::vector<State> states() {
  // Only the hex, octal and binary rules take a leading minus, so -0x1F is one token while -5 is
  // an operator and an integer. The float rule needs a dot or an exponent, so 1_000.5e3 is one
  // float and 42L falls to the integer rule with its suffix. A capitalised name followed by a dot
  // is a namespace, so List.map gives NameNamespace, Punctuation and Name, while Some alone is
  // NameClass.
  return {
      {"root",
       {
           whitespace(),
           lit({"(*)"}, Operator),
           lit({"(*"}, Comment, Push{"comment"}),
           lit({"\""}, LiteralStringDouble, Push{"string"}),
           rx(R"(\{([a-z_]*)\|)", LiteralStringDouble, Push{"quoted"}),
           rx(R"('(?:\\(?:[\\"'ntbr ]|\d{3}|x[0-9a-fA-F]{2}|o[0-3][0-7]{2})|[^\\'\n])')",
              LiteralStringChar),
           rx(R"(-?0[xX][0-9a-fA-F][0-9a-fA-F_]*+[lLn]?)", LiteralNumberHex),
           rx(R"(-?0[oO][0-7][0-7_]*+[lLn]?)", LiteralNumberOct),
           rx(R"(-?0[bB][01][01_]*+[lLn]?)", LiteralNumberBin),
           rx(R"(\d[\d_]*+(?:\.[\d_]*+(?:[eE][-+]?\d[\d_]*+)?|[eE][-+]?\d[\d_]*+))",
              LiteralNumberFloat),
           rx(R"(\d[\d_]*+[lLn]?)", LiteralNumberInteger),
           lit({"()", "[]", "[||]"}, NameBuiltinPseudo),
           rx(R"(([A-Z][\w']*)(?=[ \t]*\.))", NameNamespace),
           rx(R"((`)([A-Za-z][\w']*))", byGroups({Operator, NameClass})),
           rx(R"([A-Z][\w']*)", NameClass),
           wordTable(
               {
                   {Keyword,
                    {"and",      "as",      "assert",  "begin",       "class",   "constraint",
                     "do",       "done",    "downto",  "else",        "end",     "exception",
                     "external", "for",     "fun",     "function",    "functor", "if",
                     "in",       "include", "inherit", "initializer", "lazy",    "let",
                     "match",    "method",  "module",  "mutable",     "new",     "nonrec",
                     "object",   "of",      "open",    "private",     "rec",     "sig",
                     "struct",   "then",    "to",      "try",         "type",    "val",
                     "virtual",  "when",    "while",   "with",        "effect"}},
                   {OperatorWord, {"asr", "land", "lor", "lsl", "lsr", "lxor", "mod", "or"}},
                   {NameBuiltinPseudo, {"true", "false"}},
                   {KeywordType,
                    {"int", "float", "string", "bool", "char", "unit", "list", "array", "option",
                     "ref", "exn", "bytes", "int32", "int64", "nativeint", "format", "lazy_t",
                     "result", "seq"}},
               },
               Name)
               .withChars(ByteSet::of("a-z_") | kNonAscii, ByteSet::of("a-zA-Z0-9_'") | kNonAscii),
           lit({"."}, Punctuation),
           rx(R"([-=<>@^|&+*/$%!?~:;,#\[\]{}()]+|'|`)", Operator),
       }},
      {"comment",
       {
           rx(R"([^(*"]++)", Comment),
           lit({"(*"}, Comment, Push{"comment"}),
           // Strings are lexed inside comments: a "*)" in one does not close it.
           rx(R"("(?:[^"\\]++|\\[\s\S])*+")", Comment),
           lit({"*)"}, Comment, Pop{}),
           lit({"(", "*", "\""}, Comment),
       }},
      {"string",
       {
           rx(R"([^"\\]++)", LiteralStringDouble),
           rx(R"(\\(?:[\\"'ntbr ]|\d{3}|x[0-9a-fA-F]{2}|o[0-3][0-7]{2}|u\{[0-9a-fA-F]+\}|\n[ \t]*))",
              LiteralStringEscape),
           lit({"\\"}, LiteralStringDouble),
           lit({"\""}, LiteralStringDouble, Pop{}),
       }},
      // {id|...|id}: raw to the matching closer; only the empty id is common.
      {"quoted",
       {
           rx(R"([^|]++)", LiteralStringDouble),
           rx(R"(\|[a-z_]*\})", LiteralStringDouble, Pop{}),
           lit({"|"}, LiteralStringDouble),
       }},
  };
}

} // namespace

// Registers the states under the name OCaml with the aliases ocaml and ml and four filename
// patterns, so interface files (.mli) are read with the same rules as implementations.
NORLA_LEXER_ENTRY LexerDefinition ocaml() {
  return {"OCaml", {"ocaml", "ml"}, {"*.ml", "*.mli", "*.mll", "*.mly"}, &states};
}

} // namespace norla::highlight::lexers

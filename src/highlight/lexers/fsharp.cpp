// F# 7: // and nested (* *) comments, /// documentation, keywords, 'T type
// variables (a name, so not the quote as a key word), ``quoted`` identifiers,
// module and namespace paths, type names where declared, member names,
// attributes [< >], characters, strings (verbatim @"", triple-quoted, $""
// interpolated with {}), numbers with suffixes and the operators.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Identifier pattern spliced into raw strings the same way as in the other lexers. It starts with
// a letter, "_" or a non-ASCII code point and may continue with apostrophes, so "x'" and "x''" are
// single identifiers.
#define FS_ID "[A-Za-z_\\x{80}-\\x{10FFFF}][\\w'\\x{80}-\\x{10FFFF}]*"

// The states are root, a nesting "comment" state and three string states. "///" comes before "//"
// so documentation lines are told apart. The literal "(*)" comes before "(*" so the multiplication
// operator section does not open a comment. Openers with and without "$" push the same string
// state, so interpolation holes are not tokenized apart; "{" and "}" stay string text. Numeric
// suffixes are matched as part of the number, as with 0xFFuy, 1.0f, 10L and 10I.
std::vector<State> states() {
  // The character rule precedes the type-variable rule, so 'a' is a character and 'T becomes
  // NameVariable. "namespace rec A.B" and "open type System.Math" give keyword, blank, keyword,
  // blank, path. "member this.Area" yields "this" as Name, "." and "Area" as NameFunction. A
  // capitalised name followed by "." and a letter is a namespace, as "List" in List.map. The word
  // table also lets words continue with "'" and "!", so "let!" and "yield!" match whole. In
  // "comment", each "(*" pushes and each "*)" pops, so "(* a (* b *) c *)" ends only at the last
  // "*)". In the plain string state, printf specifiers such as "%-5.2f" are LiteralStringInterpol,
  // and the closer also accepts a trailing B for byte strings. In the verbatim state, a doubled
  // quote is an escape.
  return {
      {"root",
       {
           whitespace(),
           rx(R"(///[^\n]*)", LiteralStringDoc),
           lineComment("//"),
           lit({"(*)"}, Operator),
           lit({"(*"}, Comment, Push{"comment"}),
           rx(R"(\$?@"|@\$")", LiteralString, Push{"verbatim"}),
           rx(R"(\$?""")", LiteralString, Push{"triple"}),
           rx(R"(\$?")", LiteralString, Push{"string"}),
           rx(R"('(?:\\(?:[\\"'ntbrafv0]|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|\d{3})|[^\\'\n])'B?)",
              LiteralStringChar),
           rx(R"(#(?:if|else|endif|light|nowarn|r|load|I|line|define|undef)\b[^\n]*)",
              CommentPreproc),
           rx(R"(0[xX][0-9a-fA-F_]++(?:[uU]?[lLsSyYnN]|[uU]|[lL][fF])?)", LiteralNumberHex),
           rx(R"(0[oO][0-7_]++[uUlLyYsSnN]*)", LiteralNumberOct),
           rx(R"(0[bB][01_]++[uUlLyYsSnN]*)", LiteralNumberBin),
           rx(R"(\d[\d_]*+(?:\.\d[\d_]*+(?:[eE][-+]?\d++)?|[eE][-+]?\d++)[fFmM]?|\d[\d_]*+[fFmM])",
              LiteralNumberFloat),
           rx(R"(\d[\d_]*+(?:[uU]?[lLsSyYnN]|[uU]|I)?)", LiteralNumberInteger),
           // Type variables ('T); a character literal 'x' has matched above.
           rx("'" FS_ID, NameVariable),
           // ``any text`` is one identifier, key words included.
           rx(R"(``(?:[^`\n]|`(?!`))++``)", Name),
           lit({"()"}, NameBuiltinPseudo),
           rx(R"((namespace|module)(\s+)(?:(rec|global)(\s+))?([A-Za-z_][\w.]*))",
              byGroups({Keyword, Text, Keyword, Text, NameNamespace})),
           rx(R"((open)(\s+)(?:(type)(\s+))?([A-Za-z_][\w.]*))",
              byGroups({Keyword, Text, Keyword, Text, NameNamespace})),
           rx(R"((type|exception)(\s+)((?:private\s+|internal\s+|public\s+)?)()" FS_ID ")",
              byGroups({Keyword, Text, Keyword, NameClass})),
           rx(R"((member|override|abstract|default|static\s+member)(\s+)(?:()" FS_ID
              R"()(\.))?()" FS_ID ")",
              byGroups({Keyword, Text, Name, Punctuation, NameFunction})),
           rx(R"(([A-Z][\w']*)(?=\.[A-Za-z]))", NameNamespace),
           wordTable(
               {
                   {Keyword,
                    {"abstract", "and",       "as",       "assert",  "base",      "begin",
                     "class",    "default",   "delegate", "do",      "done",      "downcast",
                     "downto",   "elif",      "else",     "end",     "exception", "extern",
                     "false",    "finally",   "fixed",    "for",     "fun",       "function",
                     "global",   "if",        "in",       "inherit", "inline",    "interface",
                     "internal", "lazy",      "let",      "match",   "member",    "module",
                     "mutable",  "namespace", "new",      "null",    "of",        "open",
                     "override", "private",   "public",   "rec",     "return",    "select",
                     "sig",      "static",    "struct",   "then",    "to",        "true",
                     "try",      "type",      "upcast",   "use",     "val",       "void",
                     "when",     "while",     "with",     "yield",   "const",     "and!",
                     "let!",     "use!",      "yield!",   "return!", "match!",    "do!"}},
                   {OperatorWord, {"not", "or", "mod", "land", "lor", "lxor", "lsl", "lsr", "asr"}},
                   {KeywordType,
                    {"bool",    "byte",   "sbyte",  "char",      "decimal",    "double", "float",
                     "float32", "single", "int8",   "uint8",     "int16",      "uint16", "int32",
                     "uint32",  "int64",  "uint64", "nativeint", "unativeint", "string", "unit",
                     "obj",     "exn",    "seq",    "list",      "array",      "option", "voption",
                     "bigint",  "uint",   "Result", "Option",    "Async",      "Task"}},
               },
               Name)
               .withChars(kIdentStart, kIdentRest | ByteSet::of("'!")),
           lit({"."}, Punctuation),
           rx(R"([-=<>@^|&+*/$%!?~:;,#\[\]{}()]+|`)", Operator),
       }},
      {"comment",
       {
           rx(R"([^(*]++)", Comment),
           lit({"(*"}, Comment, Push{"comment"}),
           lit({"*)"}, Comment, Pop{}),
           lit({"(", "*"}, Comment),
       }},
      {"string",
       {
           rx(R"([^"\\{}%]++)", LiteralString),
           rx(R"(\\(?:[\\"'ntbrafv0]|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|\d{3}|\n))",
              LiteralStringEscape),
           rx(R"(%[-+0 ]*\d*(?:\.\d+)?[bcsdiuxXoeEfFgGMOAat])", LiteralStringInterpol),
           rx(R"("B?)", LiteralString, Pop{}),
           lit({"\\", "{", "}", "%"}, LiteralString),
       }},
      {"verbatim",
       {
           rx(R"([^"]++)", LiteralString),
           lit({"\"\""}, LiteralStringEscape),
           lit({"\""}, LiteralString, Pop{}),
       }},
      {"triple",
       {
           rx(R"([^"]++)", LiteralString),
           lit({"\"\"\""}, LiteralString, Pop{}),
           lit({"\""}, LiteralString),
       }},
  };
}

} // namespace

// Registers F# with three aliases and its source, signature and script globs.
NORLA_LEXER_ENTRY LexerDefinition fsharp() {
  // *.fs is F#'s over GLSL's.
  return {"F#", {"fsharp", "fs", "f#"}, {"*.fs", "*.fsi", "*.fsx"}, &states, {}, 1};
}

} // namespace norla::highlight::lexers

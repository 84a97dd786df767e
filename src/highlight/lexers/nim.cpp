// Nim (2.0): keywords and operator words, # and #[ ]# comments (## doc
// comments), "..." and r"..." and """...""" strings, characters, the
// {.pragmas.}, proc, func, method, iterator, template and macro names where
// declared, the built-in types and numbers with type suffixes.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  // Order decides each clash. ##[ precedes #[ and ## precedes #, so doc comments aren't taken as
  // ordinary ones. r"..." is matched before the affix rule, so it is raw, with "" as its only
  // quote. An identifier right before a quote is an affix, as fmt is in fmt"x". The declaration
  // rule splits "proc foo*(x: int)" into keyword, name and the export mark *, and also accepts a
  // backticked operator name. Suffixes such as 'u8 or 'f32 stay with the number, and "2'f64" is a
  // float. A name after a dot is always Name, so obj.type never reads type as a keyword.
  return {
      {"root",
       {
           whitespace(),
           delimited("##[", "]##", LiteralStringDoc),
           delimited("#[", "]#", CommentMultiline),
           rx(R"(##[^\n]*)", LiteralStringDoc),
           lineComment("#", Comment),
           rx(R"(\{\.)", CommentPreproc, Push{"pragma"}),
           rx(R"(""")", LiteralString, Push{"triple"}),
           rx(R"([rR]"(?:[^"\n]++|"")*+"?)", LiteralString),
           rx(R"(()" NORLA_IDENTIFIER R"()("))", byGroups({LiteralStringAffix, LiteralString}),
              Push{"string"}),
           lit({"\""}, LiteralString, Push{"string"}),
           rx(R"('(?:\\(?:[^\n]|x[0-9a-fA-F]{2}|\d+)|[^\\'\n])')", LiteralStringChar),
           rx(R"((proc|func|method|iterator|template|macro|converter)([ \t]+)(`[^`\n]+`|)" NORLA_IDENTIFIER
              R"()(\*?))",
              byGroups({Keyword, Text, NameFunction, Operator})),
           rx(R"((import|from|include|export)([ \t]+)([\w/.]+(?:[ \t]*,[ \t]*[\w/.]+)*))",
              byGroups({KeywordNamespace, Text, NameNamespace})),
           rx(R"(0[xX][0-9a-fA-F_]+(?:'?[iIuUfF]\d*)?)", LiteralNumberHex),
           rx(R"(0[bB][01_]+(?:'?[iIuU]\d*)?)", LiteralNumberBin),
           rx(R"(0o[0-7_]+(?:'?[iIuU]\d*)?)", LiteralNumberOct),
           rx(R"(\d[\d_]*(?:\.\d[\d_]*(?:[eE][+-]?\d+)?|[eE][+-]?\d+)(?:'?[fFdD]\d*)?|\d[\d_]*'?[fFdD]\d*)",
              LiteralNumberFloat),
           rx(R"(\d[\d_]*(?:'?[iIuU]\d*)?)", LiteralNumberInteger),
           rx(R"((\.)()" NORLA_IDENTIFIER ")", byGroups({Punctuation, Name})),
           wordTable(
               {
                   {Keyword, {"addr",     "asm",     "bind",     "block",     "break",  "case",
                              "cast",     "concept", "continue", "converter", "defer",  "discard",
                              "distinct", "do",      "elif",     "else",      "end",    "enum",
                              "except",   "export",  "finally",  "for",       "func",   "if",
                              "iterator", "macro",   "method",   "mixin",     "object", "out",
                              "proc",     "ptr",     "raise",    "ref",       "return", "static",
                              "template", "try",     "tuple",    "type",      "using",  "when",
                              "while",    "yield",   "of"}},
                   {KeywordDeclaration, {"var", "let", "const"}},
                   {KeywordNamespace, {"import", "include", "from"}},
                   {OperatorWord,
                    {"and", "as", "div", "in", "is", "isnot", "mod", "not", "notin", "or", "shl",
                     "shr", "xor"}},
                   {KeywordPseudo, {"true", "false", "nil"}},
                   {NameBuiltin,
                    {"int",     "int8",     "int16",     "int32",   "int64",   "uint",
                     "uint8",   "uint16",   "uint32",    "uint64",  "float",   "float32",
                     "float64", "bool",     "char",      "string",  "cstring", "typedesc",
                     "void",    "auto",     "any",       "untyped", "typed",   "seq",
                     "array",   "set",      "openArray", "varargs", "range",   "byte",
                     "Natural", "Positive", "cint",      "csize_t", "cuint",   "clong",
                     "cdouble", "cfloat",   "cchar",     "RootObj", "RootRef", "Exception"}},
               },
               Name),
           rx(R"(:(?![-=+*/<>@$~&%|!?^.:\\]))", Punctuation),
           rx(R"([-=+*/<>@$~&%|!?^.:\\]+)", Operator),
           lit({"[", "]"}, Operator),
           lit({"(", ")", "{", "}", ",", ";", "`"}, Punctuation),
       }},
      {"pragma", {rx(R"(\.?\})", CommentPreproc, Pop{}), rx(R"([^.}]+|\.)", CommentPreproc)}},
      {"triple", {rx(R"("""(?!"))", LiteralString, Pop{}), rx(R"([^"]+|")", LiteralString)}},
      quotedLineString("string", '"', LiteralString,
                       escapePattern(R"(nrtlfvabe\\"'pc)", kHex2 | kUnicode4 | kUnicodeBraces)),
  };
}

} // namespace

// Registers Nim under two aliases and three file patterns, pointing at states.
NORLA_LEXER_ENTRY LexerDefinition nim() {
  return {"Nim", {"nim", "nimrod"}, {"*.nim", "*.nims", "*.nimble"}, &states};
}

} // namespace norla::highlight::lexers

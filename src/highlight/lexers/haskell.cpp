// Haskell 2010 with the common GHC extensions: nested {- -} comments and
// pragmas, module and import heads, type and constructor names, definitions at
// the start of a line, the reserved operators, characters, strings with
// escapes and gaps, and numbers with underscores.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

#define HS_SYMBOL "[-!#$%&*+./<=>?@\\\\^|~:]"
#define HS_VARID "[a-z_\\x{80}-\\x{10FFFF}][\\w'\\x{80}-\\x{10FFFF}]*"

std::vector<State> states() {
  return {
      {"root",
       {
           lineBreaks(),
           // A name at the start of a line is being defined or given a type.
           rx(R"(^(?!(?:module|import|data|type|newtype|class|instance|deriving|where|let|in|do|if|then|else|case|of|infix[lr]?|default|foreign|pattern|family|error|undefined)(?![\w']))()" HS_VARID
              ")",
              NameFunction),
           blanks(),
           rx("--+(?!" HS_SYMBOL ")[^\\n]*", CommentSingle),
           lit({"{-"}, CommentMultiline, Push{"comment"}),
           rx(R"((module)(\s+)([A-Z][\w.']*))", byGroups({KeywordReserved, Text, NameNamespace})),
           rx(R"((import)(\s+)(?:(qualified)(\s+))?([A-Z][\w.']*))",
              byGroups({KeywordReserved, Text, Keyword, Text, NameNamespace})),
           // After an import: `as M`, `hiding (...)`.
           rx(R"((as)(\s+)([A-Z][\w.']*))", byGroups({Keyword, Text, Name})),
           rx(R"(_(?![\w']))", KeywordReserved),
           lit({"\""}, LiteralString, Push{"string"}),
           rx(R"('(?:\\(?:[abfnrtv\\"'&]|\^[A-Z@\[\\\]^_]|[A-Z]{2,3}|\d+|x[0-9a-fA-F]+|o[0-7]+)|[^\\'\n])')",
              LiteralStringChar),
           rx(R"(0[xX](?:_?[0-9a-fA-F])++)", LiteralNumberHex),
           rx(R"(0[oO](?:_?[0-7])++)", LiteralNumberOct),
           rx(R"(0[bB](?:_?[01])++)", LiteralNumberBin),
           rx(R"(\d(?:_?\d)*+(?:\.\d(?:_?\d)*+(?:[eE][+-]?\d++)?|[eE][+-]?\d++))",
              LiteralNumberFloat),
           rx(R"(\d(?:_?\d)*+)", LiteralNumberInteger),
           lit({"()", "[]"}, NameBuiltin),
           wordTable({{KeywordReserved,
                       {"case",   "class",    "data", "default", "deriving", "do",      "else",
                        "family", "foreign",  "if",   "import",  "in",       "infix",   "infixl",
                        "infixr", "instance", "let",  "mdo",     "module",   "newtype", "of",
                        "proc",   "rec",      "then", "type",    "where"}},
                      {Keyword, {"qualified", "hiding", "forall", "pattern"}},
                      {NameException, {"error", "errorWithoutStackTrace", "undefined"}}},
                     std::nullopt)
               .withChars(ByteSet::of("a-z_"), ByteSet::of("a-zA-Z0-9_'")),
           rx(HS_VARID, Name),
           rx(R"([A-Z][\w'\x{80}-\x{10FFFF}]*)", KeywordType),
           // The reserved operators standing alone; other symbol runs are operators.
           rx("(?:::|=>|->|<-|=|\\\\|@|~|∷|→|←|⇒)(?!" HS_SYMBOL ")", OperatorWord),
           rx(HS_SYMBOL "+", Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", "`"}, Punctuation),
       }},
      {"comment",
       {
           rx(R"([^-{]++)", CommentMultiline),
           lit({"{-"}, CommentMultiline, Push{"comment"}),
           lit({"-}"}, CommentMultiline, Pop{}),
           lit({"-", "{"}, CommentMultiline),
       }},
      {"string",
       {
           rx(R"([^"\\\n]++)", LiteralString),
           // A gap: a backslash, white space, a backslash.
           rx(R"(\\\s++\\)", LiteralStringEscape),
           rx(R"(\\(?:[abfnrtv\\"'&]|\^[A-Z@\[\\\]^_]|[A-Z]{2,3}|\d+|x[0-9a-fA-F]+|o[0-7]+))",
              LiteralStringEscape),
           lit({"\\"}, LiteralString),
           lit({"\""}, LiteralString, Pop{}),
           otherwise(Pop{}),
       }},
  };
}

} // namespace

// PureScript is written as Haskell is (modules, data, classes, where, do,
// forall); the few words of its own read as names.
NORLA_LEXER_ENTRY LexerDefinition haskell() {
  return {"Haskell",
          {"haskell", "hs", "purescript", "purs"},
          {"*.hs", "*.lhs-boot", "*.hs-boot", "*.purs"},
          &states};
}

} // namespace norla::highlight::lexers

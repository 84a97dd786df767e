// Go: keywords by role, predeclared types, constants and functions,
// function, method and type names where declared, runes, interpreted and raw
// strings, and number literals with underscores.
// Identifiers stay plain names, with function, method and type names marked
// where declared and labels as labels: classing every identifier alike (as
// NameOther) would colour a whole program one colour and say nothing.
// struct, interface, map and chan build composite types the way func builds
// function types, so they are declaration keywords with it; both kinds of
// string literal are plain String (escapes still marked).
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

constexpr std::string_view kEscape =
    R"(\\(?:[abfnrtv\\'"]|[0-7]{3}|x[0-9a-fA-F]{2}|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}))";

std::vector<State> states() {
  return {
      {"root",
       {
           span(ByteSet::of("\r\n"), ByteSet::of("\r\n"), Text),
           rx(R"(^([ \t]*)(?!default\b)()" NORLA_IDENTIFIER R"()(:)(?=[ \t]*(?://[^\n]*)?$))",
              byGroups({Text, NameLabel, Punctuation})),
           span(kBlanks, kBlanks, Text),
           lineComment("//"),
           cBlockComment(),
           rx(R"((package)([ \t]+)()" NORLA_IDENTIFIER R"())",
              byGroups({KeywordNamespace, Text, NameNamespace})),
           // func Name, func (recv *T) Name, func Name[T any]. The blanks are
           // taken whole: without a receiver the two runs of them would be
           // split every possible way before failing.
           rx(R"((func)([ \t]++)(\([^()\n]*\))?([ \t]*+)()" NORLA_IDENTIFIER R"()(?=[ \t]*[(\[]))",
              byGroups({KeywordDeclaration, Text, usingState("root"), Text, NameFunction})),
           rx(R"((type)([ \t]+)()" NORLA_IDENTIFIER R"())",
              byGroups({KeywordDeclaration, Text, NameClass})),
           rx(R"((break|continue|goto)([ \t]+)()" NORLA_IDENTIFIER R"())",
              byGroups({Keyword, Text, NameLabel})),
           rx(R"('(?:\\(?:[^\n]|[0-7]{3}|x[0-9a-fA-F]{2}|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8})|[^\\'\n])')",
              LiteralStringChar),
           lit({"\""}, LiteralString, Push{"string"}),
           rx(R"(`[^`]*(?:`|\z))", LiteralString),
           rx(R"((?:0[xX](?:_?[0-9a-fA-F])*+\.?(?:[0-9a-fA-F](?:_?[0-9a-fA-F])*+)?[pP][+-]?\d(?:_?\d)*+|(?:\d(?:_?\d)*+\.(?:\d(?:_?\d)*+)?|\.\d(?:_?\d)*+)(?:[eE][+-]?\d(?:_?\d)*+)?|\d(?:_?\d)*+[eE][+-]?\d(?:_?\d)*+)i?)",
              LiteralNumberFloat),
           rx(R"(0[xX](?:_?[0-9a-fA-F])++i?)", LiteralNumberHex),
           rx(R"(0[bB](?:_?[01])++i?)", LiteralNumberBin),
           rx(R"(0[oO]?(?:_?[0-7])++i?)", LiteralNumberOct),
           rx(R"(\d(?:_?\d)*+i)", LiteralNumber),
           rx(R"(\d(?:_?\d)*+)", LiteralNumberInteger),
           // After a dot comes a field or method, never a predeclared name.
           rx(R"((\.)()" NORLA_IDENTIFIER R"())", byGroups({Punctuation, Name})),
           wordTable(
               {
                   {Keyword,
                    {"break", "case", "continue", "default", "defer", "else", "fallthrough", "for",
                     "go", "goto", "if", "range", "return", "select", "switch"}},
                   {KeywordDeclaration,
                    {"var", "const", "type", "func", "struct", "interface", "map", "chan"}},
                   {KeywordNamespace, {"package", "import"}},
                   {KeywordType,
                    {"any",    "bool",    "byte",    "comparable", "complex64", "complex128",
                     "error",  "float32", "float64", "int",        "int8",      "int16",
                     "int32",  "int64",   "rune",    "string",     "uint",      "uint8",
                     "uint16", "uint32",  "uint64",  "uintptr"}},
                   {KeywordConstant, {"true", "false", "iota", "nil"}},
                   {NameBuiltin,
                    {"append", "cap", "clear", "close", "complex", "copy", "delete", "imag", "len",
                     "make", "max", "min", "new", "panic", "print", "println", "real", "recover"}},
               },
               Name),
           rx(R"(&\^=|<<=|>>=|\.\.\.|&&|\|\||<-|\+\+|--|==|!=|<=|>=|:=|&\^|<<|>>|[-+*/%&|^]=|[-+*/%&|^<>=!~])",
              Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", ".", ":"}, Punctuation),
       }},
      {"string",
       {
           rx(R"([^"\\\n]+)", LiteralString), rx(kEscape, LiteralStringEscape),
           lit({"\\"}, LiteralString), lit({"\""}, LiteralString, Pop{}),
           otherwise(Pop{}), // an unclosed string ends with its line
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition go() {
  return {"Go", {"go", "golang"}, {"*.go"}, &states};
}

} // namespace norla::highlight::lexers

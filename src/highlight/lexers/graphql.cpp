// GraphQL (October 2021 edition): operations, fragments, variables,
// directives, the type system language (types, interfaces, unions, enums,
// inputs, schema, extensions) and block strings. Field and argument names
// are plain names; a type reference is a class, the built-in scalars
// builtins.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           span(ByteSet::of(" \t\r\n,"), ByteSet::of(" \t\r\n,"), Text),
           lineComment("#"),
           lit({R"(""")"}, LiteralStringDoc, Push{"block-string"}),
           lit({"\""}, LiteralStringDouble, Push{"string"}),
           rx(R"((query|mutation|subscription|fragment)(\s+)([_A-Za-z]\w*))",
              byGroups({Keyword, Text, NameFunction})),
           rx(R"((type|interface|union|enum|input|scalar|directive)(\s+)(@?[_A-Za-z]\w*))",
              byGroups({Keyword, Text, NameClass})),
           rx(R"((on|implements)(\s+)([_A-Za-z]\w*))", byGroups({Keyword, Text, NameClass})),
           rx(R"(\$[_A-Za-z]\w*)", NameVariable),
           rx(R"(@[_A-Za-z]\w*)", NameDecorator),
           // A type reference after a colon, in brackets or after a '|' or '&'.
           rx(R"((:|\||&|=)(\s*)(\[*)(\s*)(Int|Float|String|Boolean|ID)(?!\w))",
              byGroups({Punctuation, Text, Punctuation, Text, NameBuiltin})),
           rx(R"((:|\||&)(\s*)(\[*)(\s*)([_A-Za-z]\w*))",
              byGroups({Punctuation, Text, Punctuation, Text, NameClass})),
           rx(R"(-?\d+(?:\.\d+(?:[eE][+-]?\d+)?|[eE][+-]?\d+))", LiteralNumberFloat),
           rx(R"(-?\d+)", LiteralNumberInteger),
           wordTable(
               {
                   {Keyword,
                    {"query", "mutation", "subscription", "fragment", "on", "type", "interface",
                     "union", "enum", "input", "scalar", "schema", "extend", "directive",
                     "implements", "repeatable"}},
                   {KeywordConstant, {"true", "false", "null"}},
                   {NameBuiltin, {"Int", "Float", "String", "Boolean", "ID"}},
               },
               Name),
           lit({"..."}, Punctuation),
           lit({"{", "}", "(", ")", "[", "]", ":", "=", "!", "|", "&"}, Punctuation),
       }},
      // A block string: raw text whose only escape is \""" (a quote run that
      // does not close it).
      {"block-string",
       {
           rx(R"([^"\\]++)", LiteralStringDoc),
           lit({R"(\""")"}, LiteralStringEscape),
           lit({R"(""")"}, LiteralStringDoc, Pop{}),
           rx(R"([\\"])", LiteralStringDoc),
       }},
      {"string",
       {
           rx(R"([^"\\\n]+)", LiteralStringDouble),
           rx(escapePattern(R"("\\/bfnrt)", kUnicode4 | kUnicodeBraces), LiteralStringEscape),
           lit({"\\"}, LiteralStringDouble),
           lit({"\""}, LiteralStringDouble, Pop{}),
           otherwise(Pop{}),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition graphql() {
  return {"GraphQL", {"graphql", "gql"}, {"*.graphql", "*.gql", "*.graphqls"}, &states};
}

} // namespace norla::highlight::lexers

// Bicep (Azure's deployment language, v0.24): // and /* */ comments,
// param, var, resource, module, output, type, func, import and metadata
// declarations with the names they declare, @decorators, '...' strings
// with ${interpolation}, '''multi-line''' strings, the types, the keywords
// (existing, if, for, in, targetScope) and the built-in functions.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Rule order in root decides ties: ''' is tried before the single ' that would open an empty
// string, the param and resource declaration rules run before the word table so the declared name
// gets its class, and name: is tried before the word table, with (?!:) keeping a :: apart.
// Identifiers in none of the table's groups are Name. Operators list two-character forms before
// their one-character prefixes, so == is never lexed as two =.
std::vector<State> states() {
  return {
      {"root",
       {
           whitespace(),
           lineComment("//"),
           cBlockComment(),
           delimited("'''", "'''", LiteralString),
           lit({"'"}, LiteralStringSingle, Push{"string"}),
           rx(R"((param|var|output|type|func|metadata)(\s+)([A-Za-z_]\w*))",
              byGroups({KeywordDeclaration, Text, NameVariable})),
           rx(R"((resource|module)(\s+)([A-Za-z_]\w*))",
              byGroups({KeywordDeclaration, Text, NameClass})),
           rx(R"(@[A-Za-z_][\w.]*)", NameDecorator),
           rx(R"(\d+(?:\.\d+)?)", LiteralNumber),
           rx(R"(([A-Za-z_]\w*)(\s*)(:)(?!:))", byGroups({NameAttribute, Text, Punctuation})),
           wordTable({{Keyword,
                       {"existing", "if", "for", "in", "targetScope", "import", "using", "with",
                        "as", "assert", "extension", "provider"}},
                      {KeywordConstant, {"true", "false", "null"}},
                      {KeywordType, {"string", "int", "bool", "object", "array", "any"}},
                      {NameBuiltin,
                       {"resourceGroup",
                        "subscription",
                        "tenant",
                        "managementGroup",
                        "deployment",
                        "environment",
                        "concat",
                        "format",
                        "uniqueString",
                        "guid",
                        "toLower",
                        "toUpper",
                        "length",
                        "contains",
                        "empty",
                        "union",
                        "intersection",
                        "first",
                        "last",
                        "split",
                        "join",
                        "replace",
                        "substring",
                        "base64",
                        "resourceId",
                        "reference",
                        "listKeys",
                        "loadTextContent",
                        "loadJsonContent",
                        "json",
                        "range",
                        "min",
                        "max",
                        "coalesce",
                        "skip",
                        "take",
                        "filter",
                        "map",
                        "reduce",
                        "sort",
                        "flatten",
                        "items",
                        "getSecret",
                        "dateTimeAdd",
                        "utcNow"}}},
                     Name),
           rx(R"(==|!=|=~|!~|<=|>=|&&|\|\||\?\?|[-+*/%<>=!?:.])", Operator),
           lit({"{", "}", "(", ")", "[", "]", ","}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"string",
       {
           rx(R"([^'\\$\n]++)", LiteralStringSingle),
           rx(R"(\\(?:[$'\\nrt]|u\{[0-9a-fA-F]+\}))", LiteralStringEscape),
           lit({"${"}, LiteralStringInterpol, Push{"interpolation"}),
           lit({"$", "\\"}, LiteralStringSingle),
           lit({"'"}, LiteralStringSingle, Pop{}),
           otherwise(Pop{}),
       }},
      {"interpolation",
       {
           lit({"}"}, LiteralStringInterpol, Pop{}),
           include("root"),
       }},
  };
}

} // namespace

// Names the lexer, its alias and both file patterns, .bicep and .bicepparam, and hands over states
// as a function rather than its result.
NORLA_LEXER_ENTRY LexerDefinition bicep() {
  return {"Bicep", {"bicep"}, {"*.bicep", "*.bicepparam"}, &states};
}

} // namespace norla::highlight::lexers

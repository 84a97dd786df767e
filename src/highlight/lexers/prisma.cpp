// Prisma schema language (Prisma 5): // and /// comments, model, enum,
// type, view, datasource and generator blocks with their names, field
// names, scalar types with ? and [] modifiers, @attributes and @@block
// attributes, function calls (env(), now()), strings and numbers.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           whitespace(),
           lineComment("///", CommentSpecial),
           lineComment("//"),
           rx(R"((model|enum|type|view|datasource|generator)(\s+)([A-Za-z_]\w*))",
              byGroups({KeywordDeclaration, Text, NameClass})),
           rx(R"(@@?[A-Za-z_][\w.]*)", NameDecorator),
           rx(R"("(?:[^"\\\n]++|\\.)*+"?)", LiteralStringDouble),
           rx(R"(-?\d+(?:\.\d+)?)", LiteralNumber),
           // A field: its name at a line's start, then its type.
           rx(R"((?m)^([ \t]*)([A-Za-z_]\w*)([ \t]+)(String|Boolean|Int|BigInt|Float|Decimal|DateTime|Json|Bytes|Unsupported)(?!\w))",
              byGroups({Text, NameAttribute, Text, KeywordType})),
           rx(R"((?m)^([ \t]*)([A-Za-z_]\w*)([ \t]+)([A-Z]\w*))",
              byGroups({Text, NameAttribute, Text, NameClass})),
           rx(R"((?m)^([ \t]*)([A-Za-z_]\w*)(?=[ \t]*=))", byGroups({Text, NameAttribute})),
           wordTable({{KeywordConstant, {"true", "false", "null"}},
                      {KeywordType,
                       {"String", "Boolean", "Int", "BigInt", "Float", "Decimal", "DateTime",
                        "Json", "Bytes", "Unsupported"}}},
                     std::nullopt),
           rx(R"([A-Za-z_]\w*(?=\())", NameFunction),
           rx(R"([A-Za-z_]\w*)", Name),
           lit({"?", "[]", "="}, Operator),
           lit({"{", "}", "(", ")", "[", "]", ",", ":", "."}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition prisma() {
  return {"Prisma", {"prisma"}, {"*.prisma"}, &states};
}

} // namespace norla::highlight::lexers

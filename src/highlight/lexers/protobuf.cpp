// Protocol Buffers (proto2, proto3 and editions): syntax/edition, package
// and import, options, messages, enums, services and rpcs, fields with
// their labels, scalar types and numbers, maps, oneofs, reserved ranges.
// A field's name is an attribute, a message or enum type a plain name
// where it is used and a class where it is declared.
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
           lineComment("//"),
           cBlockComment(),
           rx(R"((package)(\s+)([\w.]+))", byGroups({KeywordNamespace, Text, NameNamespace})),
           rx(R"((import)(\s+)((?:public|weak)\s+)?)", byGroups({KeywordNamespace, Text, Keyword})),
           rx(R"((message|enum|service|extend|oneof)(\s+)([\w.]+))",
              byGroups({KeywordDeclaration, Text, NameClass})),
           rx(R"((rpc)(\s+)(\w+))", byGroups({KeywordDeclaration, Text, NameFunction})),
           rx(R"((option)(\s+)(\(?[\w.]+\)?(?:\.[\w.]+)?))",
              byGroups({Keyword, Text, NameAttribute})),
           // A field: its name before '='.
           rx(R"(([A-Za-z_]\w*)(\s*)(=)(\s*)(-?\d+|0[xX][0-9a-fA-F]+))",
              byGroups({NameAttribute, Text, Operator, Text, LiteralNumberInteger})),
           lit({"\""}, LiteralString, Push{"double"}),
           lit({"'"}, LiteralString, Push{"single"}),
           rx(R"(0[xX][0-9a-fA-F]+)", LiteralNumberHex),
           rx(R"(-?(?:\d+\.\d*|\.\d+)(?:[eE][+-]?\d+)?|-?\d+[eE][+-]?\d+)", LiteralNumberFloat),
           rx(R"(-?\d+)", LiteralNumberInteger),
           wordTable(
               {
                   {Keyword,
                    {"syntax", "edition", "option", "optional", "required", "repeated", "default",
                     "packed", "ctype", "extensions", "to", "max", "rpc", "returns", "stream",
                     "reserved", "weak", "public"}},
                   {KeywordType,
                    {"double", "float", "int32", "int64", "uint32", "uint64", "sint32", "sint64",
                     "fixed32", "fixed64", "sfixed32", "sfixed64", "bool", "string", "bytes",
                     "map"}},
                   {KeywordConstant, {"true", "false", "inf", "nan"}},
                   {KeywordNamespace, {"package", "import"}},
                   {KeywordDeclaration, {"message", "enum", "service", "extend", "oneof", "group"}},
               },
               Name)
               .withChars(kIdentStart, kIdentRest | ByteSet::of(".")),
           lit({"="}, Operator),
           lit({"{", "}", "(", ")", "[", "]", "<", ">", ";", ",", "."}, Punctuation),
       }},
      quotedLineString("double", '"', LiteralString,
                       escapePattern(R"(abfnrtv\\'"?)", kOctal3 | kHex2)),
      quotedLineString("single", '\'', LiteralString,
                       escapePattern(R"(abfnrtv\\'"?)", kOctal3 | kHex2)),
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition protobuf() {
  return {"Protocol Buffer", {"protobuf", "proto"}, {"*.proto"}, &states};
}

} // namespace norla::highlight::lexers

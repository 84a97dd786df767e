// Apache Thrift IDL (0.x): namespaces and includes, structs, unions,
// exceptions, enums, services, typedefs and consts, field ids and
// requiredness, base and container types, #, // and /* */ comments.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Rule order settles overlaps. The namespace rule needs a scope word, where '*' is allowed, and a
// dotted name, and a declaration keyword needs a following name; otherwise the bare word falls to
// the word table. Any word followed by '(' is a function name before the table is tried. Hex comes
// before float and float before integer, so 0x1F is not split at 0 and 1.5 is one float; a leading
// sign belongs to the number. Names may contain '.', so shared.Foo is one name.
std::vector<State> states() {
  return {
      {"root",
       {
           whitespace(),
           lineComment("#", Comment),
           lineComment("//"),
           cBlockComment(),
           rx(R"((namespace)(\s+)([\w*]+)(\s+)([\w.]+))",
              byGroups({KeywordNamespace, Text, Name, Text, NameNamespace})),
           rx(R"((include|cpp_include)(\s+))", byGroups({KeywordNamespace, Text})),
           rx(R"((struct|union|exception|enum|senum|service)(\s+)(\w+))",
              byGroups({KeywordDeclaration, Text, NameClass})),
           rx(R"((\w+)(\s*)(\())", byGroups({NameFunction, Text, Punctuation})),
           lit({"\""}, LiteralStringDouble, Push{"double"}),
           lit({"'"}, LiteralStringSingle, Push{"single"}),
           rx(R"([+-]?0x[0-9a-fA-F]+)", LiteralNumberHex),
           rx(R"([+-]?(?:\d+\.\d*|\.\d+)(?:[eE][+-]?\d+)?|[+-]?\d+[eE][+-]?\d+)",
              LiteralNumberFloat),
           rx(R"([+-]?\d+)", LiteralNumberInteger),
           wordTable(
               {
                   {Keyword,
                    {"required", "optional", "oneway", "throws", "extends", "typedef", "const",
                     "slist", "async", "xsd_all", "xsd_optional", "xsd_nillable", "xsd_attrs"}},
                   {KeywordType,
                    {"void", "bool", "byte", "i8", "i16", "i32", "i64", "double", "string",
                     "binary", "uuid", "map", "list", "set"}},
                   {KeywordConstant, {"true", "false"}},
                   {KeywordNamespace, {"namespace", "include", "cpp_include"}},
                   {KeywordDeclaration,
                    {"struct", "union", "exception", "enum", "senum", "service"}},
               },
               Name)
               .withChars(kIdentStart, kIdentRest | ByteSet::of(".")),
           lit({"=", "*"}, Operator),
           lit({"{", "}", "(", ")", "[", "]", "<", ">", ";", ",", ":"}, Punctuation),
       }},
      quotedLineString("double", '"', LiteralStringDouble, escapePattern(R"(nrt\\'")", 0)),
      quotedLineString("single", '\'', LiteralStringSingle, escapePattern(R"(nrt\\'")", 0)),
  };
}

} // namespace

// Registers the Thrift lexer for the thrift alias and *.thrift files, passing states as a function
// to call rather than its result.
NORLA_LEXER_ENTRY LexerDefinition thrift() {
  return {"Thrift", {"thrift"}, {"*.thrift"}, &states};
}

} // namespace norla::highlight::lexers

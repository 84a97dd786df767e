// WebAssembly text format (WAT, and the .wast test scripts): s-expressions
// and flat instructions, ;; and (; ;) comments, $identifiers, the module
// field keywords, instructions (i32.add, local.get) as built-ins, types,
// "..." strings with \hex escapes and numbers (hex, floats, nan:0x, inf).
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Rules are tried in the order written, so the more specific number forms come first. Hex floats
// need a p exponent and precede plain hex, so "0x1p4" is one float rather than hex "0x1" followed
// by a name "p4". A decimal with a dot or exponent precedes the integer rule, so "1.5" stays
// whole. The dotted instruction rule precedes the word table, whose words hold only letters,
// digits and underscores. Without that order the table would stop "local.get" at the dot and class
// "local" as a keyword.
std::vector<State> states() {
  return {
      {"root",
       {
           whitespace(),
           lineComment(";;"),
           delimited("(;", ";)", CommentMultiline),
           lit({"\""}, LiteralStringDouble, Push{"string"}),
           rx(R"(\$[0-9A-Za-z!#$%&'*+\-./:<=>?@\\^_`|~]+)", NameVariable),
           rx(R"([+-]?(?:inf|nan(?::0x[0-9a-fA-F_]+)?)\b)", LiteralNumberFloat),
           rx(R"([+-]?0x[0-9a-fA-F_]*\.?[0-9a-fA-F_]*[pP][+-]?\d[\d_]*)", LiteralNumberFloat),
           rx(R"([+-]?0x[0-9a-fA-F][0-9a-fA-F_]*)", LiteralNumberHex),
           rx(R"([+-]?\d[\d_]*\.[\d_]*(?:[eE][+-]?\d[\d_]*)?|[+-]?\d[\d_]*[eE][+-]?\d[\d_]*)",
              LiteralNumberFloat),
           rx(R"([+-]?\d[\d_]*)", LiteralNumberInteger),
           rx(R"((offset|align)(=))", byGroups({Keyword, Operator})),
           // Instructions: i32.add, local.get, memory.grow, v128.load8x8_s.
           rx(R"((?:[if](?:32|64)|v128|[if](?:8|16|32|64)x\d+|local|global|table|memory|ref|data|elem|atomic)\.[a-z0-9_.]+)",
              NameBuiltin),
           wordTable(
               {
                   {Keyword,
                    {"module",
                     "type",
                     "func",
                     "param",
                     "result",
                     "local",
                     "global",
                     "table",
                     "memory",
                     "elem",
                     "data",
                     "start",
                     "import",
                     "export",
                     "mut",
                     "offset",
                     "item",
                     "declare",
                     "rec",
                     "sub",
                     "final",
                     "field",
                     "struct",
                     "array",
                     "register",
                     "invoke",
                     "get",
                     "assert_return",
                     "assert_trap",
                     "assert_invalid",
                     "assert_malformed",
                     "assert_unlinkable",
                     "assert_exhaustion",
                     "assert_exception",
                     "binary",
                     "quote",
                     "definition",
                     "instance",
                     "tag",
                     "then",
                     "else",
                     "end"}},
                   {KeywordType,
                    {"i32",       "i64",       "f32",     "f64",         "v128",
                     "funcref",   "externref", "anyref",  "eqref",       "i31ref",
                     "structref", "arrayref",  "nullref", "nullfuncref", "nullexternref",
                     "exnref",    "ref",       "null",    "extern",      "any",
                     "eq",        "i31",       "i8",      "i16",         "exn",
                     "noextern",  "nofunc",    "none"}},
                   {NameBuiltin,
                    {"block",
                     "loop",
                     "if",
                     "br",
                     "br_if",
                     "br_table",
                     "return",
                     "call",
                     "call_indirect",
                     "return_call",
                     "return_call_indirect",
                     "call_ref",
                     "drop",
                     "select",
                     "unreachable",
                     "nop",
                     "throw",
                     "rethrow",
                     "try",
                     "catch",
                     "catch_all",
                     "delegate",
                     "try_table",
                     "throw_ref",
                     "br_on_null",
                     "br_on_non_null",
                     "br_on_cast",
                     "br_on_cast_fail"}},
               },
               Name)
               .withChars(ByteSet::of("a-zA-Z_"), ByteSet::of("a-zA-Z0-9_")),
           lit({"(", ")", "=", ","}, Punctuation),
           rx(R"x([^\s()";]+)x", Name),
       }},
      quotedLineString("string", '"', LiteralStringDouble,
                       R"(\\(?:[tnr"'\\]|[0-9a-fA-F]{2}|u\{[0-9a-fA-F]+\}))"),
  };
}

} // namespace

// Lookup by word tries the name and the aliases, exactly and then ignoring case, before any file
// pattern. So "wasm" finds this lexer through its alias even though no "*.wasm" pattern is listed.
// Files ending in .wat or .wast match by pattern.
NORLA_LEXER_ENTRY LexerDefinition wat() {
  return {"WebAssembly", {"wat", "wasm", "wast"}, {"*.wat", "*.wast"}, &states};
}

} // namespace norla::highlight::lexers

// Zig (0.13): keywords, @builtins, the primitive types (i32, u8, f64, ...),
// function and container names where declared, "..." strings, \\ multi-line
// string lines, characters and numbers. Zig has no block comments; the
// shared rules still read /* as one, which no valid Zig contains.
#include "highlight/lexers/brace_family.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  // The dialect's words, leading rules and number settings are handed to braceFamilyStates, which
  // builds the state list.
  BraceDialect d;
  d.words = {
      {Keyword, {"addrspace",   "align",       "allowzero", "anyframe",    "asm",
                 "async",       "await",       "break",     "callconv",    "catch",
                 "comptime",    "continue",    "defer",     "else",        "errdefer",
                 "export",      "extern",      "for",       "if",          "inline",
                 "linksection", "noalias",     "noinline",  "nosuspend",   "packed",
                 "pub",         "resume",      "return",    "suspend",     "switch",
                 "test",        "threadlocal", "try",       "unreachable", "usingnamespace",
                 "volatile",    "while",       "and",       "or",          "orelse"}},
      {KeywordReserved, {"fn", "const", "var", "struct", "enum", "union", "error", "opaque"}},
      {KeywordConstant, {"true", "false", "null", "undefined"}},
      {KeywordType,
       {"anytype",
        "anyerror",
        "anyopaque",
        "bool",
        "void",
        "noreturn",
        "type",
        "usize",
        "isize",
        "comptime_int",
        "comptime_float",
        "c_char",
        "c_short",
        "c_ushort",
        "c_int",
        "c_uint",
        "c_long",
        "c_ulong",
        "c_longlong",
        "c_ulonglong",
        "c_longdouble",
        "f16",
        "f32",
        "f64",
        "f80",
        "f128",
        "i8",
        "i16",
        "i32",
        "i64",
        "i128",
        "u1",
        "u8",
        "u16",
        "u32",
        "u64",
        "u128"}},
  };
  d.annotations = false;
  d.leading = {
      rx(R"(\\\\[^\n]*)", LiteralStringHeredoc),
      rx(R"(@)" NORLA_IDENTIFIER, NameBuiltin),
      rx(R"((fn)([ \t]+)()" NORLA_IDENTIFIER ")", byGroups({KeywordReserved, Text, NameFunction})),
      rx(R"((const|var)([ \t]+)()" NORLA_IDENTIFIER
         R"()([ \t]*=[ \t]*)(?=(?:extern[ \t]+|packed[ \t]+)?(?:struct|enum|union|opaque)\b))",
         byGroups({KeywordReserved, Text, NameClass, usingState("root")})),
  };
  // Underscores may separate digits, as in 1_000_000.
  d.numbers = {.separator = "_"};
  return braceFamilyStates(d);
}

} // namespace

// Files ending in .zon are read as Zig too.
NORLA_LEXER_ENTRY LexerDefinition zig() {
  return {"Zig", {"zig"}, {"*.zig", "*.zon"}, &states};
}

} // namespace norla::highlight::lexers

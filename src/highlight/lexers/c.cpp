// C (C17 and C23): types, qualifiers, the standard library's common type
// names and constants, struct/union/enum tags and function names where they
// are declared or defined.
#include "highlight/lexers/c_family.h"
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  CFamilyDialect dialect;
  // Every identifier outside these groups is lexed as Name by the shared word table; struct, union
  // and enum sit with the keywords but are first taken, with their tag, by the leading rule below.
  dialect.words = {
      {Keyword,
       {"auto",
        "break",
        "case",
        "const",
        "constexpr",
        "continue",
        "default",
        "do",
        "else",
        "extern",
        "for",
        "goto",
        "if",
        "inline",
        "register",
        "restrict",
        "return",
        "sizeof",
        "static",
        "static_assert",
        "switch",
        "thread_local",
        "typedef",
        "typeof",
        "typeof_unqual",
        "volatile",
        "while",
        "_Alignas",
        "_Alignof",
        "_Atomic",
        "_Generic",
        "_Noreturn",
        "_Static_assert",
        "_Thread_local",
        "alignas",
        "alignof",
        "struct",
        "union",
        "enum",
        "asm",
        "__asm__",
        "__attribute__",
        "__inline",
        "__restrict",
        "__volatile__",
        "__extension__"}},
      {KeywordType,
       {"bool",       "char",       "double",      "float",    "int",      "long",       "short",
        "signed",     "unsigned",   "void",        "_Bool",    "_Complex", "_Imaginary", "_BitInt",
        "_Decimal32", "_Decimal64", "_Decimal128", "size_t",   "ssize_t",  "ptrdiff_t",  "intptr_t",
        "uintptr_t",  "intmax_t",   "uintmax_t",   "int8_t",   "int16_t",  "int32_t",    "int64_t",
        "uint8_t",    "uint16_t",   "uint32_t",    "uint64_t", "wchar_t",  "char8_t",    "char16_t",
        "char32_t",   "off_t",      "time_t",      "FILE",     "va_list"}},
      {KeywordConstant, {"true", "false", "nullptr", "NULL"}},
      {NameBuiltin,
       {"stdin", "stdout", "stderr", "errno", "EOF", "__func__", "__FILE__", "__LINE__", "__DATE__",
        "__TIME__", "__STDC__", "__STDC_VERSION__"}},
  };
  // These run in root after the preprocessor and label rules and before the shared ones. The first
  // needs a line starting at column 0 with at least two identifiers and a ( after the last: static
  // int *max(int a) gives max as NameFunction, and the prefix is relexed by root. Indented calls,
  // return f(x), and lines opening with struct are left alone; returned_x f( is not, since \b
  // fails inside returned_x.
  dialect.leading = {
      // A declaration or definition at the start of a line: types, then name(.
      rx(R"(^(?!(?:return|if|while|for|switch|else|case|do|goto|sizeof|typedef|struct|union|enum)\b)((?:)" NORLA_IDENTIFIER
         R"((?:[ \t]*\*+[ \t]*|[ \t]+))+)()" NORLA_IDENTIFIER R"()(?=[ \t]*\())",
         byGroups({usingState("root"), NameFunction})),
      rx(R"((struct|union|enum)(\s+)()" NORLA_IDENTIFIER R"())",
         byGroups({Keyword, Text, NameClass})),
  };
  return cFamilyStates(dialect);
}

} // namespace

// The glob *.x[bp]m matches both .xbm and .xpm with one pattern.
NORLA_LEXER_ENTRY LexerDefinition c() {
  return {"C", {"c", "h"}, {"*.c", "*.h", "*.idc", "*.x[bp]m"}, &states};
}

} // namespace norla::highlight::lexers

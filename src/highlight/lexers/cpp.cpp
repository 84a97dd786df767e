// C++ (C++23): C's lexical grammar plus classes, namespaces, templates,
// casts, raw strings, user-defined literals, qualified function names and
// the alternative operator words.
#include "highlight/lexers/c_family.h"
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Builds a CFamilyDialect from C++'s word groups and leading rules and returns the state list
// cFamilyStates makes from it unchanged. No C++-only state is added.
std::vector<State> states() {
  CFamilyDialect dialect;
  // A word's group decides its token. Library typedefs such as size_t and int32_t sit with the
  // built-in types, and NULL sits with true and nullptr. The alternative spellings (and, bitand,
  // not_eq) are operator words, and std is the only word in the NameNamespace group.
  dialect.words = {
      {Keyword, {"auto",         "break",     "case",      "catch",        "class",
                 "concept",      "const",     "consteval", "constexpr",    "constinit",
                 "const_cast",   "continue",  "co_await",  "co_return",    "co_yield",
                 "decltype",     "default",   "delete",    "do",           "dynamic_cast",
                 "else",         "enum",      "explicit",  "extern",       "final",
                 "for",          "friend",    "goto",      "if",           "inline",
                 "mutable",      "new",       "noexcept",  "operator",     "override",
                 "private",      "protected", "public",    "register",     "reinterpret_cast",
                 "requires",     "return",    "sizeof",    "static",       "static_assert",
                 "static_cast",  "struct",    "switch",    "template",     "this",
                 "thread_local", "throw",     "try",       "typedef",      "typeid",
                 "typename",     "union",     "virtual",   "volatile",     "while",
                 "alignas",      "alignof",   "asm",       "__attribute__"}},
      {KeywordNamespace, {"namespace", "using", "export", "import", "module"}},
      {KeywordType,
       {"bool",    "char",    "char8_t",   "char16_t", "char32_t",  "double",   "float",
        "int",     "long",    "short",     "signed",   "unsigned",  "void",     "wchar_t",
        "size_t",  "ssize_t", "ptrdiff_t", "intptr_t", "uintptr_t", "int8_t",   "int16_t",
        "int32_t", "int64_t", "uint8_t",   "uint16_t", "uint32_t",  "uint64_t", "nullptr_t"}},
      {KeywordConstant, {"true", "false", "nullptr", "NULL"}},
      {OperatorWord,
       {"and", "and_eq", "bitand", "bitor", "compl", "not", "not_eq", "or", "or_eq", "xor",
        "xor_eq"}},
      {NameNamespace, {"std"}},
      {NameBuiltin, {"__func__", "__FILE__", "__LINE__", "__cplusplus"}},
  };
  // The two declaration rules anchor at the line start and need a '(' after the name. The first
  // also wants a type word before the name and refuses a line that opens with a statement keyword,
  // so `return make(x);` and `new Widget(3)` are left to later rules. The raw-string rule reads
  // R"x(say ")" )x" as one string, because the delimiter (up to 16 characters) must reappear
  // before the closing quote; an unclosed one runs to the end of the text. `enum class` is one
  // keyword, an optional [[attribute]] may precede a class name, and `namespace a::b` gives one
  // namespace name.
  dialect.leading = {
      // A declaration or definition at the start of a line: return type,
      // optional Class:: qualifiers, then the name and '('.
      rx(R"(^(?!(?:return|if|while|for|switch|else|case|do|goto|sizeof|typedef|struct|union|enum|class|namespace|using|template|throw|delete|new|co_return|co_yield|co_await|public|private|protected)\b)((?:[A-Za-z_][\w:]*(?:<[^;{}()\n]*>)?(?:[ \t]*[*&]+[ \t]*|[ \t]+))+)((?:)" NORLA_IDENTIFIER
         R"((?:<[^;{}()\n]*>)?::)*)(~?)" NORLA_IDENTIFIER
         R"(|operator[ \t]*(?:\(\)|[^\s\w(]+))(?=[ \t]*\())",
         byGroups({usingState("root"), usingState("root"), NameFunction})),
      // Constructors and destructors defined outside their class: Name::Name(.
      rx(R"(^((?:)" NORLA_IDENTIFIER R"((?:<[^;{}()\n]*>)?::)+)(~?)" NORLA_IDENTIFIER
         R"(|operator[ \t]*(?:\(\)|[^\s\w(]+))(?=[ \t]*\())",
         byGroups({usingState("root"), NameFunction})),
      rx(R"(((?:u8|[LuU])?R)("([^ ()\\\t\n]{0,16})\([\s\S]*?(?:\)\3"|\z)))",
         byGroups({LiteralStringAffix, LiteralStringDouble})),
      rx(R"((enum[ \t]+(?:class|struct)|class|struct|union|enum|concept)(\s+)((?:\[\[[^\]\n]*\]\]\s*)?)()" NORLA_IDENTIFIER
         R"())",
         byGroups({Keyword, Text, NameDecorator, NameClass})),
      rx(R"((namespace)(\s+)([A-Za-z_][\w:]*))", byGroups({KeywordNamespace, Text, NameNamespace})),
  };
  return cFamilyStates(dialect);
}

} // namespace

// Registers C++ under eight aliases and seventeen file patterns. *.C and *.H are listed apart from
// *.cpp, and there is no plain *.c or *.h. states is passed uncalled.
NORLA_LEXER_ENTRY LexerDefinition cpp() {
  return {"C++",
          {"cpp", "c++", "cxx", "cc", "hpp", "hxx", "hh", "h++"},
          {"*.cpp", "*.hpp", "*.c++", "*.h++", "*.cc", "*.hh", "*.cxx", "*.hxx", "*.C", "*.H",
           "*.cp", "*.CPP", "*.ipp", "*.tpp", "*.inl", "*.ixx", "*.cppm"},
          &states};
}

} // namespace norla::highlight::lexers

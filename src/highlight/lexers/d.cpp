// D (2.10x): keywords, the basic types, attributes (@safe, @nogc), modules
// and imports, class, struct and function names where declared, "..." and
// r"..." and `...` strings, token strings, /+ +/ comments, characters and
// numbers with suffixes.
// '=' and the other operators are operators, and class and function names
// are classed where declared, where the usual convention leaves them plain.
#include "highlight/lexers/brace_family.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Fills a BraceDialect with D's words, leading rules and its string, escape and number settings,
// then braceFamilyStates builds the state table from it.
std::vector<State> states() {
  BraceDialect d;
  // Words are grouped by class. module and import are KeywordNamespace, the string and size names
  // are NameBuiltin rather than KeywordType, and special tokens such as __FILE__ and __LINE__ are
  // KeywordPseudo.
  d.words = {
      {Keyword,
       {"abstract",
        "alias",
        "align",
        "asm",
        "assert",
        "auto",
        "body",
        "break",
        "case",
        "cast",
        "catch",
        "class",
        "const",
        "continue",
        "debug",
        "default",
        "delegate",
        "delete",
        "deprecated",
        "do",
        "else",
        "enum",
        "export",
        "extern",
        "final",
        "finally",
        "for",
        "foreach",
        "foreach_reverse",
        "function",
        "goto",
        "if",
        "immutable",
        "in",
        "inout",
        "interface",
        "invariant",
        "is",
        "lazy",
        "mixin",
        "new",
        "nothrow",
        "out",
        "override",
        "package",
        "pragma",
        "private",
        "protected",
        "public",
        "pure",
        "ref",
        "return",
        "scope",
        "shared",
        "static",
        "struct",
        "super",
        "switch",
        "synchronized",
        "template",
        "this",
        "throw",
        "try",
        "typeid",
        "typeof",
        "union",
        "unittest",
        "version",
        "while",
        "with",
        "__gshared",
        "__traits",
        "__vector",
        "__parameters"}},
      {KeywordNamespace, {"module", "import"}},
      {KeywordType,
       {
           "bool",  "byte",   "ubyte",   "short", "ushort", "int",   "uint",   "long",
           "ulong", "cent",   "ucent",   "float", "double", "real",  "ifloat", "idouble",
           "ireal", "cfloat", "cdouble", "creal", "char",   "wchar", "dchar",  "void",
       }},
      {NameBuiltin, {"string", "wstring", "dstring", "size_t", "ptrdiff_t"}},
      {KeywordConstant, {"true", "false", "null"}},
      {KeywordPseudo,
       {"__FILE__", "__FILE_FULL_PATH__", "__MODULE__", "__LINE__", "__FUNCTION__",
        "__PRETTY_FUNCTION__", "__DATE__", "__EOF__", "__TIME__", "__TIMESTAMP__", "__VENDOR__",
        "__VERSION__"}},
  };
  // r"..." and x"..." strings take no escapes and may span lines. The float rule here requires a
  // suffix: f, F or L with an optional i, or i alone. So "1.5f", "2i" and "3.0Li" match, while a
  // bare "1.5" is left to the dialect's number rules. The declaration rule needs, at the start of
  // a line, one or more words followed by blanks. Each word may carry a '@', a "!T" or "!(...)"
  // instance, "[...]" and stars. After them must come a name that is not in the excluded list,
  // then '('. So in "int[] foo(", "int[] " is lexed with root and foo becomes NameFunction, while
  // "else if (" fails.
  d.leading = {
      delimited("/+", "+/", CommentMultiline),
      rx(R"(r"[^"]*"|x"[^"]*")", LiteralString),
      rx(R"((?:\d(?:_?\d)*+(?:\.\d(?:_?\d)*+)?(?:[eE][+-]?\d+)?|\.\d(?:_?\d)*+)(?:[fFL]i?|i))",
         LiteralNumberFloat),
      // A function declaration: attributes, a return type, then name(.
      rx(R"(^([ \t]*)((?:(?:@)" NORLA_IDENTIFIER R"(|)" NORLA_IDENTIFIER
         R"()(?:!\w+|!\([^()\n]*\))?(?:\[[^\]\n]*\])*\**[ \t]+)+)(?!(?:if|while|for|foreach|foreach_reverse|switch|return|version|debug|assert|catch|with|synchronized|scope|cast|typeof|typeid|is|mixin|new|delete|throw|else|in|out)\b)()" NORLA_IDENTIFIER
         R"()(?=[ \t]*\())",
         byGroups({Text, usingState("root"), NameFunction})),
  };
  // A regex alternation of declaration words; template and enum stand beside class, struct,
  // interface and union.
  d.classKeywords = "class|struct|interface|union|enum|template";
  d.namespaceKeywords = "module|import";
  // Turns on `...` strings for this dialect.
  d.backtickStrings = true;
  d.escape =
      R"(\\(?:['"?\\abfnrtv0]|x[0-9a-fA-F]{2}|[0-7]{1,3}|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|&\w+;))";
  // Underscores separate digits. With octalPrefix off, a leading zero gives no octal reading.
  // longSuffix accepts "u", "uL", "L" and "Lu", with u in either case.
  d.numbers = {.separator = "_",
               .prefixedSuffix = "(?:[uU]?L?|L[uU])",
               .octalPrefix = false,
               .longSuffix = "[uU]L?|L[uU]?"};
  return braceFamilyStates(d);
}

} // namespace

// Registered as "D" with the aliases "d" and "dlang", for .d and .di files.
NORLA_LEXER_ENTRY LexerDefinition dLanguage() {
  return {"D", {"d", "dlang"}, {"*.d", "*.di"}, &states};
}

} // namespace norla::highlight::lexers

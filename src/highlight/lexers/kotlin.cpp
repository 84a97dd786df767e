// Kotlin (2.0): hard, soft and modifier keywords, annotations, packages and
// imports, class and function names where declared, string templates
// ($name, ${expr}) in "..." and """...""" strings (raw: no escapes, and a
// run of more than three quotes closes on its last three), characters and
// numbers with suffixes.
// Names after '.' are attributes and declared vals and vars variables, as
// the usual convention has them.
#include "highlight/lexers/brace_family.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  BraceDialect d;
  d.words = {
      {Keyword, {"as",    "break",   "continue", "do",          "else",   "for",     "if",
                 "in",    "is",      "return",   "super",       "this",   "throw",   "try",
                 "catch", "finally", "when",     "while",       "typeof", "by",      "where",
                 "get",   "set",     "init",     "constructor", "field",  "package", "import"}},
      {NameBuiltin, {"it"}},
      {KeywordDeclaration,
       {"fun",      "val",       "var",        "class",     "interface", "object",      "typealias",
        "abstract", "actual",    "annotation", "companion", "const",     "crossinline", "data",
        "enum",     "expect",    "external",   "final",     "infix",     "inline",      "inner",
        "internal", "lateinit",  "noinline",   "open",      "operator",  "out",         "override",
        "private",  "protected", "public",     "reified",   "sealed",    "suspend",     "tailrec",
        "vararg",   "value"}},
      {KeywordConstant, {"true", "false", "null"}},
      {KeywordType,
       {"Boolean", "Byte", "Char", "Double", "Float", "Int", "Long", "Short", "String", "Unit",
        "Any", "Nothing", "UByte", "UShort", "UInt", "ULong", "Array"}},
  };
  d.classKeywords = "class|interface|object|typealias";
  d.classKeywordType = KeywordDeclaration;
  d.functionKeywords = "fun";
  d.functionKeywordType = KeywordDeclaration;
  d.namespaceKeywords = "package|import";
  d.namespaceKeywordType = Keyword;
  d.variableKeywords = "val|var";
  d.memberType = NameAttribute;
  d.doubleStringType = LiteralString;
  d.tripleQuotedStrings = true;
  d.rawTripleStrings = true;
  d.interpolation = "$";
  d.numbers = {.separator = "_",
               .prefixedSuffix = "[uU]?[lL]?",
               .longSuffix = "[uU]?L|[uU]",
               .floatSuffix = "[fF]"};
  return braceFamilyStates(d);
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition kotlin() {
  return {"Kotlin", {"kotlin", "kt", "kts"}, {"*.kt", "*.kts"}, &states};
}

} // namespace norla::highlight::lexers

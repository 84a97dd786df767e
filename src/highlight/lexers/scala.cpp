// Scala (3, and Scala 2's syntax): keywords and soft keywords, annotations,
// packages and imports, class, trait, object and def names where declared,
// interpolated strings (s"$x ${y}") and """...""" strings (raw: no escapes,
// and a run of more than three quotes closes on its last three), characters,
// symbols and numbers. Int, Boolean, String and the like are classes, not
// key words, and a name that starts with a capital is a class, object or
// constant (a pattern reads it as a stable value, not as a new variable), so
// every such name shows as a class name. The definition words class, trait
// and object show as key words, and strings in the plain string class, as
// the usual convention for Scala has it.
#include "highlight/lexers/brace_family.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  BraceDialect d;
  d.words = {
      {Keyword, {"class",   "object", "trait",   "package", "import",  "export", "case",  "catch",
                 "do",      "else",   "finally", "for",     "forSome", "if",     "match", "new",
                 "return",  "super",  "then",    "this",    "throw",   "try",    "while", "yield",
                 "extends", "with",   "derives", "end",     "using",   "as"}},
      {KeywordDeclaration,
       {"abstract",  "def",       "enum",   "given",  "implicit", "lazy",       "override",
        "private",   "protected", "sealed", "type",   "val",      "var",        "final",
        "extension", "infix",     "inline", "opaque", "open",     "transparent"}},
      {KeywordConstant, {"true", "false", "null"}},
  };
  d.classKeywords = "class|trait|object|enum";
  d.classKeywordType = Keyword;
  d.functionKeywords = "def";
  d.functionKeywordType = KeywordDeclaration;
  d.namespaceKeywords = "package|import";
  d.namespaceKeywordType = Keyword;
  d.doubleStringType = LiteralString;
  d.tripleQuotedStrings = true;
  d.rawTripleStrings = true;
  d.interpolation = "$";
  d.numbers = {
      .separator = "_", .prefixedSuffix = "[lL]?", .longSuffix = "[lL]", .floatSuffix = "[fFdD]"};
  d.leading = {rx(R"('[A-Za-z_]\w*(?!'))", LiteralStringSymbol), rx(R"([A-Z][\w$]*+)", NameClass)};
  return braceFamilyStates(d);
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition scala() {
  return {"Scala", {"scala", "sc"}, {"*.scala", "*.sc"}, &states};
}

} // namespace norla::highlight::lexers

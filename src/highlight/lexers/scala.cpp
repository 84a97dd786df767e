// Scala (3, and Scala 2's syntax): keywords and soft keywords, annotations,
// packages and imports, class, trait, object and def names where declared,
// interpolated strings (s"$x ${y}") and """...""" strings, characters,
// symbols and numbers.
#include "highlight/lexers/brace_family.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  BraceDialect d;
  d.words = {
      {Keyword, {"case",  "catch", "do",      "else",  "finally", "for",  "forSome", "if",
                 "match", "new",   "return",  "super", "then",    "this", "throw",   "try",
                 "while", "yield", "extends", "with",  "derives", "end",  "using",   "as"}},
      {KeywordDeclaration, {"abstract", "class",  "def",      "enum",    "given",      "implicit",
                            "lazy",     "object", "override", "private", "protected",  "sealed",
                            "trait",    "type",   "val",      "var",     "final",      "extension",
                            "infix",    "inline", "opaque",   "open",    "transparent"}},
      {KeywordNamespace, {"package", "import", "export"}},
      {KeywordConstant, {"true", "false", "null"}},
      {KeywordType,
       {"Boolean", "Byte", "Char", "Double", "Float", "Int", "Long", "Short", "String", "Unit",
        "Any", "AnyRef", "AnyVal", "Nothing", "Null"}},
  };
  d.classKeywords = "class|trait|object|enum";
  d.classKeywordType = KeywordDeclaration;
  d.functionKeywords = "def";
  d.functionKeywordType = KeywordDeclaration;
  d.namespaceKeywords = "package|import";
  d.tripleQuotedStrings = true;
  d.interpolation = "$";
  d.numbers = {.separator = "_", .prefixedSuffix = "[lL]?", .longSuffix = "[lL]"};
  d.leading = {rx(R"((?:\d(?:_?\d)*+(?:\.\d(?:_?\d)*+)?(?:[eE][+-]?\d+)?|\.\d(?:_?\d)*+)[fFdD])",
                  LiteralNumberFloat),
               rx(R"('[A-Za-z_]\w*(?!'))", LiteralStringSymbol)};
  return braceFamilyStates(d);
}

} // namespace

LexerDefinition scala() {
  return {"Scala", {"scala", "sc"}, {"*.scala", "*.sc"}, &states};
}

} // namespace norla::highlight::lexers

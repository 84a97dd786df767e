// Groovy (4), also Gradle build scripts: Java's keywords plus def, as, in and
// trait, annotations, single- and double-quoted strings ("$x ${y}" GStrings),
// triple-quoted strings, the #! line and numbers with suffixes.
// GStrings' $x and ${...} are interpolations, not string text: the usual
// convention leaves them string-coloured. Brackets and separators are
// operators and names after '.' attributes, as readers of Groovy expect.
#include "highlight/lexers/brace_family.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  BraceDialect d;
  d.words = {
      {Keyword, {"as",         "assert", "break",   "case",    "catch",      "continue", "default",
                 "do",         "else",   "finally", "for",     "goto",       "if",       "in",
                 "instanceof", "new",    "return",  "switch",  "this",       "super",    "throw",
                 "try",        "while",  "yield",   "extends", "implements", "throws",   "const"}},
      {KeywordDeclaration,
       {"abstract", "class", "enum", "final", "interface", "native", "private", "protected",
        "public", "static", "strictfp", "synchronized", "transient", "volatile", "trait", "record",
        "var"}},
      {KeywordNamespace, {"package", "import"}},
      {KeywordType,
       {"boolean", "byte", "char", "double", "float", "int", "long", "short", "void", "def"}},
      {KeywordConstant, {"true", "false", "null"}},
  };
  d.leading = {rx(R"(\A#![^\n]*)", CommentHashbang),
               // A method declaration (Type name( or def name(), a Gradle task name(.
               typedFunctionDeclaration(),
               // Named arguments and map keys: name: value.
               rx(R"(()" NORLA_IDENTIFIER R"()(:)(?![:/]))", byGroups({NameLabel, NameLabel})),
               rx(R"((?:\d(?:_?\d)*+(?:\.\d(?:_?\d)*+)?(?:[eE][+-]?\d+)?|\.\d(?:_?\d)*+)[fFdDgG])",
                  LiteralNumberFloat)};
  d.classKeywords = "class|interface|enum|trait|record";
  d.classKeywordType = KeywordDeclaration;
  d.namespaceKeywords = "package|import";
  d.singleQuotedStrings = true;
  d.tripleQuotedStrings = true;
  d.interpolation = "$";
  d.memberType = NameAttribute;
  d.punctuationType = Operator;
  d.numbers = {.separator = "_", .prefixedSuffix = "[lLgGiI]?", .longSuffix = "[lLgGiI]"};
  return braceFamilyStates(d);
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition groovy() {
  return {"Groovy",
          {"groovy", "gradle"},
          {"*.groovy", "*.gradle", "*.gvy", "*.gy", "*.gsh", "Jenkinsfile"},
          &states};
}

} // namespace norla::highlight::lexers

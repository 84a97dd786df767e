// Dart (3): keywords, built-in identifiers and contextual words, annotations,
// imports, class and mixin names where declared, '...' and "..." strings with
// $name and ${expr} interpolation, triple-quoted and raw (r'...') strings.
#include "highlight/lexers/brace_family.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Builds the Dart rules by filling in a BraceDialect and handing it to braceFamilyStates. Every
// field is set before that single call, so the order of the assignments below does not matter.
std::vector<State> states() {
  BraceDialect d;
  // Each entry pairs a token type with the words given that type. Contextual words such as get,
  // set, on, show and hide are listed among the keywords next to reserved words.
  d.words = {
      {Keyword,
       {"assert",  "async",    "await",   "break",     "case",     "catch",      "continue",
        "default", "do",       "else",    "finally",   "for",      "if",         "in",
        "is",      "new",      "rethrow", "return",    "super",    "switch",     "sync",
        "this",    "throw",    "try",     "while",     "yield",    "as",         "with",
        "when",    "on",       "hide",    "show",      "extends",  "implements", "get",
        "set",     "operator", "factory", "covariant", "required", "late",       "external"}},
      {KeywordDeclaration,
       {"abstract", "base", "class", "const", "enum", "extension", "final", "interface", "mixin",
        "sealed", "static", "typedef", "var", "type"}},
      {KeywordNamespace, {"import", "export", "library", "part", "of", "deferred"}},
      {KeywordConstant, {"true", "false", "null"}},
      {KeywordType,
       {"bool", "double", "dynamic", "int", "num", "void", "String", "Object", "Never", "Function",
        "List", "Map", "Set", "Iterable", "Future", "Stream", "Null"}},
  };
  // The hashbang pattern is anchored with \A, so only a #! at the very start of the input matches.
  // The raw-string pattern takes r'...' or r"..." whole as one token and cannot cross a newline,
  // so a $ inside it is never split out as interpolation.
  d.leading = {rx(R"(\A#![^\n]*)", CommentHashbang), typedFunctionDeclaration(),
               rx(R"(r'[^'\n]*'|r"[^"\n]*")", LiteralStringOther)};
  // Written as a regex alternation, so each word is separated by |.
  d.classKeywords = "class|mixin|enum|extension|typedef";
  d.classKeywordType = KeywordDeclaration;
  d.singleQuotedStrings = true;
  d.tripleQuotedStrings = true;
  d.interpolation = "$";
  // Digit groups may be split by _, as in 1_000_000. The octal prefix is turned off because Dart
  // has no octal literals.
  d.numbers = {.separator = "_", .octalPrefix = false};
  return braceFamilyStates(d);
}

} // namespace

// &states is passed as a function pointer, so the rules are built only when the caller invokes it.
NORLA_LEXER_ENTRY LexerDefinition dart() {
  return {"Dart", {"dart"}, {"*.dart"}, &states};
}

} // namespace norla::highlight::lexers

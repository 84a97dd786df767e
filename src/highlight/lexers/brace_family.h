// The rules the brace-and-semicolon languages of the JVM, mobile and systems
// worlds share (Kotlin, Swift, Scala, Groovy, Dart, Zig, D, Solidity, Stan):
// // and /* */ comments, annotations, declarations that name a class or a
// function, strings with or without interpolation, numbers, operators. Each
// language gives its words and the forms it has.
#pragma once

#include "highlight/lexers/common.h"
#include "highlight/rules.h"

namespace norla::highlight::lexers {

struct BraceDialect {
  // Keyword groups; identifiers in none of them are `otherNames`.
  std::vector<WordGroup> words;
  TokenType otherNames = TokenType::Name;
  // Rules tried first in the root state (they see each line's start).
  std::vector<Rule> leading;
  // Alternations of the keywords after which a class, a function or a
  // namespace (dotted) name is declared, e.g. "class|interface|object".
  std::string_view classKeywords;
  std::string_view functionKeywords;
  std::string_view namespaceKeywords;
  TokenType classKeywordType = TokenType::Keyword;
  TokenType functionKeywordType = TokenType::Keyword;
  // @Name and @Name.Sub annotations.
  bool annotations = true;
  // '...' is a string (else a character literal of at most a few characters).
  bool singleQuotedStrings = false;
  // """...""" strings (multi-line).
  bool tripleQuotedStrings = false;
  // """...""" strings are raw: no escapes, and a run of more than three quotes
  // closes the string on its last three (the others are its text).
  bool rawTripleStrings = false;
  // `...` is a raw string (else a quoted identifier, as plain name text).
  bool backtickStrings = false;
  // Interpolation in double-quoted and triple strings: "$" for $name and
  // ${expr}; "\\(" for \(expr).
  std::string_view interpolation;
  // A # line comment as well (none when empty).
  std::string_view extraLineComment;
  std::string_view escape =
      R"(\\(?:[btnfr0'"\\$]|u[0-9a-fA-F]{4}|u\{[0-9a-fA-F]{1,8}\}|x[0-9a-fA-F]{2}))";
  NumberSyntax numbers;
  // The class of a name after '.', of "..." strings, of the namespace
  // keywords and of brackets and separators.
  TokenType memberType = TokenType::Name;
  TokenType doubleStringType = TokenType::LiteralStringDouble;
  TokenType namespaceKeywordType = TokenType::KeywordNamespace;
  TokenType punctuationType = TokenType::Punctuation;
  // Keywords after which a variable is declared ("val|var").
  std::string_view variableKeywords;
};

std::vector<State> braceFamilyStates(const BraceDialect& dialect);

// A declaration that starts a line with a type (and modifiers) and goes on
// with a name and '(': the name is a function's. For `leading`.
Rule typedFunctionDeclaration();

} // namespace norla::highlight::lexers

// The shared number rules (lexers/common.h) with the options languages set:
// each number is one token of the expected type.
#include "highlight/lexer.h"
#include "highlight/lexers/common.h"

#include <gtest/gtest.h>
#include <string>

namespace norla::highlight {
namespace {

using enum TokenType;
using lexers::NumberSyntax;

// Root only includes "numbers", and that state holds just the rules lexers::numbers builds for the
// given syntax. The first token of each case therefore comes from those rules alone.
std::vector<State> numbersWith(const NumberSyntax& syntax) {
  return {{"root", {include("numbers")}}, {"numbers", lexers::numbers(syntax)}};
}
// With a default NumberSyntax, "0x_ff" stops at "0" because there is no separator after the
// prefix. "1__000" stops at "1" because a separator is not doubled, and "2j" stops at "2" because
// there is no float suffix.
std::vector<State> plainNumbers() {
  return numbersWith({});
}
// As Python spells them: 0x_ff, imaginary 2j.
std::vector<State> imaginaryNumbers() {
  return numbersWith({.separatorAfterPrefix = true, .floatSuffix = "[jJ]"});
}
// As Java spells them: 017, 10L, 1f.
std::vector<State> suffixedNumbers() {
  // octalPrefix false makes "0o17" lex as just "0". legacyOctal turns "017" into an octal literal,
  // while "019" contains a 9 and falls back to a decimal integer.
  return numbersWith({.prefixedSuffix = "[lL]?",
                      .octalPrefix = false,
                      .legacyOctal = true,
                      .longSuffix = "[lL]",
                      .floatSuffix = "[fFdD]"});
}

TEST(SharedRules, NumbersTakeTheirLanguagesForms) {
  struct Case {
    LexerDefinition::StatesFunction states;
    std::string_view text;
    TokenType type;         // of the first token
    std::string_view first; // its text
  };
  // Each case picks its own states function, and only the first token's type and text are checked.
  // The text after that token is never examined.
  const Case cases[] = {
      {&plainNumbers, "0xff_ff", LiteralNumberHex, "0xff_ff"},
      {&plainNumbers, "0x_ff", LiteralNumberInteger, "0"}, // no separator after the prefix
      {&plainNumbers, "1_000", LiteralNumberInteger, "1_000"},
      {&plainNumbers, "1__000", LiteralNumberInteger, "1"},
      {&plainNumbers, "1.5e3", LiteralNumberFloat, "1.5e3"},
      {&plainNumbers, "1..2", LiteralNumberInteger, "1"},
      {&plainNumbers, "2j", LiteralNumberInteger, "2"},
      {&imaginaryNumbers, "0x_ff", LiteralNumberHex, "0x_ff"},
      {&imaginaryNumbers, "0b_1", LiteralNumberBin, "0b_1"},
      {&imaginaryNumbers, "0o_7", LiteralNumberOct, "0o_7"},
      {&imaginaryNumbers, "2j", LiteralNumberFloat, "2j"},
      {&imaginaryNumbers, "1.5e-3J", LiteralNumberFloat, "1.5e-3J"},
      {&imaginaryNumbers, ".5j", LiteralNumberFloat, ".5j"},
      {&imaginaryNumbers, "1_000", LiteralNumberInteger, "1_000"},
      {&suffixedNumbers, "017", LiteralNumberOct, "017"},
      {&suffixedNumbers, "019", LiteralNumberInteger, "019"},
      {&suffixedNumbers, "0o17", LiteralNumberInteger, "0"},
      {&suffixedNumbers, "10L", LiteralNumberIntegerLong, "10L"},
      {&suffixedNumbers, "0x1FL", LiteralNumberHex, "0x1FL"},
      {&suffixedNumbers, "1f", LiteralNumberFloat, "1f"},
      {&suffixedNumbers, "2.5d", LiteralNumberFloat, "2.5d"},
      {&suffixedNumbers, "1e5F", LiteralNumberFloat, "1e5F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    // A fresh lexer is built per case because the states differ. Types are compared through
    // tokenTypeName so that a failure prints names, not enum values.
    Lexer lexer(LexerDefinition("Numbers", {}, {}, c.states));
    auto list = lexer.tokenise(c.text);
    ASSERT_TRUE(list);
    ASSERT_FALSE(list->tokens.empty());
    EXPECT_EQ(tokenTypeName(list->tokens.front().type), tokenTypeName(c.type));
    EXPECT_EQ(list->tokens.front().text, c.first);
  }
}

} // namespace
} // namespace norla::highlight

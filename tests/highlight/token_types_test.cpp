// The token type tree, type names, and how a type without a class of its own finds one.
#include "highlight/token_types.h"

#include <gtest/gtest.h>

namespace norla::highlight {
namespace {

using enum TokenType;

// Whether each class has a rule is the stylesheet's test (PageStyle); here, the fallback.
TEST(TokenTypes, ClassFallsBackToTheGroupThenTheCategory) {
  EXPECT_EQ(tokenClass(LiteralStringAtom), tokenClass(LiteralString));   // its group's
  EXPECT_EQ(tokenClass(NameKeyword), tokenClass(Name));                  // its category's
  EXPECT_EQ(tokenClass(TextSymbol), "");                                 // text has none
  EXPECT_NE(tokenClass(LiteralStringDouble), tokenClass(LiteralString)); // its own first
}

TEST(TokenTypes, TreeAndNames) {
  EXPECT_EQ(tokenCategory(LiteralStringAtom), TokenCategory::Literal);
  EXPECT_EQ(tokenGroup(LiteralStringAtom), LiteralString);
  EXPECT_EQ(tokenGroup(LiteralString), LiteralString);
  EXPECT_EQ(tokenGroup(LiteralNumberHex), LiteralNumber);
  EXPECT_EQ(tokenGroup(CommentPreprocFile), CommentPreproc);
  EXPECT_EQ(tokenGroup(CommentSingle), std::nullopt);
  EXPECT_EQ(tokenGroup(LiteralDate), std::nullopt);
  EXPECT_EQ(tokenCategory(Punctuation), TokenCategory::Punctuation);
  EXPECT_EQ(tokenCategory(TextSymbol), TokenCategory::Text);
  EXPECT_EQ(tokenCategory(Error), TokenCategory::Special);
  for (std::size_t i = 0; i < kTokenTypeCount; ++i) {
    auto type = static_cast<TokenType>(i);
    EXPECT_EQ(tokenTypeFromName(tokenTypeName(type)), type);
  }
  EXPECT_EQ(tokenTypeFromName("Keywords"), std::nullopt);
}

} // namespace
} // namespace norla::highlight

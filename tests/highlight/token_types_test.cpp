// The token type tree and the class of every type, with its fallbacks.
#include "highlight/token_types.h"

#include <gtest/gtest.h>
#include <set>

namespace norla::highlight {
namespace {

using enum TokenType;

TEST(TokenTypes, EveryTypeHasItsClass) {
  struct Case {
    TokenType type;
    std::string_view cls;
  };
  // The full class table, fallbacks included.
  const Case cases[] = {
      {Keyword, "k"},
      {KeywordConstant, "kc"},
      {KeywordDeclaration, "kd"},
      {KeywordNamespace, "kn"},
      {KeywordPseudo, "kp"},
      {KeywordReserved, "kr"},
      {KeywordType, "kt"},
      {Name, "n"},
      {NameAttribute, "na"},
      {NameBuiltin, "nb"},
      {NameBuiltinPseudo, "bp"},
      {NameClass, "nc"},
      {NameConstant, "no"},
      {NameDecorator, "nd"},
      {NameEntity, "ni"},
      {NameException, "ne"},
      {NameFunction, "nf"},
      {NameFunctionMagic, "fm"},
      {NameLabel, "nl"},
      {NameNamespace, "nn"},
      {NameOther, "nx"},
      {NameProperty, "py"},
      {NameTag, "nt"},
      {NameVariable, "nv"},
      {NameVariableClass, "vc"},
      {NameVariableGlobal, "vg"},
      {NameVariableInstance, "vi"},
      {NameVariableMagic, "vm"},
      {NameKeyword, "n"},
      {NameOperator, "n"},
      {NamePseudo, "n"},
      {NameVariableAnonymous, "n"},
      {Literal, "l"},
      {LiteralDate, "ld"},
      {LiteralOther, "l"},
      {LiteralString, "s"},
      {LiteralStringAffix, "sa"},
      {LiteralStringBacktick, "sb"},
      {LiteralStringChar, "sc"},
      {LiteralStringDelimiter, "dl"},
      {LiteralStringDoc, "sd"},
      {LiteralStringDouble, "s2"},
      {LiteralStringEscape, "se"},
      {LiteralStringHeredoc, "sh"},
      {LiteralStringInterpol, "si"},
      {LiteralStringOther, "sx"},
      {LiteralStringRegex, "sr"},
      {LiteralStringSingle, "s1"},
      {LiteralStringSymbol, "ss"},
      {LiteralStringAtom, "s"},
      {LiteralStringBoolean, "s"},
      {LiteralStringName, "s"},
      {LiteralNumber, "m"},
      {LiteralNumberBin, "mb"},
      {LiteralNumberFloat, "mf"},
      {LiteralNumberHex, "mh"},
      {LiteralNumberInteger, "mi"},
      {LiteralNumberIntegerLong, "il"},
      {LiteralNumberOct, "mo"},
      {Operator, "o"},
      {OperatorWord, "ow"},
      {Punctuation, "p"},
      {Comment, "c"},
      {CommentHashbang, "ch"},
      {CommentMultiline, "cm"},
      {CommentSingle, "c1"},
      {CommentSpecial, "cs"},
      {CommentPreproc, "cp"},
      {CommentPreprocFile, "cpf"},
      {Generic, "g"},
      {GenericDeleted, "gd"},
      {GenericEmph, "ge"},
      {GenericError, "gr"},
      {GenericHeading, "gh"},
      {GenericInserted, "gi"},
      {GenericOutput, "go"},
      {GenericPrompt, "gp"},
      {GenericStrong, "gs"},
      {GenericSubheading, "gu"},
      {GenericTraceback, "gt"},
      {GenericUnderline, "gl"},
      {Text, ""},
      {TextWhitespace, "w"},
      {TextSymbol, ""},
      {TextPunctuation, ""},
      {Error, "err"},
      {Other, "x"},
      {None, ""},
  };
  ASSERT_EQ(std::size(cases), kTokenTypeCount);
  std::set<TokenType> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(tokenTypeName(c.type)));
    EXPECT_EQ(tokenClass(c.type), c.cls);
    seen.insert(c.type);
  }
  EXPECT_EQ(seen.size(), kTokenTypeCount);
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

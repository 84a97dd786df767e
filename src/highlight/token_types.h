// Token types of the highlighter, their place in the type tree (category and
// group) and the short class each one is written with.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace norla::highlight {

enum class TokenType : std::uint8_t {
  // Keyword
  Keyword,
  KeywordConstant,
  KeywordDeclaration,
  KeywordNamespace,
  KeywordPseudo,
  KeywordReserved,
  KeywordType,
  // Name
  Name,
  NameAttribute,
  NameBuiltin,
  NameBuiltinPseudo,
  NameClass,
  NameConstant,
  NameDecorator,
  NameEntity,
  NameException,
  NameFunction,
  NameFunctionMagic,
  NameLabel,
  NameNamespace,
  NameOther,
  NameProperty,
  NameTag,
  NameVariable,
  NameVariableClass,
  NameVariableGlobal,
  NameVariableInstance,
  NameVariableMagic,
  NameKeyword,
  NameOperator,
  NamePseudo,
  NameVariableAnonymous,
  // Literal
  Literal,
  LiteralDate,
  LiteralOther,
  // Literal, group String
  LiteralString,
  LiteralStringAffix,
  LiteralStringBacktick,
  LiteralStringChar,
  LiteralStringDelimiter,
  LiteralStringDoc,
  LiteralStringDouble,
  LiteralStringEscape,
  LiteralStringHeredoc,
  LiteralStringInterpol,
  LiteralStringOther,
  LiteralStringRegex,
  LiteralStringSingle,
  LiteralStringSymbol,
  LiteralStringAtom,
  LiteralStringBoolean,
  LiteralStringName,
  // Literal, group Number
  LiteralNumber,
  LiteralNumberBin,
  LiteralNumberFloat,
  LiteralNumberHex,
  LiteralNumberInteger,
  LiteralNumberIntegerLong,
  LiteralNumberOct,
  // Operator
  Operator,
  OperatorWord,
  // Punctuation
  Punctuation,
  // Comment
  Comment,
  CommentHashbang,
  CommentMultiline,
  CommentSingle,
  CommentSpecial,
  // Comment, group Preproc
  CommentPreproc,
  CommentPreprocFile,
  // Generic
  Generic,
  GenericDeleted,
  GenericEmph,
  GenericError,
  GenericHeading,
  GenericInserted,
  GenericOutput,
  GenericPrompt,
  GenericStrong,
  GenericSubheading,
  GenericTraceback,
  GenericUnderline,
  // Text
  Text,
  TextWhitespace,
  TextSymbol,
  TextPunctuation,
  // Special
  Error,
  Other,
  None,
};

inline constexpr std::size_t kTokenTypeCount = static_cast<std::size_t>(TokenType::None) + 1;

enum class TokenCategory : std::uint8_t {
  Keyword,
  Name,
  Literal,
  Operator,
  Punctuation,
  Comment,
  Generic,
  Text,
  Special,
};

TokenCategory tokenCategory(TokenType type);

// The group a type belongs to (LiteralString, LiteralNumber or CommentPreproc,
// the group's own type included); none for types outside the three groups.
std::optional<TokenType> tokenGroup(TokenType type);

// The class written for a type: its own entry, else its group's, else its
// category's. Empty means the token is written without a span.
std::string_view tokenClass(TokenType type);

// The type's name as written in the type table ("KeywordConstant").
std::string_view tokenTypeName(TokenType type);
std::optional<TokenType> tokenTypeFromName(std::string_view name);

} // namespace norla::highlight

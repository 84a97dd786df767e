// The token type table: each type's name, category, group and own class, and
// the class fallback from a type to its group and category.
#include "highlight/token_types.h"

#include <array>

namespace norla::highlight {
namespace {

using enum TokenType;
using Cat = TokenCategory;

// One row of the type table. A type's class resolves through up to three of these fields: ownClass
// first, then the ownClass of the row named by group, then the class of the category.
struct TypeEntry {
  TokenType type;
  std::string_view name;
  TokenCategory category;
  TokenType group; // LiteralString, LiteralNumber, CommentPreproc, or None
  // The type's own class; a null pointer means the type has no entry and falls
  // back to its group or category.
  const char* ownClass;
};

// Listed in enum order.
constexpr TypeEntry kTypes[] = {
    {Keyword, "Keyword", Cat::Keyword, None, "k"},
    {KeywordConstant, "KeywordConstant", Cat::Keyword, None, "kc"},
    {KeywordDeclaration, "KeywordDeclaration", Cat::Keyword, None, "kd"},
    {KeywordNamespace, "KeywordNamespace", Cat::Keyword, None, "kn"},
    {KeywordPseudo, "KeywordPseudo", Cat::Keyword, None, "kp"},
    {KeywordReserved, "KeywordReserved", Cat::Keyword, None, "kr"},
    {KeywordType, "KeywordType", Cat::Keyword, None, "kt"},
    {Name, "Name", Cat::Name, None, "n"},
    {NameAttribute, "NameAttribute", Cat::Name, None, "na"},
    {NameBuiltin, "NameBuiltin", Cat::Name, None, "nb"},
    {NameBuiltinPseudo, "NameBuiltinPseudo", Cat::Name, None, "bp"},
    {NameClass, "NameClass", Cat::Name, None, "nc"},
    {NameConstant, "NameConstant", Cat::Name, None, "no"},
    {NameDecorator, "NameDecorator", Cat::Name, None, "nd"},
    {NameEntity, "NameEntity", Cat::Name, None, "ni"},
    {NameException, "NameException", Cat::Name, None, "ne"},
    {NameFunction, "NameFunction", Cat::Name, None, "nf"},
    {NameFunctionMagic, "NameFunctionMagic", Cat::Name, None, "fm"},
    {NameLabel, "NameLabel", Cat::Name, None, "nl"},
    {NameNamespace, "NameNamespace", Cat::Name, None, "nn"},
    {NameOther, "NameOther", Cat::Name, None, "nx"},
    {NameProperty, "NameProperty", Cat::Name, None, "py"},
    {NameTag, "NameTag", Cat::Name, None, "nt"},
    {NameVariable, "NameVariable", Cat::Name, None, "nv"},
    {NameVariableClass, "NameVariableClass", Cat::Name, None, "vc"},
    {NameVariableGlobal, "NameVariableGlobal", Cat::Name, None, "vg"},
    {NameVariableInstance, "NameVariableInstance", Cat::Name, None, "vi"},
    {NameVariableMagic, "NameVariableMagic", Cat::Name, None, "vm"},
    {NameKeyword, "NameKeyword", Cat::Name, None, nullptr},
    {NameOperator, "NameOperator", Cat::Name, None, nullptr},
    {NamePseudo, "NamePseudo", Cat::Name, None, nullptr},
    {NameVariableAnonymous, "NameVariableAnonymous", Cat::Name, None, nullptr},
    {Literal, "Literal", Cat::Literal, None, "l"},
    {LiteralDate, "LiteralDate", Cat::Literal, None, "ld"},
    {LiteralOther, "LiteralOther", Cat::Literal, None, nullptr},
    {LiteralString, "LiteralString", Cat::Literal, LiteralString, "s"},
    {LiteralStringAffix, "LiteralStringAffix", Cat::Literal, LiteralString, "sa"},
    {LiteralStringBacktick, "LiteralStringBacktick", Cat::Literal, LiteralString, "sb"},
    {LiteralStringChar, "LiteralStringChar", Cat::Literal, LiteralString, "sc"},
    {LiteralStringDelimiter, "LiteralStringDelimiter", Cat::Literal, LiteralString, "dl"},
    {LiteralStringDoc, "LiteralStringDoc", Cat::Literal, LiteralString, "sd"},
    {LiteralStringDouble, "LiteralStringDouble", Cat::Literal, LiteralString, "s2"},
    {LiteralStringEscape, "LiteralStringEscape", Cat::Literal, LiteralString, "se"},
    {LiteralStringHeredoc, "LiteralStringHeredoc", Cat::Literal, LiteralString, "sh"},
    {LiteralStringInterpol, "LiteralStringInterpol", Cat::Literal, LiteralString, "si"},
    {LiteralStringOther, "LiteralStringOther", Cat::Literal, LiteralString, "sx"},
    {LiteralStringRegex, "LiteralStringRegex", Cat::Literal, LiteralString, "sr"},
    {LiteralStringSingle, "LiteralStringSingle", Cat::Literal, LiteralString, "s1"},
    {LiteralStringSymbol, "LiteralStringSymbol", Cat::Literal, LiteralString, "ss"},
    {LiteralStringAtom, "LiteralStringAtom", Cat::Literal, LiteralString, nullptr},
    {LiteralStringBoolean, "LiteralStringBoolean", Cat::Literal, LiteralString, nullptr},
    {LiteralStringName, "LiteralStringName", Cat::Literal, LiteralString, nullptr},
    {LiteralNumber, "LiteralNumber", Cat::Literal, LiteralNumber, "m"},
    {LiteralNumberBin, "LiteralNumberBin", Cat::Literal, LiteralNumber, "mb"},
    {LiteralNumberFloat, "LiteralNumberFloat", Cat::Literal, LiteralNumber, "mf"},
    {LiteralNumberHex, "LiteralNumberHex", Cat::Literal, LiteralNumber, "mh"},
    {LiteralNumberInteger, "LiteralNumberInteger", Cat::Literal, LiteralNumber, "mi"},
    {LiteralNumberIntegerLong, "LiteralNumberIntegerLong", Cat::Literal, LiteralNumber, "il"},
    {LiteralNumberOct, "LiteralNumberOct", Cat::Literal, LiteralNumber, "mo"},
    {Operator, "Operator", Cat::Operator, None, "o"},
    {OperatorWord, "OperatorWord", Cat::Operator, None, "ow"},
    {Punctuation, "Punctuation", Cat::Punctuation, None, "p"},
    {Comment, "Comment", Cat::Comment, None, "c"},
    {CommentHashbang, "CommentHashbang", Cat::Comment, None, "ch"},
    {CommentMultiline, "CommentMultiline", Cat::Comment, None, "cm"},
    {CommentSingle, "CommentSingle", Cat::Comment, None, "c1"},
    {CommentSpecial, "CommentSpecial", Cat::Comment, None, "cs"},
    {CommentPreproc, "CommentPreproc", Cat::Comment, CommentPreproc, "cp"},
    {CommentPreprocFile, "CommentPreprocFile", Cat::Comment, CommentPreproc, "cpf"},
    {Generic, "Generic", Cat::Generic, None, "g"},
    {GenericDeleted, "GenericDeleted", Cat::Generic, None, "gd"},
    {GenericEmph, "GenericEmph", Cat::Generic, None, "ge"},
    {GenericError, "GenericError", Cat::Generic, None, "gr"},
    {GenericHeading, "GenericHeading", Cat::Generic, None, "gh"},
    {GenericInserted, "GenericInserted", Cat::Generic, None, "gi"},
    {GenericOutput, "GenericOutput", Cat::Generic, None, "go"},
    {GenericPrompt, "GenericPrompt", Cat::Generic, None, "gp"},
    {GenericStrong, "GenericStrong", Cat::Generic, None, "gs"},
    {GenericSubheading, "GenericSubheading", Cat::Generic, None, "gu"},
    {GenericTraceback, "GenericTraceback", Cat::Generic, None, "gt"},
    {GenericUnderline, "GenericUnderline", Cat::Generic, None, "gl"},
    {Text, "Text", Cat::Text, None, ""},
    {TextWhitespace, "TextWhitespace", Cat::Text, None, "w"},
    {TextSymbol, "TextSymbol", Cat::Text, None, nullptr},
    {TextPunctuation, "TextPunctuation", Cat::Text, None, nullptr},
    {Error, "Error", Cat::Special, None, "err"},
    {Other, "Other", Cat::Special, None, "x"},
    {None, "None", Cat::Special, None, ""},
};

// kTokenTypeCount is None plus one, so an enumerator added without a row, or a row added without
// an enumerator, stops the build here.
static_assert(std::size(kTypes) == kTokenTypeCount);

// Checks that row i describes the type whose value is i, which every lookup below relies on when
// it indexes kTypes by the type's value; a row out of place, say Keyword and KeywordConstant
// swapped, fails the static_assert after this function instead of handing out another type's name
// and class.
constexpr bool tableInEnumOrder() {
  for (std::size_t i = 0; i < std::size(kTypes); ++i) {
    if (static_cast<std::size_t>(kTypes[i].type) != i) return false;
  }
  return true;
}
static_assert(tableInEnumOrder());

// The last fallback for a type's class. Text and Special give the empty class, so a type that ends
// up here with no own or group entry, such as TextSymbol, is written without a span.
constexpr std::string_view categoryClass(TokenCategory category) {
  switch (category) {
  case Cat::Keyword: return "k";
  case Cat::Name: return "n";
  case Cat::Literal: return "l";
  case Cat::Operator: return "o";
  case Cat::Punctuation: return "p";
  case Cat::Comment: return "c";
  case Cat::Generic: return "g";
  case Cat::Text: return "";
  case Cat::Special: return "";
  }
  // Not reached for a declared category; it gives a value for anything else the switch lets
  // through.
  return "";
}

// The table marks "no group" with None, which becomes an empty optional here. A group head's own
// row names itself, so groupOf(LiteralString) is LiteralString, not empty.
constexpr std::optional<TokenType> groupOf(TokenType type) {
  TokenType group = kTypes[static_cast<std::size_t>(type)].group;
  if (group == None) return std::nullopt;
  return group;
}

// Resolves every class once. Traced: LiteralStringAtom has no own class and its group
// LiteralString has "s", so it gets "s". NameKeyword has no own class and no group, so it gets its
// category's "n", and LiteralOther likewise gets "l". Text's own class is the empty string, not a
// null pointer, so it stops at the first step with "".
constexpr std::array<std::string_view, kTokenTypeCount> buildClasses() {
  std::array<std::string_view, kTokenTypeCount> classes{};
  for (const TypeEntry& entry : kTypes) {
    std::string_view cls;
    // A null pointer, not an empty string, is what sends a type on to the fallbacks.
    if (entry.ownClass != nullptr) {
      cls = entry.ownClass;
    } else if (auto group = groupOf(entry.type);
               group && kTypes[static_cast<std::size_t>(*group)].ownClass != nullptr) {
      // The group's class is taken only when it is non-null; a group head without one would fall
      // through to the category.
      cls = kTypes[static_cast<std::size_t>(*group)].ownClass;
    } else {
      cls = categoryClass(entry.category);
    }
    classes[static_cast<std::size_t>(entry.type)] = cls;
  }
  return classes;
}

// Built at compile time, so tokenClass does no work at run time; each view points into string
// literals, which live for the whole program.
constexpr auto kClasses = buildClasses();

} // namespace

// Indexes the table by the type's value without a check, so the argument must be one of the
// declared enumerators.
TokenCategory tokenCategory(TokenType type) {
  return kTypes[static_cast<std::size_t>(type)].category;
}

std::optional<TokenType> tokenGroup(TokenType type) {
  return groupOf(type);
}

// Always gives the resolved class, never a null pointer; an empty view means no span.
std::string_view tokenClass(TokenType type) {
  return kClasses[static_cast<std::size_t>(type)];
}

// Each name is spelled as its enumerator, so tokenTypeFromName(tokenTypeName(t)) gives t back for
// every t.
std::string_view tokenTypeName(TokenType type) {
  return kTypes[static_cast<std::size_t>(type)].name;
}

// A linear scan with exact, case-sensitive comparison: "KeywordType" finds its type, while
// "keywordtype" gives none. The names are all distinct, so at most one row can match.
std::optional<TokenType> tokenTypeFromName(std::string_view name) {
  for (const TypeEntry& entry : kTypes) {
    if (entry.name == name) return entry.type;
  }
  return std::nullopt;
}

} // namespace norla::highlight

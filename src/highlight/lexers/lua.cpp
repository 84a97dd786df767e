// Lua 5.4 (the reference manual's lexical conventions): -- and --[==[ ]==]
// comments, long brackets of any level, short strings with escapes,
// hexadecimal floats, keywords, function names (a.b:c) and the standard
// library's global functions and module functions (table.insert).
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  // A #! line is a comment only at the very start of input.
  std::vector<Rule> root = {
      whitespace(),
      rx(R"(\A#![^\n]*)", CommentHashbang),
  };
  // Long brackets of levels 0 to 4, as comments and as strings; one search each.
  constexpr std::string_view kLevels[] = {"", "=", "==", "===", "===="};
  // Long comments are tried before the -- line comment so that --[[ opens a block; each level
  // closes only on its own bracket, so --[==[ ends at ]==] and a ]] inside it is body.
  for (std::string_view eq : kLevels) {
    root.push_back(delimited(keep("--[" + std::string(eq) + "["), keep("]" + std::string(eq) + "]"),
                             CommentMultiline));
  }
  root.push_back(lineComment("--"));
  // Long strings follow the comment rules, so --[[ is not read as -- followed by a string.
  for (std::string_view eq : kLevels) {
    root.push_back(delimited(keep("[" + std::string(eq) + "["), keep("]" + std::string(eq) + "]"),
                             LiteralString));
  }
  // The dotted function form comes before the plain one, so in function t:m the names t and m are
  // classed apart; a library prefix and its field, as in string.format, form one builtin token.
  // Hex floats need a fraction or an exponent (0x1p4, 0x.8) and are tried before hex integers, as
  // decimal floats are before the digit span. Identifiers that no list names take the table's
  // default, Name, and ... comes before .. so that it is not split.
  append(
      root,
      {
          lit({"\""}, LiteralStringDouble, Push{"dq"}),
          lit({"'"}, LiteralStringSingle, Push{"sq"}),
          rx(R"((function)(\s+)()" NORLA_IDENTIFIER R"()([.:])()" NORLA_IDENTIFIER ")",
             byGroups({KeywordReserved, Text, NameClass, Punctuation, NameFunction})),
          rx(R"((function)(\s+)()" NORLA_IDENTIFIER ")",
             byGroups({KeywordReserved, Text, NameFunction})),
          rx(R"((?:table|string|math|io|os|coroutine|debug|utf8|package)\.)" NORLA_IDENTIFIER,
             NameBuiltin),
          rx(R"((goto)(\s+)()" NORLA_IDENTIFIER ")", byGroups({KeywordReserved, Text, NameLabel})),
          rx(R"(::)" NORLA_IDENTIFIER "::", NameLabel),
          rx(R"(0[xX](?:[0-9a-fA-F]*\.[0-9a-fA-F]+|[0-9a-fA-F]+\.?)[pP][+-]?\d+|0[xX][0-9a-fA-F]*\.[0-9a-fA-F]+)",
             LiteralNumberFloat),
          rx(R"(0[xX][0-9a-fA-F]+)", LiteralNumberHex),
          rx(R"((?:\d+\.\d*|\.\d+)(?:[eE][+-]?\d+)?|\d+[eE][+-]?\d+)", LiteralNumberFloat),
          span(kDigits, kDigits, LiteralNumberInteger),
          wordTable({{KeywordReserved,
                      {"break", "do", "else", "elseif", "end", "for", "function", "goto", "if",
                       "in", "repeat", "return", "then", "until", "while"}},
                     {KeywordDeclaration, {"local"}},
                     {KeywordConstant, {"nil", "true", "false"}},
                     {OperatorWord, {"and", "or", "not"}},
                     {NameBuiltin,
                      {"assert",   "collectgarbage", "dofile",    "error",        "getmetatable",
                       "ipairs",   "load",           "loadfile",  "next",         "pairs",
                       "pcall",    "print",          "rawequal",  "rawget",       "rawlen",
                       "rawset",   "require",        "select",    "setmetatable", "tonumber",
                       "tostring", "type",           "xpcall",    "unpack",       "module",
                       "setfenv",  "getfenv",        "loadstring"}}},
                    Name),
          rx(R"(\.\.\.)", Punctuation),
          rx(R"(==|~=|<=|>=|<<|>>|//|\.\.|[-+*/%^#&~|<>=])", Operator),
          lit({"(", ")", "[", "]", "{", "}", ",", ";", ":", "."}, Punctuation),
          rx(R"([\s\S])", Text),
      });
  constexpr std::string_view kEscape =
      R"(\\(?:[abfnrtv\\"'\n]|z\s*|x[0-9a-fA-F]{2}|\d{1,3}|u\{[0-9a-fA-F]+\}))";
  return {
      {"root", std::move(root)},
      quotedLineString("dq", '"', LiteralStringDouble, kEscape),
      quotedLineString("sq", '\'', LiteralStringSingle, kEscape),
  };
}

} // namespace

// Luau scripts, rockspec files and .luacheckrc files are lexed as Lua too.
NORLA_LEXER_ENTRY LexerDefinition lua() {
  return {
      "Lua", {"lua", "luau"}, {"*.lua", "*.wlua", "*.luau", ".luacheckrc", "*.rockspec"}, &states};
}

} // namespace norla::highlight::lexers

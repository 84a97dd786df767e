// Cypher (openCypher 9 and Neo4j 5 clauses): keywords without regard to
// case, node and relationship patterns with their labels and types,
// properties, $parameters, function calls, strings and // and /* */ comments.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Builds "root" and two string states. A colon directly followed by an identifier makes that
// identifier NameLabel, and after '|' the colon is optional, so "KNOWS|LIKES" and "KNOWS|:LIKES"
// each give two labels. Backquoted names and the "$name" and "$1" parameters are NameVariable, and
// a name after '.' is NameProperty. A float needs a fraction or an exponent, so "3" falls to the
// digit run as LiteralNumberInteger, while "3e2" is a float.
std::vector<State> states() {
  // The keyword table ignores case, so "MATCH" and "Match" are both Keyword. It has no default
  // class, so any other word falls through to the rules below, where a following '(' makes it
  // NameFunction, as in "count(n)". Neither string state excludes newlines or has a catch-all pop,
  // so a quoted string may cross lines and an unclosed one runs to the end of the input. A
  // backslash that starts no listed escape stays plain string text.
  return {
      {"root",
       {
           whitespace(),
           lineComment("//"),
           cBlockComment(),
           lit({"\""}, LiteralStringDouble, Push{"dq"}),
           lit({"'"}, LiteralStringSingle, Push{"sq"}),
           rx(R"(`[^`\n]*`?)", NameVariable),
           // A label or relationship type: `:Person`, `:KNOWS|LIKES`.
           rx(R"((:)()" NORLA_IDENTIFIER ")", byGroups({Punctuation, NameLabel})),
           rx(R"((?<=\|)(:?)()" NORLA_IDENTIFIER ")", byGroups({Punctuation, NameLabel})),
           rx(R"(\$)" NORLA_IDENTIFIER, NameVariable),
           rx(R"(\$\d+)", NameVariable),
           rx(R"((\.)()" NORLA_IDENTIFIER ")", byGroups({Punctuation, NameProperty})),
           rx(R"(0x[0-9a-fA-F]+)", LiteralNumberHex),
           rx(R"((?:\d+\.\d+|\.\d+)(?:[eE][+-]?\d+)?|\d+[eE][+-]?\d+)", LiteralNumberFloat),
           span(kDigits, kDigits, LiteralNumberInteger),
           wordTable({{Keyword, {"match",        "optional",
                                 "where",        "return",
                                 "create",       "merge",
                                 "delete",       "detach",
                                 "set",          "remove",
                                 "with",         "unwind",
                                 "order",        "by",
                                 "skip",         "limit",
                                 "as",           "distinct",
                                 "union",        "all",
                                 "call",         "yield",
                                 "case",         "when",
                                 "then",         "else",
                                 "end",          "on",
                                 "foreach",      "load",
                                 "csv",          "headers",
                                 "from",         "fieldterminator",
                                 "using",        "index",
                                 "constraint",   "assert",
                                 "unique",       "drop",
                                 "exists",       "asc",
                                 "ascending",    "desc",
                                 "descending",   "periodic",
                                 "commit",       "for",
                                 "require",      "key",
                                 "node",         "relationship",
                                 "if",           "show",
                                 "use",          "database",
                                 "scan",         "join",
                                 "transactions", "of",
                                 "rows",         "in",
                                 "is",           "contains",
                                 "starts",       "ends",
                                 "and",          "or",
                                 "xor",          "not",
                                 "filter",       "extract",
                                 "any",          "none",
                                 "single",       "finish",
                                 "insert"}},
                      {KeywordConstant, {"true", "false", "null"}}},
                     std::nullopt)
               .ignoreCase(),
           rx(NORLA_IDENTIFIER R"((?=\s*\())", NameFunction),
           rx(NORLA_IDENTIFIER, Name),
           lit({"->", "<-", "=~", "<>", "<=", ">=", "+=", "..", "-", "+", "*", "/", "%", "^", "=",
                "<", ">", "|"},
               Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", ":", "."}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"dq",
       {
           rx(R"([^"\\]+)", LiteralStringDouble),
           rx(escapePattern(R"(tbnrf'"\\)", kUnicode4 | kUnicode8), LiteralStringEscape),
           lit({"\\"}, LiteralStringDouble),
           lit({"\""}, LiteralStringDouble, Pop{}),
       }},
      {"sq",
       {
           rx(R"([^'\\]+)", LiteralStringSingle),
           rx(escapePattern(R"(tbnrf'"\\)", kUnicode4 | kUnicode8), LiteralStringEscape),
           lit({"\\"}, LiteralStringSingle),
           lit({"'"}, LiteralStringSingle, Pop{}),
       }},
  };
}

} // namespace

// Registered as "Cypher" with the aliases "cypher" and "opencypher", for .cyp and .cypher files.
NORLA_LEXER_ENTRY LexerDefinition cypher() {
  return {"Cypher", {"cypher", "opencypher"}, {"*.cyp", "*.cypher"}, &states};
}

} // namespace norla::highlight::lexers

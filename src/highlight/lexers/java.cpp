// Java (SE 21): keywords by role (modifiers and type declarations, types,
// literals), annotations, packages and imports, class and method names where
// declared, text blocks, chars and number literals with suffixes.
// Members after a dot are attributes; strings are plain String (escapes still
// marked); library types (String, List, exceptions) are names like any other,
// as the language builds in only the primitive types.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

constexpr std::string_view kEscape = R"(\\(?:[btnfrs"'\\]|[0-7]{1,3}|u+[0-9a-fA-F]{4}|\n))";

// Builds four states: root, numbers, string and text-block. Root pushes string or text-block at an
// opening quote, and it pulls in numbers by include.
std::vector<State> states() {
  // An annotation may not be @interface, so @interface reaches the declaration rule. A method or
  // constructor declaration is matched as type, blanks, name, then (. The type is relexed through
  // root, so void turns KeywordType and List<T> splits into its parts, and the name becomes
  // NameFunction. In void run(), run is marked. The leading lookahead keeps return foo( or new
  // Foo( from counting as a declaration, and the lookbehind stops a match from starting
  // mid-identifier. Generic arguments are capped at 200 characters and may hold no ; { } ( ) = or
  // newline. """ comes before " so a text block isn't read as an empty string.
  return {
      {"root",
       {
           span(kSpaces, kSpaces, Text),
           lineComment("//"),
           cBlockComment(),
           rx(R"(@(?!interface\b)[A-Za-z_$][\w$.]*)", NameDecorator),
           rx(R"((package)(\s+)([A-Za-z_$][\w$.]*))",
              byGroups({KeywordNamespace, Text, NameNamespace})),
           rx(R"((import)(\s+)(?:(static)(\s+))?([A-Za-z_$][\w$.]*(?:\.\*)?))",
              byGroups({KeywordNamespace, Text, KeywordDeclaration, Text, NameNamespace})),
           rx(R"((class|interface|@interface|enum|record)(\s+)()" NORLA_DOLLAR_IDENTIFIER R"())",
              byGroups({KeywordDeclaration, Text, NameClass})),
           // A method or constructor declaration: a type (or modifier), then name(.
           rx(R"((?!(?:return|new|throw|else|case|yield|assert|package|import)\b)(?<![\w$])()" NORLA_DOLLAR_IDENTIFIER
              R"((?:<[^;{}()=\n]{0,200}?>)?(?:\[\])*)(\s+)()" NORLA_DOLLAR_IDENTIFIER
              R"()(?=\s*\())",
              byGroups({usingState("root"), Text, NameFunction})),
           rx(R"(""")", LiteralStringDoc, Push{"text-block"}),
           lit({"\""}, LiteralString, Push{"string"}),
           rx(R"('(?:\\(?:[btnfrs"'\\]|[0-7]{1,3}|u+[0-9a-fA-F]{4})|[^\\'\n])')",
              LiteralStringChar),
           include("numbers"),
           rx(R"((\.)()" NORLA_DOLLAR_IDENTIFIER R"())", byGroups({Punctuation, NameAttribute})),
           wordTable(
               {
                   {Keyword, {"assert", "break",  "case",    "catch", "continue",   "default",
                              "do",     "else",   "finally", "for",   "goto",       "if",
                              "new",    "return", "switch",  "this",  "super",      "throw",
                              "try",    "while",  "yield",   "when",  "instanceof", "const"}},
                   {KeywordDeclaration,
                    {"abstract",  "class",     "enum",    "extends", "final",    "implements",
                     "interface", "native",    "non",     "permits", "private",  "protected",
                     "public",    "record",    "sealed",  "static",  "strictfp", "synchronized",
                     "throws",    "transient", "volatile"}},
                   {KeywordNamespace,
                    {"package", "import", "module", "requires", "exports", "opens", "uses",
                     "provides", "transitive", "to", "with", "open"}},
                   {KeywordType,
                    {"boolean", "byte", "char", "double", "float", "int", "long", "short", "void",
                     "var"}},
                   {KeywordConstant, {"true", "false", "null"}},
               },
               Name)
               .withChars(ByteSet::of("a-zA-Z_$") | kNonAscii,
                          ByteSet::of("a-zA-Z0-9_$") | kNonAscii),
           rx(R"(>>>=|<<=|>>=|->|::|\+\+|--|&&|\|\||==|!=|<=|>=|[-+*/%&|^]=|[-+*/%&|^!~<>=?:])",
              Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", ".", "...", "@"}, Punctuation),
       }},
      {"numbers", numbers({.separator = "_",
                           .prefixedSuffix = "[lL]?",
                           .octalPrefix = false,
                           .legacyOctal = true,
                           .longSuffix = "[lL]",
                           .floatSuffix = "[fFdD]"})},
      {"string",
       {
           rx(R"([^"\\\n]+)", LiteralString), rx(kEscape, LiteralStringEscape),
           lit({"\\"}, LiteralString), lit({"\""}, LiteralString, Pop{}),
           otherwise(Pop{}), // an unclosed string ends with its line
       }},
      {"text-block",
       {
           rx(R"([^"\\]+)", LiteralStringDoc),
           rx(kEscape, LiteralStringEscape),
           lit({R"(""")"}, LiteralStringDoc, Pop{}),
           lit({"\"", "\\"}, LiteralStringDoc),
       }},
  };
}

} // namespace

// Registers the lexer as Java, under the alias java and for *.java files.
NORLA_LEXER_ENTRY LexerDefinition java() {
  return {"Java", {"java"}, {"*.java"}, &states};
}

} // namespace norla::highlight::lexers

// CSS (Syntax Level 3, with nesting): at-rules, selectors by kind,
// properties and custom properties, and values (keywords, dimensions,
// colours, functions, strings, !important).
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Backslash escapes inside quoted strings: one to six hex digits, with at most one following space
// or tab taken into the escape, or any single character other than a newline or a hex digit. In
// "\41 b" the escape is "\41 " and "b" stays string text. In "\n" the escape is one character
// long, since n is not a hex digit. A backslash before a newline is matched by a separate rule in
// each string state.
constexpr std::string_view kEscape = R"(\\(?:[0-9a-fA-F]{1,6}[ \t]?|[^\n0-9a-fA-F]))";

// Builds the state table. "root" and "block" read selectors and at-rules. An at-rule ends at ';',
// or at '{' it becomes a block through Replace, so it leaves the stack when that block's closing
// brace pops. Inside a block, a name and a colon push "value" only if no '{' follows within 300
// characters before a ';', '}' or newline. So "color: red;" is a property, while "a:hover {" fails
// the lookahead and is read as a selector, with "a" as NameTag and ":hover" as NameDecorator.
std::vector<State> states() {
  // A value pops at ';', and also in front of '}' by a zero-width match, so the block's own '}'
  // rule then closes the block. Braces inside a value go to "value-block". In "value-parts" the
  // float rule comes before the integer rule, so "1.5em" is one token. A hex colour must not be
  // followed by a word character, so "#fff" qualifies but "#fffx" does not. A string left open is
  // ended by its catch-all pop when no other rule matches, as at a newline.
  return {
      {"root",
       {
           include("common"),
           rx(R"(@[\w-]+)", Keyword, Push{"at-rule"}),
           lit({"{"}, Punctuation, Push{"block"}),
           lit({"}"}, Punctuation),
           include("selector"),
       }},
      {"common",
       {
           span(kSpaces, kSpaces, Text),
           cBlockComment(),
           rx(R"(<!--|-->)", CommentSingle),
       }},
      {"selector",
       {
           rx(R"(\.-?(?:[A-Za-z_\x{80}-\x{10FFFF}]|\\.)(?:[\w\x{80}-\x{10FFFF}-]++|\\.)*+)",
              NameClass),
           rx(R"(#(?:[\w\x{80}-\x{10FFFF}-]++|\\.)++)", NameNamespace),
           rx(R"(::?[\w-]+)", NameDecorator),
           lit({"["}, Punctuation, Push{"attribute-selector"}),
           rx(R"(-?[A-Za-z_\x{80}-\x{10FFFF}][\w\x{80}-\x{10FFFF}-]*|\*)", NameTag),
           rx(R"([+-]?(?:\d+\.?\d*|\.\d+)%?)", LiteralNumber),
           lit({"&"}, NameBuiltinPseudo),
           lit({">", "+", "~", "||", "|"}, Operator),
           lit({",", "(", ")"}, Punctuation),
           include("strings"),
       }},
      {"attribute-selector",
       {
           span(kSpaces, kSpaces, Text),
           lit({"]"}, Punctuation, Pop{}),
           rx(R"([~|^$*]?=)", Operator),
           include("strings"),
           rx(R"((?<=[=\s])[is](?=\s*\]))", Keyword),
           rx(R"((?<==)[^\s\]"']+)", LiteralString),
           rx(R"([\w-]+|\*|\|)", NameAttribute),
       }},
      {"at-rule",
       {
           include("common"),
           lit({";"}, Punctuation, Pop{}),
           lit({"{"}, Punctuation, Replace{"block"}),
           words({"and", "or", "not", "only"}, OperatorWord),
           rx(R"(([\w-]+)(\s*)(:))", byGroups({NameProperty, Text, Punctuation})),
           include("value-parts"),
           lit({"(", ")", ",", ":"}, Punctuation),
       }},
      // Declarations, and nested rules in CSS nesting: a name followed by a
      // colon is a property when no '{' comes before the next ';' or '}'.
      {"block",
       {
           include("common"),
           lit({"}"}, Punctuation, Pop{}),
           lit({";"}, Punctuation),
           rx(R"((--[\w-]+)(\s*)(:))", byGroups({NameVariable, Text, Punctuation}), Push{"value"}),
           rx(R"((-?[A-Za-z_][\w-]*)(\s*)(:)(?![^;{}\n]{0,300}\{))",
              byGroups({NameProperty, Text, Punctuation}), Push{"value"}),
           rx(R"(@[\w-]+)", Keyword, Push{"at-rule"}),
           lit({"{"}, Punctuation, Push{"block"}),
           include("selector"),
       }},
      {"value",
       {
           lit({";"}, Punctuation, Pop{}),
           rx(R"((?=\}))", Text, Pop{}),
           include("common"),
           rx(R"(!\s*important\b)", Keyword),
           include("value-parts"),
           lit({",", "/", "(", ")", ":"}, Punctuation),
           lit({"{"}, Punctuation, Push{"value-block"}),
       }},
      {"value-block", {lit({"}"}, Punctuation, Pop{}), include("value")}},
      {"value-parts",
       {
           include("strings"),
           rx(R"(#[0-9a-fA-F]{3,8}(?![\w-]))", LiteralNumberHex),
           rx(R"([+-]?(?:\d*\.\d+|\d+\.)(?:[eE][+-]?\d+)?(?:%|[A-Za-z]+)?)", LiteralNumberFloat),
           rx(R"([+-]?\d+(?:[eE][+-]?\d+)?(?:%|[A-Za-z]+)?)", LiteralNumberInteger),
           rx(R"re((url)(\()(\s*)([^)"'\s][^)\s]*)(\s*)(\)))re",
              byGroups({NameBuiltin, Punctuation, Text, LiteralStringOther, Text, Punctuation})),
           rx(R"((-?[A-Za-z_][\w-]*)(?=\())", NameBuiltin),
           rx(R"(--[\w-]+)", NameVariable),
           rx(R"(-?[A-Za-z_\x{80}-\x{10FFFF}][\w\x{80}-\x{10FFFF}-]*)", KeywordConstant),
           rx(R"([*+-]|=)", Operator),
       }},
      {"strings",
       {
           lit({"\""}, LiteralStringDouble, Push{"double"}),
           lit({"'"}, LiteralStringSingle, Push{"single"}),
       }},
      {"double",
       {
           rx(R"([^"\\\n]+)", LiteralStringDouble),
           rx(kEscape, LiteralStringEscape),
           rx(R"(\\\n)", LiteralStringEscape),
           lit({"\""}, LiteralStringDouble, Pop{}),
           otherwise(Pop{}),
       }},
      {"single",
       {
           rx(R"([^'\\\n]+)", LiteralStringSingle),
           rx(kEscape, LiteralStringEscape),
           rx(R"(\\\n)", LiteralStringEscape),
           lit({"'"}, LiteralStringSingle, Pop{}),
           otherwise(Pop{}),
       }},
  };
}

} // namespace

// Registers the lexer under the display name "CSS", with the alias "css" and the file pattern
// "*.css", and passes a pointer to states, the function that builds the table.
LexerDefinition css() {
  return {"CSS", {"css"}, {"*.css"}, &states};
}

} // namespace norla::highlight::lexers

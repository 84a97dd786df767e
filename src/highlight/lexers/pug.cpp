// Pug 3 (formerly Jade; the language reference): tags with #id and .class
// shortcuts, (attributes) whose values are JavaScript, = and != output,
// - code lines, | piped text, // and //- comments with their indented
// blocks, #{} and !{} interpolation, #[tag] inline tags, :filters, doctype
// and the control keywords (if, each, case, mixin, include, extends, block).
// Those keywords are keywords, not tags, and the JavaScript after = and in
// attribute values is lexed as JavaScript, where the usual convention reads
// a line's first word as a tag and leaves expressions plain.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           lineBreaks(),
           rx(R"((?m)^([ \t]*)(//-?[^\n]*+(?:\n(?:\1[ \t]+[^\n]*+|[ \t]*+(?=\n)))*+))",
              byGroups({Text, Comment})),
           rx(R"((?m)^([ \t]*)(:[\w-]+(?:\([^)\n]*\))?)([^\n]*+(?:\n(?:\1[ \t]+[^\n]*+|[ \t]*+(?=\n)))*+))",
              byGroups({Text, NameDecorator, LiteralString})),
           rx(R"((?m)^([ \t]*)(doctype)([^\n]*+))",
              byGroups({Text, KeywordNamespace, NameNamespace})),
           rx(R"((?m)^([ \t]*)(-)([^\n]*+))",
              byGroups({Text, Punctuation, usingLexer("JavaScript")})),
           rx(R"((?m)^([ \t]*)(!?=)([^\n]*+))",
              byGroups({Text, Punctuation, usingLexer("JavaScript")})),
           rx(R"((?m)^([ \t]*)(\|)( ?))", byGroups({Text, Punctuation, Text}), Push{"text"}),
           rx(R"((?m)^([ \t]*)(if|else if|else|unless|while|each|for|case|when|default)\b([^\n]*+))",
              byGroups({Text, Keyword, usingLexer("JavaScript")})),
           rx(R"((?m)^([ \t]*)(include|extends)(:[\w-]+)?([^\n]*+))",
              byGroups({Text, KeywordNamespace, NameDecorator, LiteralString})),
           rx(R"((?m)^([ \t]*)(block|append|prepend|block append|block prepend)\b([^\n]*+))",
              byGroups({Text, Keyword, NameFunction})),
           rx(R"((?m)^([ \t]*)(mixin)(\s+)([\w-]+))",
              byGroups({Text, KeywordDeclaration, Text, NameFunction}), Push{"tag"}),
           rx(R"((?m)^([ \t]*)(\+[\w-]+))", byGroups({Text, NameFunction}), Push{"tag"}),
           rx(R"((?m)^[ \t]*+(?=[\w#.]))", Text, Push{"tag"}),
           blanks(),
           otherwise(Push{"text"}),
       }},
      {"tag",
       {
           rx(R"([A-Za-z][\w:-]*)", NameTag),
           rx(R"(\.[\w-]+)", NameClass),
           rx(R"(#[\w-]+)", NameFunction),
           lit({"("}, Punctuation, Push{"attributes"}),
           rx(R"(&attributes\b)", NameBuiltin),
           rx(R"(\.(?=\n|$))", Punctuation, Replace{"block-text"}),
           rx(R"((:)(\s*))", byGroups({Punctuation, Text})),
           lit({"/"}, Punctuation),
           rx(R"((!?=)([^\n]*+))", byGroups({Punctuation, usingLexer("JavaScript")}), Pop{}),
           otherwise(Replace{"text"}),
       }},
      {"attributes",
       {
           whitespace(),
           lit({")"}, Punctuation, Pop{}),
           lit({","}, Punctuation),
           rx(R"(([\w:@.#-]+|\[[^\]]*+\]|\([^)]*+\))(\s*)(!?=)(\s*))",
              byGroups({NameAttribute, Text, Operator, Text}), Push{"value"}),
           rx(R"([\w:@.#-]+)", NameAttribute),
           rx(R"([\s\S])", Text),
       }},
      {"value",
       {
           // An expression up to a comma, the closing bracket or a blank before the next name.
           rx(R"re((?:"(?:[^"\\\n]++|\\.)*+"|'(?:[^'\\\n]++|\\.)*+'|`(?:[^`\\]++|\\.)*+`|\((?:[^()\n]++|\([^()\n]*+\))*+\)|[^,()"'`\s]|\s++(?![\w:@.#-]++\s*+!?=|\)|,))++)re",
              usingLexer("JavaScript"), Pop{}),
           otherwise(Pop{}),
       }},
      {"text",
       {
           rx(R"(\n)", Text, Pop{}),
           rx(R"(([#!]\{)([^}\n]*+)(\}?))",
              byGroups({LiteralStringInterpol, usingLexer("JavaScript"), LiteralStringInterpol})),
           rx(R"((#\[)([^\]\n]*+)(\]?))",
              byGroups({LiteralStringInterpol, Text, LiteralStringInterpol})),
           rx(R"(</?[A-Za-z][^>\n]*+>?)", usingLexer("HTML")),
           rx(R"([^#!<\n]++)", Text),
           lit({"#", "!", "<"}, Text),
       }},
      {"block-text",
       {
           rx(R"(\n(?:[ \t]*+\n)*+([ \t]++)[^\n]*+(?:\n(?:\1[^\n]*+|[ \t]*+(?=\n)))*+)", Text,
              Pop{}),
           otherwise(Pop{}),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition pug() {
  return {"Pug", {"pug", "jade"}, {"*.pug", "*.jade"}, &states};
}

} // namespace norla::highlight::lexers

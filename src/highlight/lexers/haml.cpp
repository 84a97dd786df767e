// Haml 6 (the reference's syntax): %tags with .class and #id shortcuts,
// {attribute hashes} and (HTML-style attributes), = and - Ruby lines, !!!
// doctypes, / and -# comments (with their indented blocks), :filters, #{}
// interpolation in plain text and \ escapes. Ruby code goes to the Ruby lexer.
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
           // Comments and filters take every deeper-indented line after them.
           rx(R"((?m)^([ \t]*)(-#[^\n]*+(?:\n(?:\1[ \t]+[^\n]*+|[ \t]*+(?=\n)))*+))",
              byGroups({Text, CommentPreproc})),
           // A conditional comment's block is markup, shown to the browsers it names.
           rx(R"((?m)^([ \t]*)(/)(\[[^\]\n]*+\]))", byGroups({Text, Comment, CommentSpecial})),
           rx(R"((?m)^([ \t]*)(/[^\n]*+(?:\n(?:\1[ \t]+[^\n]*+|[ \t]*+(?=\n)))*+))",
              byGroups({Text, Comment})),
           rx(R"((?m)^([ \t]*)(:[\w-]+)((?:\n(?:\1[ \t]+[^\n]*+|[ \t]*+(?=\n)))*+))",
              byGroups({Text, NameDecorator, LiteralString})),
           rx(R"((?m)^([ \t]*)(!!!)([^\n]*+))", byGroups({Text, NameNamespace, NameNamespace})),
           rx(R"((?m)^[ \t]*+(?=[%.#]\w))", Text, Push{"tag"}),
           rx(R"((?m)^([ \t]*)([-=~]|[&!]=)([^\n]*+))",
              byGroups({Text, Punctuation, usingLexer("Ruby")})),
           rx(R"((?m)^([ \t]*)(\\))", byGroups({Text, Text}), Push{"plain"}),
           blanks(),
           otherwise(Push{"plain"}),
       }},
      {"tag",
       {
           rx(R"(%[\w:-]+)", NameTag),
           rx(R"(\.[\w-]+)", NameClass),
           rx(R"(#[\w-]+)", NameFunction),
           rx(R"(\{(?:[^{}\n]++|\{[^{}\n]*+\})*+\}?)", usingLexer("Ruby")),
           rx(R"(\[[^\]\n]*+\]?)", usingLexer("Ruby")),
           lit({"("}, Punctuation, Push{"html-attributes"}),
           rx(R"([<>/&!]+(?=[=\s]|$))", Punctuation),
           rx(R"((=|~|!=|&=)([^\n]*+))", byGroups({Punctuation, usingLexer("Ruby")}), Pop{}),
           otherwise(Replace{"plain"}),
       }},
      {"html-attributes",
       {
           whitespace(),
           lit({")"}, Punctuation, Pop{}),
           rx(R"([\w:-]+)", NameAttribute),
           lit({"="}, Operator),
           rx(R"("[^"\n]*+"?|'[^'\n]*+'?)", LiteralString),
           rx(R"(@?[\w.]+)", NameVariable),
           rx(R"([\s\S])", Text),
       }},
      {"plain",
       {
           rx(R"(\n)", Text, Pop{}),
           rx(R"((#\{)([^}\n]*+)(\}?))",
              byGroups({LiteralStringInterpol, usingLexer("Ruby"), LiteralStringInterpol})),
           rx(R"((?:[^#\n]++|#(?!\{))++)", Text),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition haml() {
  return {"Haml", {"haml"}, {"*.haml"}, &states};
}

} // namespace norla::highlight::lexers

// BibTeX databases: @entry{key, field = {value} # "value" # macro, ...},
// @string and @preamble, @comment, and the free text between entries
// (which BibTeX ignores) as comments.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Lexes with a stack of states: fields reads name = value pairs until the entry's closer pops to
// root, value pops by lookahead at a comma or closer so fields still takes it, and braced pushes
// itself at each { so nesting is counted, also inside quoted, where a " between braces is text.
// For @comment{a{b}c}, comment's { replaces comment with comment-braces, the inner { pushes a
// second level and the two closers pop back to root.
std::vector<State> states() {
  // In root the @comment and @string/@preamble rules come before the general @entry rule, which
  // would match them too; any other text is a comment up to the next @ or line end.
  return {
      {"root",
       {
           whitespace(),
           rx(R"(@(?i:comment)(?=\s*[{(]))", Comment, Push{"comment"}),
           rx(R"((@(?i:string|preamble))(\s*)([{(]))", byGroups({NameClass, Text, Punctuation}),
              Push{"fields"}),
           rx(R"((@[A-Za-z_][\w-]*)(\s*)([{(])(\s*)([^\s,{}()]*)(\s*)(,)?)",
              byGroups({NameClass, Text, Punctuation, Text, NameLabel, Text, Punctuation}),
              Push{"fields"}),
           rx(R"([^@\s][^@\n]*)", Comment),
           lit({"@"}, Comment),
       }},
      {"comment",
       {
           whitespace(Comment),
           lit({"{", "("}, Comment, Replace{"comment-braces"}),
       }},
      {"comment-braces",
       {
           lit({"{", "("}, Comment, Push{"comment-braces"}),
           lit({"}", ")"}, Comment, Pop{}),
           rx(R"([^{}()]+)", Comment),
       }},
      {"fields",
       {
           whitespace(),
           lit({"}", ")"}, Punctuation, Pop{}),
           rx(R"(([A-Za-z_][\w:.+/-]*)(\s*)(=))", byGroups({NameAttribute, Text, Punctuation}),
              Push{"value"}),
           lit({","}, Punctuation),
           include("value-parts"),
       }},
      {"value",
       {
           whitespace(),
           rx(R"((?=[,})]))", Text, Pop{}),
           include("value-parts"),
       }},
      {"value-parts",
       {
           lit({"{"}, LiteralString, Push{"braced"}),
           lit({"\""}, LiteralString, Push{"quoted"}),
           rx(R"(\d+)", LiteralNumber),
           rx(R"([A-Za-z_][\w:.+/-]*)", NameVariable),
           lit({"#"}, Punctuation),
       }},
      {"braced",
       {
           lit({"{"}, LiteralString, Push{"braced"}),
           lit({"}"}, LiteralString, Pop{}),
           rx(R"([^{}]+)", LiteralString),
       }},
      {"quoted",
       {
           lit({"{"}, LiteralString, Push{"braced"}),
           lit({"\""}, LiteralString, Pop{}),
           rx(R"([^{}"]+)", LiteralString),
           lit({"}"}, LiteralString),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition bibtex() {
  return {"BibTeX", {"bibtex", "bib"}, {"*.bib"}, &states};
}

} // namespace norla::highlight::lexers

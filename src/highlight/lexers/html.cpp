// HTML: the doctype, comments, tags with their attributes, character
// references, and script and style elements whose content is lexed as
// JavaScript and CSS. An attribute value is one String class however it is
// quoted: the quotes change nothing about the value.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           rx(R"([^<&]+)", Text),
           rx(R"(&(?:#[0-9]+|#[xX][0-9a-fA-F]+|[A-Za-z][A-Za-z0-9]*);)", NameEntity),
           lit({"&"}, Text),
           markupComment(),
           rx(R"(<![^>]*>?)", CommentPreproc),
           // Script and style content belongs to another language up to the
           // element's end tag; the content state lexes it whole, at any size.
           rx(R"((<)((?i:script))(?=[\s/>]))", byGroups({Punctuation, NameTag}),
              Push{"script", "tag"}),
           rx(R"((<)((?i:style))(?=[\s/>]))", byGroups({Punctuation, NameTag}),
              Push{"style", "tag"}),
           rx(R"((<)([A-Za-z][\w:.-]*))", byGroups({Punctuation, NameTag}), Push{"tag"}),
           rx(R"((<\/)([A-Za-z][\w:.-]*)(\s*)(>))",
              byGroups({Punctuation, NameTag, Text, Punctuation})),
           lit({"<"}, Text),
       }},
      {"script",
       {
           rx(R"((<\/)((?i:script))(\s*)(>))", byGroups({Punctuation, NameTag, Text, Punctuation}),
              Pop{}),
           rx(R"((?:[^<]++|<(?!/(?i:script)[\s>]))++)", usingLexer("JavaScript")),
       }},
      {"style",
       {
           rx(R"((<\/)((?i:style))(\s*)(>))", byGroups({Punctuation, NameTag, Text, Punctuation}),
              Pop{}),
           rx(R"((?:[^<]++|<(?!/(?i:style)[\s>]))++)", usingLexer("CSS")),
       }},
      {"tag",
       {
           span(kSpaces, kSpaces, Text),
           lit({"/>", ">"}, Punctuation, Pop{}),
           rx(R"(([^\s/>"'=]+)(\s*)(=)(\s*))", byGroups({NameAttribute, Text, Operator, Text}),
              Push{"attribute-value"}),
           rx(R"([^\s/>"'=]+)", NameAttribute),
           lit({"/"}, Punctuation),
       }},
      {"attribute-value",
       {
           rx(R"("[^"]*(?:"|\z))", LiteralString, Pop{}),
           rx(R"('[^']*(?:'|\z))", LiteralString, Pop{}),
           rx(R"([^\s>"'=<`]+)", LiteralString, Pop{}),
           otherwise(Pop{}),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition html() {
  return {"HTML", {"html", "htm", "xhtml"}, {"*.html", "*.htm", "*.xhtml", "*.shtml"}, &states, {},
          1};
}

} // namespace norla::highlight::lexers

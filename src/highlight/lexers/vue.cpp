// Vue single-file components (Vue 3): the template is HTML, whose text
// between the Vue parts is lexed as one HTML text (script and style blocks
// included, as HTML reads them); {{ }} interpolations and the values of
// directives (v-*, :prop, @event, #slot) are JavaScript expressions.
// Directive values are classed as the expressions they are rather than as
// plain attribute strings. A template on its own (vue-html) is read the same.
#include "highlight/lexers/common.h"
#include "highlight/lexers/component_family.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           rx(R"((\{\{)((?:[^}]++|\}(?!\}))*+)(\}\})?)",
              byGroups({Punctuation, usingLexer("JavaScript"), Punctuation})),
           rx(R"((?<=\s)((?:[:@#]|v-)[\w.:\[\]-]*+)(=)(")([^"]*+)("))",
              byGroups({NameAttribute, Operator, LiteralString, usingLexer("JavaScript"),
                        LiteralString})),
           rx(R"((?<=\s)((?:[:@#]|v-)[\w.:\[\]-]*+)(=)(')([^']*+)('))",
              byGroups({NameAttribute, Operator, LiteralString, usingLexer("JavaScript"),
                        LiteralString})),
           // Script and style blocks go to HTML whole: braces and colons in
           // them are not Vue's.
           openRawBlock(),
           rx(R"((?:[^{\s<]++|\{(?!\{)|\s(?![:@#]|v-)|<(?!(?i:script|style)[\s>]))++)",
              usingHostLexer("HTML")),
           anyToHost(),
       }},
      rawBlockState(),
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition vue() {
  return {"Vue", {"vue", "vue-html"}, {"*.vue"}, &states};
}

} // namespace norla::highlight::lexers

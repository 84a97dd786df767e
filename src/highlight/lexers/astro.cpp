// Astro components (Astro 4): the --- fenced frontmatter at the top is
// TypeScript; the template after it is HTML, lexed as one HTML text, with
// {expressions} (JavaScript with JSX) and client:/set: directives of its own.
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
           rx(R"(\A(---)([ \t]*\n)((?:(?!---[ \t]*(?:\n|$))[^\n]*+\n)*+)(---)?)",
              byGroups({Punctuation, Text, usingLexer("TypeScript"), Punctuation}),
              Replace{"template"}),
           otherwise(Replace{"template"}),
       }},
      {"template",
       {
           braceExpression(),
           rx(R"((?<=\s)((?:client|server|set|is|define|transition):[\w:-]+))", NameAttribute),
           // `=` before an {expression} value: the host lexer never sees the value.
           rx(R"(=(?=\{))", Operator),
           openRawBlock(),
           rx(R"((?:[^{<\s=]++|=(?!\{)|\s(?!(?:client|server|set|is|define|transition):)|<(?!(?i:script|style)[\s>]))++)",
              usingHostLexer("HTML")),
           anyToHost(),
       }},
      rawBlockState(),
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition astro() {
  return {"Astro", {"astro"}, {"*.astro"}, &states};
}

} // namespace norla::highlight::lexers

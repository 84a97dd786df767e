// Svelte components (Svelte 4 and 5): the markup is HTML, whose text between
// the Svelte parts is lexed as one HTML text (script and style blocks
// included, as HTML reads them); {expressions}, the block tags ({#if},
// {:else}, {/each}, {@html}) and directives (on:, bind:, class:, use:) are
// Svelte's, their expressions JavaScript.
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
           rx(R"((\{)([#:/@])(\w+)((?:[^{}]++|\{[^{}]*+\})*+)(\}))",
              byGroups({Punctuation, Punctuation, Keyword, usingLexer("JavaScript"), Punctuation})),
           braceExpression(),
           rx(R"((?<=\s)((?:on|bind|class|use|transition|in|out|animate|let|style):[\w|.-]+)(?==\{|[\s/>]))",
              NameAttribute),
           // `=` before an {expression} value: the host lexer never sees the value.
           rx(R"(=(?=\{))", Operator),
           openRawBlock(),
           rx(R"((?:[^{<\s=]++|=(?!\{)|\s(?!(?:on|bind|class|use|transition|in|out|animate|let|style):)|<(?!(?i:script|style)[\s>]))++)",
              usingHostLexer("HTML")),
           anyToHost(),
       }},
      rawBlockState(),
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition svelte() {
  return {"Svelte", {"svelte"}, {"*.svelte"}, &states};
}

} // namespace norla::highlight::lexers

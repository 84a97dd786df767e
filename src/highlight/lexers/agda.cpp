// Agda 2.6 (the language reference's lexical structure): -- and nested {- -}
// comments, {-# pragmas #-}, module/open/import with module names, data,
// record and postulate declarations, a name declared at a line's start
// (name : Type), holes ({! !}, ?), "strings", 'c' characters, numbers and
// the reserved symbols (→ ∀ λ : = | and their ASCII forms). Names may hold
// almost any character, so they run to the next blank or bracket.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

#define AGDA_NAME "[^\\s(){}.;@\"\\\\]++"

std::vector<State> states() {
  return {
      {"root",
       {
           whitespace(),
           delimited("{-#", "#-}", CommentMultiline),
           lit({"{-"}, CommentMultiline, Push{"comment"}),
           rx(R"(--+(?![^\s(){}.;@"-])[^\n]*)", CommentSingle),
           rx(R"(\{!(?:[^!]++|!(?!\}))*+(?:!\})?)", CommentSpecial),
           rx(R"("(?:[^"\\\n]++|\\.)*+"?)", LiteralString),
           rx(R"('(?:\\.|[^'\\])')", LiteralStringChar),
           rx(R"((module|open\s+import|import|open)(\s+)([^\s(){};]+))",
              byGroups({KeywordReserved, Text, Text})),
           rx(R"((data|record|postulate|codata|interleaved\s+mutual)(\s+)()" AGDA_NAME ")",
              byGroups({KeywordReserved, Text, NameClass})),
           // A type signature at a line's start.
           rx(R"((?m)^([ \t]*)()" AGDA_NAME R"()(?=(?:[ \t]+)" AGDA_NAME R"()*[ \t]+:(?:\s|$)))",
              byGroups({Text, NameFunction})),
           rx(R"(\d+(?:\.\d+)?(?:[eE][-+]?\d+)?(?=[\s(){};]|$))", LiteralNumber),
           rx(R"((?:abstract|constructor|do|eta-equality|field|forall|hiding|in|inductive|infix|infixl|infixr|instance|let|macro|mutual|no-eta-equality|opaque|overlap|pattern|primitive|private|public|quote|quoteTerm|renaming|rewrite|syntax|tactic|to|unquote|unquoteDecl|unquoteDef|using|variable|where|with|coinductive|unfolding)(?=[\s(){};.]|$))",
              KeywordReserved),
           rx(R"((?:Set|Prop|Setω)\d*(?=[\s(){};.]|$))", KeywordType),
           rx(R"((?:→|->|∀|λ|\\|:|=|\||\?|_|⦃|⦄|⦇|⦈|\.\.)(?=[\s(){};]|$))", OperatorWord),
           lit({".", "@"}, OperatorWord),
           lit({"(", ")", "{", "}", ";"}, Operator),
           rx(AGDA_NAME, Name),
           rx(R"([\s\S])", Text),
       }},
      {"comment",
       {
           rx(R"((?:[^{-]++|\{(?!-)|-(?!\}))++)", CommentMultiline),
           lit({"{-"}, CommentMultiline, Push{"comment"}),
           lit({"-}"}, CommentMultiline, Pop{}),
       }},
  };
}

#undef AGDA_NAME

} // namespace

NORLA_LEXER_ENTRY LexerDefinition agda() {
  return {"Agda", {"agda"}, {"*.agda"}, &states};
}

} // namespace norla::highlight::lexers

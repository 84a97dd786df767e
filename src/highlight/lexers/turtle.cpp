// Turtle (RDF 1.1 Turtle, with TriG's graph blocks): @prefix/@base and the
// SPARQL-style PREFIX/BASE directives, IRIs, prefixed names, blank nodes,
// literals with @language or ^^datatype, numbers, true/false and `a`.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"
#include "highlight/lexers/rdf_family.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  std::vector<State> result = {
      {"root",
       {
           whitespace(),
           rx(R"(@(?:prefix|base))", Keyword),
           rx(R"((?i)(?:prefix|base|graph)(?=\s))", Keyword),
           include("terms"),
           rx(R"((?:true|false)(?![\w:-]))", KeywordConstant),
           rx(R"(a(?=[\s<\[("]))", Keyword),
           rx(R"([A-Za-z_][\w-]*+)", Name),
           lit({".", ";", ",", "[", "]", "(", ")", "{", "}"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"terms", rdfTerms(NameVariable)},
  };
  for (State& state : rdfStringStates()) result.push_back(std::move(state));
  return result;
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition turtle() {
  return {"Turtle", {"turtle", "ttl", "trig", "n3"}, {"*.ttl", "*.trig", "*.n3"}, &states};
}

} // namespace norla::highlight::lexers

// The terms Turtle and SPARQL share (RDF 1.1 Turtle, SPARQL 1.1): IRIs (of
// the class each language gives them), prefixed names (the prefix a
// namespace, the local name a tag), blank nodes, literals with language tags
// and datatypes, numbers, booleans, # comments.
#pragma once

#include "highlight/rules.h"

namespace norla::highlight::lexers {

// Rules for a state of their own, to include; strings push "rdf-*" states,
// which rdfStringStates() supplies.
std::vector<Rule> rdfTerms(TokenType iri);
std::vector<State> rdfStringStates();

} // namespace norla::highlight::lexers

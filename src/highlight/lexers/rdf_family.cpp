// The shared RDF term rules: one definition for Turtle and SPARQL.
#include "highlight/lexers/rdf_family.h"

#include "highlight/lexers/common.h"

namespace norla::highlight::lexers {

namespace {
using enum TokenType;
// A name character. A blank-node label starts and ends with one, with dots only inside, so _:b1.
// leaves its final dot outside the label.
#define RDF_PN_CHARS "[\\w\\x{80}-\\x{10FFFF}-]"
} // namespace

// iri is the token type the including language gives <...>. The """ and ''' rules come before the
// one-quote rules, which would read """ as an empty string. Every string pushes
// "rdf-after-string", so a tag or ^^ right after it is classed.
std::vector<Rule> rdfTerms(TokenType iri) {
  return {
      lineComment("#", Comment),
      rx(R"(<[^<>"{}|^`\\\s]*+>)", iri),
      rx(R"(_:)" RDF_PN_CHARS R"((?:[.\w\x{80}-\x{10FFFF}-]*)" RDF_PN_CHARS ")?", NameLabel),
      // prefix: then the local name, with %xx and \-escapes in it.
      rx(R"(((?:[A-Za-z\x{80}-\x{10FFFF}][\w\x{80}-\x{10FFFF}.-]*+)?:)((?:(?:[\w\x{80}-\x{10FFFF}:]|%[0-9A-Fa-f]{2}|\\[_~.!$&'()*+,;=/?#@%-])(?:[\w\x{80}-\x{10FFFF}.:-]|%[0-9A-Fa-f]{2}|\\[_~.!$&'()*+,;=/?#@%-])*+)?(?<!\.)))",
         byGroups({NameNamespace, NameTag})),
      delimited(R"(""")", R"(""")", LiteralString, Push{"rdf-after-string"}),
      delimited("'''", "'''", LiteralString, Push{"rdf-after-string"}),
      rx(R"("(?:[^"\\\n]++|\\.)*+"?)", LiteralString, Push{"rdf-after-string"}),
      rx(R"('(?:[^'\\\n]++|\\.)*+'?)", LiteralString, Push{"rdf-after-string"}),
      rx(R"([-+]?(?:\d+\.\d*[eE][-+]?\d+|\.?\d+[eE][-+]?\d+))", LiteralNumberFloat),
      rx(R"([-+]?\d*\.\d+)", LiteralNumberFloat),
      rx(R"([-+]?\d+)", LiteralNumberInteger),
  };
}

// After a string, an @en-GB language tag or a ^^ is taken and the state pops; anything else pops
// at once.
std::vector<State> rdfStringStates() {
  return {
      {"rdf-after-string",
       {
           rx(R"(@[a-zA-Z]+(?:-[a-zA-Z0-9]+)*)", NameAttribute, Pop{}),
           lit({"^^"}, Operator, Pop{}),
           otherwise(Pop{}),
       }},
  };
}

#undef RDF_PN_CHARS

} // namespace norla::highlight::lexers

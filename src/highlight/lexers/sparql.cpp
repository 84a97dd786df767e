// SPARQL 1.1 (query and update): the keywords without regard to case,
// ?variables and $variables, the built-in functions and aggregates, the
// RDF terms Turtle has (IRIs, prefixed names, literals, numbers), property
// path operators and comparisons.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"
#include "highlight/lexers/rdf_family.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Root takes ?name and $name variables before anything else because a lone ? is also a property
// path modifier that must reach the operator rule. The keyword table ignores case, so SELECT and
// select give the same keyword. It reads words that start with a letter or underscore and go on
// with letters, digits or underscores. The bare word a is a keyword only when whitespace, <, [, (,
// ", ? or $ follows, as in ?s a ?type. Anywhere else it is an ordinary name.
std::vector<State> states() {
  std::vector<State> result = {
      {"root",
       {
           whitespace(),
           rx(R"([?$][\w\x{80}-\x{10FFFF}]+)", NameVariable),
           include("terms"),
           wordTable(
               {{Keyword,
                 {"select",   "construct", "describe", "ask",      "where",   "from",   "named",
                  "prefix",   "base",      "distinct", "reduced",  "order",   "by",     "asc",
                  "desc",     "limit",     "offset",   "optional", "union",   "minus",  "filter",
                  "bind",     "values",    "graph",    "service",  "silent",  "group",  "having",
                  "as",       "not",       "exists",   "in",       "insert",  "delete", "data",
                  "with",     "using",     "load",     "clear",    "drop",    "create", "add",
                  "move",     "copy",      "to",       "into",     "default", "all",    "undef",
                  "separator"}},
                {KeywordConstant, {"true", "false"}},
                {NameFunction,
                 {"str",     "lang",      "langmatches",    "datatype",    "bound",
                  "iri",     "uri",       "bnode",          "rand",        "abs",
                  "ceil",    "floor",     "round",          "concat",      "strlen",
                  "ucase",   "lcase",     "encode_for_uri", "contains",    "strstarts",
                  "strends", "strbefore", "strafter",       "year",        "month",
                  "day",     "hours",     "minutes",        "seconds",     "timezone",
                  "tz",      "now",       "uuid",           "struuid",     "md5",
                  "sha1",    "sha256",    "sha384",         "sha512",      "coalesce",
                  "if",      "strlang",   "strdt",          "sameterm",    "isiri",
                  "isuri",   "isblank",   "isliteral",      "isnumeric",   "regex",
                  "substr",  "replace",   "count",          "sum",         "min",
                  "max",     "avg",       "sample",         "group_concat"}}},
               std::nullopt)
               .withChars(ByteSet::of("a-zA-Z_"), ByteSet::of("a-zA-Z0-9_"))
               .ignoreCase(),
           rx(R"(a(?=[\s<\[("?$]))", Keyword),
           rx(R"([A-Za-z_][\w-]*+)", Name),
           rx(R"(\|\||&&|!=|<=|>=|\^\^|[-+*/=<>!|^?])", Operator),
           lit({".", ";", ",", "[", "]", "(", ")", "{", "}"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"terms", rdfTerms(NameLabel)},
  };
  // Appends the string states supplied by the shared RDF code, moving each one out of the
  // temporary vector, so they follow root and terms in the same table.
  for (State& state : rdfStringStates()) result.push_back(std::move(state));
  return result;
}

} // namespace

// Registers SPARQL under its aliases and the .rq and .sparql file patterns.
NORLA_LEXER_ENTRY LexerDefinition sparql() {
  return {"SPARQL", {"sparql", "rq"}, {"*.rq", "*.sparql"}, &states};
}

} // namespace norla::highlight::lexers

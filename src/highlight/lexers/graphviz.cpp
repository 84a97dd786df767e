// The DOT language of Graphviz (its grammar page): graph, digraph, subgraph,
// node and edge statements, attribute lists, -> and -- edges, ports, "quoted"
// and <HTML> IDs, numerals, // /* */ and # line comments.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           whitespace(),
           lineComment("//"),
           cBlockComment(),
           rx(R"((?m)^#[^\n]*)", CommentPreproc),
           wordTable({{Keyword, {"graph", "digraph", "subgraph", "node", "edge", "strict"}}},
                     std::nullopt)
               .ignoreCase(),
           rx(R"(-[->])", Operator),
           rx(R"("(?:[^"\\]++|\\[\s\S])*+"?)", LiteralString),
           lit({"<"}, LiteralString, Push{"html"}),
           rx(R"(-?(?:\.\d+|\d+(?:\.\d*)?))", LiteralNumber),
           rx(NORLA_IDENTIFIER R"((?=\s*=))", NameAttribute),
           rx(NORLA_IDENTIFIER, NameVariable),
           lit({"="}, Operator),
           lit({"{", "}", "[", "]", ";", ",", ":"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"html",
       {
           rx(R"([^<>]++)", LiteralString),
           lit({"<"}, LiteralString, Push{"html"}),
           lit({">"}, LiteralString, Pop{}),
       }},
  };
}

} // namespace

LexerDefinition graphviz() {
  return {"Graphviz", {"dot", "graphviz", "gv"}, {"*.gv", "*.dot"}, &states};
}

} // namespace norla::highlight::lexers

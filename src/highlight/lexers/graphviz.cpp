// The DOT language of Graphviz (its grammar page): graph, digraph, subgraph,
// node and edge statements, attribute lists, -> and -- edges, ports, "quoted"
// and <HTML> IDs (the HTML read as XML), numerals, // /* */ and # line
// comments. Node and graph IDs are tags, attribute values strings.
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
           // A value after `=` is a string; a node or graph ID elsewhere is a tag.
           rx(R"(([A-Za-z_\x{80}-\x{10FFFF}][\w\x{80}-\x{10FFFF}]*+)(\s*)(=)(\s*)("(?:[^"\\]++|\\[\s\S])*+"?))",
              byGroups({NameAttribute, Text, Text, Text, LiteralStringDouble})),
           rx(R"(([A-Za-z_\x{80}-\x{10FFFF}][\w\x{80}-\x{10FFFF}]*+)(\s*)(=)(\s*)(-?(?:\.\d+|\d+(?:\.\d*)?)|[A-Za-z_\x{80}-\x{10FFFF}][\w\x{80}-\x{10FFFF}]*+))",
              byGroups({NameAttribute, Text, Text, Text, LiteralString})),
           rx(R"((<)((?:[^<>]++|<(?:[^<>]++|<[^<>]*+>)*+>)*+)(>))",
              byGroups({Punctuation, usingLexer("XML"), Punctuation})),
           rx(R"("(?:[^"\\]++|\\[\s\S])*+"?)", NameTag),
           rx(R"(-?(?:\.\d+|\d+(?:\.\d*)?))", LiteralNumber),
           rx(NORLA_IDENTIFIER R"((?=\s*=))", NameAttribute),
           rx(NORLA_IDENTIFIER, NameTag),
           lit({"="}, Text),
           lit({"{", "}", "[", "]", ";", ",", ":"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition graphviz() {
  return {"Graphviz", {"dot", "graphviz", "gv"}, {"*.gv", "*.dot"}, &states};
}

} // namespace norla::highlight::lexers

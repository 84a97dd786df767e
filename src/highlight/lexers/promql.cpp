// PromQL (the Prometheus 2 query language): # comments, metric names with
// {label="value"} matchers (=, !=, =~, !~), [range] and offset durations,
// @ modifiers, the aggregation operators with by/without, the functions,
// binary operators with on/ignoring/group_left/group_right and bool,
// strings and numbers.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Rules run from the most specific form down. A bracketed range such as [5m] is one string, and a
// duration chain such as 1h30m is a string before the number rule can take only its digits; 5ms
// matches the ms unit, not m followed by a stray s. The word table comes before the function rule,
// so sum( is a keyword. In rate(x{job="api"}[5m]), rate is a function because a parenthesis
// follows it, and { pushes the label state until }.
std::vector<State> states() {
  return {
      {"root",
       {
           whitespace(),
           lineComment("#"),
           rx(R"("(?:[^"\\\n]++|\\.)*+"?|'(?:[^'\\\n]++|\\.)*+'?|`[^`]*+`?)", LiteralString),
           rx(R"(\[[^\[\]\n]*+\])", LiteralString),
           rx(R"((?:\d+(?:ms|[smhdwy]))+)", LiteralString),
           rx(R"(0x[0-9a-fA-F]+|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?|[iI]nf|NaN)",
              LiteralNumber),
           lit({"{"}, Punctuation, Push{"labels"}),
           wordTable({{Keyword,
                       {"by", "without", "on", "ignoring", "group_left", "group_right", "offset",
                        "bool"}},
                      {OperatorWord, {"and", "or", "unless", "atan2"}},
                      {Keyword,
                       {"sum", "min", "max", "avg", "group", "stddev", "stdvar", "count",
                        "count_values", "bottomk", "topk", "quantile", "limitk", "limit_ratio"}}},
                     std::nullopt),
           rx(R"([a-zA-Z_][\w]*(?=\s*\())", NameFunction),
           rx(R"([a-zA-Z_:][\w:]*)", NameVariable),
           rx(R"(==|!=|>=|<=|=~|!~|[-+*/%^<>=@])", Operator),
           lit({"(", ")", ",", ":"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"labels",
       {
           whitespace(),
           lit({"}"}, Punctuation, Pop{}),
           rx(R"([a-zA-Z_]\w*)", NameLabel),
           rx(R"(=~|!~|!=|=)", Operator),
           rx(R"("(?:[^"\\\n]++|\\.)*+"?|'(?:[^'\\\n]++|\\.)*+'?|`[^`]*+`?)", LiteralString),
           lit({","}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
  };
}

} // namespace

// Registers the lexer under the alias promql and the *.promql glob, passing the states function by
// address.
NORLA_LEXER_ENTRY LexerDefinition promql() {
  return {"PromQL", {"promql"}, {"*.promql"}, &states};
}

} // namespace norla::highlight::lexers

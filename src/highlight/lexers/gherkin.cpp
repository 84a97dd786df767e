// Gherkin (Cucumber 7+, English keywords): Feature, Rule, Background,
// Scenario / Example, Scenario Outline / Template with Examples /
// Scenarios, steps, tags, data tables, doc strings and # comments. Step
// text is classed as the name of the step it calls, titles and
// descriptions as names too, <placeholders> as variables.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           lineBreaks(),
           rx(R"(([ \t]*)(#[^\n]*))", byGroups({Text, Comment})),
           rx(R"(([ \t]*)((?:Feature|Rule|Background|Scenario Outline|Scenario Template|Scenario|Example|Examples|Scenarios|Ability|Business Need)(?:[ \t]*):)([^\n]*))",
              byGroups({Text, Keyword, NameFunction})),
           rx(R"(([ \t]*)((?:Given|When|Then|And|But|\*)[ \t]+))", byGroups({Text, Keyword}),
              Push{"step"}),
           rx(R"(([ \t]*)(@[^\s@#]+))", byGroups({Text, NameTag})),
           rx(R"(([ \t]*)(""\"|```))", byGroups({Text, Keyword}), Push{"docstring"}),
           rx(R"(([ \t]*)(\|))", byGroups({Text, Keyword}), Push{"table"}),
           blanks(),
           rx(R"([^\n]+)", NameFunction),
       }},
      {"step",
       {
           rx(R"((?=\n)|\z)", Text, Pop{}),
           rx(R"(<[^>\n]+>)", NameVariable),
           rx(R"("[^"\n]*"?)", LiteralString),
           rx(R"([^<"\n]+|<|")", NameFunction),
       }},
      {"docstring",
       {
           rx(R"((\n[ \t]*)(""\"|```))", byGroups({Text, Keyword}), Pop{}),
           rx(R"((?:[^\n]++|\n(?![ \t]*(?:""\"|```)))++)", LiteralString),
       }},
      {"table",
       {
           rx(R"((?=\n)|\z)", Text, Pop{}),
           blanks(),
           lit({"|"}, Keyword),
           rx(R"(<[^>|\n]+>)", NameVariable),
           rx(R"((?:[^|\n\\ \t]++|\\.|[ \t]++(?=[^|\s]))++)", LiteralString),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition gherkin() {
  return {"Gherkin", {"gherkin", "cucumber", "feature"}, {"*.feature"}, &states};
}

} // namespace norla::highlight::lexers

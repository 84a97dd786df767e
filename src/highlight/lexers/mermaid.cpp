// Mermaid diagrams (Mermaid 10): the diagram type on the first line
// (flowchart, sequenceDiagram, classDiagram, stateDiagram, erDiagram, gantt,
// pie, gitGraph, mindmap, timeline, journey ...), %% comments and %%{init}%%
// directives, node ids and their [text] (text) {text} shapes, arrows and
// links (-->, -.->, ==>, ->>), |edge labels|, "strings" and the keywords of
// each diagram.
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
           rx(R"(%%\{[^\n]*?\}%%)", CommentPreproc),
           lineComment("%%"),
           rx(R"((?:graph|flowchart|sequenceDiagram|classDiagram(?:-v2)?|stateDiagram(?:-v2)?|erDiagram|gantt|pie|gitGraph|mindmap|timeline|journey|quadrantChart|requirementDiagram|C4Context|C4Container|C4Component|sankey-beta|xychart-beta|block-beta)(?![\w-]))",
              KeywordNamespace),
           rx(R"((?:TB|TD|BT|RL|LR)(?=\s|$))", KeywordConstant),
           rx(R"("[^"\n]*+"?)", LiteralString),
           rx(R"(\|[^|\n]*+\|)", LiteralString),
           // Node shapes: [text], (text), {text}, [[text]], ((text)).
           rx(R"((\[\[|\[\(|\(\(|\[/|\[\\|\(\[|\{\{|\[|\(|\{)([^\[\](){}\n"]*+)(\]\]|\)\]|\)\)|/\]|\\\]|\]\)|\}\}|\]|\)|\}))",
              byGroups({Punctuation, LiteralString, Punctuation})),
           rx(R"(<<->>|<<-->>|--?>>|--?[x)]|<-->|<-\.->|-\.-?>?|==+>?|--+>?|~~~|\.\.>|\*--|o--|<\|--|--\|>|\|\|--|\}o--|--o\{|\|o--|--o\||-->|---|->|<-|-\)|--\)|:::|::)",
              Operator),
           wordTable(
               {{Keyword, {"subgraph",   "end",         "direction",  "participant", "actor",
                           "loop",       "alt",         "else",       "opt",         "par",
                           "and",        "critical",    "break",      "rect",        "note",
                           "over",       "left",        "right",      "of",          "activate",
                           "deactivate", "autonumber",  "class",      "classDef",    "style",
                           "linkStyle",  "click",       "callback",   "link",        "state",
                           "title",      "section",     "dateFormat", "axisFormat",  "excludes",
                           "includes",   "todayMarker", "commit",     "branch",      "checkout",
                           "merge",      "cherry-pick", "accTitle",   "accDescr",    "as",
                           "showData",   "namespace",   "interface",  "enum",        "fork",
                           "join",       "choice"}}},
               Name)
               .withChars(ByteSet::of("a-zA-Z_"), ByteSet::of("a-zA-Z0-9_-")),
           rx(R"(\d+(?:\.\d+)?)", LiteralNumber),
           lit({":", ";", ",", "+", "-", "*", "#", "~", "&", "@"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition mermaid() {
  return {"Mermaid", {"mermaid", "mmd"}, {"*.mmd", "*.mermaid"}, &states};
}

} // namespace norla::highlight::lexers

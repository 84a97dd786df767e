// PlantUML (1.2023 language reference): @startuml/@enduml, ' comments and
// /' '/ blocks, !preprocessor lines, the element keywords of the sequence,
// class, activity, component, state and use-case diagrams, arrows of every
// shape (->, -->, <|--, ..>, -[#red]->), "strings", <<stereotypes>>,
// #colours, skinparam and note blocks.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// One state holds every rule. A ' starts a comment only where the pattern finds it first on a line
// after blanks, and a ! directive works the same way. A colon takes the rest of its line as one
// string, so in Alice -> Bob : it's done the ' stays inside the message. Colours come before
// arrows and the keyword table: #red and #FF0000 are LiteralNumberHex, with an optional second
// part after \, /, | or -.
std::vector<State> states() {
  // The arrow pattern reads an optional head, a body of -, ., = or ~, an optional [style], an
  // optional direction word with more body, and an optional far head. It must then be followed by
  // a blank, word character, quote, (, [ or :. So <|-- is head <| and body --, and -up-> is body
  // -, direction up-, head >. A lone o or x without a body is not an arrow and reaches the keyword
  // table as a name.
  return {
      {"root",
       {
           whitespace(),
           rx(R"(@(?:start|end)\w+)", KeywordNamespace),
           delimited("/'", "'/", CommentMultiline),
           rx(R"((?m)^[ \t]*'[^\n]*)", CommentSingle),
           rx(R"((?m)^[ \t]*![a-z_]+[^\n]*)", CommentPreproc),
           rx(R"("[^"\n]*+"?)", LiteralString),
           rx(R"(<<[^<>\n]*>>)", NameDecorator),
           rx(R"(#[A-Za-z0-9]+(?:[\\/|-][A-Za-z0-9]+)?)", LiteralNumberHex),
           // Arrows: heads, a dashed or dotted body with optional [style] and direction.
           rx(R"((?:<\|?|\*|o|\}|\{|\+|#|x|\\\\|//|\|>?)?(?:-+|\.+|=+|~+)(?:\[[^\]\n]*\])?(?:(?:up|down|left|right|u|d|l|r)(?:-+|\.+))?(?:-+|\.+|=+)?(?:\|?>|\*|o|\{|\}|\+|#|x|\\\\|//|>>?)?(?=[\s\w"(\[:]))",
              Operator),
           rx(R"((:)([^\n]*))", byGroups({Punctuation, LiteralString})),
           wordTable(
               {{Keyword,
                 {"participant", "actor",      "boundary",  "control",   "entity",   "database",
                  "collections", "queue",      "class",     "interface", "abstract", "enum",
                  "annotation",  "package",    "namespace", "component", "node",     "folder",
                  "frame",       "cloud",      "artifact",  "card",      "file",     "storage",
                  "usecase",     "rectangle",  "state",     "object",    "map",      "json",
                  "as",          "note",       "end",       "over",      "of",       "left",
                  "right",       "top",        "bottom",    "alt",       "else",     "opt",
                  "loop",        "par",        "break",     "critical",  "group",    "ref",
                  "activate",    "deactivate", "destroy",   "create",    "return",   "autonumber",
                  "title",       "header",     "footer",    "legend",    "caption",  "skinparam",
                  "hide",        "show",       "start",     "stop",      "if",       "then",
                  "elseif",      "endif",      "while",     "endwhile",  "repeat",   "fork",
                  "again",       "split",      "partition", "swimlane",  "detach",   "kill",
                  "extends",     "implements", "newpage",   "box",       "link",     "is",
                  "direction",   "together",   "struct",    "exception", "static",   "endfork",
                  "endsplit",    "rnote",      "hnote",     "on",        "up",       "down"}}},
               Name)
               .withChars(ByteSet::of("a-zA-Z_"), ByteSet::of("a-zA-Z0-9_")),
           rx(R"(\d+(?:\.\d+)?)", LiteralNumber),
           lit({"{", "}", "(", ")", "[", "]", ",", ";", "|", "*",
                "+", "-", "~", "#", "=", "<", ">", "/", ".", "\\"},
               Punctuation),
           rx(R"([\s\S])", Text),
       }},
  };
}

} // namespace

// Registers the states under the name PlantUML with three aliases and four filename patterns.
NORLA_LEXER_ENTRY LexerDefinition plantuml() {
  return {
      "PlantUML", {"plantuml", "puml", "uml"}, {"*.puml", "*.plantuml", "*.pu", "*.iuml"}, &states};
}

} // namespace norla::highlight::lexers

// YAML 1.2: documents and directives, mapping keys, sequences, anchors,
// aliases and tags, flow collections, block scalars, quoted scalars and
// plain scalars typed as the core schema reads them. An untyped plain
// scalar is a literal and a quoted one a string, either quote alike; a
// block scalar's lines are a string too, the --- and ... that start and end
// a document are punctuation.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Where a plain scalar in block context ends: a comment or the line's end.
#define BLOCK_END R"((?=[ \t]+#|[ \t]*(?:\n|\z)))"
// In flow context a comma or closing bracket ends it as well.
#define FLOW_END R"((?=[ \t]+#|[ \t]*(?:[,\]}\n]|\z)|:[ \t\n]))"

// The core schema's non-string plain scalars.
#define NULLS R"((?:~|null|Null|NULL))"
#define BOOLS R"((?:true|True|TRUE|false|False|FALSE|yes|Yes|YES|no|No|NO|on|On|ON|off|Off|OFF))"
#define INTS R"((?:[-+]?[0-9][0-9_]*))"
#define HEX R"((?:0x[0-9a-fA-F_]+))"
#define OCT R"((?:0o[0-7_]+))"
#define FLOATS                                                                                     \
  R"((?:[-+]?(?:\.[0-9]+|[0-9][0-9_]*(?:\.[0-9_]*)?)(?:[eE][-+]?[0-9]+)?|[-+]?\.(?:inf|Inf|INF)|\.(?:nan|NaN|NAN)))"
#define DATES                                                                                      \
  R"((?:\d{4}-\d\d-\d\d(?:[Tt ]\d\d?:\d\d:\d\d(?:\.\d*)?(?:[ \t]*(?:Z|[-+]\d\d?(?::\d\d)?))?)?))"

// A block scalar: its indicator line, then every line indented deeper than
// the line that holds the indicator (blank lines included).
#define BLOCK_BODY                                                                                 \
  R"(([|>][-+0-9]*)([ \t]*(?:#[^\n]*)?)((?:\n(?:\1[ \t]+[^\n]*|[ \t]*)(?=\n|\z))*+))"

std::vector<State> states() {
  return {
      {"root",
       {
           span(ByteSet::of("\r\n"), ByteSet::of("\r\n"), Text),
           rx(R"(^%[^\n]*)", CommentPreproc),
           rx(R"(^(?:---|\.\.\.)(?=[ \t]|$))", Punctuation),
           // key: | and - | with their indented bodies. A key takes blanks only
           // with the character after them, so a long run of blanks is crossed
           // once instead of being rescanned for a colon at each blank.
           rx(R"(^([ \t]*)((?:-[ \t]+)*)((?:[^\s#:\[\]{},"'&*!|>%@`-]|[-?:](?=\S))(?:[ \t]*+(?:[^ \t\n:#]|:(?! |\t|$)|(?<! )#))*?|"(?:[^"\\\n]++|\\.)*+"|'(?:[^'\n]++|'')*+')([ \t]*)(:)([ \t]+))" BLOCK_BODY,
              byGroups({Text, Punctuation, NameTag, Text, Punctuation, Text, LiteralStringDelimiter,
                        CommentSingle, LiteralString})),
           rx(R"(^([ \t]*)((?:-[ \t]+)*-[ \t]+))" BLOCK_BODY,
              byGroups({Text, Punctuation, LiteralStringDelimiter, CommentSingle, LiteralString})),
           span(kBlanks, kBlanks, Text),
           lineComment("#"),
           rx(R"(-(?=[ \t\n]|\z))", Punctuation),
           rx(R"([?:](?=[ \t\n]|\z))", Punctuation),
           include("node"),
           // A key begins a line or follows a blank; elsewhere it would be the
           // middle of a scalar, and looking for its colon there at every byte
           // is a slow walk along a long line.
           rx(R"((?<![^ \t\r\n])(?:[^\s#:\[\]{},"'&*!|>%@`-]|[-?:](?=\S))(?:[ \t]*+(?:[^ \t\n:#]|:(?! |\t|$)|(?<! )#)){0,256}?(?=[ \t]*:(?:[ \t]|$)))",
              NameTag),
           rx(NULLS BLOCK_END "|" BOOLS BLOCK_END, KeywordConstant),
           rx(DATES BLOCK_END, LiteralDate),
           rx(HEX BLOCK_END, LiteralNumberHex),
           rx(OCT BLOCK_END, LiteralNumberOct),
           rx(INTS BLOCK_END, LiteralNumberInteger),
           rx(FLOATS BLOCK_END, LiteralNumberFloat),
           rx(R"((?:[^\s#\[\]{},"'&*!|>%@`]|[-?:](?=\S))(?:[^\s#]++|#|[ \t]++(?=[^\s#]))*+)",
              Literal),
       }},
      // What may start a node in either context.
      {"node",
       {
           rx(R"(&[^\s\[\]{},]+)", NameLabel),
           rx(R"(\*[^\s\[\]{},]+)", NameVariable),
           rx(R"(!(?:<[^>\n]*>|[\w!-]*[^\s\[\]{},]*))", KeywordType),
           rx(R"("(?:[^"\\]++|\\[\s\S])*+"(?=[ \t]*:(?:[ \t]|$)))", NameTag),
           rx(R"('(?:[^']++|'')*+'(?=[ \t]*:(?:[ \t]|$)))", NameTag),
           lit({"\""}, LiteralString, Push{"double"}),
           lit({"'"}, LiteralString, Push{"single"}),
           lit({"[", "{"}, Punctuation, Push{"flow"}),
       }},
      {"flow",
       {
           span(kSpaces, kSpaces, Text),
           lineComment("#"),
           lit({"]", "}"}, Punctuation, Pop{}),
           lit({","}, Punctuation),
           rx(R"([?:](?=[ \t\n,\]}]|\z))", Punctuation),
           include("node"),
           rx(R"((?:[^\s#:\[\]{},"'&*!|>%@`-]|[-?:](?=[^\s,\[\]{}]))(?:[ \t]*+(?:[^ \t\n:#,\[\]{}]|:(?![ \t\n,\]}])|(?<! )#)){0,256}?(?=[ \t]*:(?:[ \t,\]}]|$)))",
              NameTag),
           rx(NULLS FLOW_END "|" BOOLS FLOW_END, KeywordConstant),
           rx(HEX FLOW_END, LiteralNumberHex),
           rx(OCT FLOW_END, LiteralNumberOct),
           rx(INTS FLOW_END, LiteralNumberInteger),
           rx(FLOATS FLOW_END, LiteralNumberFloat),
           rx(R"((?:[^\s#:\[\]{},"'&*!|>%@`]|[-?:](?=[^\s,\[\]{}]))(?:[^\s#,\[\]{}:]++|:(?![ \t\n,\]}])|#|[ \t]++(?=[^\s#,\[\]{}]))*+)",
              Literal),
       }},
      {"double",
       {
           rx(R"([^"\\]+)", LiteralString),
           rx(R"(\\(?:[0abtnvfre "/\\N_LP\t\n]|x[0-9a-fA-F]{2}|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}))",
              LiteralStringEscape),
           lit({"\\"}, LiteralString),
           lit({"\""}, LiteralString, Pop{}),
       }},
      {"single",
       {
           rx(R"([^']+)", LiteralString),
           lit({"''"}, LiteralStringEscape),
           lit({"'"}, LiteralString, Pop{}),
       }},
  };
}

#undef BLOCK_END
#undef FLOW_END
#undef NULLS
#undef BOOLS
#undef INTS
#undef HEX
#undef OCT
#undef FLOATS
#undef DATES
#undef BLOCK_BODY

} // namespace

NORLA_LEXER_ENTRY LexerDefinition yaml() {
  return {"YAML", {"yaml", "yml"}, {"*.yaml", "*.yml", ".clang-format", ".clang-tidy"}, &states};
}

} // namespace norla::highlight::lexers

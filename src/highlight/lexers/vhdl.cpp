// VHDL (2019): case-insensitive reserved words, -- and /* */ comments,
// "..." strings, character literals told from attributes ('event), bit
// string literals (X"FF"), based numbers, the standard types, and entity,
// architecture, package, process and subprogram names where declared.
// A real literal with '_' separators (2.718_281) is one number.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Rules are tried in order, so the more specific literals come first. A bit string such as 8X"FF"
// or B"1010_0101" is taken whole, whatever its base, before the string rule could split it into a
// name and a string. A based number like 16#FF# or 2#1010#E3, also whatever its base, comes before
// the float and integer rules, which would stop at the '#'. A character literal needs no word
// character or ')' just before it, so in x <= '1' it matches, while clk'event gives a punctuation
// apostrophe and an attribute name.
std::vector<State> states() {
  // Strings double a quote to contain one and, left open, end at the line's end. A real needs
  // digits on both sides of the dot and may use '_' in both parts. An integer's exponent takes
  // only '+', so 1e-3 gives the integer 1. Declaration keywords match in any case and colour the
  // declared name; in architecture rtl of top, both rtl and top are coloured. A label is an
  // identifier at a line's start followed by ':' but not ':=', so v := 0 stays an assignment.
  // Longer operators are listed before their one-character prefixes.
  return {
      {"root",
       {
           whitespace(),
           lineComment("--"),
           cBlockComment(),
           rx(R"(\d*[bBoOxXdD]"[0-9a-fA-F_]*")", LiteralNumberBin),
           rx(R"("(?:[^"\n]++|"")*+"?)", LiteralStringDouble),
           rx(R"((?<![\w)])'[^\n]')", LiteralStringChar),
           rx(R"((')()" NORLA_IDENTIFIER ")", byGroups({Punctuation, NameAttribute})),
           rx(R"(\d[\d_]*#[0-9a-fA-F_.]+#(?:[eE][+-]?\d+)?)", LiteralNumberHex),
           rx(R"(\d[\d_]*\.\d[\d_]*(?:[eE][+-]?\d+)?)", LiteralNumberFloat),
           rx(R"(\d[\d_]*(?:[eE]\+?\d+)?)", LiteralNumberInteger),
           rx(R"((?i:(library|use|context))(\s+)([\w.]+))",
              byGroups({Keyword, Text, NameNamespace})),
           rx(R"((?i:(entity|component|configuration|package(?:\s+body)?))(\s+)()" NORLA_IDENTIFIER
              ")",
              byGroups({Keyword, Text, NameClass})),
           rx(R"((?i:(architecture))(\s+)()" NORLA_IDENTIFIER
              R"()(\s+)(?i:(of))(\s+)()" NORLA_IDENTIFIER ")",
              byGroups({Keyword, Text, NameClass, Text, Keyword, Text, NameClass})),
           rx(R"((?i:(function|procedure))(\s+)()" NORLA_IDENTIFIER ")",
              byGroups({Keyword, Text, NameFunction})),
           rx(R"((?i:(type|subtype))(\s+)()" NORLA_IDENTIFIER ")",
              byGroups({Keyword, Text, KeywordType})),
           rx(R"(^([ \t]*)()" NORLA_IDENTIFIER R"()([ \t]*)(:)(?!=))",
              byGroups({Text, NameLabel, Text, Operator})),
           wordTable(
               {
                   {Keyword,
                    {"abs",          "access",    "after",         "alias",     "all",
                     "architecture", "array",     "assert",        "assume",    "attribute",
                     "begin",        "block",     "body",          "buffer",    "bus",
                     "case",         "component", "configuration", "constant",  "context",
                     "cover",        "default",   "disconnect",    "downto",    "else",
                     "elsif",        "end",       "entity",        "exit",      "fairness",
                     "file",         "for",       "force",         "function",  "generate",
                     "generic",      "group",     "guarded",       "if",        "impure",
                     "in",           "inertial",  "inout",         "is",        "label",
                     "library",      "linkage",   "literal",       "loop",      "map",
                     "new",          "next",      "null",          "of",        "on",
                     "open",         "others",    "out",           "package",   "parameter",
                     "port",         "postponed", "private",       "procedure", "process",
                     "property",     "protected", "pure",          "range",     "record",
                     "register",     "reject",    "release",       "report",    "restrict",
                     "return",       "select",    "sequence",      "severity",  "shared",
                     "signal",       "strong",    "subtype",       "then",      "to",
                     "transport",    "type",      "unaffected",    "units",     "until",
                     "use",          "variable",  "view",          "vmode",     "vprop",
                     "vunit",        "wait",      "when",          "while",     "with"}},
                   {OperatorWord,
                    {"and", "or", "nand", "nor", "xor", "xnor", "not", "mod", "rem", "sll", "srl",
                     "sla", "sra", "rol", "ror"}},
                   {KeywordType,
                    {"bit",
                     "bit_vector",
                     "boolean",
                     "boolean_vector",
                     "character",
                     "integer",
                     "integer_vector",
                     "natural",
                     "positive",
                     "real",
                     "real_vector",
                     "string",
                     "time",
                     "time_vector",
                     "std_logic",
                     "std_logic_vector",
                     "std_ulogic",
                     "std_ulogic_vector",
                     "signed",
                     "unsigned",
                     "line",
                     "text",
                     "severity_level",
                     "file_open_kind",
                     "file_open_status"}},
                   {KeywordConstant, {"true", "false"}},
               },
               Name)
               .ignoreCase(),
           rx(R"(<=|>=|:=|=>|/=|\?\?|\?[=/<>]=?|\*\*|<>|[-+*/&=<>|])", Operator),
           lit({"(", ")", "[", "]", ",", ";", ":", ".", "'"}, Punctuation),
       }},
  };
}

} // namespace

// Registers the VHDL lexer under the alias vhdl for *.vhdl and *.vhd files; states is passed as a
// function, not called here.
NORLA_LEXER_ENTRY LexerDefinition vhdl() {
  return {"VHDL", {"vhdl"}, {"*.vhdl", "*.vhd"}, &states};
}

} // namespace norla::highlight::lexers

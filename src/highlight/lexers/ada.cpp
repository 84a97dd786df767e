// Ada (2022): case-insensitive reserved words, -- comments, "..." strings
// with "" inside, character literals told from attributes ('Length), based
// numbers (16#FF#), with and use clauses, and the names of packages,
// procedures, functions and types where declared.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Builds the single root state. The word table ignores case, so BEGIN and Begin are both reserved
// words, and any word outside its four lists falls back to Name. The declaration rules for with,
// procedure, package, type and end come before that table, so the name after the keyword gets its
// own class: in `package body Foo`, package and body are both KeywordDeclaration and Foo is
// NameClass.
std::vector<State> states() {
  // The lookbehind decides what a tick is. In `X'Length` the tick follows X, so the
  // character-literal rule fails and the next rule yields Punctuation plus NameAttribute Length.
  // In `C := 'A';` the tick follows a space, so `'A'` is one LiteralStringChar. Based numbers are
  // tried first, so 16#FF# is hex and 1.5E3 is a float. An integer's exponent takes only an
  // optional plus, so 1E6 stays whole. The end rule's lookahead keeps `end if;` out, while `end
  // Foo;` marks Foo as NameFunction.
  return {
      {"root",
       {
           whitespace(),
           lineComment("--"),
           rx(R"("(?:[^"\n]++|"")*+"?)", LiteralStringDouble),
           // A character literal, unless the tick follows a name or ')' (an attribute).
           rx(R"((?<![\w)])'[^\n]')", LiteralStringChar),
           rx(R"((')()" NORLA_IDENTIFIER ")", byGroups({Punctuation, NameAttribute})),
           rx(R"(\d[\d_]*#[0-9a-fA-F_.]+#(?:[eE][+-]?\d+)?)", LiteralNumberHex),
           rx(R"(\d[\d_]*\.\d[\d_]*(?:[eE][+-]?\d+)?)", LiteralNumberFloat),
           rx(R"(\d[\d_]*(?:[eE]\+?\d+)?)", LiteralNumberInteger),
           rx(R"((?i:(with|use))(\s+)((?:type\s+)?[\w.]+(?:\s*,\s*[\w.]+)*))",
              byGroups({KeywordNamespace, Text, NameNamespace})),
           rx(R"((?i:(procedure|function|entry|accept))(\s+)([\w.]+|"[^"\n]*"))",
              byGroups({KeywordDeclaration, Text, NameFunction})),
           rx(R"((?i:(package|task|protected)(?:(\s+)(body))?)(\s+)([\w.]+))",
              byGroups({KeywordDeclaration, Text, KeywordDeclaration, Text, NameClass})),
           rx(R"((?i:(subtype|type))(\s+)()" NORLA_IDENTIFIER ")",
              byGroups({KeywordDeclaration, Text, KeywordType})),
           rx(R"((?i:(end))(\s+)(?!(?i:if|loop|case|record|select|return)\b)([\w.]+)(?=\s*;))",
              byGroups({KeywordReserved, Text, NameFunction})),
           // A declared object or parameter: Name : Type (not :=).
           rx(R"((?!(?i:when|others|begin|is|then|else|loop|do|record|private)\b))" NORLA_IDENTIFIER
              R"((?=[ \t]*:(?!=)))",
              NameVariable),
           wordTable(
               {
                   {KeywordReserved,
                    {"abort",    "abstract",  "accept",       "access",    "aliased",  "all",
                     "array",    "at",        "begin",        "body",      "case",     "constant",
                     "declare",  "delay",     "delta",        "digits",    "do",       "else",
                     "elsif",    "end",       "entry",        "exception", "exit",     "for",
                     "function", "generic",   "goto",         "if",        "in",       "interface",
                     "is",       "limited",   "loop",         "new",       "null",     "of",
                     "others",   "out",       "overriding",   "package",   "parallel", "pragma",
                     "private",  "procedure", "protected",    "raise",     "range",    "record",
                     "renames",  "requeue",   "return",       "reverse",   "select",   "separate",
                     "some",     "subtype",   "synchronized", "tagged",    "task",     "terminate",
                     "then",     "type",      "until",        "use",       "when",     "while",
                     "with"}},
                   {OperatorWord, {"and", "or", "xor", "not", "mod", "rem", "abs"}},
                   {KeywordType,
                    {"boolean", "integer", "natural", "positive", "float", "long_float",
                     "long_integer", "short_integer", "character", "wide_character", "string",
                     "wide_string", "duration", "count_type", "hash_type", "address"}},
                   {KeywordConstant, {"true", "false"}},
               },
               Name)
               .ignoreCase(),
           rx(R"(=>|\.\.|\*\*|:=|/=|>=|<=|<<|>>|<>|[-+*/&=<>|])", Operator),
           lit({"(", ")", ",", ";", ":", ".", "'", "[", "]"}, Punctuation),
       }},
  };
}

} // namespace

// Registers the lexer with the display name Ada, four aliases and three file patterns, and passes
// states by address rather than calling it here.
NORLA_LEXER_ENTRY LexerDefinition ada() {
  // The aliases name language revisions only; all of them share the one rule set above.
  return {"Ada", {"ada", "ada95", "ada2005", "ada2012"}, {"*.adb", "*.ads", "*.ada"}, &states};
}

} // namespace norla::highlight::lexers

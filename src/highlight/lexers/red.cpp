// Red 0.6 (and Rebol 3, whose syntax it shares): ; comments, "strings" and
// {nested multi-line strings}, #"c" characters, set-words (word:),
// get-words (:word), lit-words ('word), /refinements, #issues, %files,
// urls, emails, binaries (16#{...}), pairs (10x20), tuples (1.2.3), money,
// dates and times, datatypes (integer!) and the core functions.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Word characters: anything but blanks and the delimiters.
#define RED_WORD "[^\\s\\[\\](){}\"';:/,#%$@^0-9][^\\s\\[\\](){}\";:/,]*+"
// A lookahead for the end of a token: whitespace, a bracket, parenthesis, brace, double quote,
// semicolon or the end. Without it 10x20y would give the pair 10x20 and a word y. With it the pair
// and integer rules fail, and the catch-all run rule takes 10x20y as one Text token.
#define RED_END "(?=[\\s\\[\\](){}\";]|$)"

// Order matters: "comment {" precedes the { string rule, #"c" characters and 16#{...} binaries
// precede the #issue rule, and urls and emails precede %files and words. In strings ^ escapes the
// next character, so "a^"b" is one string. Prefixed words follow the numbers: /word is a
// refinement, 'word a lit-word, :word a get-word and word: a set-word, with RED_WORD stopping at
// the colon.
std::vector<State> states() {
  // The word table's character sets let length? and empty? be whole words. After that, a run no
  // rule takes up to a delimiter is one Text token, then comes the listed punctuation, then any
  // single character. In "brace-string" and "brace-comment" each { pushes, each } pops and ^
  // escapes the next character: {a {b} ^} c} closes only at its last brace, and a ^ with nothing
  // after it is taken alone.
  return {
      {"root",
       {
           whitespace(),
           lineComment(";"),
           rx(R"(comment\s*\{)", Comment, Push{"brace-comment"}),
           rx(R"re(#"(?:\^\([0-9a-fA-F]+\)|\^.|[^"])")re", LiteralStringChar),
           rx(R"("(?:[^"^\n]++|\^.)*+"?)", LiteralString),
           lit({"{"}, LiteralString, Push{"brace-string"}),
           rx(R"((?:2|16|64)?#\{[0-9a-fA-F\s=+/]*\}?)", LiteralNumberHex),
           rx(R"([a-zA-Z][\w+.-]*://[^\s\[\](){}"]*)", NameLabel),
           rx(R"([\w.+-]+@[\w.-]+)", NameLabel),
           rx(R"(%(?:"[^"\n]*"?|[^\s\[\](){}";]*))", NameLabel),
           rx(R"(#[^\s\[\](){}";]+)", NameNamespace),
           rx(R"(\d{1,2}-(?:\d{1,2}|[A-Za-z]{3,9})-\d{2,4}(?:/\d{1,2}:\d{2}(?::\d{2})?)?)",
              LiteralDate),
           rx(R"(-?\d+:\d{2}(?::\d{2}(?:\.\d+)?)?)" RED_END, LiteralDate),
           rx(R"(-?\$\d[\d']*(?:\.\d+)?|[A-Z]{3}\$\d[\d']*(?:\.\d+)?)", LiteralNumber),
           rx(R"(-?\d+x-?\d+)" RED_END, LiteralNumber),
           rx(R"(\d+\.\d+\.\d+(?:\.\d+)*)" RED_END, LiteralNumber),
           rx(R"([-+]?(?:\d[\d']*)?[.,]\d+(?:e[-+]?\d+)?%?|[-+]?\d[\d']*e[-+]?\d+)" RED_END,
              LiteralNumberFloat),
           rx(R"([-+]?\d[\d']*%?)" RED_END, LiteralNumberInteger),
           rx(R"(/)" RED_WORD, NameAttribute),
           rx(R"(')" RED_WORD, LiteralStringSymbol),
           rx(R"(:)" RED_WORD, NameVariable),
           rx(RED_WORD R"(!)" RED_END, KeywordType),
           rx(RED_WORD R"(:)", NameVariable),
           rx(R"((?:Red|Rebol|REBOL|Red/System)(?=\s*\[))", KeywordNamespace),
           wordTable({{Keyword, {"func",    "function", "does",     "has",   "make",    "if",
                                 "either",  "unless",   "while",    "until", "loop",    "repeat",
                                 "foreach", "forall",   "forever",  "case",  "switch",  "return",
                                 "exit",    "break",    "continue", "all",   "any",     "catch",
                                 "throw",   "try",      "attempt",  "do",    "reduce",  "compose",
                                 "context", "object",   "routine",  "parse", "collect", "keep",
                                 "import",  "export",   "module",   "not",   "and",     "or",
                                 "xor"}},
                      {KeywordConstant, {"true", "false", "none", "on", "off", "yes", "no"}},
                      {NameBuiltin,
                       {"print",  "prin",    "probe",  "append", "insert", "remove", "clear",
                        "copy",   "find",    "select", "pick",   "poke",   "first",  "second",
                        "last",   "head",    "tail",   "next",   "back",   "skip",   "length?",
                        "empty?", "form",    "mold",   "join",   "rejoin", "to",     "type?",
                        "set",    "get",     "in",     "bind",   "load",   "save",   "read",
                        "write",  "now",     "random", "round",  "abs",    "negate", "min",
                        "max",    "view",    "layout", "ask",    "input",  "quit",   "halt",
                        "change", "reverse", "sort",   "unique", "index?", "value?", "series?"}}},
                     std::nullopt)
               .withChars(ByteSet::of("a-zA-Z"), ByteSet::of("a-zA-Z0-9?!*~&|=_<>+-")),
           rx(RED_WORD, Name),
           // Anything else up to a delimiter is one token: a run that no literal rule
           // takes (7777a) is read once, not retried from each of its characters.
           rx(R"([^\s\[\](){}";/:]++)", Text),
           lit({"[", "]", "(", ")", "/", ":"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"brace-string",
       {
           rx(R"((?:[^{}^]++|\^.)++)", LiteralString),
           lit({"{"}, LiteralString, Push{"brace-string"}),
           lit({"}"}, LiteralString, Pop{}),
           lit({"^"}, LiteralString),
       }},
      {"brace-comment",
       {
           rx(R"((?:[^{}^]++|\^.)++)", Comment),
           lit({"{"}, Comment, Push{"brace-comment"}),
           lit({"}"}, Comment, Pop{}),
           lit({"^"}, Comment),
       }},
  };
}

#undef RED_WORD
#undef RED_END

} // namespace

// &states passes the function, so the rule list is built when called. The "rebol" alias and the
// *.r3 and *.reb patterns share these Red rules.
NORLA_LEXER_ENTRY LexerDefinition red() {
  return {"Red", {"red", "red/system", "rebol"}, {"*.red", "*.reds", "*.r3", "*.reb"}, &states};
}

} // namespace norla::highlight::lexers

// Raku (6.d, the language documentation's syntax pages): # and #`( )
// comments, Pod blocks, variables with sigils and twigils, "" strings with
// interpolated variables and {} blocks, '' and q/qq/Q quoting with bracket
// delimiters, heredocs (q:to/END/), m// rx// s/// on one line, declarators,
// routines, phasers and the core types.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// A Raku identifier starts with a letter, underscore or non-ASCII character and continues with
// word characters. It may then have parts joined by - or ' whose first character is an ASCII
// letter or underscore, so is-prime and don't are one name, while in $a-1 the name stops at a and
// -1 is left. It is an ordinary string literal spliced into the raw-string patterns by literal
// concatenation, hence the doubled backslashes, and it is undefined after states().
#define RAKU_NAME "[A-Za-z_\\x{80}-\\x{10FFFF}][\\w\\x{80}-\\x{10FFFF}]*+(?:[-'][A-Za-z_][\\w]*+)*+"

// The text between an opening bracket and its match, brackets of the same kind
// nesting inside; in a quote (`escapes`) a backslash takes the next character.
State nestedBrackets(std::string_view name, char open, char close, TokenType type, bool escapes) {
  // Each bracket is escaped for use inside a character class: '[' and ']' give \[\].
  std::string brackets = std::string("\\") + open + "\\" + close;
  // With escapes the body is made of runs of anything but the two brackets and backslash, or a
  // backslash with the character after it, so \} in q{a\}b} stays text. Without escapes a
  // backslash is ordinary text and only the brackets stop a run.
  std::string text = escapes ? "(?:[^" + brackets + "\\\\]++|\\\\.)++" : "[^" + brackets + "]++";
  // An opening bracket pushes this same state again and a closing one pops it, so the stack depth
  // counts the open brackets. Tracing q{a {b} c}: root pushes quote-brace at q{, "a " is text, {
  // pushes, b is text, } pops, " c" is text and the last } pops back to root.
  std::vector<Rule> rules = {rx(keep(text), type),
                             lit({keep(std::string(1, open))}, type, Push{name}),
                             lit({keep(std::string(1, close))}, type, Pop{})};
  // A backslash the escape alternative cannot take, such as one at the very end of the input,
  // still becomes a token, so every character in a quote has a rule.
  if (escapes) rules.push_back(lit({"\\"}, type));
  return {name, std::move(rules)};
}

// The Pod rules begin with \s* in multi-line mode, so they run before whitespace() and take the
// blank lines before a directive at a line start; =for-style paragraphs end before the first empty
// or blank-only line. The embedded-comment openers come before lineComment("#"), which would
// otherwise take the whole line. A bare /.../ is a regex only after ~~, !~~, (, =, a comma or a
// listed word, and that trigger is lexed with the root rules. So in $x ~~ /ab/ the ~~ stays an
// operator and /ab/ is a regex, while $a / $b keeps / as division.
std::vector<State> states() {
  // Angle lists need a (, =, comma or blank before the < and no =, < or blank after it, so my @x =
  // <a b> is a string while $a < $b and <= stay operators. The float rule needs a digit after its
  // dot, so 1..5 lexes as 1, .., 5. In "dq" only $ and @ variables interpolate, with a trailing
  // .method(), <key> or [n]: "Hi $name.uc()!" gives "Hi ", $name.uc() and "!". A {...} holding
  // braces or quotes is not taken whole, and its { falls to the plain-string rule. In "pod" any
  // =end pops and each =begin nests.
  return {
      {"root",
       {
           rx(R"(\A#![^\n]*)", CommentHashbang),
           // Pod: =begin NAME ... =end NAME, and =for/=headN paragraphs to a blank line.
           rx(R"((?m)\s*^[ \t]*=begin\s+(\w+)[^\n]*\n)", CommentMultiline, Push{"pod"}),
           rx(R"((?m)\s*^[ \t]*=(?:for|head\d|item\d?|para|pod|comment|code|table|config|encoding|finish)\b[^\n]*+(?:\n(?!\s*\n)[^\n]*+)*+)",
              CommentMultiline),
           whitespace(),
           // Embedded comments and bracketed quotes nest to any depth: #`{ a {b {c}} d } and
           // q{a {b {c}} d} close at their own bracket.
           lit({"#`("}, CommentMultiline, Push{"comment-paren"}),
           lit({"#`["}, CommentMultiline, Push{"comment-bracket"}),
           lit({"#`{"}, CommentMultiline, Push{"comment-brace"}),
           lit({"#`<"}, CommentMultiline, Push{"comment-angle"}),
           lineComment("#"),
           // Heredocs: the rest of the opener's line is code, the body runs to the tag's line.
           rx(R"((q|qq|Q)(:to|:heredoc)(/)(\w+)(/)([^\n]*\n))",
              byGroups({LiteralStringDelimiter, LiteralStringAffix, LiteralStringDelimiter,
                        LiteralStringDelimiter, LiteralStringDelimiter, usingState("root")}))
               .untilLine(4, LiteralStringHeredoc, LiteralStringDelimiter, kBlanks, true),
           rx(R"((?:qq|q|Q)(?::\w+)*\s*\{)", LiteralString, Push{"quote-brace"}),
           rx(R"((?:qq|q|Q)(?::\w+)*\s*\[)", LiteralString, Push{"quote-bracket"}),
           rx(R"((?:qq|q|Q)(?::\w+)*\s*\()", LiteralString, Push{"quote-paren"}),
           rx(R"((?:qq|q|Q)(?::\w+)*\s*<)", LiteralString, Push{"quote-angle"}),
           rx(R"((?:qq|q|Q)(?::\w+)*\s*\/[^\/\n]*+\/?)", LiteralString),
           rx(R"((?:qw|qqw|qww)\s*<[^>]*+>?)", LiteralString),
           rx(R"(\b(?:m|rx|ms)\s*\/(?:[^\/\\\n]++|\\.)*+\/?)", LiteralStringRegex),
           rx(R"(\b(?:s|S|tr|TR)\/(?:[^\/\\\n]++|\\.)*+\/(?:[^\/\\\n]++|\\.)*+\/?)",
              LiteralStringRegex),
           rx(R"(((?:~~|!~~|[(=,]|\b(?:when|if|unless|grep|split|first|comb|match|subst))(?=\s*\/))(\s*)(\/(?:[^\/\\\n]++|\\.)*+\/?))",
              byGroups({usingState("root"), Text, LiteralStringRegex})),
           lit({"\""}, LiteralString, Push{"dq"}),
           rx(R"('(?:[^'\\]++|\\.)*+'?)", LiteralString),
           rx(R"(「[^」]*+(?:」)?)", LiteralString),
           // <word list> after an opening bracket, = or a comma: a quoted list.
           rx(R"((?<=[(=,\s])<(?![=<\s])[\w\s.:/-]*+>(?!>))", LiteralString),
           rx(R"(«[^»\n]*+»?)", LiteralString),
           // Variables: sigil, optional twigil, name (with :: parts); the special ones.
           rx(R"([$@%&][!.^:*?=~]?)" RAKU_NAME R"((?:::)" RAKU_NAME R"()*+)", NameVariable),
           rx(R"(\$[/!_¢]|\$\d+|@_|%_|\$<\w+>)", NameVariable),
           rx(R"(:(?:!|)[\w-]+(?=[(<\[{]|\s|,|;|\)|$))", NameAttribute),
           rx(R"((sub|method|submethod|token|rule|regex|multi\s+sub|multi\s+method|multi|proto)(\s+)()" RAKU_NAME
              ")",
              byGroups({KeywordDeclaration, Text, NameFunction})),
           rx(R"((class|role|grammar|module|package|enum|subset)(\s+)()" RAKU_NAME
              R"((?:::)" RAKU_NAME R"()*+))",
              byGroups({KeywordDeclaration, Text, NameClass})),
           rx(R"((use|need|require|import|unit\s+module|unit\s+class)(\s+)()" RAKU_NAME
              R"((?:::)" RAKU_NAME R"()*+))",
              byGroups({KeywordNamespace, Text, NameNamespace})),
           rx(R"(0x[0-9a-fA-F_]+|0b[01_]+|0o[0-7_]+)", LiteralNumber),
           rx(R"((?:\d[\d_]*+)?\.\d[\d_]*+(?:[eE][+-]?\d+)?i?|\d[\d_]*+[eE][+-]?\d+i?)",
              LiteralNumberFloat),
           rx(R"(\d[\d_]*+i?)", LiteralNumberInteger),
           wordTable(
               {{KeywordDeclaration,
                 {"my", "our", "has", "state", "constant", "let", "temp", "anon", "augment",
                  "supersede", "unit", "also", "trusts"}},
                {Keyword,
                 {"if",      "elsif",   "else",  "unless",  "with",    "orwith",  "without",
                  "for",     "loop",    "while", "until",   "repeat",  "given",   "when",
                  "default", "return",  "last",  "next",    "redo",    "die",     "fail",
                  "take",    "gather",  "lazy",  "eager",   "try",     "do",      "is",
                  "does",    "but",     "where", "start",   "react",   "supply",  "whenever",
                  "emit",    "await",   "done",  "succeed", "proceed", "quietly", "once",
                  "handles", "returns", "of",    "hyper",   "race",    "sink",    "CATCH",
                  "CONTROL", "LEAVE",   "ENTER", "BEGIN",   "END",     "INIT",    "CHECK",
                  "FIRST",   "NEXT",    "LAST",  "PRE",     "POST",    "KEEP",    "UNDO",
                  "CLOSE",   "QUIT",    "DOC"}},
                {OperatorWord,
                 {"and", "or",     "not",   "xor",    "andthen", "orelse", "notandthen", "so",
                  "eq",  "ne",     "lt",    "le",     "gt",      "ge",     "leg",        "cmp",
                  "eqv", "before", "after", "x",      "xx",      "div",    "mod",        "gcd",
                  "lcm", "min",    "max",   "minmax", "unicmp",  "coll",   "ff",         "fff"}},
                {KeywordConstant,
                 {"True", "False", "Nil", "Empty", "pi", "e", "tau", "Inf", "NaN"}},
                {NameBuiltin,
                 {"say",      "print",    "put",      "note",   "self",    "callsame", "nextsame",
                  "samewith", "callwith", "nextwith", "dd",     "prompt",  "get",      "lines",
                  "words",    "slurp",    "spurt",    "open",   "run",     "shell",    "exit",
                  "sleep",    "elems",    "push",     "pop",    "shift",   "unshift",  "append",
                  "prepend",  "map",      "grep",     "first",  "sort",    "reverse",  "join",
                  "split",    "comb",     "chars",    "uc",     "lc",      "tc",       "fc",
                  "flip",     "substr",   "index",    "rindex", "sprintf", "printf",   "keys",
                  "values",   "kv",       "pairs",    "exists", "defined", "sum",      "abs",
                  "sqrt",     "rand",     "roll",     "pick",   "chomp",   "chop",     "trim",
                  "EVAL",     "new",      "bless",    "WHAT",   "WHY",     "WHICH",    "HOW",
                  "WHO",      "WHERE",    "VAR"}},
                {KeywordType,
                 {"Int",      "Str",        "Num",        "Rat",      "FatRat",    "Bool",
                  "Array",    "Hash",       "List",       "Seq",      "Any",       "Mu",
                  "Cool",     "Real",       "Numeric",    "Stringy",  "Code",      "Block",
                  "Callable", "Routine",    "Sub",        "Method",   "Promise",   "Channel",
                  "Supply",   "IO",         "Pair",       "Map",      "Set",       "Bag",
                  "Mix",      "Range",      "Junction",   "Whatever", "Exception", "Failure",
                  "Complex",  "Buf",        "Blob",       "Regex",    "Match",     "Grammar",
                  "Capture",  "Signature",  "Parameter",  "Version",  "Instant",   "Duration",
                  "Date",     "DateTime",   "UInt",       "int",      "num",       "str",
                  "uint",     "Positional", "Associative"}}},
               std::nullopt),
           rx(R"((\.)()" RAKU_NAME ")", byGroups({Punctuation, NameFunction})),
           rx(RAKU_NAME R"((?=\())", NameFunction),
           rx(RAKU_NAME R"((?:::)" RAKU_NAME R"()++)", NameNamespace),
           rx(RAKU_NAME, Name),
           rx(R"(\.\.\.|\.\.\^|\^\.\.\^?|\.\.|=>|==>|<==|->|<->|~~|!~~|=:=|===|==|!=|<=>|<=|>=|\+\+|--|\*\*|&&|\|\||//|\^\^|[-+*/%~=<>!?^&|])",
              Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", ":", ".", "\\"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"pod",
       {
           rx(R"((?m)^[ \t]*=end\b[^\n]*)", CommentMultiline, Pop{}),
           rx(R"((?m)^[ \t]*=begin\b[^\n]*+\n?)", CommentMultiline, Push{"pod"}),
           rx(R"([^\n]++\n?|\n)", CommentMultiline),
       }},
      nestedBrackets("quote-brace", '{', '}', LiteralString, true),
      nestedBrackets("quote-bracket", '[', ']', LiteralString, true),
      nestedBrackets("quote-paren", '(', ')', LiteralString, true),
      nestedBrackets("quote-angle", '<', '>', LiteralString, true),
      nestedBrackets("comment-brace", '{', '}', CommentMultiline, false),
      nestedBrackets("comment-bracket", '[', ']', CommentMultiline, false),
      nestedBrackets("comment-paren", '(', ')', CommentMultiline, false),
      nestedBrackets("comment-angle", '<', '>', CommentMultiline, false),
      {"dq",
       {
           rx(R"([^"\\$@{]+)", LiteralString),
           rx(R"(\\(?:[\\"0abefnrt$@%&{}]|x[0-9a-fA-F]+|x\[[0-9a-fA-F, ]+\]|c\[[^\]]*\]|.))",
              LiteralStringEscape),
           rx(R"([$@][!.^*?]?)" RAKU_NAME R"((?:::)" RAKU_NAME
              R"re()*+(?:\.\w+\([^()"]*\)|<[\w-]+>|\[\d+\])*)re",
              LiteralStringInterpol),
           rx(R"(\$[/!_]|\$\d+|\$<\w+>)", LiteralStringInterpol),
           rx(R"(\{[^{}"]*+\})", LiteralStringInterpol),
           lit({"$", "@", "{", "\\"}, LiteralString),
           lit({"\""}, LiteralString, Pop{}),
       }},
  };
}

#undef RAKU_NAME

} // namespace

// &states is passed as the function, so the rule list, with its nestedBrackets states, is built
// when the definition's user calls it, not here.
NORLA_LEXER_ENTRY LexerDefinition raku() {
  // The aliases and patterns cover the perl6 and p6 names and the *.p6, *.pl6, *.pm6 and *.t6
  // extensions as well as the *.raku ones.
  return {
      "Raku",
      {"raku", "perl6", "pl6", "p6", "rakudo"},
      {"*.raku", "*.rakumod", "*.rakutest", "*.rakudoc", "*.p6", "*.pl6", "*.pm6", "*.t6", "*.nqp"},
      &states};
}

} // namespace norla::highlight::lexers

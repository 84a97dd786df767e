// Perl 5 (perlsyn, perlop, perlfunc): sigil variables, sub and package
// names, the quote-like operators (q, qq, qw, qx, m, qr, s, tr, y) with any
// delimiter (bracket pairs nest), regular expressions where an operand may
// stand, heredocs, POD blocks and __END__/__DATA__ sections. Quoted strings
// are one plain string class, as the stylesheet's convention for Perl has it.
// A heredoc whose quoted tag follows a blank (print << "EOM";) is a heredoc,
// as perlop defines it, where the usual convention reads its lines as code.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Decides when a slash opens a match instead of dividing. It must not follow a word character,
// closing bracket, quote or sigil, or, when it follows a blank, it must not be followed by a blank
// or =. In either case the next character is not another slash. So split /,/ and (/x/) start
// patterns, while $x / 2, $x /= 2, x/2 and the defined-or // do not.
#define REGEX_START R"((?:(?<![\w)\]}"'`$@% /])/|(?<= )/(?![ =]))(?!/))"
// Keeps the quote-like operator letters from starting a quote where they follow a word character,
// sigil, &, > (as in ->), : (as in ::) or -. So $obj->q(1) and &m(1) call subs named q and m
// instead of opening a quote or a match, while a bare s/a/b/ is still one substitution.
#define NOT_AFTER_NAME R"((?<![\w$@%&>:-]))"

// The heredoc rules pass the tag's group (3, or 4 in the blank-then-quote form) to untilLine and
// lex the rest of the opening line with root's rules, so in print <<EOM . "x"; the tail stays
// code. The second form requires a quote after the blank, so print << "EOM"; is a heredoc while 1
// << 2 and <<2 fall through to the shift operator. Quoted strings and backticks close at their
// quote or at the end of the text, so an unterminated one still ends. The last rule takes any
// single character as Text, so lexing always advances.
std::vector<State> states() {
  // s/a/b/g is one LiteralStringRegex token: the first delimiter is captured and reused to end
  // both the pattern and the replacement, and the trailing letters are flags. Neither y = 3 nor q
  // => 1 opens a quote, since = cannot be that delimiter and the m, qr and q-family rules need the
  // next character to be other than a word character, blank, =, comma, semicolon or ). Those rules
  // push a state that reads one delimited body. Blanks before the delimiter keep the string class,
  // braces nest one level ({a{2}b}), any other non-blank character closes with itself, and the
  // state pops after that body.
  return {
      {"root",
       {
           whitespace(),
           rx(R"(\A#![^\n]*)", CommentHashbang),
           rx(R"(^=[A-Za-z]\w*)", CommentMultiline, Push{"pod"}),
           rx(R"(^__(?:END|DATA)__\b[\s\S]*+)", CommentPreproc),
           lineComment("#"),
           rx(R"((<<~?)(["']?)([A-Za-z_]\w*)(\2)([^\n]*\n))",
              byGroups({LiteralString, LiteralString, LiteralStringDelimiter, LiteralString,
                        usingState("root")}))
               .untilLine(3, LiteralString, LiteralStringDelimiter, ByteSet::of(" \t"), true),
           rx(R"((<<~?)([ \t]+)(["'])([A-Za-z_]\w*)(\3)([^\n]*\n))",
              byGroups({LiteralString, Text, LiteralString, LiteralStringDelimiter, LiteralString,
                        usingState("root")}))
               .untilLine(4, LiteralString, LiteralStringDelimiter, ByteSet::of(" \t"), true),
           rx(R"([$@%]\$?(?=\{)|\$\$(?:::)?\w+(?:::\w+)*)", NameVariable),
           rx(R"((sub)(\s+)([\w\x{80}-\x{10FFFF}]+(?:::\w+)*))",
              byGroups({Keyword, Text, NameFunction})),
           rx(R"((use|no|require|package)(\s+)([A-Za-z_][\w]*(?:::\w+)*))",
              byGroups({Keyword, Text, NameNamespace})),
           rx(R"(\$#?(?:::)?[\w\x{80}-\x{10FFFF}]+(?:::[\w\x{80}-\x{10FFFF}]+)*)", NameVariable),
           rx(R"([@%][\w\x{80}-\x{10FFFF}]+(?:::[\w\x{80}-\x{10FFFF}]+)*|@_)", NameVariable),
           rx(R"(\$\^\w|\$[!@/\\,;.0&`'+_<>()\[\]|?*"-]|[$@%]\$?\{\^?\w+\})", NameVariable),
           rx(R"("(?:[^"\\]++|\\[\s\S]?)*+(?:"|\z))", LiteralString),
           rx(R"('(?:[^'\\]++|\\[\s\S]?)*+(?:'|\z))", LiteralString),
           rx(R"(`(?:[^`\\]++|\\[\s\S]?)*+(?:`|\z))", LiteralStringBacktick),
           // s{...}{...}, s/.../.../ and tr/y alike; m, qr; q, qq, qw, qx.
           rx(NOT_AFTER_NAME
              R"((?:s|tr|y)\s*\{(?:[^\\{}]++|\\[\s\S]?)*+(?:\}\s*\{(?:[^\\{}]++|\\[\s\S]?)*+\}?)?[a-z]*)",
              LiteralStringRegex),
           rx(NOT_AFTER_NAME
              R"((?:s|tr|y)([^\w\s{(\[<=,;])(?:(?!\1)[^\\]|\\[\s\S]?)*+(?:\1|\z)(?:(?!\1)[^\\]|\\[\s\S]?)*+\1?[a-z]*)",
              LiteralStringRegex),
           rx(NOT_AFTER_NAME R"((?:m|qr)(?=\s*[^\w\s=,;)]))", LiteralStringRegex,
              Push{"quoted-regex"}),
           rx(NOT_AFTER_NAME R"((?:qq|qw|qx|q)(?=\s*[^\w\s=,;)]))", LiteralStringOther,
              Push{"quoted-other"}),
           rx(REGEX_START R"((?:[^/\\\n]++|\\[\s\S]?)*+/?[msixpodualngcer]*)", LiteralStringRegex),
           include("numbers"),
           // A package-qualified name (File::Spec->..., Exporter::import).
           rx(R"([A-Za-z_]\w*(?:::\w+)+)", NameNamespace),
           wordTable(
               {{Keyword, {"my",      "our",       "local",   "state",       "sub",      "if",
                           "elsif",   "else",      "unless",  "while",       "until",    "for",
                           "foreach", "do",        "last",    "next",        "redo",     "return",
                           "goto",    "given",     "when",    "default",     "continue", "package",
                           "use",     "no",        "require", "BEGIN",       "END",      "INIT",
                           "CHECK",   "UNITCHECK", "print",   "__PACKAGE__", "__FILE__", "__LINE__",
                           "__SUB__"}},
                {OperatorWord,
                 {"and", "or", "not", "xor", "eq", "ne", "lt", "gt", "le", "ge", "cmp", "x"}},
                {NameBuiltinPseudo, {"STDIN", "STDOUT", "STDERR", "ARGV", "ENV", "INC", "ARGVOUT"}},
                {NameBuiltin,
                 {"abs",     "accept",  "alarm",     "atan2",    "bind",      "binmode",
                  "bless",   "caller",  "chdir",     "chmod",    "chomp",     "chop",
                  "chown",   "chr",     "chroot",    "close",    "closedir",  "connect",
                  "cos",     "crypt",   "defined",   "delete",   "die",       "dump",
                  "each",    "eof",     "eval",      "exec",     "exists",    "exit",
                  "exp",     "fcntl",   "fileno",    "flock",    "fork",      "format",
                  "getc",    "glob",    "gmtime",    "grep",     "hex",       "import",
                  "index",   "int",     "ioctl",     "join",     "keys",      "kill",
                  "lc",      "lcfirst", "length",    "link",     "listen",    "localtime",
                  "lock",    "log",     "lstat",     "map",      "mkdir",     "oct",
                  "open",    "opendir", "ord",       "pack",     "pipe",      "pop",
                  "pos",     "printf",  "prototype", "push",     "quotemeta", "rand",
                  "read",    "readdir", "readline",  "readlink", "ref",       "rename",
                  "reset",   "reverse", "rewinddir", "rindex",   "rmdir",     "say",
                  "scalar",  "seek",    "select",    "shift",    "sin",       "sleep",
                  "socket",  "sort",    "splice",    "split",    "sprintf",   "sqrt",
                  "srand",   "stat",    "study",     "substr",   "symlink",   "syscall",
                  "sysopen", "sysread", "system",    "syswrite", "tell",      "tie",
                  "tied",    "time",    "times",     "truncate", "uc",        "ucfirst",
                  "umask",   "undef",   "unlink",    "unpack",   "unshift",   "untie",
                  "utime",   "values",  "vec",       "wait",     "waitpid",   "wantarray",
                  "warn",    "write"}}},
               Name),
           rx(R"(->|=>|=~|!~|\*\*=?|<=>|&&=?|\|\|=?|//=?|<<=?|>>=?|\.\.\.?|::|\+\+|--|[-+*/%.x<>=!~^&|?:\\]=?)",
              Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"numbers",
       {
           rx(R"(0[xX][0-9a-fA-F](?:_?[0-9a-fA-F])*+)", LiteralNumberHex),
           rx(R"(0[bB][01](?:_?[01])*+)", LiteralNumberBin),
           rx(R"(0[0-7](?:_?[0-7])*+(?![\d.]))", LiteralNumberOct),
           rx(R"(\d(?:_?\d)*+(?:\.(?!\.)\d*(?:_?\d)*+(?:[eE][+-]?\d+)?|[eE][+-]?\d+)|\.\d+(?:[eE][+-]?\d+)?)",
              LiteralNumberFloat),
           rx(R"(\d(?:_?\d)*+)", LiteralNumberInteger),
       }},
      {"pod",
       {rx(R"(^=cut[^\n]*)", CommentMultiline, Pop{}), rx(R"([^\n]*\n)", CommentMultiline),
        rx(R"([^\n]+)", CommentMultiline)}},
      // After m/qr or q/qq/qw/qx: the delimiter picks the body.
      {"quoted-regex",
       {
           whitespace(LiteralStringRegex),
           rx(R"(\{(?:[^\\{}]++|\\[\s\S]|\{[^{}]*+\})*+\}?[msixpodualngc]*)", LiteralStringRegex,
              Pop{}),
           rx(R"(\((?:[^\\()]++|\\[\s\S]?)*+\)?[msixpodualngc]*)", LiteralStringRegex, Pop{}),
           rx(R"(\[(?:[^\\\[\]]++|\\[\s\S]?)*+\]?[msixpodualngc]*)", LiteralStringRegex, Pop{}),
           rx(R"(<(?:[^\\<>]++|\\[\s\S]?)*+>?[msixpodualngc]*)", LiteralStringRegex, Pop{}),
           rx(R"(([\S])(?:(?!\1)[^\\]|\\[\s\S]?)*+\1?[msixpodualngc]*)", LiteralStringRegex, Pop{}),
       }},
      {"quoted-other",
       {
           whitespace(LiteralStringOther),
           rx(R"(\{(?:[^\\{}]++|\\[\s\S]|\{[^{}]*+\})*+\}?)", LiteralStringOther, Pop{}),
           rx(R"(\((?:[^\\()]++|\\[\s\S]|\([^()]*+\))*+\)?)", LiteralStringOther, Pop{}),
           rx(R"(\[(?:[^\\\[\]]++|\\[\s\S]?)*+\]?)", LiteralStringOther, Pop{}),
           rx(R"(<(?:[^\\<>]++|\\[\s\S]?)*+>?)", LiteralStringOther, Pop{}),
           rx(R"(([\S])(?:(?!\1)[^\\]|\\[\s\S]?)*+\1?)", LiteralStringOther, Pop{}),
       }},
  };
}

#undef REGEX_START
#undef NOT_AFTER_NAME

} // namespace

// Registers the name Perl with three aliases. Besides the extension patterns, it matches the whole
// file names cpanfile, Makefile.PL and Build.PL.
NORLA_LEXER_ENTRY LexerDefinition perl() {
  return {"Perl",
          {"perl", "pl", "perl5"},
          {"*.pl", "*.pm", "*.t", "*.perl", "cpanfile", "Makefile.PL", "Build.PL"},
          &states,
          {},
          1};
}

} // namespace norla::highlight::lexers

// Bash and POSIX shell scripts: words, reserved words and builtins,
// expansions ($var, ${...}, $(...), $((...)), backticks), the three quoting
// forms, here-documents, redirections and control operators.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Bytes that end an unquoted word: blanks and the metacharacters.
constexpr ByteSet kWordEnd = ByteSet::of(" \t\r\n;|&(){}<>$\"'`\\");
// Any byte that cannot end a word may continue one. So `a#b` is a single word, since # is absent
// from kWordEnd. The word table uses this set for its later bytes, so `test.sh` and `echo-x` are
// plain words, not the builtins test and echo. kWordStart drops # from the first byte, so a word
// never begins with #. There, the line-comment rule takes it instead: `echo #b` ends in a comment.
constexpr ByteSet kWordRest = ByteSet::all() - kWordEnd;
// A '#' starts a comment only where a word could start.
constexpr ByteSet kWordStart = kWordRest - ByteSet::of("#");

// Builds the states. Brackets push a state that pops on their closer and otherwise includes root:
// ( pushes subshell, $( pushes command and a backtick pushes backtick. `${x:-def}` walks three
// states. `${` pushes parameter, and x is NameVariable, replacing it with parameter-operator. `:-`
// is an Operator, replacing that with parameter-word. `def` is Text, and `}` pops. In `${#a}`, the
// # is taken with a in the parameter state, and `}` then pops from parameter-operator.
std::vector<State> states() {
  // Longer openers are listed first: `$((` before `$(`, and `((` before `(`, so arithmetic is not
  // read as nested subshells. In `(( (a+b) * 2 ))` the inner ( pushes arithmetic-paren, its ) pops
  // it, and `))` pops arithmetic. A here-document whose delimiter is quoted with matching quotes,
  // enforced by the \3 backreference, gets a plain LiteralStringHeredoc body. The unquoted form
  // runs its body through the heredoc state, which still expands $ and backticks. The assignment
  // rule precedes the word table, so `test=1` assigns the variable test. In `2>&1`, `2>&` is an
  // Operator and 1 a number.
  return {
      {"root",
       {
           span(ByteSet::of(" \t\r\n"), ByteSet::of(" \t\r\n"), Text),
           rx(R"(\A#![^\n]*)", CommentHashbang),
           lineComment("#"),
           // Here-documents: the marker line is lexed as commands, the body
           // expands parameters unless the delimiter word is quoted.
           rx(R"((<<-?)([ \t]*)(['"])([A-Za-z_][\w.-]*)(\3)([^\n]*\n))",
              byGroups({Operator, Text, LiteralStringDelimiter, LiteralStringDelimiter,
                        LiteralStringDelimiter, usingState("root")}))
               .untilLine(4, LiteralStringHeredoc, LiteralStringDelimiter, ByteSet::of("\t"), true),
           rx(R"((<<-?)([ \t]*)(\\?)([A-Za-z_][\w.-]*)([^\n]*\n))",
              byGroups({Operator, Text, LiteralStringDelimiter, LiteralStringDelimiter,
                        usingState("root")}))
               .untilLine(4, usingState("heredoc"), LiteralStringDelimiter, ByteSet::of("\t"),
                          true),
           rx(R"((function)(\s+)([^\s(){}<>;|&$"'`]+))", byGroups({Keyword, Text, NameFunction})),
           rx(R"(([A-Za-z_][\w:.-]*)([ \t]*)(\([ \t]*\)))",
              byGroups({NameFunction, Text, Punctuation})),
           rx(R"(()" NORLA_IDENTIFIER R"()(\[[^\]\n]*\])?(\+?=))",
              byGroups({NameVariable, NameVariable, Operator})),
           wordTable(
               {{Keyword,
                 {"if", "then", "else", "elif", "fi", "case", "esac", "for", "select", "while",
                  "until", "do", "done", "in", "function", "time", "coproc"}},
                {NameBuiltin,
                 {"alias",   "bg",      "bind",     "break",   "builtin",   "caller",   "cd",
                  "command", "compgen", "complete", "compopt", "continue",  "declare",  "dirs",
                  "disown",  "echo",    "enable",   "eval",    "exec",      "exit",     "export",
                  "false",   "fc",      "fg",       "getopts", "hash",      "help",     "history",
                  "jobs",    "kill",    "let",      "local",   "logout",    "mapfile",  "popd",
                  "printf",  "pushd",   "pwd",      "read",    "readarray", "readonly", "return",
                  "set",     "shift",   "shopt",    "source",  "suspend",   "test",     "times",
                  "trap",    "true",    "type",     "typeset", "ulimit",    "umask",    "unalias",
                  "unset",   "wait"}}},
               Text)
               .withChars(ByteSet::of("a-zA-Z_"), kWordRest),
           lit({"[["}, Keyword),
           rx(R"(\]\](?=[\s;|&)]|\z))", Keyword),
           rx(R"([\[.:](?=[ \t\n]))", NameBuiltin),
           rx(R"(\](?=[\s;|&)]|\z))", NameBuiltin),
           rx(R"(\d*(?:&>>|&>|>>|>&|<&|>\||<>|<<<|<<-?|<|>)(?:-(?![^\s;|&)]))?)", Operator),
           rx(R"(\d+(?![^\s;|&()<>]))", LiteralNumberInteger),
           lit({"&&", "||", "|&", "|", "!"}, Operator),
           lit({";;&", ";;", ";&", ";", "&"}, Punctuation),
           lit({"(("}, Punctuation, Push{"arithmetic"}),
           lit({"("}, Punctuation, Push{"subshell"}),
           lit({")", "{", "}"}, Punctuation),
           include("quoting"),
           include("expansion"),
           span(kWordStart, kWordRest, Text),
       }},
      {"subshell", {lit({")"}, Punctuation, Pop{}), include("root")}},
      {"quoting",
       {
           lit({"\""}, LiteralStringDouble, Push{"double"}),
           lit({"$\""}, LiteralStringDouble, Push{"double"}),
           rx(R"('[^']*(?:'|\z))", LiteralStringSingle),
           lit({"$'"}, LiteralStringSingle, Push{"ansi"}),
           lit({"`"}, LiteralStringBacktick, Push{"backtick"}),
           rx(R"(\\[\s\S])", LiteralStringEscape),
       }},
      {"expansion",
       {
           lit({"$(("}, LiteralStringInterpol, Push{"math"}),
           lit({"$("}, LiteralStringInterpol, Push{"command"}),
           lit({"${"}, NameVariable, Push{"parameter"}),
           rx(R"(\$(?:)" NORLA_IDENTIFIER R"(|[0-9]|[@*#?$!-]))", NameVariable),
       }},
      {"double",
       {
           rx(R"([^"\\$`]+)", LiteralStringDouble),
           rx(R"(\\[\\"$`\n])", LiteralStringEscape),
           lit({"\""}, LiteralStringDouble, Pop{}),
           lit({"`"}, LiteralStringBacktick, Push{"backtick"}),
           include("expansion"),
           lit({"\\", "$"}, LiteralStringDouble),
       }},
      {"ansi",
       {
           rx(R"([^'\\]+)", LiteralStringSingle),
           rx(R"(\\(?:x[0-9a-fA-F]{1,2}|u[0-9a-fA-F]{1,4}|U[0-9a-fA-F]{1,8}|[0-7]{1,3}|c.|[\s\S]))",
              LiteralStringEscape),
           lit({"'"}, LiteralStringSingle, Pop{}),
       }},
      {"backtick", {lit({"`"}, LiteralStringBacktick, Pop{}), include("root")}},
      {"command", {lit({")"}, LiteralStringInterpol, Pop{}), include("root")}},
      {"heredoc",
       {
           rx(R"([^$\\`]+)", LiteralStringHeredoc),
           rx(R"(\\[$\\`\n])", LiteralStringEscape),
           lit({"`"}, LiteralStringBacktick, Push{"backtick"}),
           include("expansion"),
           lit({"$", "\\"}, LiteralStringHeredoc),
       }},
      // ${...}: an optional # or !, the parameter, then an operator and a word.
      {"parameter",
       {
           rx(R"([#!]?(?:)" NORLA_IDENTIFIER R"(|[0-9]+|[@*#?$!-])(?:\[[^\]\n]*\])?)", NameVariable,
              Replace{"parameter-operator"}),
           otherwise(Replace{"parameter-operator"}),
       }},
      {"parameter-operator",
       {
           lit({"}"}, NameVariable, Pop{}),
           rx(R"(:[-=?+]?|[-=?+]|##?|%%?|//?|/[#%]|\^\^?|,,?|@[QEPAaKkUuL]?)", Operator,
              Replace{"parameter-word"}),
           otherwise(Replace{"parameter-word"}),
       }},
      {"parameter-word",
       {
           lit({"}"}, NameVariable, Pop{}),
           include("quoting"),
           include("expansion"),
           rx(R"([^}$"'`\\]+)", Text),
           lit({"$"}, Text),
       }},
      // $(( ... )) and (( ... )): C-like integer arithmetic.
      {"math", {lit({"))"}, LiteralStringInterpol, Pop{}), include("arithmetic-body")}},
      {"arithmetic", {lit({"))"}, Punctuation, Pop{}), include("arithmetic-body")}},
      {"arithmetic-paren", {lit({")"}, Punctuation, Pop{}), include("arithmetic-body")}},
      {"arithmetic-body",
       {
           span(ByteSet::of(" \t\r\n"), ByteSet::of(" \t\r\n"), Text),
           rx(R"(0[xX][0-9a-fA-F]+)", LiteralNumberHex),
           rx(R"(\d+#[0-9A-Za-z@_]+)", LiteralNumber),
           rx(R"(0[0-7]+)", LiteralNumberOct),
           span(kDigits, kDigits, LiteralNumberInteger),
           include("expansion"),
           include("quoting"),
           span(ByteSet::of("a-zA-Z_"), ByteSet::of("a-zA-Z0-9_"), NameVariable),
           lit({"("}, Punctuation, Push{"arithmetic-paren"}),
           rx(R"(\*\*=?|<<=?|>>=?|&&|\|\||\+\+|--|[-+*/%&|^<>=!]=?|[?:~])", Operator),
           lit({",", "[", "]"}, Punctuation),
       }},
  };
}

} // namespace

// sh-vue: a shell block into which a documentation site interpolates {{ }} values.
NORLA_LEXER_ENTRY LexerDefinition bash() {
  // Registers Bash with its aliases and its file patterns, which mix wildcard globs with exact
  // names such as PKGBUILD and .bashrc.
  return {"Bash",
          {"bash", "sh", "shell", "zsh", "ksh", "dash", "sh-vue"},
          {"*.sh", "*.bash", "*.zsh", "*.ksh", ".bashrc", "bashrc", ".bash_*", "bash_*", ".zshrc",
           ".zshenv", ".zprofile", ".profile", "*.ebuild", "*.eclass", "PKGBUILD", "APKBUILD"},
          &states};
}

} // namespace norla::highlight::lexers

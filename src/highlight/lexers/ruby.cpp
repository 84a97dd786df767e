// Ruby 3 (the language's syntax documentation): keywords, def/class/module
// names, the variable sigils (@, @@, $), symbols and hash labels, constants,
// strings with #{} interpolation, %-literals, regular expressions where an
// operand may stand, heredocs (<<~, <<-, quoted tags), =begin/=end comments
// and __END__ data.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"
#include "highlight/lexers/ruby_family.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// A '/' opens a regular expression when no operand stands just before it,
// or after a blank when no blank or '=' follows (`split /,/`, not `a / b`).
// A '/' where an operand may stand starts a regular expression: not after
// an operand's end, nor after a space that follows a closing bracket; and
// only when its line holds the closing '/', for a division misread as an
// opener would otherwise run on to whatever '/' comes next, lines later.
#define REGEX_START                                                                                \
  R"((?:(?<![\w)\]}"'` /])/|(?<= )(?<![)\]}] )/(?![ =]))(?!/)(?=(?:[^/\\\n]++|\\.)*+/))"

// One backslash escape in a double-quoted string.
constexpr std::string_view kEscape =
    R"(\\(?:[0-7]{1,3}|x[0-9a-fA-F]{1,2}|u\{[0-9a-fA-F ]*\}|u[0-9a-fA-F]{4}|c.|C-.|M-.|[\s\S]))";

// Builds Ruby's state table in two steps: the states written out below, then the string states
// shared with Crystal appended after them. Root includes 'numbers' and 'percent' as rule lists
// rather than pushing them. It pushes 'embdoc' at a line-starting =begin, and 'embdoc' pops again
// at a line-starting =end. A line starting with __END__ and a newline turns everything after it,
// to the end of input, into one CommentPreproc token. In 'numbers', `017` is octal, while `0`,
// `08` and `0.5` fail the octal rule (it needs an octal digit after the 0 and no digit or '.'
// next) and fall to the float or integer rules.
std::vector<State> states() {
  // `out` is a named vector because the shared states are appended to it afterwards. In root,
  // REGEX_START separates a regular expression from division. In `split /,/` the slash follows a
  // blank after a word, has no blank or '=' after it, and a closing '/' follows on the same line,
  // so 'regex' is pushed. In `a / b` the blank after the slash rules it out, and in `a/b` the word
  // character before it does. The bare `<<TAG` heredoc takes only capitals, digits and underscores
  // as its tag, so `list <<item` stays the `<<` operator. The heredoc openers lex the rest of
  // their line through root, so `<<~EOS.strip` still highlights the call.
  std::vector<State> out = {
      {"root",
       {
           whitespace(),
           rx(R"(\A#![^\n]*)", CommentHashbang),
           rx(R"(^=begin(?=\s|\z))", CommentMultiline, Push{"embdoc"}),
           rx(R"(^__END__\n[\s\S]*+)", CommentPreproc),
           lineComment("#"),
           rx(R"((<<[~-])(["'`]?)([A-Za-z_]\w*)(\2)([^\n]*\n))",
              byGroups({Operator, LiteralStringDelimiter, LiteralStringDelimiter,
                        LiteralStringDelimiter, usingState("root")}))
               .untilLine(3, LiteralStringHeredoc, LiteralStringDelimiter, ByteSet::of(" \t"),
                          true),
           rx(R"((<<)(["'`]?)([A-Z_][A-Z_0-9]*)(\2)([^\n]*\n))",
              byGroups({Operator, LiteralStringDelimiter, LiteralStringDelimiter,
                        LiteralStringDelimiter, usingState("root")}))
               .untilLine(3, LiteralStringHeredoc, LiteralStringDelimiter, ByteSet::of(""), true),
           rx(R"((def)(\s+)(self)(\.)([\w\x{80}-\x{10FFFF}]+[?!=]?|[^\s(;]+))",
              byGroups({Keyword, Text, NameClass, Operator, NameFunction})),
           rx(R"((def)(\s+)([\w\x{80}-\x{10FFFF}]+[?!=]?|\[\]=?|[-+*/%<>=!~^&|]+@?))",
              byGroups({Keyword, Text, NameFunction})),
           rx(R"((class)(\s*)(<<))", byGroups({Keyword, Text, Operator})),
           rx(R"((class)(\s+)([A-Z]\w*(?:::[A-Z]\w*)*))", byGroups({Keyword, Text, NameClass})),
           rx(R"((module)(\s+)([A-Z]\w*(?:::[A-Z]\w*)*))",
              byGroups({Keyword, Text, NameNamespace})),
           lit({"\""}, LiteralStringDouble, Push{"dstring"}),
           rx(R"('(?:[^'\\]++|\\[\s\S]?)*+(?:'|\z))", LiteralStringSingle),
           lit({"`"}, LiteralStringBacktick, Push{"backtick"}),
           include("percent"),
           rx(REGEX_START, LiteralStringRegex, Push{"regex"}),
           rx(R"(:"(?:[^"\\]++|\\[\s\S]?)*+"?)", LiteralStringSymbol),
           rx(R"((?<![:\w]):(?:@{0,2}|\$)[A-Za-z_\x{80}-\x{10FFFF}][\w\x{80}-\x{10FFFF}]*[?!=]?(?![=:]))",
              LiteralStringSymbol),
           rx(R"((?<![:\w]):(?:\[\]=?|<=>|===?|=~|![=~]?|\*\*|[-+]@|<<|>>|[-+*/%<>~^&|]=?))",
              LiteralStringSymbol),
           rx(R"(([A-Za-z_\x{80}-\x{10FFFF}][\w\x{80}-\x{10FFFF}]*[?!]?)(:)(?![:]))",
              byGroups({LiteralStringSymbol, Punctuation})),
           rx(R"(@@[\w\x{80}-\x{10FFFF}]+)", NameVariableClass),
           rx(R"(@[\w\x{80}-\x{10FFFF}]+)", NameVariableInstance),
           rx(R"(\$(?:[\w\x{80}-\x{10FFFF}]+|[!@&`'+~=/\\,;.<>_*$?:"]|-\w))", NameVariableGlobal),
           rx(R"((\.)([A-Za-z_\x{80}-\x{10FFFF}][\w\x{80}-\x{10FFFF}]*[?!]?))",
              byGroups({Operator, Name})),
           include("numbers"),
           rx(R"((?:block_given|iterator)\?)", NameBuiltin),
           rx(R"(defined\?)", Keyword),
           wordTable(
               {{Keyword,
                 {"alias",      "and",     "begin",       "BEGIN",  "break", "case",     "class",
                  "def",        "do",      "else",        "elsif",  "end",   "END",      "ensure",
                  "for",        "if",      "in",          "module", "next",  "not",      "or",
                  "redo",       "rescue",  "retry",       "return", "super", "then",     "undef",
                  "unless",     "until",   "when",        "while",  "yield", "__FILE__", "__LINE__",
                  "__method__", "__dir__", "__ENCODING__"}},
                {KeywordPseudo,
                 {"nil",
                  "true",
                  "false",
                  "self",
                  "attr",
                  "attr_accessor",
                  "attr_reader",
                  "attr_writer",
                  "include",
                  "extend",
                  "prepend",
                  "private",
                  "protected",
                  "public",
                  "module_function",
                  "private_constant",
                  "public_constant",
                  "private_class_method",
                  "public_class_method",
                  "alias_method",
                  "define_method",
                  "raise",
                  "loop",
                  "lambda",
                  "proc",
                  "catch",
                  "throw",
                  "new",
                  "using",
                  "refine"}},
                {NameBuiltin,
                 {"require",
                  "require_relative",
                  "load",
                  "puts",
                  "print",
                  "p",
                  "pp",
                  "printf",
                  "sprintf",
                  "format",
                  "gets",
                  "fail",
                  "exit",
                  "abort",
                  "at_exit",
                  "autoload",
                  "binding",
                  "caller",
                  "eval",
                  "exec",
                  "fork",
                  "gsub",
                  "instance_eval",
                  "instance_variable_get",
                  "instance_variable_set",
                  "open",
                  "rand",
                  "readline",
                  "readlines",
                  "select",
                  "sleep",
                  "srand",
                  "sub",
                  "syscall",
                  "system",
                  "test",
                  "trap",
                  "warn",
                  "Array",
                  "Float",
                  "Integer",
                  "String",
                  "Hash",
                  "Rational",
                  "Complex"}}},
               std::nullopt),
           rx(R"([A-Z][\w\x{80}-\x{10FFFF}]*)", NameConstant),
           rx(R"([A-Za-z_\x{80}-\x{10FFFF}][\w\x{80}-\x{10FFFF}]*[?!]?)", Name),
           rx(R"(\?(?:\\[\s\S]|[^\s\\])(?![\w]))", LiteralStringChar),
           rx(R"(\*\*=?|<=>|===?|=~|!~|&&=?|\|\|=?|<<=?|>>=?|\.\.\.?|::|->|[-+*/%<>!=~^&|?:.]=?)",
              Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"numbers",
       {
           rx(R"(0[xX][0-9a-fA-F](?:_?[0-9a-fA-F])*+)", LiteralNumberHex),
           rx(R"(0[bB][01](?:_?[01])*+)", LiteralNumberBin),
           rx(R"(0[oO]?[0-7](?:_?[0-7])*+(?![\d.]))", LiteralNumberOct),
           rx(R"(\d(?:_?\d)*+(?:\.\d(?:_?\d)*+(?:[eE][+-]?\d+)?|[eE][+-]?\d+)[ri]?)",
              LiteralNumberFloat),
           rx(R"(\d(?:_?\d)*+[ri]?)", LiteralNumberInteger),
       }},
      {"embdoc",
       {rx(R"(^=end[^\n]*)", CommentMultiline, Pop{}), rx(R"([^\n]*\n)", CommentMultiline),
        rx(R"([^\n]+)", CommentMultiline)}},
      // %w[...] and its kin: bracket pairs nest, any other delimiter closes at once.
      {"percent",
       {
           rx(R"(%[wWiIqQsx]?\()", LiteralStringOther, Push{"pct-paren"}),
           rx(R"(%[wWiIqQsx]?\[)", LiteralStringOther, Push{"pct-bracket"}),
           rx(R"(%[wWiIqQsx]?\{)", LiteralStringOther, Push{"pct-brace"}),
           rx(R"(%[wWiIqQsx]?<)", LiteralStringOther, Push{"pct-angle"}),
           rx(R"(%[wWiIqQsx]?([|!/^])(?:[^\\|!/^]++|\\[\s\S]|(?!\1)[|!/^])*+(?:\1|\z))",
              LiteralStringOther),
           rx(R"(%r\{(?:[^\\{}]++|\\[\s\S]?)*+\}?[mixounse]*)", LiteralStringRegex),
           rx(R"(%r([|!/(\[])(?:[^\\|!/)\]]++|\\[\s\S]?)*+[|!/)\]]?[mixounse]*)",
              LiteralStringRegex),
       }},
      {"pct-paren",
       {rx(R"([^()\\]+|\\[\s\S])", LiteralStringOther),
        lit({"("}, LiteralStringOther, Push{"pct-paren"}), lit({")"}, LiteralStringOther, Pop{}),
        lit({"\\"}, LiteralStringOther)}},
      {"pct-bracket",
       {rx(R"([^\[\]\\]+|\\[\s\S])", LiteralStringOther),
        lit({"["}, LiteralStringOther, Push{"pct-bracket"}), lit({"]"}, LiteralStringOther, Pop{}),
        lit({"\\"}, LiteralStringOther)}},
      {"pct-brace",
       {rx(R"([^{}\\]+|\\[\s\S])", LiteralStringOther),
        lit({"{"}, LiteralStringOther, Push{"pct-brace"}), lit({"}"}, LiteralStringOther, Pop{}),
        lit({"\\"}, LiteralStringOther)}},
      {"pct-angle",
       {rx(R"([^<>\\]+|\\[\s\S])", LiteralStringOther),
        lit({"<"}, LiteralStringOther, Push{"pct-angle"}), lit({">"}, LiteralStringOther, Pop{}),
        lit({"\\"}, LiteralStringOther)}},
  };
  // Appends "interpolated", "interpolation", "braces", "dstring", "backtick" and "regex". Ruby's
  // own escape pattern is handed in, and `/` with the flags m, i, x, o, u, n, s and e is the regex
  // closer. Root's pushes of "dstring", "backtick" and "regex" only resolve because of this loop.
  // The shared "interpolation" and "braces" states include "root" in turn, so the body of a `#{}`
  // is lexed with the full Ruby rules, nested strings included.
  for (State& state : rubyFamilyStringStates(kEscape, R"(/[mixounse]*)"))
    out.push_back(std::move(state));
  // The percent states push themselves. `%w[a [b] c]` therefore enters pct-bracket twice and pops
  // on each ']', so the literal ends at the outer bracket. By contrast, `%q|a|` and the other
  // single-character delimiters are matched by one rule that stops at the next unescaped copy of
  // the same delimiter, or at the end of input.
  return out;
}

#undef REGEX_START

} // namespace

// Registers the lexer as "Ruby" with its aliases and file globs. Besides extensions, whole file
// names such as Rakefile, Gemfile and Vagrantfile select it. It hands over the builder function
// &states instead of a built table, so the state list is only assembled when that function is
// called.
NORLA_LEXER_ENTRY LexerDefinition ruby() {
  return {"Ruby",
          {"ruby", "rb", "duby", "jruby"},
          {"*.rb", "*.rbw", "Rakefile", "*.rake", "*.gemspec", "*.rbx", "*.duby", "Gemfile",
           "Vagrantfile", "Guardfile", "Podfile", "Brewfile", "Capfile"},
          &states};
}

} // namespace norla::highlight::lexers

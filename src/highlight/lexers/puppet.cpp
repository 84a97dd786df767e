// The Puppet language (Puppet 7 reference): # and /* */ comments, class,
// define, node and function declarations, resource declarations and
// references (File['x']), $variables with scopes, "strings" with ${}
// interpolation, 'strings', heredocs (@("END")), regexes, => and the
// arrow chains, data types and the built-in functions.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// The quoted heredoc @("END") and the bare @(END) need separate rules because the quoted form's
// third group must also take the closing quote. Both accept a :syntax tag and /escape flags, take
// the rest of the opening line, and pass the tag in group 2 to untilLine with space, tab, | and -
// as its byte set, matching closing lines such as "  |- END". In "dq", ${...} runs to the first }
// or quote, $name with :: scopes is also interpolation, and a lone $ stays string text.
std::vector<State> states() {
  // A slash opens a regex only where the lookbehind sees =, (, a comma, =~, !~, node, case or
  // whitespace, so in $x =~ /^web/ the pattern is a regex, while in $x/2 the slash is an operator.
  // A lower-case word followed by { and then a quote, $, [ or key: is a resource type, as package
  // is in package { 'nginx': ensure => installed }, where ensure becomes an attribute through its
  // =>. default is kept out of that attribute rule so it stays a keyword. Capitalised names such
  // as File['x'] or Integer[1, 10] are classes.
  return {
      {"root",
       {
           whitespace(),
           lineComment("#", Comment),
           cBlockComment(Comment),
           rx(R"((@\(")(\w+)("?(?::\w+)?(?:/[nrtsuL$]*)?\)[^\n]*\n))",
              byGroups({LiteralStringHeredoc, LiteralStringDelimiter, LiteralStringHeredoc}))
               .untilLine(2, LiteralStringHeredoc, LiteralStringDelimiter, ByteSet::of(" \t|-"),
                          true),
           rx(R"((@\()(\w+)((?::\w+)?(?:/[nrtsuL$]*)?\)[^\n]*\n))",
              byGroups({LiteralStringHeredoc, LiteralStringDelimiter, LiteralStringHeredoc}))
               .untilLine(2, LiteralStringHeredoc, LiteralStringDelimiter, ByteSet::of(" \t|-"),
                          true),
           rx(R"((class|define|node|function|type|plan)(\s+)((?:::)?[\w-]+(?:::[\w-]+)*))",
              byGroups({KeywordDeclaration, Text, NameClass})),
           rx(R"(\$(?:::)?\w+(?:::\w+)*)", NameVariable),
           lit({"\""}, LiteralStringDouble, Push{"dq"}),
           rx(R"('(?:[^'\\]++|\\[\s\S])*+'?)", LiteralString),
           rx(R"((?<=[=(,]|=~|!~|node|case|\s)(\s*)(/(?:[^/\\\n]++|\\.)++/))",
              byGroups({Text, LiteralStringRegex})),
           rx(R"(0x[0-9a-fA-F]+|\d+\.\d+(?:[eE][-+]?\d+)?|\d+)", LiteralNumber),
           // Resource types, references and data types are capitalised or start a declaration.
           rx(R"((?:::)?[A-Z]\w*(?:::[A-Z]\w*)*)", NameClass),
           rx(R"(([a-z]\w*+(?:::\w++)*+)(\s*)(\{)(?=\s*(?:['"$\[]|\w+\s*:)))",
              byGroups({NameClass, Text, Punctuation})),
           rx(R"((?!default\b)([a-z_][\w-]*)(\s*)(=>|\+>))",
              byGroups({NameAttribute, Text, Operator})),
           wordTable(
               {{Keyword,
                 {"if", "elsif", "else", "unless", "case", "default", "and", "or", "in", "inherits",
                  "import", "attr", "private", "application", "consumes", "produces", "site"}},
                {KeywordConstant, {"true", "false", "undef"}},
                {NameBuiltin,
                 {"include",
                  "require",
                  "contain",
                  "notice",
                  "fail",
                  "warning",
                  "err",
                  "debug",
                  "info",
                  "alert",
                  "crit",
                  "emerg",
                  "template",
                  "epp",
                  "inline_epp",
                  "inline_template",
                  "lookup",
                  "hiera",
                  "defined",
                  "each",
                  "map",
                  "filter",
                  "reduce",
                  "with",
                  "realize",
                  "tag",
                  "tagged",
                  "create_resources",
                  "ensure_packages",
                  "split",
                  "join",
                  "sprintf",
                  "versioncmp",
                  "regsubst",
                  "file",
                  "fqdn_rand",
                  "generate",
                  "sha1",
                  "md5",
                  "digest",
                  "assert_type",
                  "new",
                  "then",
                  "dig",
                  "slice",
                  "step",
                  "empty",
                  "length",
                  "upcase",
                  "downcase",
                  "capitalize",
                  "strip",
                  "sort",
                  "unique",
                  "keys",
                  "values",
                  "merge",
                  "flatten",
                  "call"}}},
               Name)
               .withChars(ByteSet::of("a-z_"), ByteSet::of("a-zA-Z0-9_")),
           rx(R"(=>|\+>|->|~>|<-|<~|==|!=|=~|!~|<=|>=|<<\||\|>>|<\||\|>|\*|[-+/%<>=!?])", Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", ":", ".", "|", "@"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"dq",
       {
           rx(R"([^"\\$]++)", LiteralStringDouble),
           rx(R"(\\[\s\S])", LiteralStringEscape),
           rx(R"(\$\{[^}"]*+\}?)", LiteralStringInterpol),
           rx(R"(\$(?:::)?\w+(?:::\w+)*)", LiteralStringInterpol),
           lit({"$"}, LiteralStringDouble),
           lit({"\""}, LiteralStringDouble, Pop{}),
       }},
  };
}

} // namespace

// Registers Puppet under the alias puppet and the *.pp glob.
NORLA_LEXER_ENTRY LexerDefinition puppet() {
  return {"Puppet", {"puppet"}, {"*.pp"}, &states};
}

} // namespace norla::highlight::lexers

// Crystal 1.x (the language reference): Ruby-like syntax with type
// annotations, macros ({{ }} and {% %}), annotations (@[...]), character
// literals, typed number suffixes (1_i32, 2.5_f64), symbols, instance and
// class variables, strings with #{} interpolation, %-literals, heredocs and
// regular expressions where an operand may stand. Constants in capitals are
// constants; CamelCase type names stay plain names, as the stylesheet's
// convention for Crystal has it.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"
#include "highlight/lexers/ruby_family.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// A '/' where an operand may stand starts a regular expression: not after
// an operand's end, nor after a space that follows a closing bracket; and
// only when its line holds the closing '/', for a division misread as an
// opener would otherwise run on to whatever '/' comes next, lines later.
#define REGEX_START                                                                                \
  R"((?:(?<![\w)\]}"'` /])/|(?<= )(?<![)\]}] )/(?![ =]))(?!/)(?=(?:[^/\\\n]++|\\.)*+/))"
// Spliced into patterns by literal concatenation, as NORLA_IDENTIFIER is in common.h: a letter,
// '_' or any non-ASCII character, then word or non-ASCII characters. The rules that use it add
// their own [?!=]? tail, so `empty?` or `name=` stays one name where that tail is allowed.
#define NAME R"([A-Za-z_\x{80}-\x{10FFFF}][\w\x{80}-\x{10FFFF}]*)"

// One backslash escape in a double-quoted string.
constexpr std::string_view kEscape =
    R"(\\(?:[0-7]{1,3}|x[0-9a-fA-F]{1,2}|u\{[0-9a-fA-F ]*\}|u[0-9a-fA-F]{4}|[\s\S]))";

// Builds root with the macro and annotation states, then appends the states rubyFamilyStringStates
// returns. Root pushes "dstring", "backtick" and "regex", which this list does not itself define.
// Macro and annotation include root, so code inside {{ }}, {% %} or @[...] is lexed as ordinary
// code. Their closing rules come first, so "}}", "%}" or "]" ends the state before root's
// punctuation or operator rules can take it.
std::vector<State> states() {
  // Rule order matters here. `def self.` is tried before the general def rule, so self and the dot
  // get their own tokens. The `.name` rule precedes the word table, so in `obj.class` class is a
  // plain name. The float rule precedes the integer one, so 2.5_f64 and 1_f32 are floats while
  // 1_i32 stays an integer. A symbol needs no ':' or word character before it, so `Foo::Bar`
  // yields no symbol, and `key: value` splits into symbol and ':' only when a blank follows.
  std::vector<State> out = {
      {"root",
       {
           whitespace(),
           lineComment("#"),
           rx(R"((<<-)(["']?)([A-Za-z_]\w*)(\2)([^\n]*\n))",
              byGroups({Operator, LiteralStringDelimiter, LiteralStringDelimiter,
                        LiteralStringDelimiter, usingState("root")}))
               .untilLine(3, LiteralStringHeredoc, LiteralStringDelimiter, ByteSet::of(" \t"),
                          true),
           lit({"{{", "{%"}, LiteralStringInterpol, Push{"macro"}),
           rx(R"(@\[)", NameDecorator, Push{"annotation"}),
           rx(R"((def)(\s+)(self)(\.)()" NAME R"([?!=]?))",
              byGroups({Keyword, Text, Keyword, Operator, NameFunction})),
           rx(R"((def|macro)(\s+)()" NAME R"([?!=]?|\[\]=?|[-+*/%<>=!~^&|]+))",
              byGroups({Keyword, Text, NameFunction})),
           rx(R"((class|struct|enum|lib|annotation|union)(\s+)([A-Z]\w*(?:::[A-Z]\w*)*))",
              byGroups({Keyword, Text, NameClass})),
           rx(R"((module)(\s+)([A-Z]\w*(?:::[A-Z]\w*)*))",
              byGroups({Keyword, Text, NameNamespace})),
           lit({"\""}, LiteralStringDouble, Push{"dstring"}),
           rx(R"('(?:\\(?:u\{[0-9a-fA-F ]*\}|u[0-9a-fA-F]{4}|[\s\S])|[^\\'\n])')",
              LiteralStringChar),
           lit({"`"}, LiteralStringBacktick, Push{"backtick"}),
           rx(R"(%[wiqQ]?\((?:[^()\\]++|\\[\s\S]?|\([^()]*+\))*+\)?)", LiteralStringOther),
           rx(R"(%[wiqQ]?\[(?:[^\[\]\\]++|\\[\s\S]?)*+\]?)", LiteralStringOther),
           rx(R"(%[wiqQ]?\{(?:[^{}\\]++|\\[\s\S]?)*+\}?)", LiteralStringOther),
           rx(R"(%r([(\[{|/])(?:[^\\)\]}|/]++|\\[\s\S]?)*+[)\]}|/]?[imx]*)", LiteralStringRegex),
           rx(REGEX_START, LiteralStringRegex, Push{"regex"}),
           rx(R"(:"(?:[^"\\]++|\\[\s\S]?)*+"?)", LiteralStringSymbol),
           rx(R"((?<![:\w]):)" NAME R"([?!=]?(?![=:]))", LiteralStringSymbol),
           rx(R"(()" NAME R"([?!]?)(:)(?=[ \t]))", byGroups({LiteralStringSymbol, Punctuation})),
           rx(R"(@@[\w\x{80}-\x{10FFFF}]+)", NameVariableClass),
           rx(R"(@[\w\x{80}-\x{10FFFF}]+)", NameVariableInstance),
           rx(R"(\$(?:[\w\x{80}-\x{10FFFF}]+|[~?!]))", NameVariableGlobal),
           rx(R"((\.)()" NAME R"([?!]?))", byGroups({Operator, Name})),
           rx(R"(0[xX][0-9a-fA-F](?:_?[0-9a-fA-F])*+(?:_?[iu](?:8|16|32|64|128))?)",
              LiteralNumberHex),
           rx(R"(0[bB][01](?:_?[01])*+(?:_?[iu](?:8|16|32|64|128))?)", LiteralNumberBin),
           rx(R"(0[oO][0-7](?:_?[0-7])*+(?:_?[iu](?:8|16|32|64|128))?)", LiteralNumberOct),
           rx(R"(\d(?:_?\d)*+(?:\.\d(?:_?\d)*+(?:[eE][+-]?\d+)?|[eE][+-]?\d+)(?:_?f(?:32|64))?|\d(?:_?\d)*+_?f(?:32|64))",
              LiteralNumberFloat),
           rx(R"(\d(?:_?\d)*+(?:_?[iu](?:8|16|32|64|128))?)", LiteralNumberInteger),
           wordTable({{Keyword,
                       {"abstract",
                        "alias",
                        "annotation",
                        "as",
                        "asm",
                        "begin",
                        "break",
                        "case",
                        "class",
                        "def",
                        "do",
                        "else",
                        "elsif",
                        "end",
                        "ensure",
                        "enum",
                        "extend",
                        "for",
                        "fun",
                        "if",
                        "in",
                        "include",
                        "instance_sizeof",
                        "lib",
                        "macro",
                        "module",
                        "next",
                        "of",
                        "offsetof",
                        "out",
                        "pointerof",
                        "private",
                        "protected",
                        "rescue",
                        "require",
                        "return",
                        "select",
                        "self",
                        "sizeof",
                        "struct",
                        "super",
                        "then",
                        "type",
                        "typeof",
                        "uninitialized",
                        "union",
                        "unless",
                        "until",
                        "verbatim",
                        "when",
                        "while",
                        "with",
                        "yield",
                        "forall",
                        "previous_def",
                        "__FILE__",
                        "__LINE__",
                        "__DIR__",
                        "__END_LINE__"}},
                      {KeywordConstant, {"nil", "true", "false"}},
                      {NameBuiltin,
                       {"puts",
                        "print",
                        "p",
                        "pp",
                        "raise",
                        "printf",
                        "sprintf",
                        "gets",
                        "loop",
                        "sleep",
                        "spawn",
                        "caller",
                        "exit",
                        "abort",
                        "at_exit",
                        "record",
                        "getter",
                        "setter",
                        "property",
                        "delegate",
                        "def_equals",
                        "def_hash",
                        "def_equals_and_hash",
                        "forward_missing_to"}}},
                     std::nullopt),
           rx(R"([A-Z][A-Z0-9_]+(?![\w\x{80}-\x{10FFFF}]))", NameConstant),
           rx(NAME R"([?!]?)", Name),
           rx(R"(\*\*=?|<=>|===?|=~|!~|&&=?|\|\|=?|<<=?|>>=?|\.\.\.?|::|->|[-+*/%<>!=~^&|?:.]=?)",
              Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"macro",
       {lit({"}}", "%}"}, LiteralStringInterpol, Pop{}), lit({"{"}, Punctuation, Push{"braces"}),
        include("root")}},
      {"annotation", {lit({"]"}, NameDecorator, Pop{}), include("root")}},
  };
  for (State& state : rubyFamilyStringStates(kEscape, R"(/[imx]*)"))
    out.push_back(std::move(state));
  return out;
}

#undef REGEX_START
#undef NAME

} // namespace

// Registers Crystal under two aliases and the *.cr pattern. states is passed uncalled, so the
// rules are built by whoever calls it.
NORLA_LEXER_ENTRY LexerDefinition crystal() {
  return {"Crystal", {"crystal", "cr"}, {"*.cr"}, &states};
}

} // namespace norla::highlight::lexers

// HCL 2 (HashiCorp configuration language, as Terraform uses it): blocks
// with their type and labels, attributes, expressions (numbers, booleans,
// null, operators, function calls, for/if keywords), quoted templates with
// ${} and %{} sequences (each one interpolation token), heredocs, and #, // and /* */ comments. A
// block's type is a reserved keyword; with two labels the first names a class (the resource type)
// and the last a variable.
// Template sequences are interpolations, not part of a flat string (the
// usual convention colours the whole quoted template as one string).
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           whitespace(),
           include("comments"),
           // A block header: type, labels, {.
           rx(R"(([A-Za-z_][\w-]*)(\s+)("[^"\n]*"|[A-Za-z_][\w-]*)(\s+)("[^"\n]*"|[A-Za-z_][\w-]*)(\s*)(\{))",
              byGroups({KeywordReserved, Text, NameClass, Text, NameVariable, Text, Punctuation}),
              Push{"body"}),
           rx(R"(([A-Za-z_][\w-]*)(\s+)("[^"\n]*"|[A-Za-z_][\w-]*)(\s*)(\{))",
              byGroups({KeywordReserved, Text, NameVariable, Text, Punctuation}), Push{"body"}),
           include("body-items"),
       }},
      {"body",
       {
           whitespace(),
           include("comments"),
           lit({"}"}, Punctuation, Pop{}),
           rx(R"(([A-Za-z_][\w-]*)(\s+)("[^"\n]*")(\s+)("[^"\n]*")(\s*)(\{))",
              byGroups({NameBuiltin, Text, NameClass, Text, NameVariable, Text, Punctuation}),
              Push{"body"}),
           rx(R"(([A-Za-z_][\w-]*)((?:\s+"[^"\n]*")?)(\s*)(\{))",
              byGroups({NameBuiltin, LiteralStringDouble, Text, Punctuation}), Push{"body"}),
           include("body-items"),
       }},
      {"body-items",
       {
           rx(R"(([A-Za-z_][\w-]*|"[^"\n]*")([ \t]*)(=)(?!=)([ \t]*)(\{))",
              byGroups({NameBuiltin, Text, Operator, Text, Punctuation}), Push{"object"}),
           rx(R"(([A-Za-z_][\w-]*)([ \t]*)(=)(?!=))", byGroups({NameAttribute, Text, Operator}),
              Push{"value"}),
           include("expression"),
       }},
      {"comments",
       {
           rx(R"((?:#|//)[^\n]*)", CommentSingle),
           cBlockComment(),
       }},
      // An attribute's value runs to the end of its line, outside brackets.
      {"value",
       {
           blanks(),
           rx(R"((?=\n)|\z)", Text, Pop{}),
           rx(R"((?=\}))", Text, Pop{}),
           include("comments"),
           include("expression"),
       }},
      {"object",
       {
           whitespace(),
           include("comments"),
           lit({"}"}, Punctuation, Pop{}),
           rx(R"(([A-Za-z_][\w-]*|"[^"\n]*")(\s*)([=:])(?!=))",
              byGroups({NameAttribute, Text, Operator})),
           include("expression"),
       }},
      {"brackets",
       {
           whitespace(),
           include("comments"),
           lit({"]", ")"}, Punctuation, Pop{}),
           // An unbalanced bracket inside a template ends with the template.
           rx(R"((?=\}))", Text, Pop{}),
           include("expression"),
       }},
      {"expression",
       {
           lit({"\""}, LiteralStringDouble, Push{"string"}),
           rx(R"((<<-?)([A-Za-z_]\w*)(\n))",
              byGroups({LiteralStringDelimiter, LiteralStringDelimiter, Text}))
               .untilLine(2, LiteralStringHeredoc, LiteralStringDelimiter, ByteSet::of(" \t"),
                          true),
           rx(R"(\d+(?:\.\d+)?(?:[eE][+-]?\d+)?)", LiteralNumber),
           wordTable({{KeywordConstant, {"true", "false", "null"}},
                      {Keyword, {"for", "in", "if", "else", "endif", "endfor"}}},
                     std::nullopt),
           rx(R"([A-Za-z_][\w-]*(?=\())", NameFunction),
           rx(R"([A-Za-z_][\w-]*)", Name),
           lit({"{"}, Punctuation, Push{"object"}),
           lit({"[", "("}, Punctuation, Push{"brackets"}),
           lit({"==", "!=", "<=", ">=", "&&", "||", "=>", "...", "!", "<", ">", "+", "-", "*", "/",
                "%", "?", ":", "="},
               Operator),
           lit({",", ".", "]", ")", "}"}, Punctuation),
       }},
      {"string",
       {
           lit({"\""}, LiteralStringDouble, Pop{}),
           rx(R"((?:[^"\\$%\n]++|\$(?!\{)|%(?!\{)|\$\$\{|%%\{)++)", LiteralStringDouble),
           // A template sequence whole: its quotes and escapes belong to
           // the string, so it is not lexed as a nested expression.
           rx(R"([$%]\{(?:[^}"\n\\]++|\\.|"[^"\n]*+")*+\}?)", LiteralStringInterpol),
           rx(escapePattern(R"(nrt"\\)", kUnicode4 | kUnicode8), LiteralStringEscape),
           lit({"\\"}, LiteralStringDouble),
           otherwise(Pop{}),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition hcl() {
  return {"HCL", {"hcl", "terraform", "tf", "tfvars"}, {"*.hcl", "*.tf", "*.tfvars"}, &states};
}

} // namespace norla::highlight::lexers

// reStructuredText (Docutils 0.2x): section titles with their adornment
// lines, directives with their options, comments, targets, field lists,
// list markers, literal blocks after '::', code blocks in their language, and the inline markup
// (emphasis, strong, literals, interpreted text with roles, references, substitutions).
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// A line of one repeated punctuation character, four or more.
#define ADORNMENT R"(([=\-`:'"~^_*+#<>.])\1{2,}[ \t]*)"

std::vector<State> states() {
  return {
      {"root",
       {
           // A title over an adornment line (optionally under another).
           rx(R"(^(?:)" ADORNMENT
              R"(\n)?([^\s][^\n]*)(\n)(?=([=\-`:'"~^_*+#<>.])\4{2,}[ \t]*(?:\n|\z)))",
              GenericHeading, Push{"adornment"}),
           // A code block: its body in the language it names, when known.
           rx(R"(^(\.\.)([ \t]+)(code-block|sourcecode|code)(::)([ \t]+)([\w+#.-]+)([ \t]*\n)((?:[ \t]++:[^\n]*+\n)*+)((?:[ \t]*+\n)*+)((?:[ \t]++[^\n]*+(?:\n|\z)(?:[ \t]*+\n)*+)*+))",
              byGroups({Punctuation, Text, OperatorWord, Punctuation, Text, Keyword, Text,
                        usingState("options"), Text, usingLexerNamedBy(6, LiteralString)})),
           rx(R"(^(\.\.)([ \t]+)([\w:+.-]+)(::))",
              byGroups({Punctuation, Text, OperatorWord, Punctuation}), Push{"directive"}),
           rx(R"(^(\.\.)([ \t]+)(_[^:\n]*:|\[[^\]\n]+\]|\|[^|\n]+\|))",
              byGroups({Punctuation, Text, NameTag})),
           // A comment: '..' and the lines indented under it.
           rx(R"(^\.\.(?=[ \t\n]|\z)[^\n]*(?:\n(?:[ \t]+[^\n]*|[ \t]*(?=\n[ \t])))*+)", Comment),
           rx(R"(^([ \t]*)(:[^:\n]+:)(?=[ \t\n]))", byGroups({Text, NameClass})),
           rx(R"(^([ \t]*)([-*+•]|\d+[.)]|#[.)]|\(\d+\)|[a-zA-Z][.)])(?=[ \t]))",
              byGroups({Text, LiteralNumber})),
           rx(R"((::)(\n(?:[ \t]*+\n)*+)((?:[ \t]++[^\n]*+(?:\n|\z)(?:[ \t]*+\n)*+)++))",
              byGroups({LiteralStringEscape, Text, LiteralString})),
           include("inline"),
       }},
      {"options",
       {
           rx(R"(([ \t]+)(:[^:\n]+:)([^\n]*\n))", byGroups({Text, NameClass, Text})),
           rx(R"([^\n]*\n?)", Text),
       }},
      {"adornment",
       {
           rx(R"(([=\-`:'"~^_*+#<>.])\1{2,}[ \t]*)", GenericHeading, Pop{}),
           otherwise(Pop{}),
       }},
      {"directive",
       {
           rx(R"([^\n]*)", Text),
           rx(R"((\n[ \t]+)(:[^:\n]+:)([^\n]*))", byGroups({Text, NameClass, Text})),
           otherwise(Pop{}),
       }},
      {"inline",
       {
           rx(R"([^\s`*:|_\\]+)", Text),
           rx(R"(\\.)", Text),
           rx(R"(``(?:[^`]++|`(?!`))++``)", LiteralString),
           rx(R"(\*\*(?=[^*\s])(?:[^*\n]++|\*(?!\*))*+\*\*)", GenericStrong),
           rx(R"(\*(?=[^*\s])[^*\n]*+\*)", GenericEmph),
           rx(R"((:[\w+.-]{1,40}(?::[\w+.-]{1,40}){0,2}:)(`[^`]+`))",
              byGroups({NameAttribute, NameVariable})),
           rx(R"((`[^`<]*)(<[^>`]+>)(`__?))",
              byGroups({LiteralString, LiteralStringInterpol, LiteralString})),
           rx(R"(`[^`]+`__?)", LiteralString),
           rx(R"(`[^`]+`)", NameVariable),
           rx(R"(\|(?=[^|\s])[^|\n]*+\|_{0,2})", NameVariable),
           rx(R"(\s+)", Text),
           rx(R"([`*:|_\\])", Text),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition rst() {
  return {"reStructuredText", {"rst", "restructuredtext", "rest"}, {"*.rst", "*.rest"}, &states};
}

} // namespace norla::highlight::lexers

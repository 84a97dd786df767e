// Markdown (CommonMark with the GitHub extensions): front matter, headings,
// block quotes, lists and task boxes, fenced code lexed in its own language,
// tables, link definitions, and inline emphasis, code, links, autolinks,
// HTML, escapes and entities.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Builds the two rule lists. Root holds the block-level rules and ends by including inline, so any
// text no block rule claims is read span by span. Within inline, strong comes before emphasis so
// ** isn't taken as two single stars. Underscore forms need no word character on either side, so
// snake_case_name stays text. The last rule takes a word, a run of plain characters or one lone
// marker such as an unmatched * or [, so the scan always moves on.
std::vector<State> states() {
  // Rules are tried in order, and several depend on it. Front matter is anchored at the input's
  // start: for "---\ntitle: x\n---" the two fences are punctuation and "title: x\n" goes to the
  // YAML lexer. A fence closes only on a run at least as long as its opener, or else at the
  // input's end; in "```py\nx=1\n```" the word "py" names the lexer for "x=1\n". Setext headings
  // come before thematic breaks, so "Text\n---" is a subheading. Breaks come before list items, so
  // "* * *" is not a bullet. Seven #s match neither heading rule.
  return {
      {"root",
       {
           rx(R"(\A(---[ \t]*\n)([\s\S]*?\n)((?:---|\.\.\.)[ \t]*)(?=\n|\z))",
              byGroups({Punctuation, usingLexer("YAML"), Punctuation})),
           span(ByteSet::of("\r\n"), ByteSet::of("\r\n"), Text),
           // Fenced code: the info string's first word names the language.
           rx(R"(^([ \t]{0,3})(`{3,})([ \t]*)([^`\s]*)([^`\n]*\n)([\s\S]*?)(^[ \t]{0,3}\2`*[ \t]*(?=\n|\z)|\z))",
              byGroups({Text, LiteralStringBacktick, Text, NameLabel, Text,
                        usingLexerNamedBy(4, LiteralStringBacktick), LiteralStringBacktick})),
           rx(R"(^([ \t]{0,3})(~{3,})([ \t]*)([^\s]*)([^\n]*\n)([\s\S]*?)(^[ \t]{0,3}\2~*[ \t]*(?=\n|\z)|\z))",
              byGroups({Text, LiteralStringBacktick, Text, NameLabel, Text,
                        usingLexerNamedBy(4, LiteralStringBacktick), LiteralStringBacktick})),
           rx(R"(^([ \t]{0,3})(#(?:[ \t][^\n]*)?)(?=\n|\z))", byGroups({Text, GenericHeading})),
           rx(R"(^([ \t]{0,3})(#{2,6}(?:[ \t][^\n]*)?)(?=\n|\z))",
              byGroups({Text, GenericSubheading})),
           // Setext headings: a paragraph line underlined with = or -.
           rx(R"(^(?![ \t]{0,3}(?:[-+*>#]|\d{1,9}[.)]|```|~~~)(?:[ \t]|$))(?![ \t]*\n)([^\n]+\n[ \t]{0,3}=+[ \t]*)(?=\n|\z))",
              GenericHeading),
           rx(R"(^(?![ \t]{0,3}(?:[-+*>#]|\d{1,9}[.)]|```|~~~)(?:[ \t]|$))(?![ \t]*\n)([^\n]+\n[ \t]{0,3}-+[ \t]*)(?=\n|\z))",
              GenericSubheading),
           rx(R"(^[ \t]{0,3}(?:(?:\*[ \t]*){3,}|(?:-[ \t]*){3,}|(?:_[ \t]*){3,})(?=\n|\z))",
              Punctuation),
           rx(R"(^([ \t]{0,3})((?:>[ \t]?)+))", byGroups({Text, Keyword})),
           rx(R"(^([ \t]*)([-+*]|\d{1,9}[.)])([ \t]+)(\[[ xX]\](?=[ \t]))?)",
              byGroups({Text, Keyword, Text, Keyword})),
           rx(R"(^([ \t]{0,3})(\[[^\]\n]+\])(:)([ \t]*)(<[^>\n]*>|\S+)([ \t]+(?:"[^"\n]*"|'[^'\n]*'|\([^)\n]*\)))?)",
              byGroups({Text, NameLabel, Punctuation, Text, NameAttribute, LiteralString})),
           rx(R"(^[ \t]*+\|?[ \t]*+:?-++:?[ \t]*+(?:\|[ \t]*+:?-++:?[ \t]*+)++\|?[ \t]*+(?=\n|\z))",
              Punctuation),
           include("inline"),
       }},
      {"inline",
       {
           rx(R"(\\[!-/:-@\[-`{-~])", LiteralStringEscape),
           rx(R"((?<!`)(`++)[^\n]*?(?<!`)\1(?!`))", LiteralStringBacktick),
           markupComment(),
           rx(R"(<(?:[A-Za-z][A-Za-z0-9+.-]{1,31}:[^\s<>]*|[\w.+-]+@[\w-]+(?:\.[\w-]+)+)>)",
              NameAttribute),
           rx(R"(</?[A-Za-z][A-Za-z0-9-]*(?:\s[^<>\n]*)?/?>)", usingLexer("HTML")),
           rx(R"((!?\[)((?:[^\[\]\n\\]++|\\.)*+)(\])(\()(<[^>\n]*>|[^()\s]*+)((?:[ \t]+(?:"[^"\n]*"|'[^'\n]*'))?)(\)))",
              byGroups({Punctuation, NameTag, Punctuation, Punctuation, NameAttribute,
                        LiteralString, Punctuation})),
           rx(R"((!?\[)((?:[^\[\]\n\\]++|\\.)*+)(\])(\[)([^\]\n]*)(\]))",
              byGroups({Punctuation, NameTag, Punctuation, Punctuation, NameLabel, Punctuation})),
           rx(R"(\*\*(?=\S)(?:[^*\n]++|\*(?!\*))+?(?<=\S)\*\*)", GenericStrong),
           rx(R"((?<![\w\\])__(?=\S)(?:[^_\n]++|_(?!_))+?(?<=\S)__(?!\w))", GenericStrong),
           rx(R"(\*(?=[^\s*])[^*\n]+?(?<=[^\s*])\*(?!\*))", GenericEmph),
           rx(R"((?<![\w\\])_(?=[^\s_])[^_\n]+?(?<=[^\s_])_(?!\w))", GenericEmph),
           rx(R"(~~(?=\S)[^~\n]+?(?<=\S)~~)", GenericDeleted),
           rx(R"(&(?:#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z][A-Za-z0-9]{1,31});)", NameEntity),
           rx(R"((?:https?|ftp)://[^\s<]*[^\s<?!.,:*_~)'"]|www\.[\w-]+(?:\.[\w-]+)+[^\s<]*[^\s<?!.,:*_~)'"])",
              NameAttribute),
           lit({"|"}, Punctuation),
           rx(R"([A-Za-z0-9]+|[^\n\\`*_~\[\]!<&|A-Za-z0-9]+|[\\`*_~\[\]!<&])", Text),
       }},
  };
}

} // namespace

// MDX is Markdown with JSX and import lines; its prose and code are read as Markdown.
NORLA_LEXER_ENTRY LexerDefinition markdown() {
  // Gives the lexer's name, the aliases it answers to, the file patterns it claims and a pointer
  // to states. The rule lists are built only when that function is called, not here.
  return {"Markdown",
          {"markdown", "md", "mkd", "gfm", "commonmark", "mdx"},
          {"*.md", "*.markdown", "*.mkd", "*.mkdn", "*.mdown", "*.mdwn", "*.mdx"},
          &states};
}

} // namespace norla::highlight::lexers

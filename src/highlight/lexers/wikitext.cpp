// Wikitext (MediaWiki 1.39 markup): headings, bold and italic runs, internal
// [[links]] and external [links], {{templates}} with nesting, {{{params}}},
// parser functions, tables, lists, magic words, signatures, HTML-like tags
// and <nowiki>, <pre>, <syntaxhighlight> bodies left as they are written.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Root holds the rules that apply only at a line's start, then everything inline. A heading ends
// with the same run of "=" it began with, by the back-reference, so "== A ==" gives "==", " A ",
// "==" with any trailing blanks as Text. Four or more dashes are a rule line. The two-character
// table markers "{|", "|}", "|-" and "|+" precede the lone "^|" cell rule, which would otherwise
// take only the "|". "||" and "!!" are cell separators anywhere on a line.
std::vector<State> states() {
  // Nowiki and pre-like bodies are taken whole as Text before any markup rule can see them. Five
  // quotes are tried before three and three before two, so "'''''x'''''" is one strong run, not
  // bold wrapped round italic. "{{{name}}}" precedes the "{{" rules, else it would read as a
  // template and a stray brace. Each "{{" pushes template, which pops at "}}", so nested templates
  // stack. A name ending in ":", as in "{{#if:", is a parser function.
  return {
      {"root",
       {
           rx(R"((?m)^(={1,6})([^\n]*?)(\1)([ \t]*)$)",
              byGroups({GenericHeading, GenericHeading, GenericHeading, Text})),
           rx(R"((?m)^-{4,})", Keyword),
           rx(R"((?m)^[*#:;]+)", Keyword),
           rx(R"((?m)^(?:\{\||\|\}|\|-+|\|\+|!))", Keyword),
           rx(R"((?m)^\|)", Keyword),
           lit({"||", "!!"}, Keyword),
           include("inline"),
           lineBreaks(),
       }},
      {"inline",
       {
           markupComment(),
           rx(R"(<nowiki>(?:[^<]++|<(?!/nowiki>))*+(?:</nowiki>)?)", Text),
           rx(R"((<)((?:pre|syntaxhighlight|source|math|code)\b[^>]*)(>)((?:[^<]++|<(?!/(?:pre|syntaxhighlight|source|math|code)>))*+)(</(?:pre|syntaxhighlight|source|math|code)>)?)",
              byGroups({Punctuation, NameTag, Punctuation, Text, NameTag})),
           rx(R"((</?)([A-Za-z][\w-]*))", byGroups({Punctuation, NameTag}), Push{"tag"}),
           rx(R"('''''(?:[^'\n]++|'(?!''''))*+(?:''''')?)", GenericStrong),
           rx(R"('''(?:[^'\n]++|'(?!''))*+(?:''')?)", GenericStrong),
           rx(R"(''(?:[^'\n]++|'(?!'))*+(?:'')?)", GenericEmph),
           rx(R"((\[\[)([^\]|\n]*+)(\|?)((?:[^\]\n]++|\](?!\]))*+)(\]\])?)",
              byGroups({Punctuation, NameTag, Punctuation, Text, Punctuation})),
           rx(R"((\[)((?:https?:|ftp:|mailto:|//)[^\s\]]*+)([^\]\n]*+)(\])?)",
              byGroups({Punctuation, NameLabel, Text, Punctuation})),
           rx(R"((?:https?|ftp)://[^\s<>\[\]{}|]++)", NameLabel),
           rx(R"(\{\{\{[^{}|\n]*+(?:\|[^{}\n]*+)?\}\}\})", NameVariable),
           rx(R"((\{\{)(\s*)(#?[\w :.-]+?)(:))",
              byGroups({Punctuation, Text, NameFunction, Punctuation}), Push{"template"}),
           rx(R"((\{\{)(\s*)([^{}|\n]*+))", byGroups({Punctuation, Text, NameTag}),
              Push{"template"}),
           rx(R"(__[A-Z]+__)", NameBuiltin),
           rx(R"(~{3,5})", Keyword),
           rx(R"(&(?:\w+|#\d+|#x[0-9a-fA-F]+);)", NameEntity),
           rx(R"([^\n<'\[{}_~&|!]++)", Text),
           rx(R"([^\n])", Text),
       }},
      {"template",
       {
           lit({"}}"}, Punctuation, Pop{}),
           rx(R"((\|)(\s*)([\w -]+?)(\s*)(=))",
              byGroups({Punctuation, Text, NameAttribute, Text, Operator})),
           lit({"|"}, Punctuation),
           rx(R"(\{\{\{[^{}|\n]*+(?:\|[^{}\n]*+)?\}\}\})", NameVariable),
           rx(R"((\{\{)(\s*)(#?[\w :.-]+?)(:))",
              byGroups({Punctuation, Text, NameFunction, Punctuation}), Push{"template"}),
           rx(R"((\{\{)(\s*)([^{}|\n]*+))", byGroups({Punctuation, Text, NameTag}),
              Push{"template"}),
           markupComment(),
           rx(R"((\[\[)([^\]|\n]*+)(\|?)((?:[^\]\n|]++|\](?!\]))*+)(\]\])?)",
              byGroups({Punctuation, NameTag, Punctuation, Text, Punctuation})),
           rx(R"([^{}|\[<]++)", Text),
           rx(R"([\s\S])", Text),
       }},
      {"tag",
       {
           whitespace(),
           rx(R"(/?>)", Punctuation, Pop{}),
           rx(R"(([\w:-]+)(\s*)(=)(\s*)("[^"]*+"?|'[^']*+'?|[^\s>]++))",
              byGroups({NameAttribute, Text, Operator, Text, LiteralString})),
           rx(R"([\w:-]+)", NameAttribute),
           otherwise(Pop{}),
       }},
  };
}

} // namespace

// Inside a template a link's label stops at "|", so in "{{t|[[A|B|C]]}}" the pipe after B goes to
// the template's own separator rule. The tag state pops at ">" or "/>" and on anything it cannot
// read.
NORLA_LEXER_ENTRY LexerDefinition wikitext() {
  return {"Wikitext",
          {"wikitext", "mediawiki", "wiki"},
          {"*.wiki", "*.wikitext", "*.mediawiki"},
          &states};
}

} // namespace norla::highlight::lexers

// Jinja 3 templates (and Django's template language, which shares the tag
// syntax): {% statements %}, {{ expressions }} and {# comments #}, with
// whitespace-control dashes, filters and tests. A template's text between
// tags is whatever it renders to (a configuration file, SQL, a mail, a
// page), so under the words jinja, jinja2 and django it stays plain text,
// which keeps the template's own logic the one thing coloured; the words
// htmldjango, html+jinja and html+django say the text is HTML, lexed as one
// text so that a tag inside an attribute value does not break the element
// it sits in.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states(bool htmlBetweenTags) {
  return {
      {"root",
       {
           delimited("{#", "#}", Comment),
           rx(R"((\{%)([-+]?)(\s*)(raw)(\s*)([-+]?)(%\}))",
              byGroups({CommentPreproc, Text, Text, Keyword, Text, Text, CommentPreproc}),
              Push{"raw"}),
           rx(R"((\{%)([-+]?)(\s*)([A-Za-z_]\w*))", byGroups({CommentPreproc, Text, Text, Keyword}),
              Push{"statement"}),
           rx(R"((\{\{)([-+]?))", byGroups({CommentPreproc, Text}), Push{"expression"}),
           htmlBetweenTags ? rx(R"((?:[^{]++|\{(?![{%#]))++)", usingHostLexer("HTML"))
                           : rx(R"((?:[^{]++|\{(?![{%#]))++)", Text),
       }},
      {"raw",
       {
           rx(R"((\{%)([-+]?)(\s*)(endraw)(\s*)([-+]?)(%\}))",
              byGroups({CommentPreproc, Text, Text, Keyword, Text, Text, CommentPreproc}), Pop{}),
           rx(R"((?:[^{]++|\{(?!%[-+]?\s*endraw))++)", Text),
       }},
      {"statement",
       {
           rx(R"(([-+]?)(%\}))", byGroups({Text, CommentPreproc}), Pop{}),
           include("inside"),
       }},
      {"expression",
       {
           rx(R"(([-+]?)(\}\}))", byGroups({Text, CommentPreproc}), Pop{}),
           include("inside"),
       }},
      {"inside",
       {
           whitespace(),
           rx(R"((\|)(\s*)([A-Za-z_]\w*))", byGroups({Operator, Text, NameFunction})),
           rx(R"((is)(\s+)(not\s+)?([A-Za-z_]\w*))",
              byGroups({Keyword, Text, Keyword, NameFunction})),
           rx(R"("(?:[^"\\]++|\\[\s\S])*+"?)", LiteralStringDouble),
           rx(R"('(?:[^'\\]++|\\[\s\S])*+'?)", LiteralStringSingle),
           rx(R"(\d+(?:\.\d+)?(?:[eE][+-]?\d+)?)", LiteralNumber),
           rx(R"((\.)([A-Za-z_]\w*))", byGroups({Operator, NameVariable})),
           wordTable(
               {
                   {Keyword, {"and",          "or",          "not",        "in",
                              "is",           "if",          "else",       "elif",
                              "endif",        "for",         "endfor",     "block",
                              "endblock",     "extends",     "include",    "import",
                              "from",         "as",          "macro",      "endmacro",
                              "call",         "endcall",     "filter",     "endfilter",
                              "set",          "endset",      "with",       "endwith",
                              "without",      "context",     "autoescape", "endautoescape",
                              "trans",        "endtrans",    "pluralize",  "recursive",
                              "ignore",       "missing",     "scoped",     "required",
                              "do",           "continue",    "break",      "load",
                              "url",          "csrf_token",  "empty",      "spaceless",
                              "endspaceless", "comment",     "endcomment", "cycle",
                              "firstof",      "now",         "regroup",    "templatetag",
                              "verbatim",     "endverbatim", "widthratio", "ifchanged",
                              "endifchanged", "static",      "only"}},
                   {KeywordConstant, {"true", "false", "none", "True", "False", "None"}},
                   {NameBuiltin, {"loop", "super", "self", "varargs", "kwargs", "caller"}},
               },
               NameVariable),
           rx(R"(==|!=|<=|>=|//|\*\*|[-+*/%~<>=|])", Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ":", "."}, Operator),
       }},
  };
}

std::vector<State> textTemplateStates() {
  return states(false);
}

std::vector<State> htmlTemplateStates() {
  return states(true);
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition jinja() {
  // Above HTML+Jinja, whose *.html.j2 and *.html.jinja it also matches.
  return {"Jinja",
          {"jinja", "jinja2", "django"},
          {"*.jinja", "*.jinja2", "*.j2"},
          &textTemplateStates,
          {},
          1};
}

NORLA_LEXER_ENTRY LexerDefinition htmlJinja() {
  return {"HTML+Jinja",
          {"htmldjango", "html+jinja", "html+django"},
          {"*.djhtml", "*.html.j2", "*.html.jinja"},
          &htmlTemplateStates};
}

} // namespace norla::highlight::lexers

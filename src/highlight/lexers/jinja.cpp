// Jinja 3 templates (and Django's template language, which shares the tag
// syntax): {% statements %}, {{ expressions }} and {# comments #}, with
// whitespace-control dashes, filters and tests. The text between tags is
// HTML, lexed as one text so that a tag inside an attribute value does not
// break the element it sits in.
// The HTML is highlighted, not left as plain text around the tags.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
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
           rx(R"((?:[^{]++|\{(?![{%#]))++)", usingHostLexer("HTML")),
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

} // namespace

LexerDefinition jinja() {
  return {"Jinja",
          {"jinja", "jinja2", "django", "htmldjango", "html+jinja", "html+django"},
          {"*.jinja", "*.jinja2", "*.j2", "*.djhtml"},
          &states};
}

} // namespace norla::highlight::lexers

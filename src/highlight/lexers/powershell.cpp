// PowerShell 7 (the language reference's about_ topics): # and <# #>
// comments, $variables with scopes and ${braced} names, the four string
// forms (expandable "..." with `-escapes and $( ) subexpressions, verbatim
// '...', and both here-strings), [type] literals, -operators, Verb-Noun
// command names and keywords, all without regard to letter case.
// Numbers are classed as numbers, where the usual convention leaves them
// plain; operators and separators are punctuation, as the stylesheet's
// convention for this language has them.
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
           lit({"<#"}, CommentMultiline, Push{"block-comment"}),
           lineComment("#", Comment),
           rx(R"(@"[ \t]*\n)", LiteralStringHeredoc, Push{"here-expandable"}),
           rx(R"(@'[ \t]*\n)", LiteralStringHeredoc, Push{"here-verbatim"}),
           lit({"\""}, LiteralStringDouble, Push{"string"}),
           rx(R"('(?:[^']++|'')*+(?:'|\z))", LiteralStringSingle),
           lit({"$("}, Punctuation, Push{"subexpression"}),
           rx(R"(\$\{[^}\n]*+\}?)", NameVariable),
           rx(R"([$@](?:[A-Za-z]+:)?[\w\x{80}-\x{10FFFF}]+|\$[$?^_])", NameVariable),
           // [type] and [type[]] literals and casts; [Attribute(...)] names.
           rx(R"(\[[A-Za-z_][\w.`]*(?:\[[\w.,`]*\])*(?:\[\])?\])", NameConstant),
           rx(R"((\[)([A-Za-z_][\w.]*)(?=\())", byGroups({Punctuation, Keyword}),
              Push{"attribute"}),
           rx(R"(-(?i:c|i)?(?i:eq|ne|gt|ge|lt|le|like|notlike|match|notmatch|replace|contains|notcontains|in|notin|split|join)(?![\w-]))",
              Operator),
           rx(R"(-(?i:and|or|xor|not|band|bor|bxor|bnot|shl|shr|is|isnot|as|f)(?![\w-]))",
              Operator),
           rx(R"(-[A-Za-z_][\w]*)", Name),
           rx(R"(`[\s\S]?)", LiteralStringEscape),
           rx(R"(0[xX][0-9a-fA-F]++[lLuU]*+(?:[kKmMgGtTpP][bB])?)", LiteralNumberHex),
           rx(R"((?:\d++(?:\.(?!\.)\d*+)?|\.\d++)(?:[eE][+-]?\d++)?[dDlLuUsSyYnN]*+(?:[kKmMgGtTpP][bB])?)",
              LiteralNumber),
           // Commands are named Verb-Noun.
           rx(R"([A-Za-z]+-[A-Za-z][\w]*)", NameBuiltin),
           wordTable({{Keyword, {"begin",        "break",   "catch",   "class",   "clean",
                                 "continue",     "data",    "define",  "do",      "dynamicparam",
                                 "else",         "elseif",  "end",     "enum",    "exit",
                                 "filter",       "finally", "for",     "foreach", "from",
                                 "function",     "hidden",  "if",      "in",      "inlinescript",
                                 "parallel",     "param",   "process", "return",  "sequence",
                                 "static",       "switch",  "throw",   "trap",    "try",
                                 "until",        "using",   "var",     "while",   "workflow",
                                 "configuration"}}},
                     std::nullopt)
               .ignoreCase()
               .withChars(kIdentStart, kIdentRest),
           rx(NORLA_IDENTIFIER, Name),
           lit({"::", "..", "++", "--", "+=", "-=", "*=", "/=", "%=", "&&", "||", "2>&1",
                "(",  ")",  "{",  "}",  "[",  "]",  ",",  ";",  ".",  ":",  "=",  "+",
                "-",  "*",  "/",  "%",  "!",  "<",  ">",  "|",  "&",  "@",  "?",  "\\"},
               Punctuation),
           rx(R"([\s\S])", Text),
       }},
      // [Attribute(Name = value, ...)]: the argument names.
      {"attribute",
       {lit({")"}, Punctuation, Pop{}), lit({"("}, Punctuation),
        rx(NORLA_IDENTIFIER R"((?=\s*=))", Keyword), include("root")}},
      // <# ... #>: help keywords (.SYNOPSIS) at a line start are marked.
      {"block-comment",
       {lit({"#>"}, CommentMultiline, Pop{}),
        rx(R"((?<=\n)([ \t]*)(\.[A-Za-z]+))", byGroups({CommentMultiline, LiteralStringDoc})),
        rx(R"([^#\n]+|[\s\S])", CommentMultiline)}},
      {"subexpression",
       {lit({")"}, Punctuation, Pop{}), lit({"("}, Punctuation, Push{"subexpression"}),
        include("root")}},
      {"string",
       {
           rx(R"([^"`$]+)", LiteralStringDouble),
           lit({"\"\""}, LiteralStringEscape),
           rx(R"(`[\s\S]?)", LiteralStringEscape),
           lit({"$("}, Punctuation, Push{"subexpression"}),
           lit({"\""}, LiteralStringDouble, Pop{}),
           lit({"$"}, LiteralStringDouble),
       }},
      {"here-expandable",
       {
           rx(R"(^"@)", LiteralStringHeredoc, Pop{}),
           rx(R"([^`$\n]+|\n)", LiteralStringHeredoc),
           rx(R"(`[\s\S]?)", LiteralStringEscape),
           lit({"$("}, Punctuation, Push{"subexpression"}),
           lit({"$"}, LiteralStringHeredoc),
       }},
      {"here-verbatim",
       {
           rx(R"(^'@)", LiteralStringHeredoc, Pop{}),
           rx(R"([^\n]+|\n)", LiteralStringHeredoc),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition powershell() {
  return {"PowerShell",
          {"powershell", "ps1", "pwsh", "psm1", "posh"},
          {"*.ps1", "*.psm1", "*.psd1"},
          &states};
}

} // namespace norla::highlight::lexers

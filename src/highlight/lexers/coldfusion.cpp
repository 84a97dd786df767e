// ColdFusion markup (CFML, Adobe ColdFusion 2021 and Lucee 5): <cf...> tags
// with their attributes and expressions, <!--- ---> comments, #expression#
// output, <cfscript> bodies (read with the JavaScript lexer, whose syntax
// CFScript follows) and the HTML around the tags, lexed as one HTML text.
// A component written wholly in script (component { ... }) is read as script.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           rx(R"((?=\s*+(?:/\*|//|import\b|(?:abstract\s+|final\s+)?component\b|interface\b)))",
              Text, Replace{"script-file"}),
           otherwise(Replace{"markup"}),
       }},
      {"markup",
       {
           delimited("<!---", "--->", CommentMultiline),
           rx(R"((<)(cfscript)(>))", byGroups({Punctuation, NameBuiltin, Punctuation}),
              Push{"script"}),
           rx(R"((</?)(cf[\w:]+))", byGroups({Punctuation, NameBuiltin}), Push{"tag"}),
           rx(R"(##)", usingHostLexer("HTML")),
           rx(R"((#)([^#\n<>"]++)(#))",
              byGroups({NameVariable, usingLexer("JavaScript"), NameVariable})),
           rx(R"((?:[^<#]++|<(?!!---|/?cf))++)", usingHostLexer("HTML")),
           rx(R"([\s\S])", usingHostLexer("HTML")),
       }},
      {"tag",
       {
           span(kSpaces, kSpaces, Text),
           rx(R"(/?>)", Punctuation, Pop{}),
           rx(R"(([\w:-]+)(\s*)(=)(\s*))", byGroups({NameAttribute, Text, Operator, Text})),
           rx(R"("[^"]*+"?|'[^']*+'?)", LiteralString),
           rx(R"((?i)(?:and|or|not|eq|neq|is|gt|lt|gte|lte|ge|le|contains|mod|xor|eqv|imp)\b)",
              OperatorWord),
           rx(R"([^\s>"'/=]++)", usingLexer("JavaScript")),
           rx(R"([\s\S])", Text),
       }},
      {"script",
       {
           rx(R"((</)(cfscript)(>))", byGroups({Punctuation, NameBuiltin, Punctuation}), Pop{}),
           rx(R"((?:[^<]++|<(?!/cfscript>))++)", usingLexer("JavaScript")),
       }},
      {"script-file",
       {
           rx(R"([\s\S]++)", usingLexer("JavaScript")),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition coldfusion() {
  return {
      "ColdFusion", {"cfm", "cfml", "cfc", "coldfusion"}, {"*.cfm", "*.cfml", "*.cfc"}, &states};
}

} // namespace norla::highlight::lexers

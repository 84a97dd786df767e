// Reason 3 (ReasonML, the OCaml dialect with a JavaScript-like syntax):
// keywords, modules and constructors (capitalised names), polymorphic
// variants (`Tag), labelled arguments (~name), type variables ('a),
// "strings", {|quoted strings|}, // and /* */ comments and the operators.
// Brackets, separators and = are punctuation and operators, and a type
// variable is one name; the usual highlighter convention of classing
// brackets as operator words and splitting 'a at its quote is not followed.
#include "highlight/lexers/brace_family.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  BraceDialect d;
  d.words = {
      {Keyword,
       {"and",     "as",     "assert",    "class",    "constraint", "do",          "done",
        "downto",  "else",   "exception", "external", "for",        "fun",         "function",
        "functor", "if",     "in",        "include",  "inherit",    "initializer", "lazy",
        "let",     "method", "module",    "mutable",  "new",        "nonrec",      "object",
        "of",      "open",   "or",        "private",  "rec",        "sig",         "struct",
        "switch",  "then",   "to",        "try",      "type",       "val",         "virtual",
        "when",    "while",  "with",      "pub",      "pri",        "async",       "await"}},
      {KeywordConstant, {"true", "false"}},
      {KeywordType,
       {"int", "float", "string", "bool", "unit", "list", "array", "option", "char", "ref",
        "result", "exn"}},
  };
  d.leading = {
      cBlockComment(),
      lineComment("//"),
      rx(R"(\{([a-z_]*)\|(?:[^|]++|\|(?!\1\}))*+(?:\|\1\})?)", LiteralString),
      rx(R"(`[A-Za-z_]\w*)", NameConstant),
      rx(R"(~[a-z_]\w*)", NameAttribute),
      rx(R"('[a-z_]\w*(?!'))", NameVariable),
      rx(R"([A-Z][\w']*(?=\.))", NameNamespace),
      rx(R"([A-Z][\w']*)", NameClass),
      rx(R"(=>|->|\|>|\+\+|\+\.|-\.|\*\.|/\.|:=|==|!=|===|!==|<=|>=|&&|\|\||\.\.\.|[-+*/=<>!^@|&:?])",
         Operator),
  };
  d.annotations = false;
  d.numbers = {.separator = "_", .octalPrefix = true};
  return braceFamilyStates(d);
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition reason() {
  return {"ReasonML", {"reason", "reasonml"}, {"*.re", "*.rei"}, &states};
}

} // namespace norla::highlight::lexers

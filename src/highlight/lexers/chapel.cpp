// Chapel 1.32 (the language specification): keywords for parallel and
// distributed work (forall, coforall, cobegin, on, sync, begin), record,
// class, module and proc declarations, the primitive types, // and nesting
// /* */ comments, "..." and '...' strings and numbers with _ separators.
#include "highlight/lexers/brace_family.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  BraceDialect d;
  d.words = {
      {Keyword,
       {"align",     "as",       "atomic",   "begin",     "break",     "by",        "catch",
        "cobegin",   "coforall", "continue", "defer",     "delete",    "dmapped",   "do",
        "else",      "export",   "except",   "for",       "forall",    "foreach",   "forwarding",
        "if",        "import",   "in",       "index",     "inline",    "inout",     "label",
        "lambda",    "local",    "locale",   "new",       "noinit",    "on",        "only",
        "otherwise", "out",      "pragma",   "reduce",    "return",    "scan",      "select",
        "serial",    "single",   "sparse",   "subdomain", "sync",      "then",      "throw",
        "throws",    "try",      "use",      "when",      "where",     "while",     "with",
        "yield",     "zip",      "this",     "super",     "ref",       "const",     "param",
        "type",      "var",      "let",      "config",    "extern",    "override",  "private",
        "public",    "owned",    "shared",   "borrowed",  "unmanaged", "prototype", "require",
        "init",      "deinit",   "postinit"}},
      {KeywordDeclaration,
       {"proc", "iter", "operator", "class", "record", "union", "enum", "module", "interface"}},
      {KeywordConstant, {"true", "false", "nil", "none", "here"}},
      {KeywordType,
       {"bool", "bytes", "complex", "imag", "int", "nothing", "opaque", "range", "real", "string",
        "uint", "void", "domain"}},
  };
  // Block comments nest, so code holding a comment can be commented out.
  d.leading = {lit({"/*"}, CommentMultiline, Push{"comment"})};
  // These are written as regex alternations. Together the two hold the same nine words as the
  // KeywordDeclaration group: type and module declarations here, and proc, iter and operator
  // below.
  d.classKeywords = "class|record|union|enum|module|interface";
  d.classKeywordType = KeywordDeclaration;
  d.functionKeywords = "proc|iter|operator";
  d.functionKeywordType = KeywordDeclaration;
  d.otherNames = NameOther;
  d.annotations = false;
  d.singleQuotedStrings = true;
  d.tripleQuotedStrings = true;
  // A "_" separator lets a digit run such as 1_000_000 stay one number, and octalPrefix turns on
  // the 0o17 form.
  d.numbers = {.separator = "_", .octalPrefix = true};
  std::vector<State> all = braceFamilyStates(d);
  all.push_back({"comment",
                 {
                     rx(R"([^*/]++)", CommentMultiline),
                     lit({"/*"}, CommentMultiline, Push{"comment"}),
                     lit({"*/"}, CommentMultiline, Pop{}),
                     lit({"*", "/"}, CommentMultiline),
                 }});
  return all;
}

} // namespace

// Registers the lexer under its display name, two aliases and the *.chpl pattern. states is passed
// as a function pointer, not called, so building the rules is left to whoever calls it.
NORLA_LEXER_ENTRY LexerDefinition chapel() {
  return {"Chapel", {"chapel", "chpl"}, {"*.chpl"}, &states};
}

} // namespace norla::highlight::lexers

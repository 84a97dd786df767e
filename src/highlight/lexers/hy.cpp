// Hy 0.27 (the Lisp embedded in Python): Lisp forms with Python's names.
// The special forms and macros are keywords, Python's built-in functions
// builtins, other form heads functions; :keywords, f"" strings, #[[ ]]
// bracket strings, #( ) tuples, #{ } sets and ; comments.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"
#include "highlight/lexers/lisp_family.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Fills a LispDialect with Hy's word tables, token types and extra rules, then returns the states
// lispStates builds from it. Each call builds a new dialect and a new set of states.
std::vector<State> states() {
  LispDialect d;
  // Heads come as three tables keyed by token type. Slashed names such as defn/a, fn/a, for/a and
  // with/a are single entries. The Keyword table also takes the collection constructors list,
  // tuple, dict and set. The NameBuiltin table adds Hy's inc and dec to Python's built-in
  // functions.
  d.heads = {
      {KeywordDeclaration,
       {"defn", "defn/a", "defmacro", "defclass", "deftype", "defmain", "defreader", "setv", "setx",
        "global", "nonlocal", "import", "require", "fn", "fn/a"}},
      {Keyword,
       {"if",
        "when",
        "unless",
        "cond",
        "do",
        "let",
        "for",
        "for/a",
        "lfor",
        "sfor",
        "dfor",
        "gfor",
        "while",
        "break",
        "continue",
        "return",
        "try",
        "except",
        "else",
        "finally",
        "raise",
        "with",
        "with/a",
        "yield",
        "await",
        "quote",
        "quasiquote",
        "unquote",
        "unquote-splice",
        "assert",
        "del",
        "match",
        "case",
        "and",
        "or",
        "not",
        "in",
        "is",
        "get",
        "cut",
        "pragma",
        "eval-and-compile",
        "eval-when-compile",
        "chainc",
        "py",
        "pys",
        "annotate",
        "->",
        "->>",
        "as->",
        "doto",
        "of",
        "list",
        "tuple",
        "dict",
        "set"}},
      {NameBuiltin,
       {"print",        "len",         "range",    "str",    "int",        "float",   "bool",
        "map",          "filter",      "zip",      "sorted", "reversed",   "sum",     "min",
        "max",          "abs",         "open",     "type",   "isinstance", "hasattr", "getattr",
        "setattr",      "enumerate",   "iter",     "next",   "repr",       "format",  "input",
        "super",        "object",      "any",      "all",    "round",      "vars",    "dir",
        "id",           "hash",        "callable", "chr",    "ord",        "hex",     "bin",
        "oct",          "divmod",      "pow",      "slice",  "frozenset",  "bytes",   "bytearray",
        "staticmethod", "classmethod", "property", "inc",    "dec"}},
  };
  // The five constants go in their own `everywhere` table as KeywordConstant, kept out of the
  // three head tables.
  d.everywhere = {{KeywordConstant, {"True", "False", "None", "Ellipsis", "NotImplemented"}}};
  d.headOther = NameFunction;
  d.symbol = NameVariable;
  d.string = LiteralString;
  d.stringEscapes = true;
  // A comment runs from ; to the end of its line. The #_ form is marked separately by the leading
  // rules below: only its two characters become a CommentMultiline token.
  d.blockComments = false;
  d.bracketOpensForm = false;
  // For a bracket string, the text between #[ and the second [ is its delimiter, and the string
  // ends only at ] delimiter ]. So #[x[a]]b]x] ends at ]x], and #[[...]] ends at the first ]].
  // With no closing, it runs to the end of input. An f, r or b prefix (one or two letters)
  // directly before a quote is an affix, and the quote is left to the following rules. A :keyword
  // such as :foo-bar stops at whitespace, brackets, quotes, backtick, ; or ~.
  d.leading = {
      rx(R"(#\[([^\[\n]*)\[(?:[^\]]++|\](?!\1\]))*+(?:\]\1\])?)", LiteralString),
      rx(R"([frb]{1,2}(?="))", LiteralStringAffix),
      rx(R"(:[^\s()\[\]{}",'`;~]++)", NameConstant),
      rx(R"(#_)", CommentMultiline),
      rx(R"(#[({])", Punctuation),
  };
  // The dialect is passed by value to lispStates, which returns the finished states.
  return lispStates(d);
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition hy() {
  return {"Hy", {"hylang", "hy"}, {"*.hy"}, &states};
}

} // namespace norla::highlight::lexers

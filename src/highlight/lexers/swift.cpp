// Swift (5.9): declaration, statement, expression and context keywords,
// attributes (@objc), compiler directives (#if, #available), class and
// function names where declared, "\(expr)" interpolation, multi-line and
// raw strings, numbers.
#include "highlight/lexers/brace_family.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// The lexer is built like the other brace-family lexers: one BraceDialect is filled in, and
// braceFamilyStates turns it into the states.
std::vector<State> states() {
  BraceDialect d;
  // Both KeywordConstant entries mark constants, so self and Self read like nil. get, set,
  // willSet, didSet, some and any are keywords in every position.
  d.words = {
      {Keyword, {"break",  "case",        "catch",  "continue", "default", "defer", "do",
                 "else",   "fallthrough", "for",    "guard",    "if",      "in",    "repeat",
                 "return", "throw",       "switch", "where",    "while",   "as",    "await",
                 "is",     "rethrows",    "super",  "throws",   "try",     "async", "get",
                 "set",    "willSet",     "didSet", "some",     "any"}},
      {KeywordDeclaration,
       {"associatedtype",
        "borrowing",
        "class",
        "consuming",
        "deinit",
        "enum",
        "extension",
        "fileprivate",
        "func",
        "init",
        "inout",
        "internal",
        "let",
        "nonisolated",
        "open",
        "operator",
        "private",
        "precedencegroup",
        "protocol",
        "public",
        "static",
        "struct",
        "subscript",
        "typealias",
        "var",
        "actor",
        "convenience",
        "dynamic",
        "final",
        "indirect",
        "infix",
        "lazy",
        "mutating",
        "nonmutating",
        "optional",
        "override",
        "postfix",
        "prefix",
        "required",
        "unowned",
        "weak"}},
      {KeywordNamespace, {"import"}},
      {KeywordConstant, {"true", "false", "nil"}},
      {KeywordConstant, {"self", "Self"}},
      {NameBuiltin,
       {"Any",    "AnyObject", "Bool",  "Character",  "Double", "Float",    "Int",    "Int8",
        "Int16",  "Int32",     "Int64", "UInt",       "UInt8",  "UInt16",   "UInt32", "UInt64",
        "String", "Void",      "Array", "Dictionary", "Set",    "Optional", "Error",  "Never"}},
  };
  // Directives end at a word boundary, so "#iffy" matches none of them. The second rule takes a
  // raw string whole: for #"a\n"# the backslash is not followed by '#', so the body stays within
  // the one LiteralStringDouble token rather than being split into an escape.
  d.leading = {
      rx(R"(#(?:if|elseif|else|endif|available|unavailable|selector|keyPath|file|fileID|filePath|line|column|function|dsohandle|sourceLocation|warning|error|colorLiteral|imageLiteral|fileLiteral)\b)",
         CommentPreproc),
      rx(R"(#+"(?:[^"\\]|\\#*[^#])*"#+)", LiteralStringDouble),
  };
  // A name after one of these words is classed as a declared type name; typealias is included, so
  // an alias's name is classed like a struct's.
  d.classKeywords = "class|struct|enum|protocol|extension|actor|typealias";
  d.classKeywordType = KeywordDeclaration;
  d.functionKeywords = "func";
  d.functionKeywordType = KeywordDeclaration;
  d.namespaceKeywords = "import";
  // A name after let or var is classed as a variable where it is declared.
  d.variableKeywords = "let|var";
  d.doubleStringType = LiteralString;
  // With this set, """ opens a multi-line string.
  d.tripleQuotedStrings = true;
  // "\(" opens an interpolation, so in "\(x + 1)" the expression is lexed as code.
  d.interpolation = "\\(";
  d.escape = R"(\\(?:[0\\tnr"']|u\{[0-9a-fA-F]{1,8}\}))";
  // "_" may separate digits, as in 1_000_000.
  d.numbers = {.separator = "_"};
  return braceFamilyStates(d);
}

} // namespace

// Registers the name "Swift", the alias "swift" and the glob "*.swift".
NORLA_LEXER_ENTRY LexerDefinition swift() {
  return {"Swift", {"swift"}, {"*.swift"}, &states};
}

} // namespace norla::highlight::lexers

// Haxe 4 (the language manual): keywords, package and import paths,
// declarations of classes, interfaces, enums, abstracts and typedefs,
// functions, @:metadata, '...' strings with $name and ${expr}
// interpolation, "..." strings, ~/regex/ literals and #if conditional
// compilation.
#include "highlight/lexers/brace_family.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Fills in a BraceDialect with Haxe's words, extra patterns and switches, then hands it to the
// shared brace-family builder, which turns it into the list of lexer states.
std::vector<State> states() {
  BraceDialect d;
  // Each word takes the token type of the group it sits in. So this, super and trace are coloured
  // as constants, and standard type names such as Int, Array and EReg as types.
  d.words = {
      {Keyword, {"break", "case", "cast",    "catch", "continue", "default", "do",
                 "else",  "for",  "if",      "in",    "new",      "return",  "switch",
                 "throw", "try",  "untyped", "while", "is",       "from",    "to"}},
      {KeywordDeclaration,
       {"abstract", "class",      "dynamic", "enum",      "extends", "extern",   "final",
        "function", "implements", "inline",  "interface", "macro",   "operator", "overload",
        "override", "private",    "public",  "static",    "typedef", "var"}},
      {KeywordNamespace, {"package", "import", "using"}},
      {KeywordConstant, {"true", "false", "null", "this", "super", "trace"}},
      {KeywordType,
       {"Int", "Float", "String", "Bool", "Dynamic", "Void", "Array", "Map", "Null", "Any", "UInt",
        "Class", "Enum", "EReg", "Iterator", "Iterable"}},
  };
  // A ~/.../ literal may carry trailing flags, and a backslash escapes the next character. For
  // example, in ~/a\/b/g the pair \/ is taken by the escape branch, the next slash closes the
  // literal, and g is read as a flag.
  d.leading = {
      rx(R"(#(?:if|elseif|else|end|error|line)\b[^\n]*)", CommentPreproc),
      rx(R"(@:?[\w.]+)", NameDecorator),
      rx(R"(~/(?:[^/\\\n]++|\\.)*+/[gimsu]*)", LiteralStringRegex),
  };
  // The keywords are joined by '|'. Each one must also appear in the word table above.
  d.classKeywords = "class|interface|enum|abstract|typedef";
  d.classKeywordType = KeywordDeclaration;
  d.functionKeywords = "function";
  d.functionKeywordType = KeywordDeclaration;
  d.namespaceKeywords = "package|import|using";
  // Metadata written with @ or @: is already coloured as a decorator by the pattern in leading.
  d.annotations = false;
  d.singleQuotedStrings = true;
  // '$' starts an interpolation: a bare $name or a ${expr} block.
  d.interpolation = "$";
  d.numbers = {.separator = "_", .octalPrefix = false};
  return braceFamilyStates(d);
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition haxe() {
  return {"Haxe", {"haxe", "hx", "hxsl"}, {"*.hx", "*.hxsl"}, &states};
}

} // namespace norla::highlight::lexers

// Vala 0.56 (the language reference): C#-like keywords and modifiers,
// namespaces and using directives, class, interface, struct, enum,
// errordomain and delegate declarations, [Attributes], "..." strings,
// @"..." templates with $name and $(expr), """verbatim""" strings and
// #if preprocessing. The name a method declares is a function's name
// (the usual convention leaves those in .vapi files plain).
#include "highlight/lexers/brace_family.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  BraceDialect d;
  d.words = {
      {Keyword, {"if",    "else",    "switch",    "case",   "default",  "do",      "while",
                 "for",   "foreach", "in",        "break",  "continue", "return",  "try",
                 "catch", "finally", "throw",     "throws", "requires", "ensures", "yield",
                 "lock",  "new",     "delete",    "is",     "as",       "typeof",  "sizeof",
                 "get",   "set",     "construct", "base",   "with",     "unlock"}},
      {KeywordDeclaration,
       {"abstract", "async",       "class",    "const",     "delegate",  "dynamic",
        "enum",     "errordomain", "extern",   "inline",    "interface", "internal",
        "override", "owned",       "private",  "protected", "public",    "ref",
        "out",      "sealed",      "signal",   "static",    "struct",    "unowned",
        "var",      "virtual",     "volatile", "weak",      "params",    "partial"}},
      {KeywordNamespace, {"namespace", "using"}},
      {KeywordConstant, {"true", "false", "null", "this"}},
      {KeywordType,
       {"bool",   "char",  "uchar",  "int",    "uint",    "short",  "ushort",  "long",
        "ulong",  "int8",  "uint8",  "int16",  "uint16",  "int32",  "uint32",  "int64",
        "uint64", "float", "double", "size_t", "ssize_t", "string", "unichar", "void"}},
  };
  d.leading = {
      rx(R"((?m)^[ \t]*#(?:if|elif|else|endif)\b[^\n]*)", CommentPreproc),
      rx(R"(\[[A-Z]\w*+(?=[\s(\]]))", NameDecorator),
      rx(R"(@"(?:[^"\\]++|\\.)*+"?)", LiteralString),
      delimited(R"(""")", R"(""")", LiteralString),
      // A constructor: modifiers, the class's name and '('.
      rx(R"((?m)^([ \t]*)((?:(?:public|private|protected|internal)[ \t]+)+)([A-Z]\w*)(?=[ \t]*\())",
         byGroups({Text, usingState("root"), Name})),
      typedFunctionDeclaration(),
  };
  d.classKeywords = "class|interface|struct|enum|errordomain|delegate";
  d.classKeywordType = KeywordDeclaration;
  d.namespaceKeywords = "namespace|using";
  d.annotations = false;
  d.doubleStringType = LiteralString;
  d.numbers = {.separator = "", .octalPrefix = false, .longSuffix = "[lLuU]+"};
  return braceFamilyStates(d);
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition vala() {
  return {"Vala", {"vala", "vapi"}, {"*.vala", "*.vapi"}, &states};
}

} // namespace norla::highlight::lexers

// C# (12): keywords by role (modifiers and declarations, built-in types,
// literals, operator words), preprocessor lines, attributes, namespaces,
// type and method names where declared, and every string form: regular,
// verbatim, interpolated, raw.
// An attribute section on a line of its own is metadata read as one unit
// (like a preprocessor line), so all of it is NameAttribute. The keyword
// list is one Keyword class, as the language does not set declaration words
// apart; strings are plain String (their escapes and holes still marked).
// Library types (List, Console, ...) are names like any other: the language
// builds in only the keyword types.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

constexpr std::string_view kEscape =
    R"(\\(?:['"\\0abefnrtv]|x[0-9a-fA-F]{1,4}|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}))";

std::vector<State> states() {
  return {
      {"root",
       {
           span(ByteSet::of("\r\n"), ByteSet::of("\r\n"), Text),
           rx(R"(^([ \t]*)(#[ \t]*[a-z]+[^\n]*))", byGroups({Text, CommentPreproc})),
           rx(R"(^([ \t]*)(\[(?=[ \t]*(?:(?:assembly|module|return|field|method|param|property|type|event|typevar)[ \t]*:[ \t]*)?[A-Za-z_][\w.]*[ \t]*[(\],])))",
              byGroups({Text, NameAttribute}), Push{"attribute"}),
           span(kBlanks, kBlanks, Text),
           lineComment("//"),
           cBlockComment(),
           rx(R"((namespace)(\s+)([A-Za-z_][\w.]*))", byGroups({Keyword, Text, NameNamespace})),
           rx(R"((using)([ \t]+)(?:(static)([ \t]+))?([A-Za-z_][\w.]*)(?=\s*;))",
              byGroups({Keyword, Text, Keyword, Text, NameNamespace})),
           rx(R"((class|struct|interface|enum|record|delegate[ \t]+[\w.<>?\[\]]+)(\s+)()" NORLA_IDENTIFIER
              R"())",
              byGroups({Keyword, Text, NameClass})),
           // A method or constructor declaration: a type (or modifier), then name(.
           // The blanks before '(' are taken once: two optional runs of them in a
           // row would split a long run every possible way before failing.
           rx(R"((?!(?:return|new|throw|else|case|await|yield|using|in|is|as|out|ref|var|nameof|typeof|sizeof|default)\b)(?<![\w.])([A-Za-z_][\w.]*(?:<[^;{}()=\n]{0,200}?>)?\??(?:\[,*\])*)(\s+)()" NORLA_IDENTIFIER
              R"()(?=\s*+(?:<[^;{}()=\n]{0,200}?>\s*+)?\())",
              byGroups({usingState("root"), Text, NameFunction})),
           // Raw strings: three or more quotes, optionally interpolated.
           rx(R"re((?<!["$])(\$*)(("{3,16})(?!")[\s\S]*?(?:(?<!")\3(?!")|\z)))re",
              byGroups({LiteralStringAffix, LiteralString})),
           rx(R"((\$@|@\$)("))", byGroups({LiteralStringAffix, LiteralString}),
              Push{"interpolated-verbatim"}),
           rx(R"((\$)("))", byGroups({LiteralStringAffix, LiteralString}), Push{"interpolated"}),
           rx(R"((@)("))", byGroups({LiteralStringAffix, LiteralString}), Push{"verbatim"}),
           lit({"\""}, LiteralString, Push{"string"}),
           rx(R"('(?:\\(?:['"\\0abefnrtv]|x[0-9a-fA-F]{1,4}|u[0-9a-fA-F]{4})|[^\\'\n])')",
              LiteralStringChar),
           rx(R"(0[xX][0-9a-fA-F](?:[0-9a-fA-F_]*[0-9a-fA-F])?(?:[uU][lL]?|[lL][uU]?)?)",
              LiteralNumberHex),
           rx(R"(0[bB][01](?:[01_]*[01])?(?:[uU][lL]?|[lL][uU]?)?)", LiteralNumberBin),
           rx(R"((?:\d(?:[\d_]*\d)?\.\d(?:[\d_]*\d)?|\.\d(?:[\d_]*\d)?)(?:[eE][+-]?\d+)?[fFdDmM]?|\d(?:[\d_]*\d)?(?:[eE][+-]?\d+[fFdDmM]?|[fFdDmM]))",
              LiteralNumberFloat),
           rx(R"(\d(?:[\d_]*\d)?(?:[uU][lL]?|[lL][uU]?))", LiteralNumberIntegerLong),
           rx(R"(\d(?:[\d_]*\d)?)", LiteralNumberInteger),
           rx(R"((\??\.)(@?)" NORLA_IDENTIFIER R"())", byGroups({Punctuation, Name})),
           rx(R"(@)" NORLA_IDENTIFIER, Name), // a keyword used as a name
           wordTable(
               {
                   {Keyword,
                    {"base",    "break",    "case",     "catch",     "checked",    "continue",
                     "default", "do",       "else",     "finally",   "fixed",      "for",
                     "foreach", "goto",     "if",       "in",        "lock",       "new",
                     "out",     "params",   "ref",      "return",    "stackalloc", "switch",
                     "this",    "throw",    "try",      "unchecked", "using",      "while",
                     "yield",   "await",    "when",     "where",     "get",        "set",
                     "init",    "add",      "remove",   "value",     "global",     "from",
                     "select",  "orderby",  "group",    "by",        "join",       "on",
                     "equals",  "into",     "let",      "ascending", "descending", "with",
                     "scoped",  "operator", "implicit", "explicit",  "unmanaged",  "notnull",
                     "void"}},
                   {Keyword, {"abstract", "async",   "class",    "const",     "delegate",
                              "enum",     "event",   "extern",   "interface", "internal",
                              "override", "partial", "private",  "protected", "public",
                              "readonly", "record",  "required", "sealed",    "static",
                              "struct",   "unsafe",  "virtual",  "volatile",  "file"}},
                   {Keyword, {"namespace", "alias"}},
                   {KeywordType,
                    {"bool", "byte", "char", "decimal", "double", "dynamic", "float", "int", "long",
                     "nint", "nuint", "object", "sbyte", "short", "string", "uint", "ulong",
                     "ushort", "var"}},
                   {KeywordConstant, {"true", "false", "null"}},
                   {OperatorWord, {"is", "as", "typeof", "sizeof", "nameof", "and", "or", "not"}},
               },
               Name),
           rx(R"(\?\?=|<<=|>>>=|>>=|=>|\?\?|\?\.|::|\+\+|--|&&|\|\||==|!=|<=|>=|<<|>>>|>>|[-+*/%&|^]=|[-+*/%&|^!~<>=?:])",
              Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", "."}, Punctuation),
       }},
      // An attribute section: [Name(args), Other] with nested brackets and
      // strings, which may hold a ']'; arguments are constants, so a ';' or
      // a brace ends a section left open.
      {"attribute",
       {
           rx(R"([^\[\]"'/;{}]+)", NameAttribute), rx(R"("(?:[^"\\\n]|\\.)*+"?)", NameAttribute),
           rx(R"('(?:[^'\\\n]|\\.)*+'?)", NameAttribute),
           lit({"["}, NameAttribute, Push{"attribute"}), lit({"]"}, NameAttribute, Pop{}),
           lineComment("//"), cBlockComment(), lit({"/"}, NameAttribute),
           otherwise(Pop{}), // ';' or a brace: not an attribute after all
       }},
      {"string",
       {
           rx(R"([^"\\\n]+)", LiteralString), rx(kEscape, LiteralStringEscape),
           lit({"\\"}, LiteralString), lit({"\""}, LiteralString, Pop{}),
           otherwise(Pop{}), // an unclosed string ends with its line
       }},
      {"verbatim",
       {
           rx(R"([^"]+)", LiteralString),
           lit({"\"\""}, LiteralStringEscape),
           lit({"\""}, LiteralString, Pop{}),
       }},
      {"interpolated",
       {
           rx(R"([^"\\{}\n]+)", LiteralString),
           rx(kEscape, LiteralStringEscape),
           lit({"{{", "}}"}, LiteralStringEscape),
           lit({"{"}, LiteralStringInterpol, Push{"hole"}),
           lit({"\""}, LiteralString, Pop{}),
           lit({"\\", "}"}, LiteralString),
           otherwise(Pop{}),
       }},
      {"interpolated-verbatim",
       {
           rx(R"([^"{}]+)", LiteralString),
           lit({"\"\"", "{{", "}}"}, LiteralStringEscape),
           lit({"{"}, LiteralStringInterpol, Push{"hole"}),
           lit({"\""}, LiteralString, Pop{}),
           lit({"}"}, LiteralString),
       }},
      // {expression,alignment:format} inside an interpolated string.
      {"hole",
       {
           lit({"}"}, LiteralStringInterpol, Pop{}),
           rx(R"(:[^{}"\n]*(?=\}))", LiteralStringInterpol),
           lit({"{"}, Punctuation, Push{"hole-braces"}),
           include("root"),
       }},
      {"hole-braces", {lit({"}"}, Punctuation, Pop{}), include("hole")}},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition csharp() {
  return {"C#", {"csharp", "c#", "cs"}, {"*.cs", "*.csx"}, &states};
}

} // namespace norla::highlight::lexers

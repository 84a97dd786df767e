// C# (12): keywords by role (modifiers and declarations, built-in types,
// literals, operator words), preprocessor lines, attributes, namespaces,
// type and method names where declared, and every string form: regular,
// verbatim, interpolated, raw.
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
           rx(R"(^([ \t]*)(\[)((?:assembly|module|return|field|method|param|property|type|event)[ \t]*:[ \t]*)?([A-Za-z_][\w.]*))",
              byGroups({Text, Punctuation, Keyword, NameDecorator})),
           span(kBlanks, kBlanks, Text),
           rx(R"(//[^\n]*)", CommentSingle),
           cBlockComment(),
           rx(R"((namespace)(\s+)([A-Za-z_][\w.]*))",
              byGroups({KeywordNamespace, Text, NameNamespace})),
           rx(R"((using)([ \t]+)(?:(static)([ \t]+))?([A-Za-z_][\w.]*)(?=\s*;))",
              byGroups({KeywordNamespace, Text, Keyword, Text, NameNamespace})),
           rx(R"((class|struct|interface|enum|record|delegate[ \t]+[\w.<>?\[\]]+)(\s+)()" NORLA_IDENTIFIER
              R"())",
              byGroups({KeywordDeclaration, Text, NameClass})),
           // A method or constructor declaration: a type (or modifier), then name(.
           // The blanks before '(' are taken once: two optional runs of them in a
           // row would split a long run every possible way before failing.
           rx(R"((?!(?:return|new|throw|else|case|await|yield|using|in|is|as|out|ref|var|nameof|typeof|sizeof|default)\b)(?<![\w.])([A-Za-z_][\w.]*(?:<[^;{}()=\n]{0,200}?>)?\??(?:\[,*\])*)(\s+)()" NORLA_IDENTIFIER
              R"()(?=\s*+(?:<[^;{}()=\n]{0,200}?>\s*+)?\())",
              byGroups({usingState("root"), Text, NameFunction})),
           // Raw strings: three or more quotes, optionally interpolated.
           rx(R"re((?<!["$])(\$*)(("{3,16})(?!")[\s\S]*?(?:(?<!")\3(?!")|\z)))re",
              byGroups({LiteralStringAffix, LiteralStringDouble})),
           rx(R"((\$@|@\$)("))", byGroups({LiteralStringAffix, LiteralStringDouble}),
              Push{"interpolated-verbatim"}),
           rx(R"((\$)("))", byGroups({LiteralStringAffix, LiteralStringDouble}),
              Push{"interpolated"}),
           rx(R"((@)("))", byGroups({LiteralStringAffix, LiteralStringDouble}), Push{"verbatim"}),
           lit({"\""}, LiteralStringDouble, Push{"string"}),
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
                     "scoped",  "operator", "implicit", "explicit",  "unmanaged",  "notnull"}},
                   {KeywordDeclaration, {"abstract", "async",   "class",    "const",     "delegate",
                                         "enum",     "event",   "extern",   "interface", "internal",
                                         "override", "partial", "private",  "protected", "public",
                                         "readonly", "record",  "required", "sealed",    "static",
                                         "struct",   "unsafe",  "virtual",  "volatile",  "file"}},
                   {KeywordNamespace, {"namespace", "alias"}},
                   {KeywordType,
                    {"bool",   "byte", "char",  "decimal", "double", "dynamic", "float",
                     "int",    "long", "nint",  "nuint",   "object", "sbyte",   "short",
                     "string", "uint", "ulong", "ushort",  "void",   "var"}},
                   {KeywordConstant, {"true", "false", "null"}},
                   {OperatorWord, {"is", "as", "typeof", "sizeof", "nameof", "and", "or", "not"}},
                   {NameBuiltin,
                    {"Console", "String", "Object", "Math", "Task", "List", "Dictionary",
                     "IEnumerable", "Action", "Func", "DateTime", "TimeSpan", "Guid", "Span",
                     "ReadOnlySpan", "Nullable", "Array", "Enumerable"}},
                   {NameException,
                    {"Exception", "ArgumentException", "ArgumentNullException",
                     "ArgumentOutOfRangeException", "InvalidOperationException",
                     "NotImplementedException", "NotSupportedException", "NullReferenceException",
                     "IOException", "FormatException", "KeyNotFoundException",
                     "OperationCanceledException"}},
               },
               Name),
           rx(R"(\?\?=|<<=|>>>=|>>=|=>|\?\?|\?\.|::|\+\+|--|&&|\|\||==|!=|<=|>=|<<|>>>|>>|[-+*/%&|^]=|[-+*/%&|^!~<>=?:])",
              Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", "."}, Punctuation),
       }},
      {"string",
       {
           rx(R"([^"\\\n]+)", LiteralStringDouble), rx(kEscape, LiteralStringEscape),
           lit({"\\"}, LiteralStringDouble), lit({"\""}, LiteralStringDouble, Pop{}),
           otherwise(Pop{}), // an unclosed string ends with its line
       }},
      {"verbatim",
       {
           rx(R"([^"]+)", LiteralStringDouble),
           lit({"\"\""}, LiteralStringEscape),
           lit({"\""}, LiteralStringDouble, Pop{}),
       }},
      {"interpolated",
       {
           rx(R"([^"\\{}\n]+)", LiteralStringDouble),
           rx(kEscape, LiteralStringEscape),
           lit({"{{", "}}"}, LiteralStringEscape),
           lit({"{"}, LiteralStringInterpol, Push{"hole"}),
           lit({"\""}, LiteralStringDouble, Pop{}),
           lit({"\\", "}"}, LiteralStringDouble),
           otherwise(Pop{}),
       }},
      {"interpolated-verbatim",
       {
           rx(R"([^"{}]+)", LiteralStringDouble),
           lit({"\"\"", "{{", "}}"}, LiteralStringEscape),
           lit({"{"}, LiteralStringInterpol, Push{"hole"}),
           lit({"\""}, LiteralStringDouble, Pop{}),
           lit({"}"}, LiteralStringDouble),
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

LexerDefinition csharp() {
  return {"C#", {"csharp", "c#", "cs"}, {"*.cs", "*.csx"}, &states};
}

} // namespace norla::highlight::lexers

// PHP 8: code inside and outside the <?php ... ?> tags (a snippet without
// tags is code; text around tags is HTML), variables, keywords regardless of
// letter case, declarations, namespaces, attributes, interpolated strings,
// heredocs and nowdocs, casts and numbers.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

constexpr std::string_view kEscape =
    R"(\\(?:[nrtvef\\$"]|[0-7]{1,3}|x[0-9a-fA-F]{1,2}|u\{[0-9a-fA-F]+\}))";

std::vector<State> states() {
  return {
      {"root",
       {
           // Text before the first tag is HTML when a tag comes later.
           rx(R"(\A(?!\s*<\?)(?=[\s\S]*?<\?(?:php|=)))", Text, Push{"html"}),
           rx(R"(<\?(?:php|=)?)", CommentPreproc),
           lit({"?>"}, CommentPreproc, Push{"html"}),
           span(kSpaces, kSpaces, Text),
           rx(R"((?://|#(?!\[))[^\n]*?(?=\?>|\n|\z))", CommentSingle),
           cBlockComment(),
           rx(R"((#\[)([A-Za-z_\\][\w\\]*))", byGroups({NameDecorator, NameDecorator}),
              Push{"attribute"}),
           // Heredocs and nowdocs end at a line holding their tag, indented or not.
           rx(R"((<<<)([ \t]*)(')()" NORLA_IDENTIFIER R"()(')(\n))",
              byGroups({LiteralStringDelimiter, Text, LiteralStringDelimiter,
                        LiteralStringDelimiter, LiteralStringDelimiter, Text}))
               .untilLine(4, LiteralStringHeredoc, LiteralStringDelimiter, ByteSet::of(" \t"),
                          false),
           rx(R"((<<<)([ \t]*)("?)()" NORLA_IDENTIFIER R"()(\3)(\n))",
              byGroups({LiteralStringDelimiter, Text, LiteralStringDelimiter,
                        LiteralStringDelimiter, LiteralStringDelimiter, Text}))
               .untilLine(4, usingState("heredoc"), LiteralStringDelimiter, ByteSet::of(" \t"),
                          false),
           lit({"'"}, LiteralStringSingle, Push{"single"}),
           lit({"\""}, LiteralStringDouble, Push{"double"}),
           rx(R"(`[^`]*`?)", LiteralStringBacktick),
           rx(R"(\$this(?![\w\x{80}-\x{10FFFF}]))", NameBuiltinPseudo),
           rx(R"((?<!\$)\$+)" NORLA_IDENTIFIER, NameVariable),
           rx(R"((?i)(function|fn)(\s+)(&?)()" NORLA_IDENTIFIER R"())",
              byGroups({KeywordDeclaration, Text, Operator, NameFunction})),
           rx(R"((?i)(class|interface|trait|enum)(\s+)()" NORLA_IDENTIFIER R"())",
              byGroups({KeywordDeclaration, Text, NameClass})),
           rx(R"((?i)(namespace)(\s+)([A-Za-z_\\][\w\\]*))",
              byGroups({KeywordNamespace, Text, NameNamespace})),
           // use A\B; use A\B as C; use A\{...}: the blanks after the name are
           // taken once, not once per way to end them before "as".
           rx(R"((?i)(use)(\s+)(?:(function|const)(\s+))?(\\?[A-Za-z_][\w\\]*)(?=\s*+(?:[;,]|\\\{)|\s++as\b))",
              byGroups({KeywordNamespace, Text, KeywordDeclaration, Text, NameNamespace})),
           rx(R"((\()([ \t]*)((?i:int|integer|bool|boolean|float|double|real|string|array|object|unset|binary))([ \t]*)(\)))",
              byGroups({Punctuation, Text, KeywordType, Text, Punctuation})),
           rx(R"((\??->|::)()" NORLA_IDENTIFIER R"())", byGroups({Operator, Name})),
           include("numbers"),
           wordTable(
               {
                   {Keyword,
                    {"as",         "break",        "case",      "catch",      "clone",
                     "continue",   "declare",      "default",   "do",         "echo",
                     "else",       "elseif",       "empty",     "enddeclare", "endfor",
                     "endforeach", "endif",        "endswitch", "endwhile",   "eval",
                     "exit",       "die",          "finally",   "for",        "foreach",
                     "global",     "goto",         "if",        "include",    "include_once",
                     "insteadof",  "isset",        "list",      "match",      "print",
                     "require",    "require_once", "return",    "switch",     "throw",
                     "try",        "unset",        "while",     "yield",      "from"}},
                   {KeywordDeclaration,
                    {"abstract", "class", "const", "enum", "extends", "final", "function", "fn",
                     "implements", "interface", "private", "protected", "public", "readonly",
                     "static", "trait", "var"}},
                   {KeywordNamespace, {"namespace", "use"}},
                   {KeywordConstant, {"true", "false", "null"}},
                   {OperatorWord, {"and", "or", "xor", "instanceof", "new"}},
                   {KeywordType,
                    {"int", "float", "bool", "string", "array", "object", "mixed", "void", "never",
                     "iterable", "callable", "self", "parent"}},
                   {NameConstant,
                    {"__CLASS__", "__DIR__", "__FILE__", "__FUNCTION__", "__LINE__", "__METHOD__",
                     "__NAMESPACE__", "__TRAIT__", "PHP_EOL", "PHP_VERSION", "PHP_INT_MAX", "E_ALL",
                     "DIRECTORY_SEPARATOR"}},
                   {NameBuiltin,
                    {"count",
                     "strlen",
                     "str_replace",
                     "str_contains",
                     "str_starts_with",
                     "explode",
                     "implode",
                     "array_map",
                     "array_filter",
                     "array_keys",
                     "array_values",
                     "array_merge",
                     "in_array",
                     "json_encode",
                     "json_decode",
                     "sprintf",
                     "printf",
                     "var_dump",
                     "print_r",
                     "is_array",
                     "is_string",
                     "is_int",
                     "is_null",
                     "intval",
                     "strtolower",
                     "strtoupper",
                     "trim",
                     "file_get_contents",
                     "file_put_contents",
                     "htmlspecialchars",
                     "preg_match",
                     "preg_replace",
                     "array_key_exists",
                     "define",
                     "defined"}},
               },
               Name)
               .ignoreCase(),
           rx(R"(<=>|\?\?=|\*\*=|\.\.\.|===|!==|<<=|>>=|\?\?|\*\*|\+\+|--|&&|\|\||==|!=|<>|<=|>=|=>|<<|>>|\.=|[-+*/%&|^]=|[-+*/%&|^!~<>=?:.@])",
              Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", "\\"}, Punctuation),
       }},
      {"numbers", numbers({.legacyOctal = true})},
      {"html",
       {
           rx(R"(<\?(?:php|=)?)", CommentPreproc, Pop{}),
           // The HTML between tags is lexed as one text, so a tag or string
           // that PHP interrupts (<a href="<?= $url ?>">) stays whole.
           rx(R"((?:[^<]++|<(?!\?))++)", usingHostLexer("HTML")),
       }},
      {"attribute",
       {
           lit({"]"}, NameDecorator, Pop{}),
           lit({"["}, Punctuation, Push{"brackets"}),
           include("root"),
       }},
      {"brackets",
       {lit({"]"}, Punctuation, Pop{}), lit({"["}, Punctuation, Push{"brackets"}),
        include("root")}},
      {"single",
       {
           rx(R"([^'\\]+)", LiteralStringSingle),
           rx(R"(\\['\\])", LiteralStringEscape),
           lit({"\\"}, LiteralStringSingle),
           lit({"'"}, LiteralStringSingle, Pop{}),
       }},
      {"double",
       {
           rx(R"([^"\\${]+)", LiteralStringDouble),
           lit({"\""}, LiteralStringDouble, Pop{}),
           include("interpolation"),
           lit({"$", "{", "\\"}, LiteralStringDouble),
       }},
      {"heredoc",
       {
           rx(R"([^\\${]+)", LiteralStringHeredoc),
           include("interpolation"),
           lit({"$", "{", "\\"}, LiteralStringHeredoc),
       }},
      {"interpolation",
       {
           rx(kEscape, LiteralStringEscape),
           rx(R"(\{(?=\$)|\$\{)", LiteralStringInterpol, Push{"interpolated-expression"}),
           rx(R"(\$)" NORLA_IDENTIFIER R"((?:\[[^\]\n]*\]|\??->)" NORLA_IDENTIFIER R"()?)",
              NameVariable),
       }},
      {"interpolated-expression", {lit({"}"}, LiteralStringInterpol, Pop{}), include("root")}},
  };
}

} // namespace

LexerDefinition php() {
  return {"PHP",
          {"php", "php3", "php4", "php5", "php8", "inc"},
          {"*.php", "*.php[345678]", "*.phtml", "*.inc"},
          &states};
}

} // namespace norla::highlight::lexers

// Factor 0.99 (the language's syntax and the parsing words of its core
// vocabularies): ! and #! comments, "strings" with escapes, the raw
// [[ ]] strings and the multi-line STRING: and HEREDOC: ones, CHAR:, words
// separated by blanks, the parsing words that define (: :: M: GENERIC:
// TUPLE: SYMBOL: CONSTANT: ...), USING:/USE:/IN: vocabularies, stack
// effects ( a -- b ), quotations and literal collections, numbers, t and f.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Factor words are separated by blanks, so most openers require whitespace after them through
// (?=\s) or (?=\s|$). For example, "!" starts a comment only when it stands alone, so "!foo"
// remains a word. The raw-string rule captures the run of '=' in group 1, and the backreference \1
// demands the same run at the close. As a result, "[=[ a ]] b ]=]" is one string: the inner "]]"
// has the wrong level and does not end it. The closing bracket is optional, so an unclosed raw
// string runs to the end of the input.
std::vector<State> states() {
  // In the STRING: rule, the body repeats whole lines as long as a negative lookahead rejects a
  // line that holds only ";", and the closing ";" is optional. HEREDOC: captures its marker as
  // group 3, and untilLine receives that group's index. USING: and its kin consume up to a ";"
  // that is followed by whitespace or end of input, so "USING: io kernel ;" yields the keyword, a
  // blank, "io kernel " as the namespace and ";" as a keyword. "M: circle area" names the class
  // first and the generic word second.
  return {
      {"root",
       {
           whitespace(),
           rx(R"(#?!(?=\s|$)[^\n]*)", Comment),
           rx(R"(/\*(?=\s)(?:[^*]++|\*(?!/))*+(?:\*/)?)", Comment),
           // [[ ]], [=[ ]=], ...: raw strings whose text may hold quotes, closed only by the
           // brackets of the same level.
           rx(R"(\[(=*+)\[(?=\s)(?:[^\]]++|\](?!\1\]))*+(?:\]\1\])?)", LiteralString),
           // The multi-line strings: STRING: runs to a line holding only ';', HEREDOC: to the
           // line holding only its marker.
           rx(R"((STRING:)([ \t]+)(\S+)([^\n]*+\n)((?:(?![ \t]*;[ \t]*(?:\n|\z))[^\n]*+\n)*+)([ \t]*;)?)",
              byGroups({KeywordDeclaration, Text, NameFunction, Text, LiteralString, Keyword})),
           rx(R"((HEREDOC:)([ \t]+)(\S+)([^\n]*\n))",
              byGroups({KeywordDeclaration, Text, LiteralStringDelimiter, Text}))
               .untilLine(3, LiteralStringHeredoc, LiteralStringDelimiter, ByteSet(), true),
           rx(R"("(?:[^"\\]++|\\[\s\S])*+"?)", LiteralString),
           rx(R"((CHAR:)(\s+)(\S+))", byGroups({KeywordNamespace, Text, LiteralStringChar})),
           rx(R"((USING:|FROM:|EXCLUDE:|QUALIFIED-WITH:|RENAME:)(\s+)((?:[^;]|;(?!\s|$))*+)(;)?)",
              byGroups({KeywordNamespace, Text, NameNamespace, KeywordNamespace})),
           rx(R"((USE:|IN:|UNUSE:|QUALIFIED:)(\s+)(\S+))",
              byGroups({KeywordNamespace, Text, NameNamespace})),
           rx(R"((::?|MACRO::?|MEMO::?|TYPED::?|SYNTAX:|GENERIC:|HOOK:|DEFER:|SYMBOL:|CONSTANT:|ALIAS:|SLOT:|C:|PRIMITIVE:)(\s+)(\S+))",
              byGroups({KeywordDeclaration, Text, NameFunction})),
           rx(R"((M::?|GENERIC#:?)(\s+)(\S+)(\s+)(\S+))",
              byGroups({KeywordDeclaration, Text, NameClass, Text, NameFunction})),
           rx(R"((TUPLE:|ERROR:|MIXIN:|UNION:|SINGLETON:|PREDICATE:|BUILTIN:|INSTANCE:|SINGLETONS:|SYMBOLS:)(\s+)(\S+))",
              byGroups({KeywordDeclaration, Text, NameClass})),
           // Stack effects.
           rx(R"(\((?=\s)[^)]*+\)?)", NameFunction),
           rx(R"([-+]?(?:0x[0-9a-fA-F,]+|0b[01,]+|0o[0-7,]+)(?=\s|$))", LiteralNumber),
           rx(R"([-+]?\d[\d,]*(?:\.\d*)?(?:e[-+]?\d+)?(?=\s|$)|[-+]?\d+/\d+(?=\s|$))",
              LiteralNumber),
           wordTable({{Keyword,
                       {";",
                        "[",
                        "]",
                        "{",
                        "}",
                        "H{",
                        "V{",
                        "B{",
                        "T{",
                        "HS{",
                        "C{",
                        "W{",
                        "inline",
                        "recursive",
                        "foldable",
                        "flushable",
                        "final",
                        "read-only",
                        "call",
                        "execute",
                        "if",
                        "when",
                        "unless",
                        "if*",
                        "when*",
                        "unless*",
                        "cond",
                        "case",
                        "while",
                        "until",
                        "loop",
                        "times",
                        "each",
                        "map",
                        "filter",
                        "reduce",
                        "dip",
                        "keep",
                        "bi",
                        "tri",
                        "bi@",
                        "tri@",
                        "bi*",
                        "tri*",
                        "cleave",
                        "spread",
                        "curry",
                        "compose",
                        "with",
                        "recover",
                        "cleanup",
                        "throw",
                        "ignore-errors"}},
                      {KeywordConstant, {"t", "f"}},
                      {NameBuiltin,
                       {"dup",
                        "drop",
                        "swap",
                        "over",
                        "rot",
                        "-rot",
                        "nip",
                        "pick",
                        "2dup",
                        "2drop",
                        "3drop",
                        "dupd",
                        "swapd",
                        "2nip",
                        "tuck",
                        ">r",
                        "r>",
                        "print",
                        "write",
                        ".",
                        "nl",
                        "+",
                        "-",
                        "*",
                        "/",
                        "=",
                        "<",
                        ">",
                        "<=",
                        ">=",
                        "length",
                        "first",
                        "second",
                        "last",
                        "nth",
                        "append",
                        "suffix",
                        "prefix",
                        "sum",
                        "iota",
                        "<iota>",
                        "new",
                        "clone",
                        "number>string",
                        "string>number",
                        "present"}}},
                     std::nullopt)
               .withChars(ByteSet::all() - kSpaces, ByteSet::all() - kSpaces),
           span(ByteSet::all() - kSpaces, ByteSet::all() - kSpaces, Text),
       }},
  };
}

} // namespace

// Registers Factor with a single alias and the *.factor glob.
NORLA_LEXER_ENTRY LexerDefinition factor() {
  return {"Factor", {"factor"}, {"*.factor"}, &states};
}

} // namespace norla::highlight::lexers

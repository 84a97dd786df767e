// The shared C-family rules: preprocessor lines (with their continuation
// lines and include files), comments, literals, attributes, labels, function
// names at their definition, and the operators.
#include "highlight/lexers/c_family.h"

#include "highlight/lexers/common.h"

namespace norla::highlight::lexers {

using enum TokenType;

namespace {

constexpr std::string_view kEscape =
    R"(\\(?:[abefnrtv\\'"?\n]|[0-7]{1,3}|x[0-9a-fA-F]+|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|[NoxU]\{[^}\n]*\}))";

} // namespace

std::vector<State> cFamilyStates(const CFamilyDialect& dialect) {
  std::vector<Rule> root = {
      // Line breaks apart from blanks, so the line-start rules see the indentation.
      span(ByteSet::of("\r\n"), ByteSet::of("\r\n"), Text),
      rx(R"(^([ \t]*)(#[ \t]*(?:include|include_next|import|embed))([ \t]*)(<[^>\n]*>|"[^"\n]*"))",
         byGroups({Text, CommentPreproc, Text, CommentPreprocFile}), Push{"directive"}),
      rx(R"(^([ \t]*)(#[ \t]*[A-Za-z_]*))", byGroups({Text, CommentPreproc}), Push{"directive"}),
      rx(R"(^([ \t]*)(?!(?:default|public|private|protected|case)\b)()" NORLA_IDENTIFIER
         R"()([ \t]*)(:)(?!:))",
         byGroups({Text, NameLabel, Text, Punctuation})),
  };
  root.insert(root.end(), dialect.leading.begin(), dialect.leading.end());
  std::vector<Rule> shared = {
      span(kBlanks, kBlanks, Text),
      rx(R"(\\\n)", Text),
      lineComment("//"),
      cBlockComment(),
      // Character constants are short; the bound keeps a line of escaped
      // quotes from being rescanned at each quote.
      rx(R"((u8|[LuU])?('(?:\\[^\n]|[^\\'\n]){0,16}'))",
         byGroups({LiteralStringAffix, LiteralStringChar})),
      rx(R"((u8|[LuU])?("))", byGroups({LiteralStringAffix, LiteralStringDouble}), Push{"string"}),
      rx(R"(0[xX](?:[0-9a-fA-F](?:'?[0-9a-fA-F])*+)?\.?(?:[0-9a-fA-F](?:'?[0-9a-fA-F])*+)?[pP][+-]?\d+(?:)" NORLA_IDENTIFIER
         R"()?)",
         LiteralNumberFloat),
      rx(R"(0[xX][0-9a-fA-F](?:'?[0-9a-fA-F])*+(?:)" NORLA_IDENTIFIER R"()?)", LiteralNumberHex),
      rx(R"(0[bB][01](?:'?[01])*+(?:)" NORLA_IDENTIFIER R"()?)", LiteralNumberBin),
      rx(R"((?:\d(?:'?\d)*+\.(?:\d(?:'?\d)*+)?|\.\d(?:'?\d)*+)(?:[eE][+-]?\d+)?(?:)" NORLA_IDENTIFIER
         R"()?|\d(?:'?\d)*+[eE][+-]?\d+(?:)" NORLA_IDENTIFIER R"()?)",
         LiteralNumberFloat),
      rx(R"(0(?:'?[0-7])++(?:[uUlLzZ]|wb|WB)*(?!\w))", LiteralNumberOct),
      rx(R"(\d(?:'?\d)*+(?:[uU]?(?:ll|LL|l|L)|(?:ll|LL|l|L)[uU])(?!\w))", LiteralNumberIntegerLong),
      rx(R"(\d(?:'?\d)*+(?:)" NORLA_IDENTIFIER R"()?)", LiteralNumberInteger),
      // Attributes: [[nodiscard]], [[gnu::always_inline]], [[deprecated("a[i]")]].
      // A scan stops at the next unpaired bracket, so a run of '[' costs one
      // short look per byte rather than a long one.
      rx(R"(\[\[(?:[^\[\]\n]++|\[[^\[\]\n]*+\])*+\]\])", NameDecorator),
      wordTable(dialect.words, Name),
      rx(R"(->\*?|\.\*|<=>|<<=|>>=|\+\+|--|&&|\|\||<<|>>|::|[-+*/%&|^!=<>]=|[-+*/%&|^~!=<>?:])",
         Operator),
      lit({"...", "(", ")", "[", "]", "{", "}", ",", ";", ".", "#"}, Punctuation),
  };
  root.insert(root.end(), shared.begin(), shared.end());

  return {
      {"root", std::move(root)},
      // The rest of a preprocessor line, continuation lines included.
      {"directive",
       {
           rx(R"([^/\\\n]+)", CommentPreproc),
           rx(R"(\\\n)", CommentPreproc),
           lineComment("//"),
           cBlockComment(),
           lit({"/", "\\"}, CommentPreproc),
           otherwise(Pop{}),
       }},
      {"string",
       {
           rx(R"([^"\\\n]+)", LiteralStringDouble), rx(kEscape, LiteralStringEscape),
           lit({"\\"}, LiteralStringDouble),
           // A suffix after the closing quote is a user-defined literal's.
           rx(R"((")()" NORLA_IDENTIFIER R"()?)",
              byGroups({LiteralStringDouble, LiteralStringAffix}), Pop{}),
           otherwise(Pop{}), // an unclosed string ends with its line
       }},
  };
}

} // namespace norla::highlight::lexers

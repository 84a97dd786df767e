// sed scripts (the POSIX sed utility, with GNU extensions): line and /regex/
// addresses, ranges and negation, the s and y commands with any delimiter
// (pattern, replacement, flags), labels and branches, the text commands
// a\, i\ and c\, file commands and the one-letter commands.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// One part of an s or y command up to the delimiter in group 2.
#define PART R"(((?:(?!\2)[^\\\n]|\\[\s\S]?)*+))"

std::vector<State> states() {
  return {
      {"root",
       {
           whitespace(),
           lineComment("#"),
           rx(R"((/)((?:[^\\/\n]|\\[\s\S]?)*+)(/?)([IM]*))",
              byGroups({Punctuation, LiteralStringRegex, Punctuation, Keyword})),
           rx(R"((\\)([^\s\\])((?:(?!\2)[^\\\n]|\\[\s\S]?)*+)(\2?)([IM]*))",
              byGroups({Punctuation, Punctuation, LiteralStringRegex, Punctuation, Keyword})),
           rx(R"(\d+(?:~\d+)?)", LiteralNumberInteger),
           lit({"$"}, Operator),
           lit({",", "!", "{", "}", ";", "+", "~"}, Punctuation),
           rx(R"re((s)([^\s\\\n;]))re" PART R"((\2?))" PART R"((\2?)([gpiImMe0-9]*(?:w[^\n]*)?))",
              byGroups({Keyword, Punctuation, LiteralStringRegex, Punctuation, LiteralStringSingle,
                        Punctuation, Keyword})),
           rx(R"re((y)([^\s\\\n;]))re" PART R"((\2?))" PART R"((\2?))",
              byGroups({Keyword, Punctuation, LiteralStringSingle, Punctuation, LiteralStringSingle,
                        Punctuation})),
           rx(R"((:)([^\n;]*))", byGroups({Keyword, LiteralStringSingle})),
           rx(R"(([btT])([^\n;}]*))", byGroups({Keyword, LiteralStringSingle})),
           rx(R"(([aic])(\\\n(?:[^\n\\]|\\[\s\S]?)*+|[ \t]*[^\n]*))",
              byGroups({Keyword, LiteralStringDouble})),
           rx(R"(([rRwW])([^\n]*))", byGroups({Keyword, LiteralStringSingle})),
           rx(R"([=dDgGhHlnNpPqQxzFe])", Keyword),
           rx(R"([\s\S])", Text),
       }},
  };
}

#undef PART

} // namespace

NORLA_LEXER_ENTRY LexerDefinition sed() {
  return {"Sed", {"sed", "gsed", "ssed"}, {"*.sed", "*.[gs]sed"}, &states};
}

} // namespace norla::highlight::lexers

// Comma- and tab-separated values (RFC 4180, and the tab and semicolon
// variants): quoted fields, which may hold separators, doubled quotes and line
// breaks, numbers and the separators. Unquoted text fields stay plain.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           rx(R"("(?:[^"]++|"")*+"?)", LiteralStringDouble),
           // A number only as a whole field.
           rx(R"([-+]?(?:\d++(?:\.\d*+)?|\.\d++)(?:[eE][-+]?\d++)?(?=[ \t]*(?:[,;\t\n]|$)))",
              LiteralNumber),
           span(ByteSet::of(",;\t"), ByteSet::of(",;\t"), Punctuation),
           lineBreaks(),
           span(ByteSet::all() - ByteSet::of(",;\t\n\""), ByteSet::all() - ByteSet::of(",;\t\n\""),
                Text),
           rx(R"([\s\S])", Text),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition csv() {
  return {"CSV", {"csv", "tsv", "csv-semicolon"}, {"*.csv", "*.tsv"}, &states};
}

} // namespace norla::highlight::lexers

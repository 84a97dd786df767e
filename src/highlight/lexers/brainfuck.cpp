// Brainfuck: the eight commands; every other character is a comment. Loops
// are keywords, pointer moves and cell changes operators, input and output
// plain keywords of their own.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           span(ByteSet::of("[]"), ByteSet::of("[]"), Keyword),
           span(ByteSet::of("<>"), ByteSet::of("<>"), NameTag),
           span(ByteSet::of("+-"), ByteSet::of("+-"), Operator),
           span(ByteSet::of(".,"), ByteSet::of(".,"), KeywordPseudo),
           span(kSpaces, kSpaces, Text),
           span(ByteSet::all() - ByteSet::of("[]<>+-.,") - kSpaces,
                ByteSet::all() - ByteSet::of("[]<>+-.,\n"), Comment),
       }},
  };
}

} // namespace

LexerDefinition brainfuck() {
  return {"Brainfuck", {"brainfuck", "bf"}, {"*.bf", "*.b"}, &states};
}

} // namespace norla::highlight::lexers

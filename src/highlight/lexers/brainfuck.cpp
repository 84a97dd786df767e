// Brainfuck: the eight commands; every other character is a comment. Loops
// are keywords; pointer moves, cell changes and input/output each have a
// name class of their own, so the three kinds of command stay apart.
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
           span(ByteSet::of("<>"), ByteSet::of("<>"), NameVariable),
           span(ByteSet::of("+-"), ByteSet::of("+-"), NameBuiltin),
           span(ByteSet::of(".,"), ByteSet::of(".,"), NameTag),
           span(kSpaces, kSpaces, Text),
           span(ByteSet::all() - ByteSet::of("[]<>+-.,") - kSpaces,
                ByteSet::all() - ByteSet::of("[]<>+-.,\n"), Comment),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition brainfuck() {
  return {"Brainfuck", {"brainfuck", "bf"}, {"*.bf", "*.b"}, &states};
}

} // namespace norla::highlight::lexers

// Plain text: the whole text as one Text token.
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

std::vector<State> states() {
  return {
      {"root", {span(ByteSet::all(), ByteSet::all(), TokenType::Text)}},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition plainText() {
  // Above CMake's and Meson's whole names ending in .txt: a fence word has always found this.
  return {"Plaintext", {"text", "plaintext", "txt", "plain"}, {"*.txt"}, &states, {}, 1};
}

} // namespace norla::highlight::lexers

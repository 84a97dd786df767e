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

LexerDefinition plainText() {
  return {"Plaintext", {"text", "plaintext", "txt", "plain"}, {"*.txt"}, &states};
}

} // namespace norla::highlight::lexers

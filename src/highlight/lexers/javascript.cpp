// JavaScript (ECMAScript 2023), modules and scripts alike.
#include "highlight/lexers/ecmascript.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

// Passes an empty options value to the shared ecmascriptStates. So every alias and extension
// below, .jsx and .mjs included, gets the same states.
std::vector<State> states() {
  return ecmascriptStates({});
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition javascript() {
  return {"JavaScript",
          {"javascript", "js", "mjs", "cjs", "node", "jsx", "ecmascript"},
          {"*.js", "*.jsm", "*.mjs", "*.cjs", "*.jsx", "*.es6"},
          &states};
}

} // namespace norla::highlight::lexers

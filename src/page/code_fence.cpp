// Fenced code blocks: language word, attribute list, lexer, then highlighted
// or plain markup.
#include "page/code_fence.h"

#include "highlight/fence_attributes.h"
#include "highlight/formatter.h"
#include "highlight/registry.h"

#include <unordered_map>

namespace norla::page {

namespace {

// Documents repeat their few language words many times, and a lookup that
// falls through to the file-name patterns tries every lexer's patterns; the
// answers are remembered (a bounded number of them).
const highlight::Lexer* findLexer(std::string_view word) {
  static std::unordered_map<std::string, const highlight::Lexer*> known;
  if (const auto it = known.find(std::string(word)); it != known.end()) return it->second;
  if (known.size() >= 1024) known.clear();
  const highlight::Lexer* lexer = highlight::lookupLexer(word);
  known.emplace(word, lexer);
  return lexer;
}

} // namespace

void renderCodeFence(const markdown::FencedCode& block, std::string& out) {
  // Only a space ends the language word; a tab does not.
  const std::string_view word = block.info.substr(0, block.info.find(' '));
  const auto attributes = highlight::parseFenceAttributes(block.info);
  const highlight::Lexer* lexer = word.empty() ? nullptr : findLexer(word);
  if (lexer != nullptr && !(attributes && highlight::highlightingOff(*attributes))) {
    if (const auto tokens = lexer->tokenise(block.content)) {
      const highlight::BlockFormat format =
          attributes ? highlight::blockFormatFromAttributes(*attributes) : highlight::BlockFormat{};
      highlight::formatHighlighted(tokens->tokens, format, out);
      return;
    }
  }
  markdown::writePlainCodeBlock(block, out);
}

} // namespace norla::page

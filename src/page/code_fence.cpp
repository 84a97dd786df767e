// Fenced code blocks: language word, attribute list, lexer, then highlighted
// or plain markup.
#include "page/code_fence.h"

#include "highlight/fence_attributes.h"
#include "highlight/formatter.h"
#include "highlight/registry.h"

namespace norla::page {

void renderCodeFence(const markdown::FencedCode& block, std::string_view /*source*/,
                     std::string& out) {
  // Only a space ends the language word; a tab does not.
  const std::string_view word = block.info.substr(0, block.info.find(' '));
  const auto attributes = highlight::parseFenceAttributes(block.info);
  const highlight::Lexer* lexer = word.empty() ? nullptr : highlight::lookupLexer(word);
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

// Fuzz target: every lexer, then the highlighted-markup writer. The first byte modulo the number
// of lexers picks the lexer in registry order; the rest of the input is the text. (The
// highlighting benchmark reads this target's corpus with the same encoding.)
#include "fuzz_checks.h"
#include "highlight/formatter.h"
#include "highlight/registry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The patterns run inside PCRE2, which is not instrumented, so the fuzzer cannot see which
// states a text reached. Each (lexer, previous token type, token type) step marks a counter in
// libFuzzer's extra-counters section, so that texts producing new kinds of tokens are kept.
#if defined(__clang__) && defined(__linux__)
__attribute__((section("__libfuzzer_extra_counters")))
#endif
std::uint8_t norlaLexerTokenSteps[1 << 16];

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace norla::highlight;
  namespace fuzz = norla::fuzz;
  if (size == 0) return 0;
  const auto lexers = allLexers();
  const Lexer& lexer = lexers[data[0] % lexers.size()];
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string name(lexer.name());

  const auto list = lexer.tokenise(text);
  if (!list) fuzz::fail(name + ": the rules cannot be prepared");

  // The tokens add up to the text with its line endings made LF, none is empty, and a token of
  // the same type as the one before it only follows a token that reached the joining limit.
  std::string expected;
  if (!normaliseLineEndings(text, expected)) expected.assign(text);
  std::string joined;
  joined.reserve(expected.size());
  for (const Token& token : list->tokens) joined += token.text;
  if (joined != expected) fuzz::fail(name + ": the tokens do not add up to the text");
  for (std::size_t i = 0; i < list->tokens.size(); ++i) {
    const Token& token = list->tokens[i];
    if (token.text.empty()) fuzz::fail(name + ": an empty token at " + std::to_string(i));
    if (i > 0 && list->tokens[i - 1].type == token.type &&
        list->tokens[i - 1].text.size() <= kMaxJoinedTokenBytes) {
      fuzz::fail(name + ": an unjoined run at " + std::to_string(i));
    }
  }

  TokenType previous = TokenType::None;
  for (const Token& token : list->tokens) {
    const std::size_t step = (data[0] % lexers.size()) * kTokenTypeCount * kTokenTypeCount +
                             static_cast<std::size_t>(previous) * kTokenTypeCount +
                             static_cast<std::size_t>(token.type);
    std::uint8_t& counter = norlaLexerTokenSteps[step % sizeof norlaLexerTokenSteps];
    if (counter < 255) ++counter;
    previous = token.type;
  }

  const bool validText = fuzz::isValidUtf8(text);
  for (const LineNumbers layout : {LineNumbers::Off, LineNumbers::Inline, LineNumbers::Table}) {
    BlockFormat format;
    format.lineNumbers = layout;
    format.highlightedRanges = {{2, 3}, {5, 5}};
    std::string out;
    formatHighlighted(list->tokens, format, out);
    if (validText && !fuzz::isValidUtf8(out)) fuzz::fail(name + ": invalid UTF-8 in the markup");
    // Every byte of the text is escaped, so each '<' in the markup is the writer's own.
    fuzz::checkOwnMarkup(out);
  }
  return 0;
}

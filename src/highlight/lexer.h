// The lexer engine: a lexer built from its definition, its rules compiled on
// first use, and tokenise, which cuts text into typed tokens and never fails
// on the text itself.
#pragma once

#include "highlight/rules.h"
#include "highlight/token_types.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace norla::highlight {

struct Token {
  TokenType type;
  std::string_view text;

  bool operator==(const Token&) const = default;
};

// The tokens of one text. Their text points into the text handed to tokenise,
// or into `storage` when the text had to be changed (line endings, a final
// line break), so the input must outlive the list.
struct TokenList {
  std::vector<Token> tokens;
  std::unique_ptr<std::string> storage;
};

// Limits that keep every input finite and cheap; each hit makes the engine
// treat the current position as unmatched rather than fail.
inline constexpr std::size_t kMaxJoinedTokenBytes =
    8191;                                 // a run joins onto a token up to this size
inline constexpr int kMaxEmptySteps = 32; // zero-width transitions in a row before giving up
inline constexpr std::size_t kMaxStackDepth = 512;      // deeper pushes are dropped
inline constexpr int kMaxDelegationDepth = 8;           // lexers lexing parts of their match
inline constexpr std::uint32_t kMatchLimit = 1'000'000; // PCRE2 match limit per match attempt
inline constexpr std::uint32_t kDepthLimit = 10'000;    // PCRE2 backtracking depth per attempt
// A pattern that hit a limit is not tried again until this many bytes later,
// twice as many after each further hit in a row: its next attempt would scan
// much the same text and fail the same way.
inline constexpr std::size_t kLimitRetryDistance = 64 * 1024;
inline constexpr int kMaxCaptureGroups = 24;
inline constexpr std::size_t kTokenRunSize = 4096; // tokens per run that tokeniseInRuns hands over

struct CompiledLexer;
class Lexer;

// How a lexer finds the lexers its rules hand text to. The engine knows no
// table of lexers: whoever builds lexers passes one of these (the registry
// passes its own), and it must outlive them. A lexer built without one treats
// every hand-over to another lexer as a problem in its rules.
class LexerResolver {
public:
  virtual ~LexerResolver() = default;
  // The lexer with exactly this name (usingLexer, usingHostLexer).
  virtual const Lexer* byName(std::string_view name) const = 0;
  // The lexer a language word finds, as a fence's word would (usingLexerNamedBy).
  virtual const Lexer* byWord(std::string_view word) const = 0;
};

class Lexer {
public:
  explicit Lexer(LexerDefinition definition, const LexerResolver* resolver = nullptr);
  ~Lexer();
  Lexer(Lexer&&) noexcept;
  Lexer& operator=(Lexer&&) noexcept;

  std::string_view name() const { return def_.name; }
  const LexerDefinition& definition() const { return def_; }

  // Cuts `text` into tokens whose texts add up to the text with each CR LF and
  // lone CR turned into LF. Fails only when the lexer's own rules cannot be
  // prepared.
  std::optional<TokenList> tokenise(std::string_view text) const;

  // The same tokens for a text too large to hold them all at once: handed to
  // `take` in runs as they are settled (no later token joins onto them or is
  // placed before them), each run valid only during its call. False, with
  // nothing handed over, when the rules cannot be prepared.
  bool tokeniseInRuns(std::string_view text,
                      const std::function<void(std::span<const Token>)>& take) const;

  // Compiles the rules if not done yet; false when they cannot be prepared.
  bool prepare() const;

  // What is wrong with the rules: unknown states or lexers, include cycles,
  // patterns that do not compile, states nothing enters, rules nothing can
  // reach. Empty for a sound lexer.
  std::vector<std::string> problems() const;

private:
  friend struct LexRun;
  // tokenise's work: the tokens go to `result`, or in runs to `take` when given.
  void tokeniseInto(std::string_view text, TokenList& result,
                    const std::function<void(std::span<const Token>)>* take) const;
  LexerDefinition def_;
  const LexerResolver* resolver_ = nullptr;
  mutable std::unique_ptr<CompiledLexer> compiled_;
  mutable bool failed_ = false;
};

// Turns CR LF and lone CR into LF; returns false (leaving `out` alone) when
// the text holds no CR.
bool normaliseLineEndings(std::string_view text, std::string& out);

} // namespace norla::highlight

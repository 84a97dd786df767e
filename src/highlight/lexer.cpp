// The lexer engine: compiles a lexer's states once (includes flattened, names
// resolved, patterns JIT-compiled, a first-byte dispatch table per state) and
// runs the state machine over the text.
#include "highlight/lexer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>

// The 8-bit library: patterns and texts are UTF-8.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace norla::highlight {

namespace {

using StateId = std::uint16_t;

struct ResolvedAction {
  GroupAction::Kind kind = GroupAction::Kind::Emit;
  TokenType type = TokenType::Text;
  const Lexer* lexer = nullptr; // Lexer
  StateId state = 0;            // State
  int group = 0;                // LexerFrom
};

// The match environment shared by every pattern: limits on each attempt and
// one JIT stack. One thread uses the highlighter, so sharing is safe.
struct MatchEnvironment {
  pcre2_match_context* context = nullptr;
  pcre2_jit_stack* jitStack = nullptr;

  MatchEnvironment() {
    context = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(context, kMatchLimit);
    pcre2_set_depth_limit(context, kDepthLimit);
    jitStack = pcre2_jit_stack_create(32 * 1024, 4 * 1024 * 1024, nullptr);
    if (jitStack != nullptr) pcre2_jit_stack_assign(context, nullptr, jitStack);
  }
  ~MatchEnvironment() {
    pcre2_jit_stack_free(jitStack);
    pcre2_match_context_free(context);
  }
  MatchEnvironment(const MatchEnvironment&) = delete;
  MatchEnvironment& operator=(const MatchEnvironment&) = delete;
};

MatchEnvironment& matchEnvironment() {
  static MatchEnvironment environment;
  return environment;
}

char asciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Length of the UTF-8 character at the start of `text`, or 1 when the bytes
// there are not a valid sequence.
std::size_t utf8Length(std::string_view text) {
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = b(0);
  std::size_t len = 0;
  unsigned char lo = 0x80, hi = 0xbf;
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf) {
    len = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    len = 3;
    if (lead == 0xe0) lo = 0xa0;
    if (lead == 0xed) hi = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    len = 4;
    if (lead == 0xf0) lo = 0x90;
    if (lead == 0xf4) hi = 0x8f;
  } else {
    return 1;
  }
  if (text.size() < len) return 1;
  if (b(1) < lo || b(1) > hi) return 1;
  for (std::size_t i = 2; i < len; ++i) {
    if (b(i) < 0x80 || b(i) > 0xbf) return 1;
  }
  return len;
}

// The words of one word-table rule: open addressing over a power-of-two
// table with a short multiplicative hash, since a lexer looks up nearly every
// identifier of the text and the words are few and short.
class WordTable {
public:
  // False when the word is already there.
  bool insert(std::string_view word, TokenType type) {
    if ((count_ + 1) * 2 > slots_.size()) grow();
    Slot* slot = &slots_[hash(word) & mask_];
    for (; slot->used; slot = next(slot)) {
      if (slot->word == word) return false;
    }
    *slot = {word, type, true};
    ++count_;
    longest_ = std::max(longest_, word.size());
    return true;
  }

  const TokenType* find(std::string_view word) const {
    if (word.size() > longest_) return nullptr;
    const Slot* slot = &slots_[hash(word) & mask_];
    for (; slot->used; slot = next(slot)) {
      if (slot->word == word) return &slot->type;
    }
    return nullptr;
  }

  std::size_t longest() const { return longest_; }

private:
  struct Slot {
    std::string_view word;
    TokenType type = TokenType::Text;
    bool used = false;
  };

  static std::size_t hash(std::string_view word) {
    std::uint64_t h = word.size();
    for (char c : word) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
  Slot* next(Slot* slot) { return slot == &slots_.back() ? slots_.data() : slot + 1; }
  const Slot* next(const Slot* slot) const {
    return slot == &slots_.back() ? slots_.data() : slot + 1;
  }

  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    mask_ = slots_.size() - 1;
    count_ = 0;
    for (const Slot& slot : old) {
      if (slot.used) insert(slot.word, slot.type);
    }
  }

  // One empty slot to start with, so that lookups in an empty table end at once.
  std::vector<Slot> slots_ = std::vector<Slot>(1);
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
  std::size_t longest_ = 0;
};

} // namespace

struct CompiledRule {
  RuleKind kind = RuleKind::Regex;
  // A pattern's matching code is compiled when the rule is first tried: most
  // rules of a lexer never are in a given document, and compiled code (JIT
  // code above all) is most of what a lexer weighs.
  std::string_view pattern;
  std::uint32_t patternOptions = 0;
  mutable bool codeReady = false;
  mutable pcre2_code* code = nullptr;
  mutable bool jit = false;
  std::uint32_t captureCount = 0;
  ByteSet start; // bytes a match can begin with
  // Patterns that can only match at the start of a line, or of the text, are
  // not tried elsewhere.
  bool lineStart = false;
  bool textStart = false;
  // A line-start pattern that begins with optional blanks: the bytes the rest
  // of it can begin with, which must stand at the line's first non-blank.
  bool afterBlanks = false;
  ByteSet afterBlanksStart;
  ByteSet first;
  ByteSet rest;
  std::vector<std::string_view> literals; // longest first
  // Lower-cased words of a caseless table; behind a pointer so that the views
  // into it survive moves of the rule.
  std::unique_ptr<std::string> wordStorage;
  WordTable words;
  std::optional<TokenType> otherWords;
  bool caseless = false;
  ResolvedAction whole;
  std::vector<ResolvedAction> groups;
  // A here-document's end (Rule::untilLine); tagGroup 0 when none.
  int tagGroup = 0;
  ResolvedAction body;
  TokenType terminator = TokenType::Text;
  ByteSet indent;
  bool wholeLine = false;
  bool byGroups = false;
  int pop = 0;
  std::vector<StateId> push;

  bool hasTransition() const { return pop != 0 || !push.empty(); }
};

struct CompiledState {
  std::vector<std::uint16_t> rules; // indexes into CompiledLexer::rules, includes expanded
  std::size_t maskWords = 0;
  // For each byte value, maskWords words of bits: bit i set when rules[i] can
  // start with that byte.
  std::vector<std::uint64_t> masks;
};

struct CompiledLexer {
  std::vector<State> states;
  std::vector<CompiledRule> rules;
  std::vector<CompiledState> compiled;
  StateId root = 0;
  pcre2_match_data* matchData = nullptr;

  CompiledLexer() = default;
  CompiledLexer(const CompiledLexer&) = delete;
  CompiledLexer& operator=(const CompiledLexer&) = delete;
  ~CompiledLexer() {
    for (CompiledRule& rule : rules) pcre2_code_free(rule.code);
    pcre2_match_data_free(matchData);
  }
};

namespace {

class Compiler {
public:
  Compiler(const LexerDefinition& def, const LexerResolver* resolver,
           std::vector<std::string>& problems)
      : def_(def), resolver_(resolver), problems_(problems) {}

  std::unique_ptr<CompiledLexer> run() {
    if (def_.states == nullptr) {
      problem("has no rules");
      return nullptr;
    }
    out_ = std::make_unique<CompiledLexer>();
    out_->states = def_.states();
    const auto& states = out_->states;
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (!stateIds_.emplace(states[i].name, static_cast<StateId>(i)).second) {
        problem("defines state '" + std::string(states[i].name) + "' twice");
      }
    }
    auto root = stateIds_.find("root");
    if (root == stateIds_.end()) {
      problem("has no state 'root'");
      return nullptr;
    }
    out_->root = root->second;
    ruleIds_.resize(states.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
      ruleIds_[i].assign(states[i].rules.size(), -1);
    }
    out_->compiled.resize(states.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
      std::vector<char> onPath(states.size(), 0);
      flatten(static_cast<StateId>(i), out_->compiled[i].rules, onPath);
      checkUnreachableRules(static_cast<StateId>(i));
      buildDispatch(out_->compiled[i]);
    }
    checkStatesEntered();
    std::uint32_t maxCaptures = 0;
    for (const CompiledRule& rule : out_->rules)
      maxCaptures = std::max(maxCaptures, rule.captureCount);
    out_->matchData = pcre2_match_data_create(maxCaptures + 1, nullptr);
    if (!problems_.empty()) return nullptr;
    return std::move(out_);
  }

private:
  void problem(std::string message) {
    problems_.push_back(std::string(def_.name) + ": " + std::move(message));
  }

  std::optional<StateId> stateId(std::string_view name, std::string_view where) {
    auto it = stateIds_.find(name);
    if (it == stateIds_.end()) {
      problem("state '" + std::string(where) + "' names unknown state '" + std::string(name) + "'");
      return std::nullopt;
    }
    return it->second;
  }

  void flatten(StateId id, std::vector<std::uint16_t>& out, std::vector<char>& onPath) {
    const State& state = out_->states[id];
    if (onPath[id]) {
      problem("state '" + std::string(state.name) + "' includes itself");
      return;
    }
    onPath[id] = 1;
    for (std::size_t r = 0; r < state.rules.size(); ++r) {
      const Rule& rule = state.rules[r];
      if (rule.kind == RuleKind::Include) {
        if (auto target = stateId(rule.pattern, state.name)) flatten(*target, out, onPath);
        continue;
      }
      int& compiledId = ruleIds_[id][r];
      if (compiledId < 0) {
        compiledId = static_cast<int>(out_->rules.size());
        out_->rules.push_back(compileRule(rule, state.name));
      }
      out.push_back(static_cast<std::uint16_t>(compiledId));
    }
    onPath[id] = 0;
  }

  ResolvedAction resolve(const GroupAction& action, std::string_view where) {
    ResolvedAction resolved;
    resolved.kind = action.kind;
    resolved.type = action.type;
    resolved.group = action.group;
    switch (action.kind) {
    case GroupAction::Kind::Emit: break;
    case GroupAction::Kind::Lexer:
    case GroupAction::Kind::Host:
      resolved.lexer = resolver_ == nullptr ? nullptr : resolver_->byName(action.target);
      if (resolved.lexer == nullptr) {
        problem("state '" + std::string(where) + "' hands text to unknown lexer '" +
                std::string(action.target) + "'");
      }
      break;
    case GroupAction::Kind::State:
      if (auto id = stateId(action.target, where)) resolved.state = *id;
      break;
    case GroupAction::Kind::LexerFrom: break;
    }
    return resolved;
  }

  CompiledRule compileRule(const Rule& rule, std::string_view where) {
    CompiledRule out;
    out.kind = rule.kind;
    out.first = rule.first;
    out.rest = rule.rest;
    out.caseless = rule.caseless;
    switch (rule.kind) {
    case RuleKind::Regex: compileRegex(rule.pattern, out, where); break;
    case RuleKind::Words: compileWords(rule, out, where); break;
    case RuleKind::Literal:
      out.literals = rule.literals;
      std::stable_sort(out.literals.begin(), out.literals.end(),
                       [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
      for (std::string_view text : out.literals) {
        if (text.empty()) {
          problem("state '" + std::string(where) + "' has an empty fixed string");
          continue;
        }
        out.start.add(static_cast<unsigned char>(text[0]));
      }
      break;
    case RuleKind::Span:
      out.start = rule.first;
      if (rule.first.empty()) problem("state '" + std::string(where) + "' has a run of no bytes");
      break;
    case RuleKind::Default: out.start = ByteSet::all(); break;
    case RuleKind::Include: break;
    case RuleKind::Delimited:
      out.literals = rule.literals;
      if (rule.literals.size() != 2 || rule.literals[0].empty() || rule.literals[1].empty()) {
        problem("state '" + std::string(where) +
                "' has a delimited rule without opener and closer");
        out.literals.assign(2, "\0");
        break;
      }
      out.start.add(static_cast<unsigned char>(rule.literals[0][0]));
      break;
    }
    out.whole = resolve(rule.action.whole, where);
    out.byGroups = rule.action.byGroups;
    for (const GroupAction& group : rule.action.groups) out.groups.push_back(resolve(group, where));
    if (out.byGroups) {
      if (rule.kind != RuleKind::Regex) {
        problem("state '" + std::string(where) + "' splits a non-pattern rule into groups");
      } else if (out.groups.size() > out.captureCount) {
        problem("state '" + std::string(where) + "': pattern '" + std::string(rule.pattern) +
                "' has fewer groups than its actions");
      }
    }
    for (const ResolvedAction& group : out.groups) {
      if (group.kind == GroupAction::Kind::LexerFrom &&
          (group.group < 1 || static_cast<std::uint32_t>(group.group) > out.captureCount)) {
        problem("state '" + std::string(where) + "' takes a lexer name from a missing group");
      }
    }
    if (rule.lineEnd.tagGroup != 0) {
      out.tagGroup = rule.lineEnd.tagGroup;
      out.body = resolve(rule.lineEnd.body, where);
      out.terminator = rule.lineEnd.terminator;
      out.indent = rule.lineEnd.indent;
      out.wholeLine = rule.lineEnd.wholeLine;
      if (rule.kind != RuleKind::Regex || out.tagGroup < 0 ||
          static_cast<std::uint32_t>(out.tagGroup) > out.captureCount) {
        problem("state '" + std::string(where) + "' ends a here-document at a missing group");
        out.tagGroup = 0;
      }
    }
    if (rule.kind == RuleKind::Default && rule.next.empty()) {
      problem("state '" + std::string(where) + "' has a default rule without a transition");
    }
    out.pop = rule.next.pop;
    for (std::string_view name : rule.next.push) {
      if (auto id = stateId(name, where)) out.push.push_back(*id);
    }
    return out;
  }

  void compileRegex(std::string_view pattern, CompiledRule& out, std::string_view where) {
    std::uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_MULTILINE;
    if (def_.options.caseless) options |= PCRE2_CASELESS;
    if (def_.options.dotAll) options |= PCRE2_DOTALL;
    int error = 0;
    PCRE2_SIZE offset = 0;
    auto* subject = reinterpret_cast<PCRE2_SPTR>(pattern.data());
    // The first-byte facts exist only for an unanchored pattern, so a probe is
    // compiled to read them; matching uses the anchored form.
    pcre2_code* probe = pcre2_compile(subject, pattern.size(), options, &error, &offset, nullptr);
    if (probe == nullptr) {
      PCRE2_UCHAR message[256];
      pcre2_get_error_message(error, message, sizeof message);
      problem("state '" + std::string(where) + "': pattern '" + std::string(pattern) +
              "' does not compile at " + std::to_string(offset) + ": " +
              reinterpret_cast<const char*>(message));
      return;
    }
    out.start = startBytes(probe);
    pcre2_pattern_info(probe, PCRE2_INFO_CAPTURECOUNT, &out.captureCount);
    if (out.captureCount > static_cast<std::uint32_t>(kMaxCaptureGroups)) {
      problem("state '" + std::string(where) + "': pattern '" + std::string(pattern) +
              "' has too many groups");
    }
    std::uint32_t firstType = 0;
    pcre2_pattern_info(probe, PCRE2_INFO_FIRSTCODETYPE, &firstType);
    out.lineStart = firstType == 2;
    out.textStart = pattern.starts_with("\\A");
    pcre2_code_free(probe);
    // A pattern anchored to a line or text start has no first bytes of its
    // own; the pattern without the anchor has a superset of them.
    std::size_t anchor = pattern.starts_with("^") ? 1 : pattern.starts_with("\\A") ? 2 : 0;
    if (anchor != 0) {
      std::string_view rest = pattern.substr(anchor);
      pcre2_code* unanchored = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(rest.data()), rest.size(),
                                             options, &error, &offset, nullptr);
      if (unanchored != nullptr) {
        out.start = startBytes(unanchored);
        pcre2_code_free(unanchored);
      }
    }
    if (out.lineStart) findAfterBlanksStart(pattern, options, out);
    out.pattern = pattern;
    out.patternOptions = options;
  }

  // Most line-start rules take the indentation first and then look for a
  // construct; every one of them is tried at each line start. When the rest of
  // the pattern cannot begin with a blank, the blanks are all taken and the
  // rest must begin at the first non-blank, so its first bytes rule out most
  // lines without running the pattern.
  static void findAfterBlanksStart(std::string_view pattern, std::uint32_t options,
                                   CompiledRule& out) {
    static constexpr std::string_view kBlankPrefixes[] = {
        "^([ \\t]*)", "^([ \\t]*+)", "^([ \\t]+)", "^([ \\t]{0,3})",
        "^[ \\t]*",   "^[ \\t]*+",   "^[ \\t]+",   "^[ \\t]{0,3}",
    };
    std::string_view rest;
    for (std::string_view prefix : kBlankPrefixes) {
      if (pattern.starts_with(prefix)) {
        // The longest form that fits: "^[ \t]*+" before "^[ \t]*".
        if (rest.empty() || pattern.size() - prefix.size() < rest.size()) {
          rest = pattern.substr(prefix.size());
        }
      }
    }
    if (rest.empty() || refersToGroups(rest)) return;
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* probe = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(rest.data()), rest.size(),
                                      options, &error, &offset, nullptr);
    if (probe == nullptr) return;
    const ByteSet start = startBytes(probe);
    pcre2_code_free(probe);
    if (start.has(' ') || start.has('\t')) return;
    out.afterBlanks = true;
    out.afterBlanksStart = start;
  }

  // Whether a pattern piece names capture groups by number or name, whose
  // meaning changes when it is compiled without the groups before it.
  static bool refersToGroups(std::string_view piece) {
    for (std::size_t i = 0; i + 1 < piece.size(); ++i) {
      const char c = piece[i], d = piece[i + 1];
      if (c == '\\') {
        if ((d >= '1' && d <= '9') || d == 'g' || d == 'k') return true;
        ++i;
      } else if (c == '(' && d == '?' && i + 2 < piece.size()) {
        const char e = piece[i + 2];
        if (e == '(' || e == 'P' || e == 'R' || e == '&' || e == '+' || e == '-' ||
            (e >= '0' && e <= '9')) {
          return true;
        }
      }
    }
    return false;
  }

  static ByteSet startBytes(const pcre2_code* probe) {
    std::uint32_t minLength = 0;
    pcre2_pattern_info(probe, PCRE2_INFO_MINLENGTH, &minLength);
    if (minLength == 0) return ByteSet::all();
    std::uint32_t firstType = 0;
    pcre2_pattern_info(probe, PCRE2_INFO_FIRSTCODETYPE, &firstType);
    if (firstType == 1) {
      std::uint32_t unit = 0;
      pcre2_pattern_info(probe, PCRE2_INFO_FIRSTCODEUNIT, &unit);
      if (unit >= 0x80) return kNonAscii;
      ByteSet set;
      set.add(static_cast<unsigned char>(unit));
      // The first unit of a caseless pattern stands for both letter cases.
      if (unit >= 'a' && unit <= 'z') set.add(static_cast<unsigned char>(unit - 'a' + 'A'));
      if (unit >= 'A' && unit <= 'Z') set.add(static_cast<unsigned char>(unit - 'A' + 'a'));
      return set;
    }
    const std::uint8_t* bitmap = nullptr;
    pcre2_pattern_info(probe, PCRE2_INFO_FIRSTBITMAP, &bitmap);
    if (bitmap == nullptr) return ByteSet::all();
    ByteSet set;
    for (unsigned c = 0; c < 256; ++c) {
      if (bitmap[c / 8] & (1u << (c % 8))) set.add(static_cast<unsigned char>(c));
    }
    return set;
  }

  void compileWords(const Rule& rule, CompiledRule& out, std::string_view where) {
    out.start = rule.first;
    out.otherWords = rule.otherWords;
    std::size_t total = 0;
    for (const WordGroup& group : rule.words) {
      for (std::string_view word : group.words) total += word.size();
    }
    // Views into wordStorage stay valid: it is filled once, after this reserve.
    out.wordStorage = std::make_unique<std::string>();
    out.wordStorage->reserve(total);
    for (const WordGroup& group : rule.words) {
      for (std::string_view word : group.words) {
        bool matchable = !word.empty() && rule.first.has(static_cast<unsigned char>(word[0]));
        for (std::size_t i = 1; matchable && i < word.size(); ++i) {
          matchable = rule.rest.has(static_cast<unsigned char>(word[i]));
        }
        if (!matchable) {
          problem("state '" + std::string(where) + "': word '" + std::string(word) +
                  "' can never match");
          continue;
        }
        std::string_view key = word;
        if (rule.caseless) {
          std::size_t at = out.wordStorage->size();
          for (char c : word) out.wordStorage->push_back(asciiLower(c));
          key = std::string_view(*out.wordStorage).substr(at, word.size());
        }
        if (!out.words.insert(key, group.type)) {
          problem("state '" + std::string(where) + "': word '" + std::string(word) +
                  "' is listed twice");
        }
      }
    }
  }

  // A rule after an always-matching default can never run.
  void checkUnreachableRules(StateId id) {
    const auto& ids = out_->compiled[id].rules;
    for (std::size_t i = 0; i + 1 < ids.size(); ++i) {
      if (out_->rules[ids[i]].kind == RuleKind::Default) {
        problem("state '" + std::string(out_->states[id].name) +
                "' has rules after its default rule");
        return;
      }
    }
  }

  // Every state should be reachable from root by pushes, includes or
  // state delegations; one that is not is dead weight or a typo.
  void checkStatesEntered() {
    const auto& states = out_->states;
    std::vector<char> seen(states.size(), 0);
    std::vector<StateId> work{out_->root};
    seen[out_->root] = 1;
    auto visit = [&](std::string_view name) {
      auto it = stateIds_.find(name);
      if (it != stateIds_.end() && !seen[it->second]) {
        seen[it->second] = 1;
        work.push_back(it->second);
      }
    };
    while (!work.empty()) {
      StateId id = work.back();
      work.pop_back();
      for (const Rule& rule : states[id].rules) {
        if (rule.kind == RuleKind::Include) visit(rule.pattern);
        for (std::string_view name : rule.next.push) visit(name);
        auto visitAction = [&](const GroupAction& action) {
          if (action.kind == GroupAction::Kind::State) visit(action.target);
        };
        visitAction(rule.action.whole);
        for (const GroupAction& group : rule.action.groups) visitAction(group);
        if (rule.lineEnd.tagGroup != 0) visitAction(rule.lineEnd.body);
      }
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (!seen[i]) problem("state '" + std::string(states[i].name) + "' is never entered");
    }
  }

  void buildDispatch(CompiledState& state) {
    state.maskWords = (state.rules.size() + 63) / 64;
    state.masks.assign(256 * state.maskWords, 0);
    for (std::size_t i = 0; i < state.rules.size(); ++i) {
      const ByteSet& start = out_->rules[state.rules[i]].start;
      for (unsigned c = 0; c < 256; ++c) {
        if (start.has(static_cast<unsigned char>(c))) {
          state.masks[c * state.maskWords + i / 64] |= std::uint64_t{1} << (i % 64);
        }
      }
    }
  }

  const LexerDefinition& def_;
  const LexerResolver* resolver_;
  std::vector<std::string>& problems_;
  std::unique_ptr<CompiledLexer> out_;
  std::unordered_map<std::string_view, StateId> stateIds_;
  std::vector<std::vector<int>> ruleIds_;
};

// Collects tokens, joining a token onto the one before it when both have the
// same type and the earlier one is not yet over the size bound.
struct Sink {
  // A host-language text held back until the end of its lexing run, and the
  // token index it belongs before.
  struct HostPiece {
    const Lexer* host;
    std::string_view text;
    std::size_t before;
  };

  std::vector<Token>& tokens;
  std::vector<HostPiece> hostPieces;
  // Where settled tokens go in runs (tokeniseInRuns), if anywhere.
  const std::function<void(std::span<const Token>)>* take = nullptr;

  // Hands over all tokens but the last, which a later token may still join,
  // once there are a run's worth: the outermost lexing loop calls this, and
  // only while no host text is held back, which would be placed among them.
  void handOverSettled() {
    if (take == nullptr || tokens.size() <= kTokenRunSize || !hostPieces.empty()) return;
    (*take)(std::span<const Token>(tokens.data(), tokens.size() - 1));
    tokens.front() = tokens.back();
    tokens.resize(1);
  }

  // A piece that goes on where the last one ended, with no token between them,
  // extends it: a run of single bytes handed to the host (unclosed openers
  // that fall back one byte at a time) stays one piece, not one allocation each.
  void defer(const Lexer* host, std::string_view text) {
    if (text.empty()) return;
    if (!hostPieces.empty()) {
      HostPiece& last = hostPieces.back();
      if (last.host == host && last.before == tokens.size() &&
          last.text.data() + last.text.size() == text.data()) {
        last.text = std::string_view(last.text.data(), last.text.size() + text.size());
        return;
      }
    }
    hostPieces.push_back({host, text, tokens.size()});
  }

  void emit(TokenType type, const char* begin, std::size_t length) {
    if (length == 0) return;
    if (!tokens.empty()) {
      Token& last = tokens.back();
      if (last.type == type && last.text.size() <= kMaxJoinedTokenBytes &&
          last.text.data() + last.text.size() == begin) {
        last.text = std::string_view(last.text.data(), last.text.size() + length);
        return;
      }
    }
    tokens.push_back({type, std::string_view(begin, length)});
  }
};

} // namespace

struct LexRun {
  struct Match {
    std::ptrdiff_t length = -1;
    // A here-document: where its opener, body and terminator's indentation end.
    std::size_t openerEnd = 0, bodyEnd = 0, indentEnd = 0;
    TokenType wordType = TokenType::Text;
    bool limitHit = false; // a pattern ran out of its match or depth budget
  };

  // The anchored code a regex rule matches with. Without start optimizations:
  // the search for a required later character would scan ahead through the
  // rest of the text on every attempt, which makes lexing quadratic on text
  // that lacks that character. A pattern that does not compile here (its
  // probe did) stays without code and never matches.
  static void compileMatcher(const CompiledRule& rule) {
    rule.codeReady = true;
    int error = 0;
    PCRE2_SIZE offset = 0;
    rule.code = pcre2_compile(
        reinterpret_cast<PCRE2_SPTR>(rule.pattern.data()), rule.pattern.size(),
        rule.patternOptions | PCRE2_ANCHORED | PCRE2_NO_START_OPTIMIZE, &error, &offset, nullptr);
    if (rule.code != nullptr) rule.jit = pcre2_jit_compile(rule.code, PCRE2_JIT_COMPLETE) == 0;
  }

  static Match matchRule(const CompiledLexer& lexer, const CompiledRule& rule,
                         std::string_view text, std::size_t pos) {
    Match result;
    switch (rule.kind) {
    case RuleKind::Regex: {
      if (!rule.codeReady) compileMatcher(rule);
      MatchEnvironment& env = matchEnvironment();
      auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
      int rc = rule.jit ? pcre2_jit_match(rule.code, subject, text.size(), pos, 0, lexer.matchData,
                                          env.context)
                        : pcre2_match(rule.code, subject, text.size(), pos, 0, lexer.matchData,
                                      env.context);
      // A limit hit is no match here, and is told apart so the caller can
      // stop paying for the same failing scan at the next positions.
      if (rc <= 0) {
        result.limitHit = rc != PCRE2_ERROR_NOMATCH && rc != PCRE2_ERROR_PARTIAL;
        return result;
      }
      const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(lexer.matchData);
      if (ovector[1] < pos) return result;
      result.length = static_cast<std::ptrdiff_t>(ovector[1] - pos);
      if (rule.tagGroup != 0) findLineEnd(rule, text, ovector, result);
      return result;
    }
    case RuleKind::Words: {
      if (!rule.first.has(static_cast<unsigned char>(text[pos]))) return result;
      // Without a fallback the rule may fail after scanning a whole word; not
      // starting inside a word keeps a long unlisted word from being rescanned
      // at each of its positions.
      if (!rule.otherWords && pos > 0 && rule.rest.has(static_cast<unsigned char>(text[pos - 1]))) {
        return result;
      }
      std::size_t end = pos + 1;
      while (end < text.size() && rule.rest.has(static_cast<unsigned char>(text[end]))) ++end;
      std::string_view word = text.substr(pos, end - pos);
      std::optional<TokenType> type;
      if (rule.caseless) {
        char lowered[64];
        if (word.size() <= rule.words.longest() && word.size() <= sizeof lowered) {
          std::size_t n = word.size();
          for (std::size_t i = 0; i < n; ++i) lowered[i] = asciiLower(word[i]);
          if (const TokenType* found = rule.words.find(std::string_view(lowered, n))) {
            type = *found;
          }
        }
      } else if (const TokenType* found = rule.words.find(word)) {
        type = *found;
      }
      if (!type) type = rule.otherWords;
      if (!type) return result;
      result.wordType = *type;
      result.length = static_cast<std::ptrdiff_t>(word.size());
      return result;
    }
    case RuleKind::Literal:
      for (std::string_view literal : rule.literals) {
        if (text.compare(pos, literal.size(), literal) == 0) {
          result.length = static_cast<std::ptrdiff_t>(literal.size());
          return result;
        }
      }
      return result;
    case RuleKind::Span: {
      if (!rule.first.has(static_cast<unsigned char>(text[pos]))) return result;
      std::size_t end = pos + 1;
      while (end < text.size() && rule.rest.has(static_cast<unsigned char>(text[end]))) ++end;
      result.length = static_cast<std::ptrdiff_t>(end - pos);
      return result;
    }
    case RuleKind::Default: result.length = 0; return result;
    case RuleKind::Include: return result;
    case RuleKind::Delimited: {
      std::string_view open = rule.literals[0], close = rule.literals[1];
      if (text.compare(pos, open.size(), open) != 0) return result;
      std::size_t end = text.find(close, pos + open.size());
      end = end == std::string_view::npos ? text.size() : end + close.size();
      result.length = static_cast<std::ptrdiff_t>(end - pos);
      return result;
    }
    }
    return result;
  }

  // Extends a here-document opener's match to its terminator line, or to
  // the end of the text: one scan from line start to line start.
  static void findLineEnd(const CompiledRule& rule, std::string_view text,
                          const PCRE2_SIZE* ovector, Match& result) {
    std::size_t openerEnd = ovector[1];
    auto g = static_cast<std::size_t>(rule.tagGroup);
    std::string_view tag;
    if (ovector[2 * g] != PCRE2_UNSET && ovector[2 * g + 1] > ovector[2 * g]) {
      tag = text.substr(ovector[2 * g], ovector[2 * g + 1] - ovector[2 * g]);
    }
    result.openerEnd = result.bodyEnd = result.indentEnd = text.size();
    result.openerEnd = openerEnd;
    std::size_t line = openerEnd;
    while (!tag.empty() && line < text.size()) {
      std::size_t at = line;
      while (at < text.size() && rule.indent.has(static_cast<unsigned char>(text[at]))) ++at;
      if (text.compare(at, tag.size(), tag) == 0) {
        std::size_t after = at + tag.size();
        bool ends = after == text.size() ||
                    (rule.wholeLine ? text[after] == '\n'
                                    : !kIdentRest.has(static_cast<unsigned char>(text[after])));
        if (ends) {
          result.bodyEnd = line;
          result.indentEnd = at;
          result.length = static_cast<std::ptrdiff_t>(after - ovector[0]);
          return;
        }
      }
      std::size_t next = text.find('\n', at);
      if (next == std::string_view::npos) break;
      line = next + 1;
    }
    result.bodyEnd = result.indentEnd = text.size();
    result.length = static_cast<std::ptrdiff_t>(text.size() - ovector[0]);
  }

  // Lexes `text` with `lexer` into `sink`; `start` names a state to begin in
  // above root. A lexer whose rules cannot be prepared leaves its text as one
  // Other token.
  static void lex(const Lexer& lexer, std::string_view text, Sink& sink, int depth,
                  std::optional<StateId> start) {
    if (text.empty()) return;
    if (depth > kMaxDelegationDepth || !lexer.prepare()) {
      sink.emit(TokenType::Other, text.data(), text.size());
      return;
    }
    const CompiledLexer& c = *lexer.compiled_;
    const std::size_t firstToken = sink.tokens.size();
    const std::size_t firstHostPiece = sink.hostPieces.size();
    std::vector<StateId> stack{c.root};
    if (start) stack.push_back(*start);
    std::size_t pos = 0;
    int emptySteps = 0;
    // Per rule, the position before which it is not tried after hitting a
    // limit, and how far the next hit will put it off: doubling keeps the
    // retries on a huge construct to a few. Left empty until a limit is hit,
    // which normal text never does.
    struct Backoff {
      std::size_t from = 0;
      std::size_t distance = kLimitRetryDistance;
    };
    std::vector<Backoff> backoff;
    // The first non-blank of the line that starts at blankRunFrom.
    std::size_t blankRunFrom = std::string_view::npos, blankRunEnd = 0;
    while (pos < text.size()) {
      if (depth == 0) sink.handOverSettled();
      const CompiledState& state = c.compiled[stack.back()];
      auto byte = static_cast<unsigned char>(text[pos]);
      bool matched = false;
      if (emptySteps < kMaxEmptySteps) {
        const std::uint64_t* mask = &state.masks[byte * state.maskWords];
        for (std::size_t w = 0; w < state.maskWords && !matched; ++w) {
          std::uint64_t bits = mask[w];
          while (bits != 0) {
            std::size_t index = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            bits &= bits - 1;
            std::uint16_t ruleId = state.rules[index];
            const CompiledRule& rule = c.rules[ruleId];
            if ((rule.lineStart && pos != 0 && text[pos - 1] != '\n') ||
                (rule.textStart && pos != 0) || (!backoff.empty() && pos < backoff[ruleId].from)) {
              continue;
            }
            if (rule.afterBlanks) {
              if (blankRunFrom != pos) {
                blankRunFrom = pos;
                blankRunEnd = pos;
                while (blankRunEnd < text.size() &&
                       (text[blankRunEnd] == ' ' || text[blankRunEnd] == '\t')) {
                  ++blankRunEnd;
                }
              }
              if (blankRunEnd == text.size() ||
                  !rule.afterBlanksStart.has(static_cast<unsigned char>(text[blankRunEnd]))) {
                continue;
              }
            }
            Match m = matchRule(c, rule, text, pos);
            if (m.limitHit) {
              if (backoff.empty()) backoff.assign(c.rules.size(), {});
              Backoff& b = backoff[ruleId];
              b.from = pos + b.distance;
              b.distance = std::min(2 * b.distance, text.size() + 1);
            } else if (m.length >= 0 && !backoff.empty()) {
              backoff[ruleId].distance = kLimitRetryDistance;
            }
            if (m.length < 0 || (m.length == 0 && !rule.hasTransition())) continue;
            auto length = static_cast<std::size_t>(m.length);
            emptySteps = length == 0 ? emptySteps + 1 : 0;
            if (rule.tagGroup != 0) {
              applyHeredoc(lexer, c, rule, m, text, pos, sink, depth);
            } else {
              apply(lexer, c, rule, m, text, pos, length, sink, depth);
            }
            for (int i = 0; i < rule.pop && stack.size() > 1; ++i) stack.pop_back();
            for (StateId next : rule.push) {
              if (stack.size() < kMaxStackDepth) stack.push_back(next);
            }
            pos += length;
            matched = true;
            break;
          }
        }
      }
      if (!matched) {
        std::size_t length = utf8Length(text.substr(pos));
        sink.emit(TokenType::Error, text.data() + pos, length);
        pos += length;
        emptySteps = 0;
      }
    }
    if (sink.hostPieces.size() > firstHostPiece) {
      lexHostPieces(sink, firstToken, firstHostPiece, depth);
    }
  }

  // Lexes the host texts this run held back, each host lexer's pieces joined
  // into one text, and puts the tokens in the pieces' places: a token that
  // spans two pieces is cut at the seam.
  static void lexHostPieces(Sink& sink, std::size_t firstToken, std::size_t firstPiece, int depth) {
    std::vector<Sink::HostPiece> pieces(sink.hostPieces.begin() + firstPiece,
                                        sink.hostPieces.end());
    sink.hostPieces.resize(firstPiece);
    // Per piece, its host tokens, pointing into the text the piece came from.
    std::vector<std::vector<Token>> placed(pieces.size());
    std::vector<char> done(pieces.size(), 0);
    for (std::size_t first = 0; first < pieces.size(); ++first) {
      if (done[first]) continue;
      const Lexer* host = pieces[first].host;
      std::string joined;
      std::vector<std::size_t> members;
      for (std::size_t i = first; i < pieces.size(); ++i) {
        if (pieces[i].host != host) continue;
        members.push_back(i);
        joined.append(pieces[i].text);
        done[i] = 1;
      }
      std::vector<Token> hostTokens;
      Sink hostSink{hostTokens, {}};
      lex(*host, joined, hostSink, depth + 1, std::nullopt);
      std::size_t member = 0, pieceStart = 0, offset = 0;
      for (const Token& token : hostTokens) {
        std::size_t tokenOffset = offset, left = token.text.size();
        offset += left;
        while (left > 0 && member < members.size()) {
          const Sink::HostPiece& piece = pieces[members[member]];
          std::size_t inPiece = tokenOffset - pieceStart;
          std::size_t take = std::min(left, piece.text.size() - inPiece);
          placed[members[member]].push_back({token.type, piece.text.substr(inPiece, take)});
          tokenOffset += take;
          left -= take;
          if (inPiece + take == piece.text.size()) {
            pieceStart += piece.text.size();
            ++member;
          }
        }
      }
    }
    std::vector<Token> after(sink.tokens.begin() + static_cast<std::ptrdiff_t>(firstToken),
                             sink.tokens.end());
    sink.tokens.resize(firstToken);
    std::size_t next = 0;
    auto placePiecesBefore = [&](std::size_t index) {
      for (; next < pieces.size() && pieces[next].before <= index; ++next) {
        for (const Token& token : placed[next]) {
          sink.emit(token.type, token.text.data(), token.text.size());
        }
      }
    };
    for (std::size_t i = 0; i < after.size(); ++i) {
      placePiecesBefore(firstToken + i);
      sink.emit(after[i].type, after[i].text.data(), after[i].text.size());
    }
    placePiecesBefore(static_cast<std::size_t>(-1));
  }

  static void applyHeredoc(const Lexer& lexer, const CompiledLexer& c, const CompiledRule& rule,
                           const Match& m, std::string_view text, std::size_t pos, Sink& sink,
                           int depth) {
    std::size_t end = pos + static_cast<std::size_t>(m.length);
    // The opener's groups first; the body's lexing may reuse the match data.
    apply(lexer, c, rule, m, text, pos, m.openerEnd - pos, sink, depth);
    auto noGroups = [](int) -> std::optional<std::string_view> { return std::nullopt; };
    act(lexer, rule.body, text.substr(m.openerEnd, m.bodyEnd - m.openerEnd), noGroups, sink, depth);
    sink.emit(TokenType::Text, text.data() + m.bodyEnd, m.indentEnd - m.bodyEnd);
    sink.emit(rule.terminator, text.data() + m.indentEnd, end - m.indentEnd);
  }

  static void apply(const Lexer& lexer, const CompiledLexer& c, const CompiledRule& rule,
                    const Match& m, std::string_view text, std::size_t pos, std::size_t length,
                    Sink& sink, int depth) {
    if (length == 0) return;
    if (rule.kind == RuleKind::Words) {
      sink.emit(m.wordType, text.data() + pos, length);
      return;
    }
    // Most rules give their whole match one type and need no groups.
    if (!rule.byGroups && rule.whole.kind == GroupAction::Kind::Emit) {
      sink.emit(rule.whole.type, text.data() + pos, length);
      return;
    }
    // Copied because a nested lex of this same lexer reuses the match data.
    PCRE2_SIZE groups[2 * (kMaxCaptureGroups + 1)];
    std::size_t groupCount = 0;
    if (rule.kind == RuleKind::Regex) {
      groupCount = rule.captureCount + 1;
      std::memcpy(groups, pcre2_get_ovector_pointer(c.matchData),
                  2 * groupCount * sizeof(PCRE2_SIZE));
    }
    auto groupText = [&](int g) -> std::optional<std::string_view> {
      auto i = static_cast<std::size_t>(g);
      if (i >= groupCount || groups[2 * i] == PCRE2_UNSET || groups[2 * i + 1] < groups[2 * i]) {
        return std::nullopt;
      }
      return text.substr(groups[2 * i], groups[2 * i + 1] - groups[2 * i]);
    };
    if (!rule.byGroups) {
      act(lexer, rule.whole, text.substr(pos, length), groupText, sink, depth);
      return;
    }
    std::size_t cursor = pos;
    std::size_t end = pos + length;
    for (std::size_t g = 0; g < rule.groups.size(); ++g) {
      auto part = groupText(static_cast<int>(g + 1));
      if (!part) continue;
      auto from = static_cast<std::size_t>(part->data() - text.data());
      // A group nested in an earlier one, or reaching outside the match, has
      // nothing of its own to give.
      if (from < cursor || from + part->size() > end) continue;
      // Text between groups is not lost: it goes out as plain text.
      sink.emit(TokenType::Text, text.data() + cursor, from - cursor);
      act(lexer, rule.groups[g], *part, groupText, sink, depth);
      cursor = from + part->size();
    }
    sink.emit(TokenType::Text, text.data() + cursor, end - cursor);
  }

  template <typename GroupText>
  static void act(const Lexer& lexer, const ResolvedAction& action, std::string_view part,
                  const GroupText& groupText, Sink& sink, int depth) {
    switch (action.kind) {
    case GroupAction::Kind::Emit: sink.emit(action.type, part.data(), part.size()); return;
    case GroupAction::Kind::Lexer: lex(*action.lexer, part, sink, depth + 1, std::nullopt); return;
    case GroupAction::Kind::Host: sink.defer(action.lexer, part); return;
    case GroupAction::Kind::State: lex(lexer, part, sink, depth + 1, action.state); return;
    case GroupAction::Kind::LexerFrom: {
      const Lexer* other = nullptr;
      if (auto name = groupText(action.group); name && !name->empty()) {
        if (lexer.resolver_ != nullptr) other = lexer.resolver_->byWord(*name);
      }
      if (other == nullptr) {
        sink.emit(action.type, part.data(), part.size());
      } else {
        lex(*other, part, sink, depth + 1, std::nullopt);
      }
      return;
    }
    }
  }
};

Lexer::Lexer(LexerDefinition definition, const LexerResolver* resolver)
    : def_(std::move(definition)), resolver_(resolver) {}
Lexer::~Lexer() = default;
Lexer::Lexer(Lexer&&) noexcept = default;
Lexer& Lexer::operator=(Lexer&&) noexcept = default;

bool Lexer::prepare() const {
  if (compiled_) return true;
  if (failed_) return false;
  std::vector<std::string> found;
  compiled_ = Compiler(def_, resolver_, found).run();
  failed_ = compiled_ == nullptr;
  return !failed_;
}

std::vector<std::string> Lexer::problems() const {
  if (compiled_) return {};
  std::vector<std::string> found;
  compiled_ = Compiler(def_, resolver_, found).run();
  failed_ = compiled_ == nullptr;
  return found;
}

bool normaliseLineEndings(std::string_view text, std::string& out) {
  const char* cr = static_cast<const char*>(std::memchr(text.data(), '\r', text.size()));
  if (cr == nullptr) return false;
  out.clear();
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t next = text.find('\r', pos);
    if (next == std::string_view::npos) {
      out.append(text.substr(pos));
      break;
    }
    out.append(text.substr(pos, next - pos));
    out.push_back('\n');
    pos = next + 1;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
  return true;
}

void Lexer::tokeniseInto(std::string_view text, TokenList& result,
                         const std::function<void(std::span<const Token>)>* take) const {
  std::string changed;
  bool normalised = normaliseLineEndings(text, changed);
  bool appendBreak =
      def_.options.needsFinalNewline && !text.empty() && text.back() != '\n' && text.back() != '\r';
  if (appendBreak) {
    if (!normalised) changed.assign(text);
    changed.push_back('\n');
  }
  std::string_view input = text;
  if (normalised || appendBreak) {
    result.storage = std::make_unique<std::string>(std::move(changed));
    input = *result.storage;
  }
  result.tokens.reserve(take != nullptr ? kTokenRunSize + 1 : input.size() / 4 + 8);
  Sink sink{result.tokens, {}, take};
  LexRun::lex(*this, input, sink, 0, std::nullopt);
  if (appendBreak && !result.tokens.empty()) {
    // The appended break is the last byte, so it ends the last token.
    Token& last = result.tokens.back();
    last.text.remove_suffix(1);
    if (last.text.empty()) result.tokens.pop_back();
  }
}

std::optional<TokenList> Lexer::tokenise(std::string_view text) const {
  if (!prepare()) return std::nullopt;
  TokenList result;
  tokeniseInto(text, result, nullptr);
  return result;
}

bool Lexer::tokeniseInRuns(std::string_view text,
                           const std::function<void(std::span<const Token>)>& take) const {
  if (!prepare()) return false;
  TokenList rest;
  tokeniseInto(text, rest, &take);
  if (!rest.tokens.empty()) take(rest.tokens);
  return true;
}

} // namespace norla::highlight

// The vocabulary lexers are written in: rules (regex, word tables, fixed
// strings, character runs, includes, default transitions), actions, typed
// transitions, states and the lexer definition record.
#pragma once

#include "highlight/token_types.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace norla::highlight {

// A set of byte values, used by the cheap rule kinds and for rule dispatch.
class ByteSet {
public:
  constexpr ByteSet() = default;

  // Bytes named by a bracket-style list: "a-zA-Z_" (a '-' first or last is literal).
  static constexpr ByteSet of(std::string_view list) {
    ByteSet set;
    for (std::size_t i = 0; i < list.size(); ++i) {
      auto lo = static_cast<unsigned char>(list[i]);
      if (i + 2 < list.size() && list[i + 1] == '-') {
        set.addRange(lo, static_cast<unsigned char>(list[i + 2]));
        i += 2;
      } else {
        set.add(lo);
      }
    }
    return set;
  }
  static constexpr ByteSet range(unsigned char lo, unsigned char hi) {
    ByteSet set;
    set.addRange(lo, hi);
    return set;
  }
  static constexpr ByteSet all() { return range(0, 255); }

  constexpr void add(unsigned char c) { bits_[c >> 6] |= std::uint64_t{1} << (c & 63); }
  constexpr void addRange(unsigned char lo, unsigned char hi) {
    for (unsigned c = lo; c <= hi; ++c) add(static_cast<unsigned char>(c));
  }
  constexpr bool has(unsigned char c) const { return (bits_[c >> 6] >> (c & 63)) & 1; }
  constexpr bool empty() const { return (bits_[0] | bits_[1] | bits_[2] | bits_[3]) == 0; }
  constexpr ByteSet operator|(const ByteSet& other) const {
    ByteSet set;
    for (std::size_t i = 0; i < 4; ++i) set.bits_[i] = bits_[i] | other.bits_[i];
    return set;
  }
  constexpr ByteSet operator-(const ByteSet& other) const {
    ByteSet set;
    for (std::size_t i = 0; i < 4; ++i) set.bits_[i] = bits_[i] & ~other.bits_[i];
    return set;
  }
  constexpr bool operator==(const ByteSet&) const = default;

private:
  std::array<std::uint64_t, 4> bits_{};
};

// Every byte of a multi-byte UTF-8 sequence, so runs and word scans take
// non-ASCII letters whole.
inline constexpr ByteSet kNonAscii = ByteSet::range(0x80, 0xff);
inline constexpr ByteSet kIdentStart = ByteSet::of("a-zA-Z_") | kNonAscii;
inline constexpr ByteSet kIdentRest = ByteSet::of("a-zA-Z0-9_") | kNonAscii;
inline constexpr ByteSet kSpaces = ByteSet::of(" \t\f\v\r\n");
inline constexpr ByteSet kBlanks = ByteSet::of(" \t\f\v\r");
inline constexpr ByteSet kDigits = ByteSet::of("0-9");

// Typed transitions. Push enters states (the last named is on top), Pop
// leaves n states (never the root), Replace pops one and pushes.
// The rule types' constructors, copies and destructors are defined out of
// line (rules.cpp): a lexer's tables are thousands of rule expressions in one
// function, and inlining each copy and destructor made every lexer file cost
// seconds of compile time.
struct Push {
  std::vector<std::string_view> states;
  Push(std::initializer_list<std::string_view> names);
  Push(const Push&);
  ~Push();
};
struct Pop {
  int count = 1;
};
struct Replace {
  std::vector<std::string_view> states;
  Replace(std::initializer_list<std::string_view> names);
  Replace(const Replace&);
  ~Replace();
};

struct Transition {
  int pop = 0;
  std::vector<std::string_view> push;

  Transition();
  Transition(Push p);
  Transition(Pop p);
  Transition(Replace r);
  Transition(const Transition&);
  Transition(Transition&&) noexcept;
  Transition& operator=(const Transition&);
  Transition& operator=(Transition&&) noexcept;
  ~Transition();
  bool empty() const { return pop == 0 && push.empty(); }
};

// What a rule does with one capture group (or with its whole match).
struct GroupAction {
  enum class Kind : std::uint8_t {
    Emit,      // one token of `type`
    Lexer,     // lex the text with the lexer named `target`
    State,     // lex the text with this lexer, starting in state `target`
    LexerFrom, // lex with the lexer the resolver finds for group `group`'s text, else emit `type`
    Host,      // joined with the other Host texts of the same run, lexed once by lexer `target`
  };
  Kind kind = Kind::Emit;
  TokenType type = TokenType::Text;
  std::string_view target;
  int group = 0;

  GroupAction(TokenType t) : type(t) {}
  GroupAction(Kind k, TokenType t, std::string_view name, int g)
      : kind(k), type(t), target(name), group(g) {}
};

inline GroupAction usingLexer(std::string_view lexerName) {
  return {GroupAction::Kind::Lexer, TokenType::Text, lexerName, 0};
}
inline GroupAction usingState(std::string_view state) {
  return {GroupAction::Kind::State, TokenType::Text, state, 0};
}
// Lex with the lexer that the text of capture group `nameGroup` names; when no
// lexer is found, the text becomes one token of `fallback`.
inline GroupAction usingLexerNamedBy(int nameGroup, TokenType fallback) {
  return {GroupAction::Kind::LexerFrom, fallback, {}, nameGroup};
}

// For template languages: the text is host-language text between template
// tags. Every such text of one lexing run is collected, in order, into one
// text that the lexer named `hostLexer` lexes once at the end of the run, and
// its tokens are cut back into the places the pieces came from. So a host
// construct that a tag interrupts (`<a href="<?= $u ?>">`) is still seen whole.
inline GroupAction usingHostLexer(std::string_view hostLexer) {
  return {GroupAction::Kind::Host, TokenType::Text, hostLexer, 0};
}

struct Action {
  // Either one action for the whole match, or one per capture group.
  GroupAction whole = TokenType::Text;
  std::vector<GroupAction> groups;
  bool byGroups = false;

  Action(TokenType t);
  Action(GroupAction g);
  Action(const Action&);
  Action(Action&&) noexcept;
  Action& operator=(const Action&);
  Action& operator=(Action&&) noexcept;
  ~Action();
};

Action byGroups(std::initializer_list<GroupAction> actions);

enum class RuleKind : std::uint8_t {
  Regex,     // a PCRE2 pattern matched at the current position
  Words,     // an identifier-like run looked up in word lists
  Literal,   // one of a few fixed strings (longest first)
  Span,      // one byte of `first`, then any bytes of `rest`
  Include,   // the rules of another state, in place
  Default,   // matches nothing and takes the transition
  Delimited, // a fixed opener, then everything up to a fixed closer (or the end of the text)
};

struct WordGroup {
  TokenType type;
  std::vector<std::string_view> words;
};

struct Rule {
  RuleKind kind = RuleKind::Regex;
  std::string_view pattern;               // Regex pattern; Include state name
  std::vector<std::string_view> literals; // Literal; Delimited: opener and closer
  std::vector<WordGroup> words;           // Words
  std::optional<TokenType> otherWords;    // Words: type of an identifier not listed
  ByteSet first;                          // Words, Span
  ByteSet rest;                           // Words, Span
  bool caseless = false;                  // Words
  Action action = TokenType::Text;
  Transition next;
  // Regex rules that open a here-document (see untilLine).
  struct LineEnd {
    int tagGroup = 0; // 0: not a here-document
    GroupAction body = TokenType::Text;
    TokenType terminator = TokenType::Text;
    ByteSet indent;         // bytes allowed before the terminator on its line
    bool wholeLine = false; // the terminator must end its line
  };
  LineEnd lineEnd;

  Rule();
  Rule(const Rule&);
  Rule(Rule&&) noexcept;
  Rule& operator=(const Rule&);
  Rule& operator=(Rule&&) noexcept;
  ~Rule();

  // Words and spans: the bytes a word may start with and go on with.
  Rule withChars(ByteSet start, ByteSet more) &&;
  // Sets the transition taken after a match (for word tables and spans).
  Rule then(Transition transition) &&;
  // Words: compare without regard to ASCII letter case.
  Rule ignoreCase() &&;
  // Regex rules: the match goes on past the pattern (which must end at a line
  // start) to the first line that is the text of group `tagGroup`, after any
  // `indent` bytes, and only that when `wholeLine` (else any non-identifier
  // byte may follow) - or to the end of the text. The lines between are lexed
  // by `body`, the indentation is Text and the tag `terminator`. One forward
  // scan, so a here-document of any size stays one.
  Rule untilLine(int tagGroup, GroupAction body, TokenType terminator, ByteSet indent,
                 bool wholeLine) &&;
};

Rule rx(std::string_view pattern, Action action, Transition next = {});

Rule lit(std::vector<std::string_view> strings, Action action, Transition next = {});

// A listed word, as a whole identifier (kIdentStart then kIdentRest).
Rule words(std::vector<std::string_view> list, TokenType type, Transition next = {});

// Classifies a whole identifier by the list that holds it; an identifier in
// no list gets `others`, or the rule does not match when `others` is none.
Rule wordTable(std::vector<WordGroup> groups, std::optional<TokenType> others);

Rule span(ByteSet first, ByteSet rest, Action action, Transition next = {});

Rule include(std::string_view state);

// Takes the transition without consuming anything; always matches, so it
// belongs last in its state.
Rule otherwise(Transition next);

// From `open` to the first `close` after it, both included, or to the end of
// the text when none follows: one forward search, so a comment, CDATA section
// or raw block of any size stays one construct in linear time (a lazy regex
// runs out of its match budget on a long one).
Rule delimited(std::string_view open, std::string_view close, Action action, Transition next = {});

struct State {
  std::string_view name;
  std::vector<Rule> rules;
};

struct LexerOptions {
  // Lex as though the text ended in a line break when it does not.
  bool needsFinalNewline = false;
  // Regex rules match without regard to letter case.
  bool caseless = false;
  // In regex rules '.' also matches a line break.
  bool dotAll = false;
};

// One language. Everything but the rules is plain data read at start; the
// rules are built and compiled on the lexer's first use.
struct LexerDefinition {
  using StatesFunction = std::vector<State> (*)();

  std::string_view name;
  std::vector<std::string_view> aliases;
  // Shell-style wildcard patterns matched against file names, letter case counting.
  std::vector<std::string_view> filenames;
  // The states; the one named "root" is where lexing starts.
  StatesFunction states = nullptr;
  LexerOptions options;
  // Decides between lexers whose file-name patterns match the same name.
  int priority = 0;

  LexerDefinition(std::string_view lexerName, std::vector<std::string_view> lexerAliases,
                  std::vector<std::string_view> patterns, StatesFunction lexerStates,
                  LexerOptions lexerOptions = {}, int lexerPriority = 0)
      : name(lexerName), aliases(std::move(lexerAliases)), filenames(std::move(patterns)),
        states(lexerStates), options(lexerOptions), priority(lexerPriority) {}
};

} // namespace norla::highlight

// The rule vocabulary's out-of-line parts: constructors, copies and
// destructors of the rule types and the rule builders (see rules.h for why
// they are not inline).
#include "highlight/rules.h"

namespace norla::highlight {

// The vector holds views, not copies of the text, so each state name must outlive the rule;
// literal names do.
Push::Push(std::initializer_list<std::string_view> names) : states(names) {}
Push::Push(const Push&) = default;
Push::~Push() = default;
Replace::Replace(std::initializer_list<std::string_view> names) : states(names) {}
Replace::Replace(const Replace&) = default;
Replace::~Replace() = default;

Transition::Transition() = default;
// Push{"a", "b"} becomes pop 0 and push [a, b], with nothing left.
Transition::Transition(Push p) : push(std::move(p.states)) {}
Transition::Transition(Pop p) : pop(p.count) {}
// Replace{"s"} becomes pop 1 and push [s], so Push, Pop and Replace all reduce to the same two
// fields.
Transition::Transition(Replace r) : pop(1), push(std::move(r.states)) {}
Transition::Transition(const Transition&) = default;
Transition::Transition(Transition&&) noexcept = default;
Transition& Transition::operator=(const Transition&) = default;
Transition& Transition::operator=(Transition&&) noexcept = default;
Transition::~Transition() = default;

Action::Action(TokenType t) : whole(t) {}
Action::Action(GroupAction g) : whole(g) {}
Action::Action(const Action&) = default;
Action::Action(Action&&) noexcept = default;
Action& Action::operator=(const Action&) = default;
Action& Action::operator=(Action&&) noexcept = default;
Action::~Action() = default;

// Action has no default constructor, so whole starts as a Text placeholder; the byGroups flag, not
// the size of groups, marks the per-capture form, so even an empty list is per-group.
Action byGroups(std::initializer_list<GroupAction> actions) {
  Action action{TokenType::Text};
  action.groups = actions;
  action.byGroups = true;
  return action;
}

Rule::Rule() = default;
Rule::Rule(const Rule&) = default;
Rule::Rule(Rule&&) noexcept = default;
Rule& Rule::operator=(const Rule&) = default;
Rule& Rule::operator=(Rule&&) noexcept = default;
Rule::~Rule() = default;

// The builders are rvalue-qualified and move the rule out, so they chain on a temporary, as in
// words(...).withChars(...); here they replace the identifier byte sets that words and wordTable
// put in.
Rule Rule::withChars(ByteSet start, ByteSet more) && {
  first = start;
  rest = more;
  return std::move(*this);
}
// wordTable takes no transition, so this is where its rule gets one.
Rule Rule::then(Transition transition) && {
  next = std::move(transition);
  return std::move(*this);
}
Rule Rule::ignoreCase() && {
  caseless = true;
  return std::move(*this);
}
// A tagGroup of 0 keeps the rule an ordinary regex rule, since 0 marks no here-document.
Rule Rule::untilLine(int tagGroup, GroupAction body, TokenType terminator, ByteSet indent,
                     bool wholeLine) && {
  lineEnd = {tagGroup, body, terminator, indent, wholeLine};
  return std::move(*this);
}

Rule rx(std::string_view pattern, Action action, Transition next) {
  Rule rule;
  rule.kind = RuleKind::Regex;
  rule.pattern = pattern;
  rule.action = std::move(action);
  rule.next = std::move(next);
  return rule;
}

Rule lit(std::vector<std::string_view> strings, Action action, Transition next) {
  Rule rule;
  rule.kind = RuleKind::Literal;
  rule.literals = std::move(strings);
  rule.action = std::move(action);
  rule.next = std::move(next);
  return rule;
}

// The token type lives in the single word group, not in action, which stays Text; otherWords stays
// empty, so an identifier not in the list does not match.
Rule words(std::vector<std::string_view> list, TokenType type, Transition next) {
  Rule rule;
  rule.kind = RuleKind::Words;
  rule.words.push_back({type, std::move(list)});
  rule.first = kIdentStart;
  rule.rest = kIdentRest;
  rule.next = std::move(next);
  return rule;
}

Rule span(ByteSet first, ByteSet rest, Action action, Transition next) {
  Rule rule;
  rule.kind = RuleKind::Span;
  rule.first = first;
  rule.rest = rest;
  rule.action = std::move(action);
  rule.next = std::move(next);
  return rule;
}

// pattern is reused to hold the state name; an include has no action or transition of its own.
Rule include(std::string_view state) {
  Rule rule;
  rule.kind = RuleKind::Include;
  rule.pattern = state;
  return rule;
}

Rule otherwise(Transition next) {
  Rule rule;
  rule.kind = RuleKind::Default;
  rule.next = std::move(next);
  return rule;
}

// literals holds exactly two entries here: index 0 is the opener and index 1 the closer.
Rule delimited(std::string_view open, std::string_view close, Action action, Transition next) {
  Rule rule;
  rule.kind = RuleKind::Delimited;
  rule.literals = {open, close};
  rule.action = std::move(action);
  rule.next = std::move(next);
  return rule;
}

Rule wordTable(std::vector<WordGroup> groups, std::optional<TokenType> others) {
  Rule rule;
  rule.kind = RuleKind::Words;
  rule.words = std::move(groups);
  rule.otherWords = others;
  rule.first = kIdentStart;
  rule.rest = kIdentRest;
  return rule;
}

} // namespace norla::highlight

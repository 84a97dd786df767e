// The rules the Lisps share: comments, strings, numbers, quoting and the
// head of a form, with each dialect's own words and literal syntax.
#pragma once

#include "highlight/rules.h"

namespace norla::highlight::lexers {

struct LispDialect {
  // Words classed where they open a form: `(define`, `(defn`, `(car`.
  std::vector<WordGroup> heads;
  // Words classed anywhere: constants such as nil, t, #t.
  std::vector<WordGroup> everywhere;
  // A symbol heading a form that no list names, and any other symbol.
  TokenType headOther = TokenType::NameFunction;
  TokenType symbol = TokenType::NameVariable;
  TokenType string = TokenType::LiteralString;
  // Rules tried first in every position (character literals, keywords, #lang).
  std::vector<Rule> leading;
  // Clojure reads commas as white space; the others unquote with them.
  bool commaIsBlank = false;
  // #| ... |# block comments, nested.
  bool blockComments = true;
  // `[` opens a form whose head is classed like `(`'s (Scheme, Racket); in
  // Clojure it opens a vector.
  bool bracketOpensForm = true;
  // Backslash escapes shown apart inside strings.
  bool stringEscapes = true;
};

std::vector<State> lispStates(const LispDialect& dialect);

// The arithmetic and comparison procedures that the Lisps name alike, as a
// dialect's words of `type`.
WordGroup lispArithmetic(TokenType type);

// The bytes a symbol may start with and go on with.
inline constexpr ByteSet kLispDelimiters = ByteSet::of(" \t\n\r\f\v()[]{}\",'`;");
inline constexpr ByteSet kLispSymbolRest = ByteSet::all() - kLispDelimiters;
inline constexpr ByteSet kLispSymbolStart = kLispSymbolRest - ByteSet::of("#");

} // namespace norla::highlight::lexers

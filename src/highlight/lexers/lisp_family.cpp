// The shared Lisp rules: ; comments and nested #| |# blocks, strings with
// escapes, integers, ratios and floats with radix prefixes, quoted symbols,
// quote and unquote marks, and the head of each form, which the dialect's word
// lists class (special forms, definitions, builtins) before any other symbol.
#include "highlight/lexers/lisp_family.h"

#include "highlight/lexers/common.h"

namespace norla::highlight::lexers {

using enum TokenType;

namespace {

// A number ends where a symbol would: `1+` is a symbol, `1` a number.
#define LISP_END "(?![^\\s()\\[\\]{}\",'`;])"

// The transition runs after any number: root passes none and stays, while head passes Pop, so a
// number heading a form ends the head. LISP_END makes each rule fail unless a delimiter or the end
// follows, so 1+ falls through to the symbol rules. Floats are tried before integers; integers
// take ratios (1/2), N or M suffixes, radix forms (2r101) and a trailing dot.
std::vector<Rule> numberRules(Transition next) {
  return {
      rx("#[xX][-+]?[0-9a-fA-F]++(?:/[0-9a-fA-F]++)?" LISP_END, LiteralNumberHex, next),
      rx("#[bB][-+]?[01]++(?:/[01]++)?" LISP_END, LiteralNumberBin, next),
      rx("#[oO][-+]?[0-7]++(?:/[0-7]++)?" LISP_END, LiteralNumberOct, next),
      rx("[-+]?0[xX][0-9a-fA-F]++N?" LISP_END, LiteralNumberHex, next),
      rx("[-+]?(?:\\d++\\.\\d*+(?:[eEdDfFsSlL][-+]?\\d++)?|\\.\\d++(?:[eEdD][-+]?\\d++)?|\\d++["
         "eEdDfF][-+]?\\d++)M?" LISP_END,
         LiteralNumberFloat, next),
      rx("[-+]?\\d++(?:/\\d++|[NM]|r[0-9a-zA-Z]++)?\\.?" LISP_END, LiteralNumberInteger, next),
  };
}

} // namespace

WordGroup lispArithmetic(TokenType type) {
  return {type, {"+", "-", "*", "/", "=", "<", ">", "<=", ">=", "max", "min", "abs"}};
}

// Root and head both begin with the common rules, so blanks, comments and strings between ( and
// the head word do not end the head, and in ( define the word define is still classed as a head.
std::vector<State> lispStates(const LispDialect& dialect) {
  std::vector<Rule> common;
  if (dialect.commaIsBlank) {
    common.push_back(span(kSpaces | ByteSet::of(","), kSpaces | ByteSet::of(","), Text));
  } else {
    common.push_back(whitespace());
  }
  common.push_back(lineComment(";"));
  if (dialect.blockComments) common.push_back(lit({"#|"}, CommentMultiline, Push{"block"}));
  common.push_back(lit({"\""}, dialect.string, Push{"string"}));
  append(common, std::vector<Rule>(dialect.leading));

  std::vector<Rule> root = common;
  append(root, numberRules({}));
  append(root,
         {
             // 'sym is a symbol as data; '( quotes a whole form.
             rx("'[^\\s()\\[\\]{}\",'`;#@~^\\\\][^\\s()\\[\\]{}\",'`;]*+", LiteralStringSymbol),
             dialect.bracketOpensForm ? lit({"(", "["}, Punctuation, Push{"head"})
                                      : lit({"("}, Punctuation, Push{"head"}),
             lit({"[", ")", "]", "{", "}"}, Punctuation),
             wordTable(std::vector<WordGroup>(dialect.everywhere), dialect.symbol)
                 .withChars(kLispSymbolStart, kLispSymbolRest),
             lit({",@", "'", "`", ",", "#", "@", "^", "~", "\\"}, Operator),
         });

  std::vector<Rule> head = common;
  append(head, numberRules(Pop{}));
  std::vector<WordGroup> headWords = dialect.heads;
  // Words from everywhere are tried before the head words, so a word in both lists keeps its
  // everywhere class at the head as well.
  if (!dialect.everywhere.empty()) {
    head.push_back(wordTable(std::vector<WordGroup>(dialect.everywhere), std::nullopt)
                       .withChars(kLispSymbolStart, kLispSymbolRest)
                       .then(Pop{}));
  }
  // Anything else pops without being consumed, and root reads it: in ((lambda x) 1) the second (
  // pops the first head, root pushes a new one, and lambda is read as the inner form's head.
  append(head, {
                   wordTable(std::move(headWords), dialect.headOther)
                       .withChars(kLispSymbolStart, kLispSymbolRest)
                       .then(Pop{}),
                   otherwise(Pop{}),
               });
  std::vector<State> out = {
      {"root", std::move(root)},
      {"head", std::move(head)},
      {"string",
       {
           rx(R"([^"\\]++)", dialect.string),
           rx(R"(\\[\s\S])", dialect.stringEscapes ? LiteralStringEscape : dialect.string),
           lit({"\""}, dialect.string, Pop{}),
       }},
  };
  // Block comments nest: #| pushes and |# pops, and a | or # that is not part of either delimiter
  // is taken one byte at a time as comment.
  if (dialect.blockComments) {
    out.push_back({"block",
                   {
                       rx(R"([^|#]++)", CommentMultiline),
                       lit({"#|"}, CommentMultiline, Push{"block"}),
                       lit({"|#"}, CommentMultiline, Pop{}),
                       lit({"|", "#"}, CommentMultiline),
                   }});
  }
  return out;
}

} // namespace norla::highlight::lexers

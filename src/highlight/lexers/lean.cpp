// Lean 4 (the language reference): -- and nested /- -/ comments (/-- -/ doc
// comments), declarations (def, theorem, lemma, structure, inductive, class,
// instance, abbrev ...) with the names they declare, the term and tactic
// keywords, sorts (Type, Prop, Sort), attributes (@[simp]), #commands,
// "strings" with escapes, 'c' characters, numbers and the unicode
// notation (→ ∀ ∃ λ ↦ ⟨ ⟩ ×).
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// A dotted name: each part starts with a letter, underscore or any non-ASCII code point and goes
// on with word characters, ', !, ? or non-ASCII, so Nat.succ_le' is one match; a part cannot start
// with a digit, so in h.1 only h matches.
#define LEAN_NAME                                                                                  \
  "[A-Za-z_\\x{80}-\\x{10FFFF}][\\w'!?\\x{80}-\\x{10FFFF}]*+(?:\\.[A-Za-z_\\x{80}-\\x{10FFFF}]["   \
  "\\w'!?\\x{80}-\\x{10FFFF}]*+)*+"

// The /-- doc comment is matched whole before the nesting /- rule: its body stops at the first -/,
// and because the close is optional an unclosed one runs to the end of input. In a raw string the
// hashes are captured, and a quote closes only when as many hashes follow it: in r#"a"b"# the
// inner quote is body. A declaration keyword followed by blanks and a name gives that name
// NameFunction, as in theorem foo; a keyword alone falls to the word table, whose word bytes
// include ' ! and ?, so simp! is read as one word.
std::vector<State> states() {
  // Operators list the multi-character forms first, so := is one token rather than : and =, and
  // the final [\s\S] takes any single character nothing else matched, so scanning always advances.
  // Inside a block comment, /- pushes another comment state and -/ pops one, so /- a /- b -/ c -/
  // closes only at the second -/.
  return {
      {"root",
       {
           whitespace(),
           rx(R"(/--(?!-)(?:[^-]++|-(?!/))*+(?:-/)?)", LiteralStringDoc),
           rx(R"(/-(?!-))", CommentMultiline, Push{"comment"}),
           lineComment("--"),
           // Raw strings: no escapes; r#"…"# closes only at a quote with as many #.
           rx(R"x(r(#*+)"(?:[^"]++|"(?!\1))*+(?:"\1)?)x", LiteralStringDouble),
           rx(R"("(?:[^"\\]++|\\[\s\S])*+"?)", LiteralStringDouble),
           rx(R"('(?:\\.|[^'\\\n])')", LiteralStringChar),
           rx(R"(@\[[^\]\n]*\]?)", NameDecorator),
           rx(R"(#[a-z_]+)", KeywordNamespace),
           rx(R"((def|theorem|lemma|abbrev|structure|inductive|class|instance|axiom|opaque|example|macro|syntax|elab|namespace|section|end|open|import|export|variable|universe)(\s+)()" LEAN_NAME
              ")",
              byGroups({KeywordDeclaration, Text, NameFunction})),
           rx(R"(0x[0-9a-fA-F]+|0b[01]+|0o[0-7]+|\d+(?:\.\d+)?(?:[eE][-+]?\d+)?)", LiteralNumber),
           wordTable({{KeywordDeclaration,
                       {"def",       "theorem",  "lemma",       "abbrev",        "structure",
                        "inductive", "class",    "instance",    "axiom",         "opaque",
                        "example",   "macro",    "macro_rules", "syntax",        "elab",
                        "namespace", "section",  "end",         "open",          "import",
                        "export",    "variable", "universe",    "deriving",      "extends",
                        "where",     "private",  "protected",   "noncomputable", "partial",
                        "unsafe",    "mutual",   "set_option",  "attribute",     "notation",
                        "infix",     "infixl",   "infixr",      "prefix",        "postfix"}},
                      {Keyword,
                       {"fun",          "let",     "have",   "show",   "from",     "if",
                        "then",         "else",    "match",  "with",   "do",       "for",
                        "in",           "return",  "by",     "at",     "calc",     "suffices",
                        "obtain",       "using",   "forall", "exists", "unless",   "try",
                        "catch",        "finally", "mut",    "break",  "continue", "termination_by",
                        "decreasing_by"}},
                      {KeywordType, {"Type", "Prop", "Sort"}},
                      {KeywordPseudo,
                       {"intro",         "intros", "exact",     "apply",       "refine",
                        "rfl",           "simp",   "simp_all",  "rw",          "rewrite",
                        "cases",         "rcases", "induction", "constructor", "assumption",
                        "contradiction", "omega",  "decide",    "linarith",    "norm_num",
                        "ring",          "aesop",  "unfold",    "specialize",  "exfalso",
                        "trivial",       "sorry",  "left",      "right",       "use",
                        "ext",           "funext", "congr",     "subst",       "injection",
                        "split",         "next",   "repeat",    "first",       "all_goals",
                        "any_goals"}}},
                     std::nullopt)
               .withChars(ByteSet::of("a-zA-Z_"), ByteSet::of("a-zA-Z0-9_'!?")),
           rx(LEAN_NAME, Name),
           rx(R"(:=|=>|->|<-|<->|\|>|<\||\+\+|&&|\|\||==|!=|<=|>=|::|[→←↔∀∃λ↦×∘¬∧∨≠≤≥∣∈∉⊆∪∩▸·⁻¹]|[-+*/%^=<>!?@$&|:])",
              Operator),
           lit({"(", ")", "[", "]", "{", "}", "⟨", "⟩", "⦃", "⦄", ",", ";", ".", "`"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"comment",
       {
           rx(R"((?:[^/-]++|/(?!-)|-(?!/))++)", CommentMultiline),
           lit({"/-"}, CommentMultiline, Push{"comment"}),
           lit({"-/"}, CommentMultiline, Pop{}),
       }},
  };
}

#undef LEAN_NAME

} // namespace

NORLA_LEXER_ENTRY LexerDefinition lean() {
  return {"Lean", {"lean", "lean4"}, {"*.lean"}, &states};
}

} // namespace norla::highlight::lexers

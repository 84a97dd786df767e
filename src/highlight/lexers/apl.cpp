// APL (ISO 13751 with the Dyalog and GNU APL extensions): ⍝ and # comments,
// '' and "" strings, numbers with the high minus (¯), complex (1J2) and
// exponents, ⎕ system names and ]commands, ⍺ ⍵ ∇ as the argument and self
// names, the primitive functions and operators, :Keywords, labels and
// assignment.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           whitespace(),
           rx(R"((?:⍝|#)[^\n]*)", CommentSingle),
           rx(R"('(?:[^'\n]++|'')*+'?)", LiteralStringSingle),
           rx(R"("(?:[^"\n]++|"")*+"?)", LiteralStringDouble),
           rx(R"(⎕[A-Za-z]*|\][A-Za-z]+)", NameFunction),
           rx(R"(:[A-Z][A-Za-z]*)", Keyword),
           rx(R"(¯?(?:\d+\.?\d*|\.\d+)(?:[eE]¯?\d+)?(?:[jJ]¯?(?:\d+\.?\d*|\.\d+)(?:[eE]¯?\d+)?)?)",
              LiteralNumber),
           rx(R"(⍺⍺|⍵⍵|[⍺⍵∇χ⍬])", NameBuiltinPseudo),
           rx(R"([A-Za-z_∆⍙][A-Za-z_∆⍙¯0-9]*(?=[ \t]*:(?!:)))", NameLabel),
           rx(R"([A-Za-z_∆⍙][A-Za-z_∆⍙¯0-9]*)", NameVariable),
           rx(R"([←→])", KeywordDeclaration),
           rx(R"([\/⌿\\⍀¨⍨⍣.∘⍤⍥@⌸⌺⌶⍠])", NameAttribute),
           rx(R"([+\-×÷⌈⌊∣|⍳⍸?*⍟○!⌹<≤=≥>≠≡≢∊⍷∪∩~∨∧⍱⍲⍴,⍪⌽⊖⍉↑↓⊂⊃⊆⌷⍋⍒⊤⊥⍕⍎⊣⊢⍁⍂≈⍯↗¤])", Operator),
           lit({"(", ")", "[", "]", "{", "}", ";", "⋄", "◇"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition apl() {
  return {"APL",
          {"apl", "dyalog"},
          {"*.apl", "*.aplf", "*.aplo", "*.apln", "*.aplc", "*.apli", "*.dyalog"},
          &states};
}

} // namespace norla::highlight::lexers

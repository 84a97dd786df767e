// The Wolfram Language (Mathematica 13): nested (* *) comments, "strings",
// numbers with precision marks (1.5`20), radix (16^^FF) and *^ exponents,
// patterns (x_, x__Integer, x_.), slots (#, #2, ##), symbols with contexts
// (System`Plus), a symbol applied with [ as a function, and the operators
// (:=, ->, :>, /., //., @@, /@, //, ;;).
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// A symbol with optional context parts, each joined by a backtick, as in System`Plus; its
// possessive quantifiers never give characters back. It is spliced into the pattern, function and
// name rules below and undefined once the rules are built.
#define WL_SYMBOL "[$A-Za-z][$A-Za-z0-9]*+(?:`[$A-Za-z][$A-Za-z0-9]*+)*+"

// Builds the root rules and a comment state that pushes itself, so "(* a (* b *) c *)" enters it
// twice and needs both *) to get back to root.
std::vector<State> states() {
  // Order settles ties. Radix numbers precede floats, and floats precede integers, so "16^^FF",
  // "1.5`20" and "2`" each stay whole; an unclosed string runs to the input's end. Patterns
  // precede the word table, so "x__Integer" and "x_." are one variable token rather than a name.
  // The table only starts at a capital letter. A symbol not in the table that is followed by [,
  // even after blanks, is a function name. Longer operators are listed before their prefixes,
  // "//." before "//" and "[[" before "[". The last rule takes any one character.
  return {
      {"root",
       {
           whitespace(),
           lit({"(*"}, Comment, Push{"comment"}),
           rx(R"("(?:[^"\\]++|\\[\s\S])*+"?)", LiteralString),
           rx(R"(\d+\^\^[0-9a-zA-Z]+(?:\.[0-9a-zA-Z]*)?(?:`[\d.]*)?(?:\*\^-?\d+)?)", LiteralNumber),
           rx(R"((?:\d+\.\d*|\.\d+)(?:``?[\d.]*)?(?:\*\^-?\d+)?|\d+(?:``?[\d.]*)?\*\^-?\d+)",
              LiteralNumberFloat),
           rx(R"(\d+``?[\d.]*)", LiteralNumberFloat),
           span(kDigits, kDigits, LiteralNumberInteger),
           // Patterns: name_, name__, name___, with a head or a default.
           rx(R"((?:)" WL_SYMBOL R"()?_{1,3}(?:)" WL_SYMBOL R"()?\.?)", NameVariable),
           rx(R"(##?\d*|#[A-Za-z]\w*)", NameVariable),
           wordTable({{KeywordConstant,
                       {"True", "False", "Null", "None", "All", "Automatic", "Infinity",
                        "ComplexInfinity", "Indeterminate", "Pi", "E", "I", "Degree", "GoldenRatio",
                        "EulerGamma", "Catalan"}},
                      {Keyword,
                       {"Module",
                        "Block",
                        "With",
                        "Function",
                        "If",
                        "Which",
                        "Switch",
                        "Do",
                        "For",
                        "While",
                        "Table",
                        "Return",
                        "Break",
                        "Continue",
                        "Throw",
                        "Catch",
                        "Check",
                        "CompoundExpression",
                        "Set",
                        "SetDelayed",
                        "Rule",
                        "RuleDelayed",
                        "Begin",
                        "End",
                        "BeginPackage",
                        "EndPackage",
                        "Needs",
                        "Get",
                        "Clear",
                        "ClearAll",
                        "Protect",
                        "Unprotect",
                        "SetAttributes",
                        "Options",
                        "OptionsPattern",
                        "OptionValue",
                        "Condition",
                        "Pattern",
                        "PatternTest",
                        "Hold",
                        "HoldForm",
                        "HoldAll",
                        "Evaluate",
                        "Unevaluated",
                        "Compile",
                        "Dynamic",
                        "Manipulate",
                        "Quiet",
                        "Message",
                        "Print"}}},
                     std::nullopt)
               .withChars(ByteSet::of("A-Z"), ByteSet::of("a-zA-Z0-9")),
           rx(WL_SYMBOL R"((?=\s*\[))", NameFunction),
           rx(WL_SYMBOL, Name),
           rx(R"(///|//\.|/\.|//|/@|/;|@@@|@@|:=|:>|->|\^:=|\^=|\+=|-=|\*=|/=|===|=!=|==|!=|<=|>=|&&|\|\||<>|;;|\.\.\.|\.\.|~~|<\||\|>|\+\+|--|[-+*/^=<>!&|~@?.'])",
              Operator),
           lit({"[[", "]]", "(", ")", "[", "]", "{", "}", ",", ";", ":"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"comment",
       {
           rx(R"((?:[^(*]++|\((?!\*)|\*(?!\)))++)", Comment),
           lit({"(*"}, Comment, Push{"comment"}),
           lit({"*)"}, Comment, Pop{}),
       }},
  };
}

#undef WL_SYMBOL

} // namespace

// Registers the lexer under its name, aliases and file patterns, pointing at states for its rules.
NORLA_LEXER_ENTRY LexerDefinition mathematica() {
  return {"Mathematica",
          {"mathematica", "wolfram", "wl", "mma", "nb", "wolfram-language"},
          {"*.nb", "*.cdf", "*.nbp", "*.ma", "*.wl", "*.wls", "*.mt"},
          &states};
}

} // namespace norla::highlight::lexers

// SNOBOL4 (The SNOBOL4 Programming Language, 2nd edition): * comment lines,
// labels in the first column, goto fields (:S(label)F(label)), '' and ""
// strings, &keywords, the built-in pattern and string functions, and END.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// The root rules use (?m)^, so they match only at the start of a line: comment lines, control
// lines beginning with -, the END line, a first-column label, or a continuation + or . mark.
// Everything after the END line's own text becomes one comment. The rest of every line falls to
// the included statement rules. For :S(A)F(B), the colon rule reads :S( and pushes goto, which
// takes A as a label and pops at ). The F( after it is caught by the rule that looks back for ) or
// >.
std::vector<State> states() {
  // Goto pops at its closing ) or >, and also on anything else, such as a line break, so an
  // unclosed goto field ends with its line and lexing goes back to root.
  return {
      {"root",
       {
           rx(R"((?m)^[*#|;!][^\n]*)", Comment),
           rx(R"((?m)^[-][^\n]*)", CommentPreproc),
           rx(R"((?m)^(END)(?=\s|$)([^\n]*+)([\s\S]*+))", byGroups({NameLabel, Text, Comment})),
           rx(R"((?m)^[A-Za-z0-9][^\s;:]*)", NameLabel),
           rx(R"((?m)^[+.])", Punctuation),
           include("statement"),
       }},
      {"statement",
       {
           span(ByteSet::of(" \t"), ByteSet::of(" \t"), Text),
           lineBreaks(),
           lit({";"}, Punctuation),
           rx(R"(('[^'\n]*+'?)|("[^"\n]*+"?))", LiteralString),
           rx(R"((:)(\s*)([SF]?)(\(|<))", byGroups({Punctuation, Text, Keyword, Punctuation}),
              Push{"goto"}),
           rx(R"((?<=[)>])([SF])(\(|<))", byGroups({Keyword, Punctuation}), Push{"goto"}),
           rx(R"(&[A-Za-z]+)", NameBuiltinPseudo),
           rx(R"(\d+\.\d*(?:[eE][-+]?\d+)?|\d+)", LiteralNumber),
           rx(R"((?:ANY|APPLY|ARB|ARBNO|ARG|ARRAY|BAL|BREAK|BREAKX|CHAR|CLEAR|CODE|COLLECT|CONVERT|COPY|DATA|DATATYPE|DATE|DEFINE|DETACH|DIFFER|DUMP|DUPL|ENDFILE|EQ|EVAL|FAIL|FENCE|FIELD|GE|GT|IDENT|INPUT|INTEGER|ITEM|LE|LEN|LGT|LOCAL|LPAD|LT|NE|NOTANY|OPSYN|OUTPUT|POS|PROTOTYPE|REM|REMDR|REPLACE|REVERSE|REWIND|RPAD|RPOS|RTAB|SETEXIT|SIZE|SORT|SPAN|STOPTR|SUBSTR|SUCCEED|TAB|TABLE|TIME|TRACE|TRIM|UNLOAD|ABORT)(?![\w.]))",
              NameBuiltin),
           rx(R"([A-Za-z][\w.]*(?=\())", NameFunction),
           rx(R"([A-Za-z][\w.]*)", Name),
           rx(R"(\*\*|[-+*/=?!$.@%|~&#^])", Operator),
           lit({"(", ")", "<", ">", ",", "[", "]"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"goto",
       {
           rx(R"([^)>\n]+)", NameLabel),
           lit({")", ">"}, Punctuation, Pop{}),
           otherwise(Pop{}),
       }},
  };
}

} // namespace

// Registers the lexer with its display name, its aliases (spitbol among them) and its file
// patterns, all sharing these rules.
NORLA_LEXER_ENTRY LexerDefinition snobol() {
  return {"Snobol", {"snobol", "snobol4", "spitbol"}, {"*.snobol", "*.sno", "*.spt"}, &states};
}

} // namespace norla::highlight::lexers

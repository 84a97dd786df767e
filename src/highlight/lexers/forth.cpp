// Forth (Forth 2012 standard, core and common word sets): words are runs
// of non-blank characters, compared without regard to case. \ and ( )
// comments, ." s" c" abort" strings, : definitions and the words that name
// a new word (variable, constant, create, value), numbers with $ # % base
// prefixes, and the standard words.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Any non-space byte belongs to a Forth word, so "2dup", ".s" and "+loop" are each one word, and a
// word ends only at a blank.
constexpr ByteSet kForthWord = ByteSet::all() - kSpaces;

std::vector<State> states() {
  // Both word lists yield Keyword, and any other word yields Name. ignoreCase() lets "DUP" match
  // "dup". The final single-character rule consumes whatever is left, so lexing always advances.
  return {
      {"root",
       {
           whitespace(),
           rx(R"(\\[gG]?(?=\s)[^\n]*)", CommentSingle),
           rx(R"(\((?=\s)[^)]*+\)?)", CommentSingle),
           rx(R"(\.\((?=\s)[^)]*+\)?)", LiteralString),
           rx(R"re((?i)(?:\.|s\\?|c|abort)"(?=\s)[^"\n]*+"?)re", LiteralString),
           rx(R"((?i)(:|:noname|variable|2variable|fvariable|constant|2constant|fconstant|value|2value|fvalue|create|defer|buffer:|field:|cfield:|\+field|begin-structure|synonym|marker)(\s+)(\S+))",
              byGroups({Keyword, Text, NameFunction})),
           rx(R"((?i)(require|include|needs|included)(\s+)(\S+))",
              byGroups({Keyword, Text, NameFunction})),
           rx(R"((?i)(\[char\]|char|postpone|\[']|'|is|to|action-of)(\s+)(\S+))",
              byGroups({Keyword, Text, NameVariable})),
           rx(R"((?:\$-?[0-9a-fA-F]+|%-?[01]+|[#&]?[-+]?\d+\.?|[-+]?\d+\.\d*e[-+]?\d*)(?=\s|$))",
              LiteralNumber),
           wordTable(
               {{Keyword,
                 {"if",      "else",   "then",     "begin",     "until",    "while", "repeat",
                  "again",   "do",     "?do",      "loop",      "+loop",    "leave", "unloop",
                  "i",       "j",      "exit",     "recurse",   "case",     "of",    "endof",
                  "endcase", ";",      "does>",    "immediate", "literal",  "[",     "]",
                  "[if]",    "[else]", "[then]",   "execute",   "evaluate", "abort", "quit",
                  "throw",   "catch",  "included", "include",   "require",  "needs"}},
                {Keyword,
                 {"dup",     "drop",    "swap",   "over",     "rot",        "-rot",   "nip",
                  "tuck",    "pick",    "roll",   "2dup",     "2drop",      "2swap",  "2over",
                  "?dup",    ">r",      "r>",     "r@",       "2>r",        "2r>",    "2r@",
                  "@",       "!",       "+!",     "c@",       "c!",         "2@",     "2!",
                  "f@",      "f!",      ",",      "c,",       "allot",      "here",   "align",
                  "aligned", "cells",   "cell+",  "chars",    "char+",      "+",      "-",
                  "*",       "/",       "mod",    "/mod",     "*/",         "*/mod",  "negate",
                  "abs",     "min",     "max",    "and",      "or",         "xor",    "invert",
                  "lshift",  "rshift",  "=",      "<>",       "<",          ">",      "u<",
                  "u>",      "0=",      "0<",     "0>",       "0<>",        "1+",     "1-",
                  "2*",      "2/",      ".",      "u.",       ".r",         "u.r",    ".s",
                  "emit",    "cr",      "space",  "spaces",   "type",       "key",    "accept",
                  "count",   "move",    "fill",   "erase",    "cmove",      "base",   "decimal",
                  "hex",     "true",    "false",  "bl",       "depth",      "state",  "words",
                  "see",     "bye",     "s>d",    "d>s",      "m*",         "um*",    "um/mod",
                  "fm/mod",  "sm/rem",  "f+",     "f-",       "f*",         "f/",     "f.",
                  "within",  "compare", "search", "allocate", "free",       "resize", "find",
                  ">body",   ">in",     "source", "parse",    "parse-name", "word",   "number",
                  ">number", "pad",     "tib",    "postpone"}}},
               Name)
               .withChars(kForthWord, kForthWord)
               .ignoreCase(),
           rx(R"([\s\S])", Text),
       }},
  };
}

} // namespace

// *.fs also appears in the F# and GLSL globs. This entry passes -1 in the last position, where F#
// passes 1 and GLSL passes nothing.
NORLA_LEXER_ENTRY LexerDefinition forth() {
  return {"Forth", {"forth", "gforth"}, {"*.frt", "*.fth", "*.4th", "*.fs", "*.fb"}, &states, {},
          -1};
}

} // namespace norla::highlight::lexers

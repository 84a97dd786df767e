// MATLAB (R2023): keywords, % and %{ %} block
// comments, ... continuations, '...' character arrays told from the
// transpose operator by what precedes the quote, "..." strings, commands
// and function names where declared. Octave's own words and # comments are
// not MATLAB and stay plain.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Builds root and block-comment. Root opens a block comment only when %{ stands alone on its line.
// The block state then closes on a newline followed by a line holding only %}, and that newline is
// part of the closing token. Any other line, including a nested %{, is read as comment text, so
// one %} ends the whole block. A ... continuation makes the rest of its line a comment.
std::vector<State> states() {
  // Order matters for the quote. The transpose rule runs before both string rules: in "a'" or "[1
  // 2]''" the quotes follow a name or bracket and are operators. In "x = 'it''s'", by contrast,
  // the quote starts a character array with '' as a quote inside it, and an unclosed one runs to
  // the line's end. The function rule colours the output list by re-entering root, as in "function
  // [a, b] = get.Value", where the dotted name is the function. Numbers take an e or d exponent
  // and an i or j suffix, as in "1.5d3i". Hex may carry a sign and width, as in "0xFFu8". Unlisted
  // words fall back to Name.
  return {
      {"root",
       {
           lineBreaks(),
           rx(R"(^[ \t]*%\{[ \t]*(?=\n))", CommentMultiline, Push{"block-comment"}),
           blanks(),
           lineComment("%", Comment),
           rx(R"(\.\.\.[^\n]*)", Comment),
           // After a name, a closing bracket, a digit, a dot or another quote, ' transposes.
           rx(R"((?<=[\w)\]}.'])'+)", Operator),
           rx(R"('(?:[^'\n]++|'')*+'?)", LiteralString),
           rx(R"("(?:[^"\n]++|"")*+"?)", LiteralString),
           rx(R"((function)([ \t]+)(?:(\[[^\]\n]*\]|)" NORLA_IDENTIFIER
              R"()([ \t]*=[ \t]*))?()" NORLA_IDENTIFIER R"((?:\.)" NORLA_IDENTIFIER ")*)",
              byGroups({Keyword, Text, usingState("root"), Operator, NameFunction})),
           rx(R"((classdef)([ \t]+)(?:(\([^)\n]*\))([ \t]*))?()" NORLA_IDENTIFIER ")",
              byGroups({Keyword, Text, usingState("root"), Text, NameClass})),
           rx(R"(0[xX][0-9a-fA-F]+(?:[su](?:8|16|32|64))?)", LiteralNumberHex),
           rx(R"((?:\d+\.\d*|\.\d+)(?:[eEdD][+-]?\d+)?[ij]?|\d+[eEdD][+-]?\d+[ij]?)",
              LiteralNumberFloat),
           rx(R"(\d+[ij]?)", LiteralNumberInteger),
           wordTable(
               {
                   {Keyword,
                    {
                        "break",     "case",     "catch",      "classdef",    "continue",
                        "else",      "elseif",   "end",        "enumeration", "events",
                        "for",       "function", "global",     "if",          "methods",
                        "otherwise", "parfor",   "persistent", "properties",  "return",
                        "spmd",      "switch",   "try",        "while",       "arguments",
                    }},
                   {NameBuiltin, {"abs",        "all",        "any",         "cell",
                                  "cellfun",    "char",       "class",       "disp",
                                  "double",     "error",      "eye",         "false",
                                  "fieldnames", "find",       "fprintf",     "isa",
                                  "iscell",     "ischar",     "isempty",     "isfield",
                                  "islogical",  "isnumeric",  "isstruct",    "length",
                                  "max",        "min",        "nargin",      "nargout",
                                  "numel",      "ones",       "print_usage", "rand",
                                  "repmat",     "reshape",    "size",        "sprintf",
                                  "strcmp",     "struct",     "sum",         "true",
                                  "warning",    "zeros",      "inputname",   "validateattributes",
                                  "num2str",    "str2double", "strrep",      "strsplit",
                                  "strjoin",    "regexp",     "regexprep",   "isrow",
                                  "iscolumn",   "isvector",   "isscalar",    "numfields",
                                  "int8",       "int16",      "int32",       "int64",
                                  "uint8",      "uint16",     "uint32",      "uint64",
                                  "single",     "logical",    "floor",       "ceil",
                                  "round",      "mod",        "rem",         "sqrt",
                                  "exp",        "log",        "sin",         "cos",
                                  "tan",        "pi",         "Inf",         "NaN",
                                  "inf",        "nan",        "eps",         "isnan",
                                  "isinf",      "plot",       "figure",      "hold",
                                  "xlabel",     "ylabel",     "title",       "legend",
                                  "keys",       "values",     "containers",  "func2str",
                                  "str2func",   "feval",      "exist",       "isobject",
                                  "ismember",   "unique",     "sort",        "iscellstr",
                                  "arrayfun",   "lower",      "upper",       "strtrim",
                                  "mat2str",    "int2str",    "isreal"}},
               },
               Name),
           rx(R"(\.\^|\.\*|\./|\.\\|==|~=|!=|<=|>=|&&|\|\||[-+*/\\^<>=&|~!@:])", Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", "."}, Punctuation),
           // Not MATLAB syntax (Octave's # comments, shell escapes): left plain.
           rx(R"([#$`\"]+)", Text),
       }},
      // %{ ... %}: each %} alone on its line closes.
      {"block-comment",
       {rx(R"(\n[ \t]*%\}[ \t]*(?=\n|\z))", CommentMultiline, Pop{}),
        rx(R"([^\n]+|\n)", CommentMultiline)}},
  };
}

} // namespace

// Registers MATLAB with one alias and only the *.m pattern, pointing at states.
NORLA_LEXER_ENTRY LexerDefinition matlab() {
  return {"MATLAB", {"matlab"}, {"*.m"}, &states};
}

} // namespace norla::highlight::lexers

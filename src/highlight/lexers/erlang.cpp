// Erlang/OTP 25: attributes (-module, -export, -record, ...), function
// clauses at the start of a line, module-qualified calls, variables, atoms
// (quoted too), macros, records, $c characters, radix numbers (16#FF),
// strings with ~ control sequences, and the word operators.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Atom pattern that is spliced between raw-string pieces. Each use closes the raw string with )",
// inserts this ordinary literal, then reopens with R"(. The regex therefore sees a lowercase
// letter followed by word characters, @ or any non-ASCII code point. The backslashes are doubled
// because this literal, unlike its neighbours, is not raw. Example: the attribute rule becomes
// ^(-)([ \t]*)([a-z]...) and splits "-module" into "-", an empty blank group and "module".
#define ERL_ATOM "[a-z][\\w@\\x{80}-\\x{10FFFF}]*"

std::vector<State> states() {
  // The qualified-call rule needs "(" ahead, so "lists:map(" gives namespace, ":" and function,
  // while a bare "lists:map" falls to the word table and punctuation. In the operator rule, longer
  // spellings come before their prefixes, so "=:=" is not read as "=" and ":=". In the string
  // state, "~-10.3.0f" traces as width -10, precision .3, pad character 0 and control f. An
  // unrecognised sequence such as "~z" gives a plain "~", and "z" joins the next text run.
  return {
      {"root",
       {
           lineBreaks(),
           rx(R"(^(-)([ \t]*)()" ERL_ATOM ")", byGroups({Punctuation, Text, NameEntity})),
           rx(R"(^()" ERL_ATOM R"()(?=[ \t]*\())", NameFunction),
           rx(R"(^('(?:[^'\\\n]|\\.)*')(?=[ \t]*\())", NameFunction),
           blanks(),
           lineComment("%", Comment),
           lit({"\""}, LiteralString, Push{"string"}),
           rx(R"(\$(?:\\(?:[0-7]{1,3}|x[0-9a-fA-F]{2}|x\{[0-9a-fA-F]+\}|\^[a-zA-Z]|[\s\S])|[\s\S]))",
              LiteralStringChar),
           rx(R"(\d++#[0-9a-zA-Z]++)", LiteralNumberInteger),
           rx(R"(\d(?:_?\d)*+\.\d(?:_?\d)*+(?:[eE][-+]?\d++)?)", LiteralNumberFloat),
           rx(R"(\d(?:_?\d)*+)", LiteralNumberInteger),
           rx(R"(()" ERL_ATOM R"()(:)()" ERL_ATOM R"()(?=[ \t]*\())",
              byGroups({NameNamespace, Punctuation, NameFunction})),
           rx(R"((\?)(\??[A-Za-z_][\w@]*))", byGroups({Operator, NameVariable})),
           rx(R"(#)" ERL_ATOM, NameLabel),
           rx(R"([A-Z_][\w@\x{80}-\x{10FFFF}]*)", NameVariable),
           wordTable(
               {
                   {Keyword,
                    {"after", "begin", "case", "catch", "cond", "end", "fun", "if", "let", "of",
                     "query", "receive", "try", "when", "maybe", "else"}},
                   {OperatorWord,
                    {"and", "andalso", "band", "bnot", "bor", "bsl", "bsr", "bxor", "div", "not",
                     "or", "orelse", "rem", "xor"}},
                   {NameBuiltin,
                    {"abs",
                     "apply",
                     "atom_to_list",
                     "binary_to_list",
                     "binary_to_term",
                     "element",
                     "erase",
                     "exit",
                     "float",
                     "get",
                     "hd",
                     "integer_to_list",
                     "is_atom",
                     "is_binary",
                     "is_boolean",
                     "is_float",
                     "is_function",
                     "is_integer",
                     "is_list",
                     "is_map",
                     "is_number",
                     "is_pid",
                     "is_record",
                     "is_reference",
                     "is_tuple",
                     "length",
                     "link",
                     "list_to_atom",
                     "list_to_binary",
                     "list_to_integer",
                     "list_to_tuple",
                     "make_ref",
                     "map_size",
                     "max",
                     "min",
                     "node",
                     "now",
                     "put",
                     "register",
                     "self",
                     "setelement",
                     "size",
                     "spawn",
                     "spawn_link",
                     "term_to_binary",
                     "throw",
                     "tl",
                     "trunc",
                     "tuple_size",
                     "tuple_to_list",
                     "unlink",
                     "error",
                     "round",
                     "byte_size",
                     "bit_size"}},
               },
               Name)
               .withChars(ByteSet::of("a-z"), ByteSet::of("a-zA-Z0-9_@") | kNonAscii),
           rx(R"('(?:[^'\\\n]|\\.)*+'?)", Name),
           rx(R"(<<|>>|=:=|=/=|==|/=|=<|>=|->|<-|<=|=>|:=|\+\+|--|\|\||[-+*/=<>!|#])", Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", ".", ":"}, Punctuation),
       }},
      {"string",
       {
           rx(R"([^"\\~]++)", LiteralString),
           rx(R"(\\(?:[0-7]{1,3}|x[0-9a-fA-F]{2}|x\{[0-9a-fA-F]+\}|\^[a-zA-Z]|[\s\S]))",
              LiteralStringEscape),
           rx(R"(~(?:[-+]?\d*+|\*)(?:\.(?:\d*+|\*))?(?:\.[\s\S])?[tl]*[~cfegswpWPBX#bx+in])",
              LiteralStringInterpol),
           lit({"~"}, LiteralString),
           lit({"\""}, LiteralString, Pop{}),
       }},
  };
}

} // namespace

// Registers the lexer under its display name, two aliases and four globs, which cover headers and
// escript files; the state table is passed as the function above rather than built here.
NORLA_LEXER_ENTRY LexerDefinition erlang() {
  return {"Erlang", {"erlang", "erl"}, {"*.erl", "*.hrl", "*.es", "*.escript"}, &states};
}

} // namespace norla::highlight::lexers

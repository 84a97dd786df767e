// Nix expression language: # and /* */ comments, keywords, builtins,
// attribute names where bound (`name =`, as symbols), paths, <search paths>
// and URLs as literals, "strings" and ''indented strings'' with ${}
// interpolation and their own escapes, numbers and operators. Indented
// strings take the single-quoted string class, the usual convention for them.
// Other names (a function's arguments in { stdenv, fetchurl, ... }:, the
// names a let binds where used) are plain text.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

#define NIX_ID "[A-Za-z_][\\w'-]*"

std::vector<State> states() {
  return {
      {"root",
       {
           whitespace(),
           lineComment("#"),
           cBlockComment(),
           lit({"\""}, LiteralStringDouble, Push{"string"}),
           lit({"''"}, LiteralStringSingle, Push{"indented"}),
           rx(R"(<[\w.+-]+(?:/[\w.+-]+)*>)", Literal),
           rx(R"([a-zA-Z][a-zA-Z0-9+.-]{0,30}+://[\w%/?:@&=+$,\\.!~*'-]+)", Literal),
           rx(R"((?:\.{1,2}|~|[\w.+-]{0,200}+)(?:/[\w.+-]+)++/?)", Literal),
           rx(R"(\d++\.\d*+(?:[eE][-+]?\d++)?)", LiteralNumberFloat),
           rx(R"(\d++)", LiteralNumberInteger),
           // A binding: the attribute path before `=` (not `==`).
           rx(R"(()" NIX_ID R"(|"[^"\n]*")(?=(?:\.(?:)" NIX_ID R"(|"[^"\n]*")){0,8}+[ \t]*=(?!=)))",
              LiteralStringSymbol),
           wordTable(
               {
                   {Keyword,
                    {"let", "in", "rec", "inherit", "if", "then", "else", "with", "assert", "or"}},
                   {NameConstant, {"true", "false", "null"}},
                   {NameBuiltin,
                    {"import", "builtins", "toString", "map", "throw", "abort", "baseNameOf",
                     "dirOf", "isNull", "removeAttrs", "derivation", "fetchTarball", "fetchGit",
                     "fetchurl", "placeholder", "scopedImport"}},
               },
               Text)
               .withChars(ByteSet::of("a-zA-Z_"), ByteSet::of("a-zA-Z0-9_'-")),
           rx(R"(\.\.\.|==|!=|<=|>=|&&|\|\||->|//|\+\+|[-+*/<>!?@.=])", Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", ":"}, Punctuation),
       }},
      {"interpolation",
       {
           lit({"}"}, LiteralStringInterpol, Pop{}),
           lit({"{"}, Punctuation, Push{"braces"}),
           include("root"),
       }},
      {"braces",
       {
           lit({"}"}, Punctuation, Pop{}),
           lit({"{"}, Punctuation, Push{"braces"}),
           include("root"),
       }},
      {"string",
       {
           rx(R"([^"\\$]++)", LiteralStringDouble),
           rx(R"(\\[\s\S])", LiteralStringEscape),
           lit({"${"}, LiteralStringInterpol, Push{"interpolation"}),
           lit({"\""}, LiteralStringDouble, Pop{}),
           lit({"$"}, LiteralStringDouble),
       }},
      {"indented",
       {
           rx(R"([^'$]++)", LiteralStringSingle),
           rx(R"(''(?:\$|'|\\[\s\S]))", LiteralStringEscape),
           lit({"''"}, LiteralStringSingle, Pop{}),
           lit({"${"}, LiteralStringInterpol, Push{"interpolation"}),
           lit({"'", "$"}, LiteralStringSingle),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition nix() {
  return {"Nix", {"nix", "nixos"}, {"*.nix"}, &states};
}

} // namespace norla::highlight::lexers

// Every language's definition, one function per file in this folder, and the
// order the registry lists them in.
#pragma once

#include "highlight/rules.h"

namespace norla::highlight::lexers {

LexerDefinition plainText();
LexerDefinition json();
LexerDefinition bash();
LexerDefinition bashSession();
LexerDefinition python();
LexerDefinition javascript();
LexerDefinition typescript();
LexerDefinition c();
LexerDefinition cpp();
LexerDefinition go();
LexerDefinition rust();
LexerDefinition diff();
LexerDefinition css();
LexerDefinition html();
LexerDefinition xml();
LexerDefinition java();
LexerDefinition csharp();
LexerDefinition sql();
LexerDefinition yaml();
LexerDefinition toml();
LexerDefinition ini();
LexerDefinition dockerfile();
LexerDefinition makefile();
LexerDefinition markdown();
LexerDefinition php();
// Functional languages and the Lisps.
LexerDefinition haskell();
LexerDefinition clojure();
LexerDefinition scheme();
LexerDefinition racket();
LexerDefinition commonLisp();
LexerDefinition emacsLisp();
LexerDefinition elixir();
LexerDefinition erlang();
LexerDefinition ocaml();
LexerDefinition fsharp();
LexerDefinition elm();
LexerDefinition nix();
LexerDefinition prolog();
// Group lexA: shells, scripting and text-processing languages.
LexerDefinition powershell();
LexerDefinition batch();
LexerDefinition ruby();
LexerDefinition perl();
LexerDefinition lua();
LexerDefinition r();
LexerDefinition fish();
LexerDefinition awk();
LexerDefinition sed();
LexerDefinition pythonConsole();
LexerDefinition tcl();
LexerDefinition julia();
LexerDefinition coffeescript();
LexerDefinition crystal();

// Registry order: on equal file-name priority, the earlier lexer wins.
// clang-format off
inline constexpr LexerDefinition (*kAll[])() = {
    &plainText,
    &json,
    &bash,
    &bashSession,
    &python,
    &javascript,
    &typescript,
    &c,
    &cpp,
    &go,
    &rust,
    &diff,
    &css,
    &xml,
    &html,
    &java,
    &csharp,
    &sql,
    &yaml,
    &toml,
    &ini,
    &dockerfile,
    &makefile,
    &markdown,
    &php,
    // Functional languages and the Lisps.
    &haskell,
    &clojure,
    &scheme,
    &racket,
    &commonLisp,
    &emacsLisp,
    &elixir,
    &erlang,
    &ocaml,
    &fsharp,
    &elm,
    &nix,
    &prolog,
    // Group lexA: shells, scripting and text-processing languages.
    &powershell,
    &batch,
    &ruby,
    &perl,
    &lua,
    &r,
    &fish,
    &awk,
    &sed,
    &pythonConsole,
    &tcl,
    &julia,
    &coffeescript,
    &crystal,
};
// clang-format on

} // namespace norla::highlight::lexers

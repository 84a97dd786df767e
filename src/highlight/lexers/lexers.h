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

// Group C: JVM, mobile, systems, hardware and scientific languages.
LexerDefinition kotlin();
LexerDefinition swift();
LexerDefinition scala();
LexerDefinition groovy();
LexerDefinition dart();
LexerDefinition objectiveC();
LexerDefinition objectiveCpp();
LexerDefinition cuda();
LexerDefinition glsl();
LexerDefinition hlsl();
LexerDefinition zig();
LexerDefinition dLanguage();
LexerDefinition nim();
LexerDefinition vbnet();
LexerDefinition pascal();
LexerDefinition fortran();
LexerDefinition ada();
LexerDefinition matlab();
LexerDefinition solidity();
LexerDefinition verilog();
LexerDefinition vhdl();
LexerDefinition nasm();
LexerDefinition wat();
LexerDefinition stan();
// Group D: style sheets, templates, build and configuration languages, documents.
LexerDefinition scss();
LexerDefinition less();
LexerDefinition graphql();
LexerDefinition vue();
LexerDefinition cmake();
LexerDefinition nginx();
LexerDefinition apache();
LexerDefinition hcl();
LexerDefinition protobuf();
LexerDefinition thrift();
LexerDefinition meson();
LexerDefinition jinja();
LexerDefinition rst();
LexerDefinition latex();
LexerDefinition bibtex();
LexerDefinition http();
LexerDefinition gherkin();
LexerDefinition vim();
// Group lexB: SQL dialects.
LexerDefinition postgresql();
LexerDefinition mysql();
LexerDefinition tsql();
LexerDefinition systemd();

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
    // Group C: JVM, mobile, systems, hardware and scientific languages.
    &kotlin,
    &swift,
    &scala,
    &groovy,
    &dart,
    &objectiveC,
    &objectiveCpp,
    &cuda,
    &glsl,
    &hlsl,
    &zig,
    &dLanguage,
    &nim,
    &vbnet,
    &pascal,
    &fortran,
    &ada,
    &matlab,
    &solidity,
    &verilog,
    &vhdl,
    &nasm,
    &wat,
    &stan,
    // Group D: style sheets, templates, build and configuration languages, documents.
    &scss,
    &less,
    &graphql,
    &vue,
    &cmake,
    &nginx,
    &apache,
    &hcl,
    &protobuf,
    &thrift,
    &meson,
    &jinja,
    &rst,
    &latex,
    &bibtex,
    &http,
    &gherkin,
    &vim,
    // Group lexB: SQL dialects.
    &postgresql,
    &mysql,
    &tsql,
    &systemd,
};
// clang-format on

} // namespace norla::highlight::lexers

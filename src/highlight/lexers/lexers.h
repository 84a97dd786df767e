// Every language's definition, one function per file in this folder, and the
// order the registry lists them in.
#pragma once

#include "highlight/rules.h"

// Building the lexer table calls every one of these once, and nothing else calls them: marked
// cold, they sit together in a few pages of the program instead of one page in each lexer's
// code, which a document that uses one or two lexers would otherwise all bring into memory.
#if defined(__GNUC__)
#define NORLA_LEXER_ENTRY [[gnu::cold]]
#else
#define NORLA_LEXER_ENTRY
#endif

namespace norla::highlight::lexers {

NORLA_LEXER_ENTRY LexerDefinition plainText();
NORLA_LEXER_ENTRY LexerDefinition json();
NORLA_LEXER_ENTRY LexerDefinition bash();
NORLA_LEXER_ENTRY LexerDefinition bashSession();
NORLA_LEXER_ENTRY LexerDefinition python();
NORLA_LEXER_ENTRY LexerDefinition javascript();
NORLA_LEXER_ENTRY LexerDefinition typescript();
NORLA_LEXER_ENTRY LexerDefinition c();
NORLA_LEXER_ENTRY LexerDefinition cpp();
NORLA_LEXER_ENTRY LexerDefinition go();
NORLA_LEXER_ENTRY LexerDefinition rust();
NORLA_LEXER_ENTRY LexerDefinition diff();
NORLA_LEXER_ENTRY LexerDefinition css();
NORLA_LEXER_ENTRY LexerDefinition html();
NORLA_LEXER_ENTRY LexerDefinition xml();
NORLA_LEXER_ENTRY LexerDefinition java();
NORLA_LEXER_ENTRY LexerDefinition csharp();
NORLA_LEXER_ENTRY LexerDefinition sql();
NORLA_LEXER_ENTRY LexerDefinition yaml();
NORLA_LEXER_ENTRY LexerDefinition toml();
NORLA_LEXER_ENTRY LexerDefinition ini();
NORLA_LEXER_ENTRY LexerDefinition dockerfile();
NORLA_LEXER_ENTRY LexerDefinition makefile();
NORLA_LEXER_ENTRY LexerDefinition markdown();
NORLA_LEXER_ENTRY LexerDefinition php();
// Functional languages and the Lisps.
NORLA_LEXER_ENTRY LexerDefinition haskell();
NORLA_LEXER_ENTRY LexerDefinition clojure();
NORLA_LEXER_ENTRY LexerDefinition scheme();
NORLA_LEXER_ENTRY LexerDefinition racket();
NORLA_LEXER_ENTRY LexerDefinition commonLisp();
NORLA_LEXER_ENTRY LexerDefinition emacsLisp();
NORLA_LEXER_ENTRY LexerDefinition elixir();
NORLA_LEXER_ENTRY LexerDefinition erlang();
NORLA_LEXER_ENTRY LexerDefinition ocaml();
NORLA_LEXER_ENTRY LexerDefinition fsharp();
NORLA_LEXER_ENTRY LexerDefinition elm();
NORLA_LEXER_ENTRY LexerDefinition nix();
NORLA_LEXER_ENTRY LexerDefinition prolog();
// Group lexA: shells, scripting and text-processing languages.
NORLA_LEXER_ENTRY LexerDefinition powershell();
NORLA_LEXER_ENTRY LexerDefinition batch();
NORLA_LEXER_ENTRY LexerDefinition ruby();
NORLA_LEXER_ENTRY LexerDefinition perl();
NORLA_LEXER_ENTRY LexerDefinition lua();
NORLA_LEXER_ENTRY LexerDefinition r();
NORLA_LEXER_ENTRY LexerDefinition fish();
NORLA_LEXER_ENTRY LexerDefinition awk();
NORLA_LEXER_ENTRY LexerDefinition sed();
NORLA_LEXER_ENTRY LexerDefinition pythonConsole();
NORLA_LEXER_ENTRY LexerDefinition tcl();
NORLA_LEXER_ENTRY LexerDefinition julia();
NORLA_LEXER_ENTRY LexerDefinition coffeescript();
NORLA_LEXER_ENTRY LexerDefinition crystal();

// Group C: JVM, mobile, systems, hardware and scientific languages.
NORLA_LEXER_ENTRY LexerDefinition kotlin();
NORLA_LEXER_ENTRY LexerDefinition swift();
NORLA_LEXER_ENTRY LexerDefinition scala();
NORLA_LEXER_ENTRY LexerDefinition groovy();
NORLA_LEXER_ENTRY LexerDefinition dart();
NORLA_LEXER_ENTRY LexerDefinition objectiveC();
NORLA_LEXER_ENTRY LexerDefinition objectiveCpp();
NORLA_LEXER_ENTRY LexerDefinition cuda();
NORLA_LEXER_ENTRY LexerDefinition glsl();
NORLA_LEXER_ENTRY LexerDefinition hlsl();
NORLA_LEXER_ENTRY LexerDefinition zig();
NORLA_LEXER_ENTRY LexerDefinition dLanguage();
NORLA_LEXER_ENTRY LexerDefinition nim();
NORLA_LEXER_ENTRY LexerDefinition vbnet();
NORLA_LEXER_ENTRY LexerDefinition pascal();
NORLA_LEXER_ENTRY LexerDefinition fortran();
NORLA_LEXER_ENTRY LexerDefinition ada();
NORLA_LEXER_ENTRY LexerDefinition matlab();
NORLA_LEXER_ENTRY LexerDefinition solidity();
NORLA_LEXER_ENTRY LexerDefinition verilog();
NORLA_LEXER_ENTRY LexerDefinition vhdl();
NORLA_LEXER_ENTRY LexerDefinition nasm();
NORLA_LEXER_ENTRY LexerDefinition wat();
NORLA_LEXER_ENTRY LexerDefinition stan();
// Group D: style sheets, templates, build and configuration languages, documents.
NORLA_LEXER_ENTRY LexerDefinition scss();
NORLA_LEXER_ENTRY LexerDefinition less();
NORLA_LEXER_ENTRY LexerDefinition graphql();
NORLA_LEXER_ENTRY LexerDefinition vue();
NORLA_LEXER_ENTRY LexerDefinition cmake();
NORLA_LEXER_ENTRY LexerDefinition nginx();
NORLA_LEXER_ENTRY LexerDefinition apache();
NORLA_LEXER_ENTRY LexerDefinition hcl();
NORLA_LEXER_ENTRY LexerDefinition protobuf();
NORLA_LEXER_ENTRY LexerDefinition thrift();
NORLA_LEXER_ENTRY LexerDefinition meson();
NORLA_LEXER_ENTRY LexerDefinition jinja();
NORLA_LEXER_ENTRY LexerDefinition htmlJinja();
NORLA_LEXER_ENTRY LexerDefinition rst();
NORLA_LEXER_ENTRY LexerDefinition latex();
NORLA_LEXER_ENTRY LexerDefinition bibtex();
NORLA_LEXER_ENTRY LexerDefinition http();
NORLA_LEXER_ENTRY LexerDefinition gherkin();
NORLA_LEXER_ENTRY LexerDefinition vim();
// Group lexB: SQL dialects.
NORLA_LEXER_ENTRY LexerDefinition postgresql();
NORLA_LEXER_ENTRY LexerDefinition mysql();
NORLA_LEXER_ENTRY LexerDefinition tsql();
NORLA_LEXER_ENTRY LexerDefinition systemd();

// Group tail: the long tail of fence words in real documents, most frequent first.
NORLA_LEXER_ENTRY LexerDefinition logtalk();
NORLA_LEXER_ENTRY LexerDefinition cypher();
NORLA_LEXER_ENTRY LexerDefinition raku();
NORLA_LEXER_ENTRY LexerDefinition smalltalk();
NORLA_LEXER_ENTRY LexerDefinition brainfuck();
NORLA_LEXER_ENTRY LexerDefinition gdscript();
NORLA_LEXER_ENTRY LexerDefinition wikitext();
NORLA_LEXER_ENTRY LexerDefinition csv();
NORLA_LEXER_ENTRY LexerDefinition haml();
NORLA_LEXER_ENTRY LexerDefinition mathematica();
NORLA_LEXER_ENTRY LexerDefinition livescript();
NORLA_LEXER_ENTRY LexerDefinition hy();
NORLA_LEXER_ENTRY LexerDefinition forth();
NORLA_LEXER_ENTRY LexerDefinition bc();
NORLA_LEXER_ENTRY LexerDefinition red();
NORLA_LEXER_ENTRY LexerDefinition pug();
NORLA_LEXER_ENTRY LexerDefinition factor();
NORLA_LEXER_ENTRY LexerDefinition snobol();
NORLA_LEXER_ENTRY LexerDefinition haxe();
NORLA_LEXER_ENTRY LexerDefinition cobol();
NORLA_LEXER_ENTRY LexerDefinition chapel();
NORLA_LEXER_ENTRY LexerDefinition coldfusion();
NORLA_LEXER_ENTRY LexerDefinition apl();
NORLA_LEXER_ENTRY LexerDefinition vala();
NORLA_LEXER_ENTRY LexerDefinition tcsh();
NORLA_LEXER_ENTRY LexerDefinition tal();
NORLA_LEXER_ENTRY LexerDefinition reason();
// Group tail, continued: languages a reader of current READMEs meets.
NORLA_LEXER_ENTRY LexerDefinition graphviz();
NORLA_LEXER_ENTRY LexerDefinition llvm();
NORLA_LEXER_ENTRY LexerDefinition gas();
NORLA_LEXER_ENTRY LexerDefinition puppet();
NORLA_LEXER_ENTRY LexerDefinition jsonnet();
NORLA_LEXER_ENTRY LexerDefinition coq();
NORLA_LEXER_ENTRY LexerDefinition agda();
NORLA_LEXER_ENTRY LexerDefinition sparql();
NORLA_LEXER_ENTRY LexerDefinition turtle();
NORLA_LEXER_ENTRY LexerDefinition svelte();
NORLA_LEXER_ENTRY LexerDefinition astro();
NORLA_LEXER_ENTRY LexerDefinition prisma();
NORLA_LEXER_ENTRY LexerDefinition mermaid();
NORLA_LEXER_ENTRY LexerDefinition plantuml();
NORLA_LEXER_ENTRY LexerDefinition rego();
NORLA_LEXER_ENTRY LexerDefinition cue();
NORLA_LEXER_ENTRY LexerDefinition dhall();
NORLA_LEXER_ENTRY LexerDefinition bicep();
NORLA_LEXER_ENTRY LexerDefinition kusto();
NORLA_LEXER_ENTRY LexerDefinition promql();
NORLA_LEXER_ENTRY LexerDefinition abnf();
NORLA_LEXER_ENTRY LexerDefinition ebnf();
NORLA_LEXER_ENTRY LexerDefinition regex();
NORLA_LEXER_ENTRY LexerDefinition lean();
NORLA_LEXER_ENTRY LexerDefinition idris();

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
    &htmlJinja,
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
    // Group tail: the long tail of fence words in real documents, most frequent first.
    &logtalk,
    &cypher,
    &raku,
    &smalltalk,
    &brainfuck,
    &gdscript,
    &wikitext,
    &csv,
    &haml,
    &mathematica,
    &livescript,
    &hy,
    &forth,
    &bc,
    &red,
    &pug,
    &factor,
    &snobol,
    &haxe,
    &cobol,
    &chapel,
    &coldfusion,
    &apl,
    &vala,
    &tcsh,
    &tal,
    &reason,
    // Group tail, continued: languages a reader of current READMEs meets.
    &graphviz,
    &llvm,
    &gas,
    &puppet,
    &jsonnet,
    &coq,
    &agda,
    &sparql,
    &turtle,
    &svelte,
    &astro,
    &prisma,
    &mermaid,
    &plantuml,
    &rego,
    &cue,
    &dhall,
    &bicep,
    &kusto,
    &promql,
    &abnf,
    &ebnf,
    &regex,
    &lean,
    &idris,
};
// clang-format on

} // namespace norla::highlight::lexers

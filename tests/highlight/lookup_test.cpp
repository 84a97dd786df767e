// Finding a lexer for a language word: the five steps in order, file-name
// patterns with priorities, and the real registry's names and aliases.
#include "highlight/registry.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace norla::highlight {
namespace {

// Every made-up lexer shares this states function, and it has one empty "root" state. Lookup only
// reads names, aliases, patterns and priority, so the lexers need no rules.
std::vector<State> noStates() {
  return {{"root", {}}};
}

// The fields are passed in this order: name, aliases, patterns, states function, an empty braced
// field, then priority. The priority defaults to 0, so rows that give none rank the same as
// LowDup's and SecondTie's explicit 0.
LexerDefinition made(std::string_view name, std::vector<std::string_view> aliases,
                     std::vector<std::string_view> patterns, int priority = 0) {
  return {name, std::move(aliases), std::move(patterns), &noStates, {}, priority};
}

// Each row exists to trigger one lookup step or one pattern contest. The order is deliberate, so
// that the reversed-table test can show order never decides.
std::vector<Lexer> madeUpTable() {
  std::vector<Lexer> table;
  // Early lists "gamma" as an alias and stands before the lexer named "gamma". An exact name must
  // still beat an alias that is found earlier.
  table.emplace_back(made("Early", {"gamma", "dual"}, {"*.ext1", "Buildfile"}));
  table.emplace_back(made("gamma", {}, {}));
  table.emplace_back(made("Delta", {}, {}));
  // The alias "delta" differs only in letter case from the name "Delta". This sets an exact alias
  // (step 2) against a caseless name (step 3).
  table.emplace_back(made("Aliased", {"delta", "eps"}, {}));
  // LowDup shares "*.dup" with HighDup, at 0 against 5. It shares "*.tie" with SecondTie at 0
  // against 0, which is the only tie the table holds.
  table.emplace_back(made("LowDup", {}, {"*.dup", "*.tie"}, 0));
  table.emplace_back(made("HighDup", {}, {"*.dup"}, 5));
  table.emplace_back(made("SecondTie", {}, {"*.tie"}, 0));
  // ByExtension claims "*.both" and "*.more" at priority 1. WholeSame's "both" matches the whole
  // word at the same priority, so it does not replace ByExtension. WholeHigher's "more" is at 2,
  // so 2 > 1 and it wins "more".
  table.emplace_back(made("ByExtension", {}, {"*.both", "*.more"}, 1));
  table.emplace_back(made("WholeSame", {}, {"both"}, 1));
  table.emplace_back(made("WholeHigher", {}, {"more"}, 2));
  return table;
}

// Each case is decided by the step named in its comment. For example, "EXT1" finds nothing because
// steps 1 to 4 compare names and aliases, and the patterns of step 5 keep letter case, so "*.ext1"
// does not match.
TEST(Lookup, StepsInOrder) {
  std::vector<Lexer> table = madeUpTable();
  struct Case {
    std::string_view word;
    std::string_view found; // empty: none
  };
  const Case cases[] = {
      {"gamma", "gamma"},     // 1. exact name, though an earlier lexer has it as alias
      {"dual", "Early"},      // 2. exact alias
      {"delta", "Aliased"},   // 2. exact alias beats a name differing in case
      {"DELTA", "Delta"},     // 3. name regardless of case beats alias regardless of case
      {"EPS", "Aliased"},     // 4. alias regardless of case
      {"ext1", "Early"},      // 5. the word as an extension
      {"x.ext1", "Early"},    //    ... or as a file name
      {"Buildfile", "Early"}, //    a whole file name
      {"dir/sub/Buildfile", "Early"},
      {"C:\\dir\\x.ext1", "Early"}, //    directory parts ignored, either slash
      {"EXT1", ""},                 //    patterns count letter case
      {"dup", "HighDup"},           //    highest priority wins, whatever the order
      {"tie", "LowDup"},            //    a tie: the name that sorts first, whatever the order
      {"both", "ByExtension"},      //    the whole name replaces the extension's find...
      {"more", "WholeHigher"},      //    ... only with a higher priority
      {"nothing", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word));
    // SCOPED_TRACE tags any failure with the word. ASSERT_NE stops the whole test before a null
    // lexer is dereferenced, so the cases after a failed one do not run.
    const Lexer* lexer = lookupLexerIn(table, c.word);
    if (c.found.empty()) {
      EXPECT_EQ(lexer, nullptr);
    } else {
      ASSERT_NE(lexer, nullptr);
      EXPECT_EQ(lexer->name(), c.found);
    }
  }
}

// The same words find the same lexers in the table turned around.
TEST(Lookup, TheTableOrderDecidesNothing) {
  // This is a second, independent copy, reversed. A lookup that stopped at the first match in
  // table order would return SecondTie for "tie" here and LowDup in the original.
  std::vector<Lexer> table = madeUpTable();
  std::vector<Lexer> reversed = madeUpTable();
  std::reverse(reversed.begin(), reversed.end());
  // "nothing" and the empty word are left out because both tables return null for them, and the
  // asserts below require a lexer.
  for (std::string_view word : {"gamma", "dual", "delta", "DELTA", "EPS", "ext1", "Buildfile",
                                "dup", "tie", "both", "more"}) {
    SCOPED_TRACE(std::string(word));
    const Lexer* found = lookupLexerIn(table, word);
    const Lexer* foundReversed = lookupLexerIn(reversed, word);
    ASSERT_NE(found, nullptr);
    ASSERT_NE(foundReversed, nullptr);
    EXPECT_EQ(found->name(), foundReversed->name());
  }
}

// A file name two lexers match at the same priority is a fault of the table;
// a higher priority settles it.
TEST(Lookup, TheCheckRefusesTiesBetweenFileNamePatterns) {
  // Only problems whose text starts with "file name " are kept. These are pattern clashes, and
  // other kinds of complaint from checkLexers are ignored here.
  std::vector<std::string> ties;
  for (const std::string& problem : checkLexers(madeUpTable())) {
    if (problem.starts_with("file name ")) ties.push_back(problem);
  }
  // Exactly one clash is expected: "*.tie" at 0 for both LowDup and SecondTie. "*.dup" differs in
  // priority (0 against 5). The "both"/"*.both" pair at 1 is not a clash, because no single name
  // matches both patterns.
  ASSERT_EQ(ties.size(), 1u);
  // The message must quote '.tie' in single quotes and name both lexers that claim it.
  EXPECT_NE(ties[0].find("'.tie'"), std::string::npos) << ties[0];
  EXPECT_NE(ties[0].find("LowDup"), std::string::npos) << ties[0];
  EXPECT_NE(ties[0].find("SecondTie"), std::string::npos) << ties[0];
}

// This test runs against the real registry through lookupLexer, with no table argument. Names,
// aliases, extensions and paths all go through the same five steps.
TEST(Lookup, RegisteredNamesAliasesAndPatterns) {
  struct Case {
    std::string_view word;
    std::string_view found;
  };
  // "C" finds C as an exact name before any pattern is tried, while "foo.C" only reaches the
  // patterns, where case counts and the C++ row wins. Words with a brace attribute block, such as
  // "go{linenos=true}", are not trimmed by lookup and must find nothing.
  const Case cases[] = {
      {"Python", "Python"},
      {"python", "Python"},
      {"PY", "Python"},
      {"py3", "Python"},
      {"SConstruct", "Python"},
      {"js", "JavaScript"},
      {"mjs", "JavaScript"},
      {"cjs", "JavaScript"},
      {"node", "JavaScript"},
      {"JavaScript", "JavaScript"},
      {"ts", "TypeScript"},
      {"tsx", "TypeScript"},
      {"bash", "Bash"},
      {"sh", "Bash"},
      {"shell", "Bash"},
      {"zsh", "Bash"},
      {".bashrc", "Bash"},
      {"console", "Bash Session"},
      {"shell-session", "Bash Session"},
      {"json", "JSON"},
      {"jsonl", "JSON"},
      {"text", "Plaintext"},
      {"plaintext", "Plaintext"},
      {"c", "C"},
      {"C", "C"},
      {"H", "C"},
      {"foo.c", "C"},
      {"foo.C", "C++"},
      {"cpp", "C++"},
      {"c++", "C++"},
      {"go", "Go"},
      {"golang", "Go"},
      {"rust", "Rust"},
      {"rs", "Rust"},
      {"src/lib.rs", "Rust"},
      {"diff", "Diff"},
      {"patch", "Diff"},
      {"fix.patch", "Diff"},
      {"html", "HTML"},
      {"page.xhtml", "HTML"}, // XML claims *.xhtml too, with a lower priority
      {"xml", "XML"},
      {"icon.svg", "XML"},
      {"css", "CSS"},
      {"java", "Java"},
      {"cs", "C#"},
      {"c#", "C#"},
      {"sql", "SQL"},
      {"postgresql", "PostgreSQL"},
      {"pgsql", "PostgreSQL"},
      {"mysql", "MySQL"},
      {"mariadb", "MySQL"},
      {"tsql", "Transact-SQL"},
      {"mssql", "Transact-SQL"},
      {"schema.sql", "SQL"},
      {"yml", "YAML"},
      {"toml", "TOML"},
      {"Cargo.lock", "TOML"},
      {"ini", "INI"},
      {".editorconfig", "INI"},
      {"systemd", "systemd"},
      {"getty@.service", "systemd"},
      {"fstrim.timer", "systemd"},
      {"Dockerfile", "Docker"},
      {"Dockerfile.dev", "Docker"},
      {"Makefile", "Makefile"},
      {"GNUmakefile", "Makefile"},
      {"md", "Markdown"},
      {"docs/README.md", "Markdown"},
      {"php", "PHP"},
      {"index.php5", "PHP"},
      // Functional languages and the Lisps.
      {"haskell", "Haskell"},
      {"hs", "Haskell"},
      {"Main.hs", "Haskell"},
      {"clojure", "Clojure"},
      {"clj", "Clojure"},
      {"core.cljs", "Clojure"},
      {"elixir", "Elixir"},
      {"ex", "Elixir"},
      {"mix.exs", "Elixir"},
      {"erlang", "Erlang"},
      {"erl", "Erlang"},
      {"include/rec.hrl", "Erlang"},
      {"ocaml", "OCaml"},
      {"ml", "OCaml"},
      {"list.mli", "OCaml"},
      {"fsharp", "F#"},
      {"fs", "F#"},
      {"f#", "F#"},
      {"Script.fsx", "F#"},
      {"scheme", "Scheme"},
      {"scm", "Scheme"},
      {"racket", "Racket"},
      {"rkt", "Racket"},
      {"lisp", "Common Lisp"},
      {"common-lisp", "Common Lisp"},
      {"cl", "Common Lisp"},
      {"system.asd", "Common Lisp"},
      {"elisp", "EmacsLisp"},
      {"emacs-lisp", "EmacsLisp"},
      {"emacs", "EmacsLisp"},
      {".emacs", "EmacsLisp"},
      {"init.el", "EmacsLisp"},
      {"elm", "Elm"},
      {"Main.elm", "Elm"},
      {"nix", "Nix"},
      {"default.nix", "Nix"},
      {"prolog", "Prolog"},
      {"family.pro", "Prolog"},
      {"family.prolog", "Prolog"},
      // Shells, scripting and text-processing languages.
      {"ps1", "PowerShell"},
      {"pwsh", "PowerShell"},
      {"profile.psm1", "PowerShell"},
      {"batch", "Batchfile"},
      {"cmd", "Batchfile"},
      {"build.cmd", "Batchfile"},
      {"make.bat", "Batchfile"},
      {"rb", "Ruby"},
      {"Rakefile", "Ruby"},
      {"pl", "Perl"},
      {"script.pl", "Perl"}, // Perl's by priority, whoever else claims *.pl
      {"Module.pm", "Perl"},
      {"lua", "Lua"},
      {"R", "R"},
      {"analysis.R", "R"},
      {"fish", "Fish"},
      {"config.fish", "Fish"},
      {"pycon", "Python Console"},
      {"awk", "Awk"},
      {"fields.awk", "Awk"},
      {"sed", "Sed"},
      {"tcl", "Tcl"},
      {"listbox.tcl", "Tcl"},
      {"jl", "Julia"},
      {"coffee", "CoffeeScript"},
      {"Cakefile", "CoffeeScript"},
      {"cr", "Crystal"},
      {"base64.cr", "Crystal"},
      // The long tail of fence words in real documents.
      {"logtalk", "Logtalk"},
      {"cypher", "Cypher"},
      {"perl6", "Raku"},
      {"raku", "Raku"},
      {"Grammar.rakumod", "Raku"},
      {"smalltalk", "Smalltalk"},
      {"bf", "Brainfuck"},
      {"brainfuck", "Brainfuck"},
      {"gdscript", "GDScript"},
      {"player.gd", "GDScript"},
      {"wikitext", "Wikitext"},
      {"mediawiki", "Wikitext"},
      {"csv", "CSV"},
      {"data.tsv", "CSV"},
      {"vue-html", "Vue"},
      {"sh-vue", "Bash"},
      {"haml", "Haml"},
      {"mathematica", "Mathematica"},
      {"wolfram", "Mathematica"},
      {"livescript", "LiveScript"},
      {"hy", "Hy"},
      {"hylang", "Hy"},
      {"forth", "Forth"},
      {"words.4th", "Forth"},
      {"bc", "BC"},
      {"red", "Red"},
      {"pug", "Pug"},
      {"jade", "Pug"},
      {"index.pug", "Pug"},
      {"factor", "Factor"},
      {"snobol", "Snobol"},
      {"haxe", "Haxe"},
      {"Main.hx", "Haxe"},
      {"cobol", "COBOL"},
      {"chapel", "Chapel"},
      {"cfm", "ColdFusion"},
      {"cfc", "ColdFusion"},
      {"apl", "APL"},
      {"vala", "Vala"},
      {"glib-2.0.vapi", "Vala"},
      {"tcsh", "Tcsh"},
      {"csh", "Tcsh"},
      {".cshrc", "Tcsh"},
      {"tal", "Tal"},
      {"reason", "ReasonML"},
      {"reasonml", "ReasonML"},
      {"words.fs", "F#"},
      {"dot", "Graphviz"},
      {"graphviz", "Graphviz"},
      {"deps.gv", "Graphviz"},
      {"llvm", "LLVM"},
      {"gas", "GAS"},
      {"start.S", "GAS"},
      {"asm", "NASM"},
      {"puppet", "Puppet"},
      {"jsonnet", "Jsonnet"},
      {"coq", "Coq"},
      {"agda", "Agda"},
      {"Nat.agda", "Agda"},
      {"sparql", "SPARQL"},
      {"turtle", "Turtle"},
      {"data.ttl", "Turtle"},
      {"svelte", "Svelte"},
      {"App.svelte", "Svelte"},
      {"astro", "Astro"},
      {"mdx", "Markdown"},
      {"docs/intro.mdx", "Markdown"},
      {"jsonc", "JSON"},
      {"json5", "JSON"},
      {"prisma", "Prisma"},
      {"schema.prisma", "Prisma"},
      {"graphql", "GraphQL"},
      {"mermaid", "Mermaid"},
      {"plantuml", "PlantUML"},
      {"purescript", "Haskell"},
      {"Main.purs", "Haskell"},
      {"idris", "Idris"},
      {"lean", "Lean"},
      {"rego", "Rego"},
      {"cue", "CUE"},
      {"dhall", "Dhall"},
      {"bicep", "Bicep"},
      {"main.bicep", "Bicep"},
      {"kusto", "Kusto"},
      {"promql", "PromQL"},
      {"abnf", "ABNF"},
      {"ebnf", "EBNF"},
      {"regex", "Regex"},
      {"no-such-language", ""},
      {"go{linenos=true}", ""},
      {"{linenos=true}", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word));
    // An empty expected name means lookupLexer must return nullptr. Otherwise the lexer's name
    // must match exactly.
    const Lexer* lexer = lookupLexer(c.word);
    if (c.found.empty()) {
      EXPECT_EQ(lexer, nullptr);
    } else {
      ASSERT_NE(lexer, nullptr);
      EXPECT_EQ(lexer->name(), c.found);
    }
  }
}

} // namespace
} // namespace norla::highlight

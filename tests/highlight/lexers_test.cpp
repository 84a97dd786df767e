// Every registered lexer: the registry check, a realistic sample per language
// against its golden token file, and random input that must come back whole.
#include "golden.h"
#include "highlight/registry.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace norla::highlight {
namespace {

namespace fs = std::filesystem;

struct Sample {
  std::string_view file; // in the golden folder; its tokens are in file + ".tokens"
  std::string_view lexer;
};

const Sample kSamples[] = {
    {"plaintext.txt", "Plaintext"},
    {"json.json", "JSON"},
    {"json_lenient.json", "JSON"},
    {"bash.sh", "Bash"},
    {"bash_session.console", "Bash Session"},
    {"python.py", "Python"},
    {"javascript.js", "JavaScript"},
    {"typescript.ts", "TypeScript"},
    {"c.c", "C"},
    {"cpp.cpp", "C++"},
    {"go.go", "Go"},
    {"rust.rs", "Rust"},
    {"diff.diff", "Diff"},
    {"css.css", "CSS"},
    {"html.html", "HTML"},
    {"xml.xml", "XML"},
    {"java.java", "Java"},
    {"csharp.cs", "C#"},
    {"sql.sql", "SQL"},
    {"yaml.yaml", "YAML"},
    {"toml.toml", "TOML"},
    {"ini.ini", "INI"},
    {"Dockerfile", "Docker"},
    {"Makefile", "Makefile"},
    {"markdown.md", "Markdown"},
    {"php.php", "PHP"},
    {"php_template.php", "PHP"},
    // Functional languages and the Lisps.
    {"haskell.hs", "Haskell"},
    {"clojure.clj", "Clojure"},
    {"elixir.ex", "Elixir"},
    {"erlang.erl", "Erlang"},
    {"ocaml.ml", "OCaml"},
    {"fsharp.fs", "F#"},
    {"scheme.scm", "Scheme"},
    {"racket.rkt", "Racket"},
    {"common_lisp.lisp", "Common Lisp"},
    {"emacs_lisp.el", "EmacsLisp"},
    {"elm.elm", "Elm"},
    {"nix.nix", "Nix"},
    {"prolog.pro", "Prolog"},
    // Group lexA: shells, scripting and text-processing languages.
    {"powershell.ps1", "PowerShell"},
    {"batch.bat", "Batchfile"},
    {"ruby.rb", "Ruby"},
    {"perl.pl", "Perl"},
    {"lua.lua", "Lua"},
    {"r.R", "R"},
    {"fish.fish", "Fish"},
    {"awk.awk", "Awk"},
    {"sed.sed", "Sed"},
    {"python_console.pycon", "Python Console"},
    {"tcl.tcl", "Tcl"},
    {"julia.jl", "Julia"},
    {"coffeescript.coffee", "CoffeeScript"},
    {"crystal.cr", "Crystal"},
    // Group C: JVM, mobile, systems, hardware and scientific languages.
    {"kotlin.kt", "Kotlin"},
    {"swift.swift", "Swift"},
    {"scala.scala", "Scala"},
    {"groovy.gradle", "Groovy"},
    {"dart.dart", "Dart"},
    {"objc.m", "Objective-C"},
    {"objcpp.mm", "Objective-C++"},
    {"cuda.cu", "CUDA"},
    {"glsl.frag", "GLSL"},
    {"hlsl.hlsl", "HLSL"},
    {"zig.zig", "Zig"},
    {"d.d", "D"},
    {"nim.nim", "Nim"},
    {"vbnet.vb", "VB.NET"},
    {"pascal.pas", "Pascal"},
    {"fortran.f90", "Fortran"},
    {"ada.adb", "Ada"},
    {"matlab.m", "MATLAB"},
    {"solidity.sol", "Solidity"},
    {"verilog.v", "Verilog"},
    {"vhdl.vhdl", "VHDL"},
    {"nasm.asm", "NASM"},
    {"wat.wat", "WebAssembly"},
    {"stan.stan", "Stan"},
    // Group D: style sheets, templates, build and configuration languages, documents.
    {"scss.scss", "SCSS"},
    {"less.less", "Less"},
    {"graphql.graphql", "GraphQL"},
    {"vue.vue", "Vue"},
    {"cmake.cmake", "CMake"},
    {"nginx.conf", "Nginx"},
    {"apache.conf", "ApacheConf"},
    {"hcl.tf", "HCL"},
    {"protobuf.proto", "Protocol Buffer"},
    {"thrift.thrift", "Thrift"},
    {"meson.build", "Meson"},
    {"jinja.html", "HTML+Jinja"},
    {"jinja.j2", "Jinja"},
    {"rst.rst", "reStructuredText"},
    {"latex.tex", "TeX"},
    {"bibtex.bib", "BibTeX"},
    {"http.http", "HTTP"},
    {"gherkin.feature", "Gherkin"},
    {"vim.vim", "VimL"},
    // Group lexB: SQL dialects.
    {"postgresql.sql", "PostgreSQL"},
    {"mysql.sql", "MySQL"},
    {"tsql.sql", "Transact-SQL"},
    {"systemd.service", "systemd"},
    // Group tail: the long tail of fence words in real documents.
    {"logtalk.lgt", "Logtalk"},
    {"cypher.cypher", "Cypher"},
    {"raku.raku", "Raku"},
    {"smalltalk.st", "Smalltalk"},
    {"brainfuck.bf", "Brainfuck"},
    {"gdscript.gd", "GDScript"},
    {"wikitext.wiki", "Wikitext"},
    {"csv.csv", "CSV"},
    {"haml.haml", "Haml"},
    {"mathematica.wl", "Mathematica"},
    {"livescript.ls", "LiveScript"},
    {"hy.hy", "Hy"},
    {"forth.fth", "Forth"},
    {"bc.bc", "BC"},
    {"red.red", "Red"},
    {"pug.pug", "Pug"},
    {"factor.factor", "Factor"},
    {"snobol.sno", "Snobol"},
    {"haxe.hx", "Haxe"},
    {"cobol.cob", "COBOL"},
    {"chapel.chpl", "Chapel"},
    {"coldfusion.cfm", "ColdFusion"},
    {"apl.apl", "APL"},
    {"vala.vala", "Vala"},
    {"tcsh.tcsh", "Tcsh"},
    {"tal.tal", "Tal"},
    {"reason.re", "ReasonML"},
    {"graphviz.gv", "Graphviz"},
    {"llvm.ll", "LLVM"},
    {"gas.S", "GAS"},
    {"puppet.pp", "Puppet"},
    {"jsonnet.jsonnet", "Jsonnet"},
    {"coq.v", "Coq"},
    {"agda.agda", "Agda"},
    {"sparql.rq", "SPARQL"},
    {"turtle.ttl", "Turtle"},
    {"svelte.svelte", "Svelte"},
    {"astro.astro", "Astro"},
    {"prisma.prisma", "Prisma"},
    {"mermaid.mmd", "Mermaid"},
    {"plantuml.puml", "PlantUML"},
    {"rego.rego", "Rego"},
    {"cue.cue", "CUE"},
    {"dhall.dhall", "Dhall"},
    {"bicep.bicep", "Bicep"},
    {"kusto.kql", "Kusto"},
    {"promql.promql", "PromQL"},
    {"abnf.abnf", "ABNF"},
    {"ebnf.ebnf", "EBNF"},
    {"regex.regex", "Regex"},
    {"lean.lean", "Lean"},
    {"idris.idr", "Idris"},
};

fs::path goldenDir() {
  return fs::path(NORLA_HIGHLIGHT_GOLDEN_DIR);
}

std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string normalised(std::string_view text) {
  std::string out;
  if (!normaliseLineEndings(text, out)) out.assign(text);
  return out;
}

// The tokenising properties every lexer keeps on every input.
void expectWellFormed(const TokenList& list, std::string_view input) {
  EXPECT_EQ(test::joinTokens(list.tokens), normalised(input));
  for (std::size_t i = 0; i < list.tokens.size(); ++i) {
    const Token& token = list.tokens[i];
    EXPECT_FALSE(token.text.empty());
    if (i > 0 && list.tokens[i - 1].type == token.type) {
      EXPECT_GT(list.tokens[i - 1].text.size(), kMaxJoinedTokenBytes) << "unjoined run at " << i;
    }
  }
}

TEST(Lexers, RegistryIsSound) {
  std::vector<std::string> problems = checkRegistry();
  for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

TEST(Lexers, EveryLexerHasASample) {
  for (const Lexer& lexer : allLexers()) {
    bool found = std::any_of(std::begin(kSamples), std::end(kSamples),
                             [&](const Sample& s) { return s.lexer == lexer.name(); });
    EXPECT_TRUE(found) << lexer.name() << " has no golden sample";
  }
}

TEST(Lexers, GoldenTokens) {
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(std::string(sample.file));
    const Lexer* lexer = lexerByName(sample.lexer);
    ASSERT_NE(lexer, nullptr);
    auto text = readFile(goldenDir() / sample.file);
    ASSERT_TRUE(text) << "missing sample";
    auto list = lexer->tokenise(*text);
    ASSERT_TRUE(list);
    expectWellFormed(*list, *text);
    std::string described = test::describeTokens(list->tokens);
    fs::path goldenPath = goldenDir() / (std::string(sample.file) + ".tokens");
    if (test::updateGolden()) {
      // A golden file that does not add up to its sample would freeze a bug.
      if (test::joinTokens(list->tokens) != normalised(*text)) {
        ADD_FAILURE() << "tokens do not add up to the sample; golden file not written";
        continue;
      }
      std::ofstream(goldenPath, std::ios::binary) << described;
      continue;
    }
    auto golden = readFile(goldenPath);
    ASSERT_TRUE(golden) << "missing " << goldenPath << " (run highlight_tests --update-golden)";
    EXPECT_EQ(described, *golden);
  }
}

// Every lexer's sample, repeated to many runs' worth of tokens (with CR LF
// line ends for every other lexer, and without its final break): the runs
// tokeniseInRuns hands over add up to the tokens tokenise gives.
TEST(Lexers, TokensInRunsAreTheTokensOfTheWholeText) {
  std::size_t index = 0;
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(std::string(sample.file));
    const Lexer* lexer = lexerByName(sample.lexer);
    ASSERT_NE(lexer, nullptr);
    auto text = readFile(goldenDir() / sample.file);
    ASSERT_TRUE(text) << "missing sample";
    std::string repeated;
    while (repeated.size() < 48 * 1024) repeated += *text + "\n";
    if (index++ % 2 == 1) {
      std::string crlf;
      for (char c : repeated) crlf += c == '\n' ? "\r\n" : std::string(1, c);
      repeated = std::move(crlf);
    }
    while (!repeated.empty() && (repeated.back() == '\n' || repeated.back() == '\r')) {
      repeated.pop_back();
    }
    auto whole = lexer->tokenise(repeated);
    ASSERT_TRUE(whole);
    std::string inRuns;
    ASSERT_TRUE(lexer->tokeniseInRuns(repeated, [&](std::span<const Token> run) {
      // The texts may live only as long as the call: described at once.
      inRuns += test::describeTokens(run);
    }));
    EXPECT_EQ(inRuns, test::describeTokens(whole->tokens));
  }
}

// Random bytes, random text from the characters that drive lexers between
// states, and cut-and-spliced pieces of the samples.
TEST(Lexers, RandomInputComesBackWhole) {
  std::mt19937 random(20240607);
  const std::string_view alphabet = "{}[]()<>\"'`$#@/*\\\n\n\t  =:;,.-+!?&|%^~0123456789abcxyzEX_";
  std::vector<std::string> samples;
  for (const Sample& sample : kSamples) {
    if (auto text = readFile(goldenDir() / sample.file)) samples.push_back(std::move(*text));
  }
  for (const Lexer& lexer : allLexers()) {
    SCOPED_TRACE(std::string(lexer.name()));
    for (int round = 0; round < 150; ++round) {
      std::string input;
      std::size_t length = random() % 400;
      switch (round % 3) {
      case 0:
        for (std::size_t i = 0; i < length; ++i)
          input.push_back(static_cast<char>(random() & 0xff));
        break;
      case 1:
        for (std::size_t i = 0; i < length; ++i)
          input.push_back(alphabet[random() % alphabet.size()]);
        break;
      default:
        for (int piece = 0; piece < 6 && !samples.empty(); ++piece) {
          const std::string& from = samples[random() % samples.size()];
          if (from.empty()) continue;
          std::size_t start = random() % from.size();
          input += from.substr(start, random() % 200);
        }
      }
      auto list = lexer.tokenise(input);
      ASSERT_TRUE(list);
      expectWellFormed(*list, input);
    }
  }
}

// A name with a non-ASCII letter is classed as the same name in ASCII: the
// token types must not change when "name" becomes "ñame" (or "名前").
TEST(Lexers, NonAsciiNamesClassLikeAsciiNames) {
  struct Case {
    std::string_view lexer;
    std::string_view text; // each '@' becomes the name
  };
  const Case cases[] = {
      {"Python", "def @(x):\n    return x.@\nclass @(Base):\n    pass\nfrom @ import a\n"},
      {"JavaScript", "function @() { return this.@; }\nclass @ {}\nconst @ = () => @\n"},
      {"TypeScript", "interface @ { a: number }\n"},
      {"C", "static int @(void) {\n  struct @ *p;\n}\n"},
      {"C++", "class @ {};\nint a::@() {}\n"},
      {"Go", "func @() {}\ntype @ struct{}\npackage @\n"},
      {"Rust", "fn @() {}\nstruct @;\nmod @;\n"},
      {"Java", "class @ { void f() { a.@(); } }\n"},
      {"C#", "class @ { }\n"},
      {"PHP", "<?php function @() { return $@; }\nclass @ {}\n"},
      {"Bash", "@=1\necho $@\n"},
      {"SQL", "select a.@ from t\n"},
      {"JSON", "{@: 1}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lexer) + ": " + std::string(c.text));
    const Lexer* lexer = lexerByName(c.lexer);
    ASSERT_NE(lexer, nullptr);
    auto typesWith = [&](std::string_view name) {
      std::string text;
      for (char ch : c.text) {
        if (ch == '@')
          text += name;
        else
          text += ch;
      }
      auto list = lexer->tokenise(text);
      std::vector<TokenType> types;
      if (list) {
        for (const Token& token : list->tokens) types.push_back(token.type);
      }
      return types;
    };
    std::vector<TokenType> ascii = typesWith("name");
    ASSERT_FALSE(ascii.empty());
    EXPECT_EQ(typesWith("\xc3\xb1"
                        "ame"),
              ascii);
    EXPECT_EQ(typesWith("\xe5\x90\x8d\xe5\x89\x8d"), ascii);
  }
}

// A comment, CDATA section, string or script of several megabytes stays one
// construct: every token of its body has the body's type, where a pattern
// that must scan the whole body would run out of its match budget and leave
// the rest to be read as code.
TEST(Lexers, MultiMegabyteConstructsStayOneClass) {
  struct Case {
    std::string_view lexer;
    std::string_view open; // the text before the body (its tokens are not checked)
    std::string_view line; // repeated to make the body
    TokenType type;        // of every token of the body
  };
  const Case cases[] = {
      {"C", "int a; /*", "int x = 1; 'a' \"s\" // y\n", TokenType::CommentMultiline},
      {"C++", "/*", "template <class T> f(); /* x\n", TokenType::CommentMultiline},
      {"JavaScript", "let a = 1; /*", "var x = `t` + 'a' // y\n", TokenType::CommentMultiline},
      {"Java", "/*", "class A { \"s\" }\n", TokenType::CommentMultiline},
      {"Go", "/*", "func f() { `s` }\n", TokenType::CommentMultiline},
      {"C#", "/*", "class A { @\"s\" }\n", TokenType::CommentMultiline},
      {"CSS", "a { color: red } /*", "b { x: 'y' }\n", TokenType::Comment},
      {"SQL", "/*", "select 'a' from t; -- x\n", TokenType::CommentMultiline},
      {"MySQL", "set @a = \"", "select 'b' from t; -- x # y\n", TokenType::LiteralStringDouble},
      {"Transact-SQL", "/*", "select [a] from t; -- x\n", TokenType::CommentMultiline},
      {"JSON", "/*", "{\"a\": [1, 2]}\n", TokenType::CommentMultiline},
      {"PHP", "<?php /*", "$a = \"b\"; # c\n", TokenType::CommentMultiline},
      {"Rust", "/*", "fn f() { \"s\" }\n", TokenType::CommentMultiline},
      {"HTML", "<p><!--", "<b class=\"x\">&amp;</b>\n", TokenType::CommentMultiline},
      {"XML", "<a><!--", "<b x=\"y\"/>\n", TokenType::CommentMultiline},
      {"XML", "<a><![CDATA[", "<b x=\"y\"/> ] ]> &amp;\n", TokenType::Text},
      {"Python", "x = \"\"\"", "def f(): 'a' # b\n", TokenType::LiteralStringDouble},
      {"Markdown", "<!--", "# h *e* `c`\n", TokenType::CommentMultiline},
      {"Bash", "cat <<EOF\n", "echo 'a' # b; ls | x\n", TokenType::LiteralStringHeredoc},
      {"Bash", "cat <<-'EOF'\n", "echo $a `b` # c\n", TokenType::LiteralStringHeredoc},
      {"PHP", "<?php $a = <<<X\n", "echo 'b'; /* c */ // d\n", TokenType::LiteralStringHeredoc},
      {"PHP", "<?php $a = <<<'X'\n", "echo $b; {$c}\n", TokenType::LiteralStringHeredoc},
      {"Haskell", "{-", "x = 1 -- y {- z\n", TokenType::CommentMultiline},
      {"OCaml", "(*", "let x = \"s\" in 1 (* y\n", TokenType::Comment},
      {"Racket", "#|", "(define x \"s\") ; c #|\n", TokenType::CommentMultiline},
      {"Elixir", "@doc \"\"\"\n", "def f, do: 'a' # b\n", TokenType::LiteralStringHeredoc},
      {"Nix", "''", "x = \"a\"; # b\n", TokenType::LiteralStringSingle},
      // Group C: JVM, mobile, systems, hardware and scientific languages.
      {"Kotlin", "val s = \"\"\"", "fun f() { 'a' } // c\n", TokenType::LiteralString},
      {"Swift", "let s = \"\"\"\n", "func f() { 'a' } /* c\n", TokenType::LiteralString},
      {"D", "/+", "void f() { \"s\" } // c\n", TokenType::CommentMultiline},
      {"Nim", "#[", "proc f() = \"s\" # c\n", TokenType::CommentMultiline},
      {"Pascal", "{", "begin x := 'a'; end; // c\n", TokenType::CommentMultiline},
      {"Pascal", "(*$", "begin x := 'a'; end;\n", TokenType::CommentPreproc},
      {"MATLAB", "%{\n", "x = 'a'; % c\n", TokenType::CommentMultiline},
      {"WebAssembly", "(;", "(func $f (i32.const 1)) ;; c\n", TokenType::CommentMultiline},
      // Group D: style sheets, templates, build and configuration languages, documents.
      {"SCSS", "a { b: c } /*", "$x: #{y}; // z\n", TokenType::Comment},
      {"CMake", "#[[", "set(x \"y\") # z ]\n", TokenType::CommentMultiline},
      {"GraphQL", "\"\"\"", "type A { f: Int } # c\n", TokenType::LiteralStringDoc},
      {"Jinja", "{#", "{% if a %}<b>{{ c }}</b>\n", TokenType::Comment},
      {"HCL", "x = <<EOT\n", "y = \"z\" # c\n", TokenType::LiteralStringHeredoc},
      {"Meson", "'''", "project('a') # b\n", TokenType::LiteralString},
      {"TeX", "\\begin{verbatim}", "$x$ % c \\section{a}\n", TokenType::Text},
      {"Gherkin", "Feature: x\n  Scenario: y\n    Given z\n      \"\"\"\n", "Then a | b | \"c\"\n",
       TokenType::LiteralString},
      {"reStructuredText", "A::\n\n", "   *a* ``b`` :c:`d`\n", TokenType::LiteralString},
      // Group A: doc blocks and attribute sections.
      {"PHP", "<?php /**", "$a = \"b\"; # c @param int $x\n", TokenType::LiteralStringDoc},
      {"Rust", "/**", "fn f() { \"s\" } /* x */ // y\n", TokenType::LiteralStringDoc},
      {"Rust", "#[doc(", "a, b = 1, c(d)\n", TokenType::CommentPreproc},
      {"C#", "[Obsolete(\n", "\"a]\" + B.C(x) / 2, 'd'\n", TokenType::NameAttribute},
      // Group tail: the long tail of fence words.
      {"Smalltalk", "x := 1. \"", "y := 'a'. #(1 2) ^ self\n", TokenType::Comment},
      {"Raku", "=begin pod\n", "my $x = \"a\"; # b =end\n", TokenType::CommentMultiline},
      {"Raku", "my $t = q:to/END/;\n", "say \"a\"; # b\n", TokenType::LiteralStringHeredoc},
      {"Mathematica", "(*", "f[x_] := x^2 (* y\n", TokenType::Comment},
      {"Red", "s: {", "print \"a\" ; b [c]\n", TokenType::LiteralString},
      {"LiveScript", "/*", "f = (x) -> \"a\" # b\n", TokenType::CommentMultiline},
      {"Wikitext", "== a ==\n<!--", "'''b''' [[c]] {{d}}\n", TokenType::CommentMultiline},
      {"Coq", "(*", "Definition x := \"a\". (* y\n", TokenType::Comment},
      {"Agda", "{-", "f : A -> B -- x {- y\n", TokenType::CommentMultiline},
      {"Lean", "/-", "def f := \"a\" -- b /- c\n", TokenType::CommentMultiline},
      {"Dhall", "{-", "let x = \"a\" in x -- b {- c\n", TokenType::CommentMultiline},
      {"Jsonnet", "/*", "local x = 'a'; // b\n", TokenType::Comment},
      {"Puppet", "$a = @(\"END\")\n", "file { 'x': } # y\n", TokenType::LiteralStringHeredoc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lexer) + ": " + std::string(c.open));
    const Lexer* lexer = lexerByName(c.lexer);
    ASSERT_NE(lexer, nullptr);
    std::string text(c.open);
    while (text.size() < (3u << 20)) text += c.line;
    auto list = lexer->tokenise(text);
    ASSERT_TRUE(list);
    std::size_t offset = 0, wrong = 0;
    for (const Token& token : list->tokens) {
      // Every token that holds body text, the one joined to the opener included.
      if (offset + token.text.size() > c.open.size() && token.type != c.type) ++wrong;
      offset += token.text.size();
    }
    EXPECT_EQ(offset, text.size());
    EXPECT_EQ(wrong, 0u);
  }
}

// Seconds per tokenisation, the best of `runs` measurements. Each measurement repeats the run
// until the clock has moved far enough to resolve it.
double cpuSeconds(const Lexer& lexer, const std::string& text, int runs) {
  constexpr double kResolvable = 0.02;
  double best = 1e9;
  for (int i = 0; i < runs; ++i) {
    std::clock_t start = std::clock();
    int repeats = 0;
    double elapsed = 0;
    do {
      auto list = lexer.tokenise(text);
      ++repeats;
      elapsed = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    } while (elapsed < kResolvable);
    best = std::min(best, elapsed / repeats);
  }
  return best;
}

// Runs of openers that never close (strings, comments, brackets, expansions,
// tags, heredocs) and of characters no rule takes: a rule that rescans the
// rest of the text at each position would make these quadratic. A row that
// names a lexer is that language's own construct and runs on it alone. Rows
// with large sizes make a scan to the end of the text run out of the
// pattern's match budget, which must not be paid again at every opener.
struct Pathological {
  std::string_view fragment;    // repeated; a '%' in it becomes the copy's number
  std::string_view lexer = {};  // empty: every lexer
  std::string_view prefix = {}; // once, before the repeats
  std::size_t small = 4000;     // bytes; the large input is eight times this
};

const Pathological kPathological[] = {
    {"\""},
    {"'"},
    {"`"},
    {"/*"},
    {"<!--"},
    {"<<"},
    {"("},
    {"["},
    {"{"},
    {"$("},
    {"${"},
    {"\\"},
    {"<"},
    {"r#\""},
    {"\"\"\""},
    {"a:"},
    {"x"},
    {"*"},
    {"**a "},
    {"[a]("},
    {"<?php "},
    {"?>"},
    {"$"},
    {"'\\"},
    {"<<<A\n"},
    {"a b("},
    {"a<b "},
    {"/["},
    {"\"\\"},
    {" "},
    {"<![CDATA[", "XML", {}, 128 * 1024},
    {"/* a", "C", {}, 128 * 1024},
    {"7", "C", {}, 128 * 1024},
    // One long line of blanks after a word: patterns looked past the blanks
    // for a colon, '(' or "as" at each of them, or split them every way.
    {" ", "YAML", "a"},
    {"\t", "YAML", "- a"},
    {" ", "INI", "a"},
    {" ", "C#", "int a"},
    {" ", "Go", "func"},
    {" ", "PHP", "<?php use a"},
    // Dollar quotes whose tags never repeat, so none is closed.
    {"$t%$ ", "SQL"},
    // Nested comments never closed, sigils and strings never closed.
    {"{-", "Haskell"},
    {"{-", "Elm"},
    {"(*", "OCaml"},
    {"(*", "F#"},
    {"#|", "Racket"},
    {"#|", "Common Lisp"},
    {"~s(", "Elixir"},
    {"~r/", "Elixir"},
    {"#{\"", "Elixir"},
    {"''${", "Nix"},
    {"a.", "Nix"},
    {"'a'", "Prolog"},
    // Group A: doc blocks, attribute sections, interpolated property names.
    {"/**", "PHP", "<?php "},
    {"/**", "Rust"},
    {"/*!", "Rust"},
    {"#![", "Rust"},
    {"\n[a(\"", "C#"},
    {"\n[return: a[", "C#"},
    {"--#{$a}", "SCSS", "a{"},
    {"b-@{c}", "Less", "a{"},
    {"@include a(", "SCSS", "a{"},
};

std::string build(const Pathological& row, std::size_t size) {
  std::string text(row.prefix);
  for (std::size_t copy = 0; text.size() < size; ++copy) {
    for (char c : row.fragment) {
      if (c == '%')
        text += std::to_string(copy);
      else
        text += c;
    }
  }
  return text;
}

// The sanitizers' allocator keeps freed memory in quarantine, so every run faults in fresh memory
// and CPU-time ratios say nothing about the lexers. On Windows std::clock is a wall clock, which
// whatever else a busy machine runs moves, and the process times tick in 10 ms steps; with either,
// lexers that grow linearly here went past the bound under Wine on a busy machine. The lexers are
// the same code on both systems; this build checks their growth.
#if defined(__SANITIZE_ADDRESS__) || defined(_WIN32)
constexpr bool kTimesAreMeaningful = false;
#else
constexpr bool kTimesAreMeaningful = true;
#endif

TEST(Lexers, PathologicalInputsStayLinear) {
  if (!kTimesAreMeaningful) GTEST_SKIP() << "no clock here measures these runs";
  for (const Pathological& row : kPathological) {
    for (const Lexer& lexer : allLexers()) {
      if (!row.lexer.empty() && row.lexer != lexer.name()) continue;
      std::string small = build(row, row.small);
      std::string large = build(row, 8 * row.small);
      std::clock_t start = std::clock();
      auto list = lexer.tokenise(large);
      double largeTime = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
      // Linear growth gives a ratio near 8 and quadratic near 64; tiny
      // timings are left alone, they say nothing about growth.
      if (largeTime < 0.02) continue;
      largeTime = std::min(largeTime, cpuSeconds(lexer, large, 2));
      double smallTime = std::max(cpuSeconds(lexer, small, 3), 1e-6);
      EXPECT_LT(largeTime / smallTime, 24.0)
          << lexer.name() << " on '" << row.prefix << "' then repeated '" << row.fragment
          << "': " << smallTime << "s for " << small.size() << " bytes, " << largeTime << "s for "
          << large.size();
    }
  }
}

// An HTTP message's body is lexed as its Content-Type says, with or without
// the blank line that documentation leaves out after "..." headers.
TEST(Lexers, HttpBodyFollowsItsContentType) {
  struct Case {
    std::string_view message;
    std::string_view bodyStart; // the body's first token text
    TokenType type;             // and its type
  };
  const Case cases[] = {
      {"POST /a HTTP/1.1\nContent-Type: application/x-www-form-urlencoded\n\nuser=a&b=c\n", "user",
       TokenType::NameAttribute},
      {"HTTP/1.1 200 OK\ncontent-type: application/vnd.api+json\n\n\"a\"\n", "\"a\"",
       TokenType::LiteralStringDouble},
      {"HTTP/1.1 200 OK\nContent-Type: text/html; charset=utf-8\n\n<p>x</p>\n", "p",
       TokenType::NameTag},
      {"HTTP/1.1 200 OK\nContent-Type: text/plain\n\n{\"a\": 1}\n", "{", TokenType::Punctuation},
      {"HTTP/1.1 200 OK\nContent-Type: text/plain\n\nuser=a\n", "\n\nuser=a\n",
       TokenType::Text}, // joined with the line breaks before it
      {"HTTP/1.1 200 OK\n...\n[\n  {\"a\": 1}\n]\n", "\"a\"", TokenType::NameTag},
  };
  const Lexer* lexer = lexerByName("HTTP");
  ASSERT_NE(lexer, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.message));
    auto list = lexer->tokenise(c.message);
    ASSERT_TRUE(list);
    auto found = std::find_if(list->tokens.begin(), list->tokens.end(),
                              [&](const Token& token) { return token.text == c.bodyStart; });
    ASSERT_NE(found, list->tokens.end());
    EXPECT_EQ(tokenTypeName(found->type), tokenTypeName(c.type));
  }
}

// A shell session's prompt, in its common forms, is a prompt and the line
// after it output; a line with no prompt is output.
TEST(Lexers, ShellSessionPromptsInTheirCommonForms) {
  const std::string_view prompts[] = {
      "$ ",           "# ",       "% ", "(venv) $ ", "sh-3.1$ ", "bash-5.2# ", "user@host:~$ ",
      "[root@h ~]# ", "PS C:\\> "};
  const Lexer* lexer = lexerByName("Bash Session");
  ASSERT_NE(lexer, nullptr);
  for (std::string_view prompt : prompts) {
    std::string text = std::string(prompt) + "ls -l\ntotal 0\n";
    SCOPED_TRACE(text);
    auto list = lexer->tokenise(text);
    ASSERT_TRUE(list);
    ASSERT_FALSE(list->tokens.empty());
    EXPECT_EQ(list->tokens.front().type, TokenType::GenericPrompt);
    EXPECT_EQ(list->tokens.front().text, prompt);
    EXPECT_EQ(list->tokens.back().type, TokenType::GenericOutput);
    EXPECT_EQ(list->tokens.back().text, "total 0\n");
  }
  auto plain = lexer->tokenise("total 0\n100% done\n");
  ASSERT_TRUE(plain);
  ASSERT_EQ(plain->tokens.size(), 1u);
  EXPECT_EQ(plain->tokens.front().type, TokenType::GenericOutput);
}

} // namespace
} // namespace norla::highlight

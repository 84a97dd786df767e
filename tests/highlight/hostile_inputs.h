// Hostile inputs for the lexers, shared by the linear-time test
// (Lexers.PathologicalInputsStayLinear) and bench/lexer_worst_case: runs of
// openers that never close (strings, comments, brackets, expansions, tags,
// heredocs) and of characters no rule takes. A rule that rescans the rest of
// the text at each position makes these quadratic. A row that names a lexer
// is that language's own construct and runs on it alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace norla::highlight::test {

struct HostileInput {
  std::string_view fragment;    // repeated; a '%' in it becomes the copy's number
  std::string_view lexer = {};  // empty: every lexer
  std::string_view prefix = {}; // once, before the repeats
  // The test's smaller size in bytes (the larger is eight times this). Rows
  // with large sizes make a scan to the end of the text run out of the
  // pattern's match budget, which must not be paid again at every opener.
  std::size_t small = 4000;
};

inline constexpr HostileInput kHostileInputs[] = {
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
    {"/* a"},
    {"7"},
    {"<![CDATA[", "XML", {}, 128 * 1024},
    {"/* a", "C", {}, 128 * 1024},
    {"7", "C", {}, 128 * 1024},
    // Long constructs of one language that run to the end of the text.
    {"<<A\nb\n", "Bash"},
    {"R\"x(", "C++"},
    {"r#\"a", "Rust"},
    {"<?a ", "XML"},
    {"<script>", "HTML"},
    {"<style>", "HTML"},
    {"RUN a \\\n", "Docker"},
    {"define a\n", "Makefile"},
    {"```a\n", "Markdown"},
    {"<?php\n<<<A\n", "PHP"},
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
    // Doc blocks, attribute sections, interpolated property names.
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

// The row's text of at least `size` bytes: the prefix, then the fragment
// repeated.
inline std::string hostileText(const HostileInput& row, std::size_t size) {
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

} // namespace norla::highlight::test

// Meson build definitions (1.x): statements (if/elif/else/endif,
// foreach/endforeach, break/continue), assignments, function and method
// calls (the built-in functions as builtins), single- and triple-quoted and
// f-strings with @var@ substitutions, numbers, booleans and the operators.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Builds root plus two string states. A quoted or f-quoted single-line string pushes string, where
// a newline matches none of its rules; otherwise then pops back and root reads the newline, so an
// unclosed 'abc ends at its line. Both plain and f forms read escapes and @name@ there, as in
// 'lib@0@.so', where "@0@" is the substitution. A lone @ or backslash stays string text.
std::vector<State> states() {
  // Triple quotes are tested before single ones, so ''' is not read as an empty string and a
  // quote. Plain ''' strings are one token with no substitutions, while f''' pushes fmulti, where
  // a quote not starting ''' is content. In f'''a''b''' the run "a''b" is one token and the final
  // ''' pops. Prefixed numbers come before the decimal rule, so "0x1F" isn't "0" and a name. Words
  // outside the table fall back to Name.
  return {
      {"root",
       {
           whitespace(),
           lineComment("#", Comment),
           delimited("'''", "'''", LiteralString),
           rx(R"(f''')", LiteralString, Push{"fmulti"}),
           rx(R"(f?')", LiteralString, Push{"string"}),
           rx(R"(0[xX][0-9a-fA-F]+)", LiteralNumberHex),
           rx(R"(0[oO][0-7]+)", LiteralNumberOct),
           rx(R"(0[bB][01]+)", LiteralNumberBin),
           rx(R"(\d+)", LiteralNumberInteger),
           wordTable(
               {
                   {Keyword,
                    {"if", "elif", "else", "endif", "foreach", "endforeach", "break", "continue"}},
                   {OperatorWord, {"and", "or", "not", "in"}},
                   {KeywordConstant, {"true", "false"}},
                   {NameBuiltin,
                    {"add_global_arguments",
                     "add_global_link_arguments",
                     "add_languages",
                     "add_project_arguments",
                     "add_project_dependencies",
                     "add_project_link_arguments",
                     "add_test_setup",
                     "alias_target",
                     "assert",
                     "benchmark",
                     "both_libraries",
                     "build_target",
                     "configuration_data",
                     "configure_file",
                     "custom_target",
                     "debug",
                     "declare_dependency",
                     "dependency",
                     "disabler",
                     "environment",
                     "error",
                     "executable",
                     "files",
                     "find_program",
                     "generator",
                     "get_option",
                     "get_variable",
                     "import",
                     "include_directories",
                     "install_data",
                     "install_emptydir",
                     "install_headers",
                     "install_man",
                     "install_subdir",
                     "install_symlink",
                     "is_disabler",
                     "is_variable",
                     "jar",
                     "join_paths",
                     "library",
                     "message",
                     "project",
                     "range",
                     "run_command",
                     "run_target",
                     "set_variable",
                     "shared_library",
                     "shared_module",
                     "static_library",
                     "structured_sources",
                     "subdir",
                     "subdir_done",
                     "subproject",
                     "summary",
                     "test",
                     "unset_variable",
                     "vcs_tag",
                     "warning",
                     "meson",
                     "build_machine",
                     "host_machine",
                     "target_machine"}},
               },
               Name),
           lit({"==", "!=", "<=", ">=", "+=", "=", "+", "-", "*", "/", "%", "<", ">", "?", ":"},
               Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", "."}, Punctuation),
       }},
      {"string",
       {
           rx(R"([^'\\\n@]+)", LiteralString),
           rx(escapePattern(R"(\\'abfnrtv)", kOctal3 | kHex2 | kUnicode4 | kUnicode8),
              LiteralStringEscape),
           rx(R"(@\w+@)", LiteralStringInterpol),
           lit({"\\", "@"}, LiteralString),
           lit({"'"}, LiteralString, Pop{}),
           otherwise(Pop{}),
       }},
      {"fmulti",
       {
           lit({"'''"}, LiteralString, Pop{}),
           rx(R"(@\w+@)", LiteralStringInterpol),
           rx(R"((?:[^'@]++|'(?!''))++)", LiteralString),
           lit({"@"}, LiteralString),
       }},
  };
}

} // namespace

// Registers the lexer. Its file entries are whole names, meson.build, meson_options.txt and
// meson.options, not wildcards, and meson.build also serves as an alias.
NORLA_LEXER_ENTRY LexerDefinition meson() {
  return {"Meson",
          {"meson", "meson.build"},
          {"meson.build", "meson_options.txt", "meson.options"},
          &states};
}

} // namespace norla::highlight::lexers

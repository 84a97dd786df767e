// Elixir 1.14: definitions, module names, module attributes, atoms (:ok,
// :"quoted", keyword-list keys), strings and charlists with #{} interpolation,
// heredocs, sigils with each of their delimiters, ?c characters, numbers with
// underscores and the operators.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// A lowercase letter, _ or any code point from U+0080, then word characters, then an optional ? or
// !, as in valid? or save!. It is used for atoms, keyword keys and module attributes.
#define EX_ID "[a-z_\\x{80}-\\x{10FFFF}][\\w\\x{80}-\\x{10FFFF}]*[?!]?"

// Root, interpolation and braces are written out directly. The three string states (dq, sq,
// heredoc) are generated by the loop below from a small table.
std::vector<State> states() {
  // The @doc heredoc rule precedes the bare heredoc rule, so the attribute is coloured along with
  // its opener. Numbers allow _ only between digits, so 1_000 is one integer while 1__0 stops at
  // 1. A float needs digits on both sides of the dot, so 1..5 lexes as 1, .. and 5. The
  // keyword-key rule needs whitespace after the colon, so in key: 1 the key becomes a symbol.
  std::vector<State> out = {
      {"root",
       {
           whitespace(),
           lineComment("#"),
           rx(R"((@)(doc|moduledoc|typedoc)([ \t]+)("""|'''))",
              byGroups({NameAttribute, NameAttribute, Text, LiteralStringHeredoc}),
              Push{"heredoc"}),
           lit({"\"\"\"", "'''"}, LiteralStringHeredoc, Push{"heredoc"}),
           lit({"\""}, LiteralStringDouble, Push{"dq"}),
           lit({"'"}, LiteralStringSingle, Push{"sq"}),
           // Sigils: ~r/.../flags and the like; the body to the closing delimiter.
           rx(R"(~[a-zA-Z](?:/(?:[^/\\]|\\[\s\S])*+/?|\|(?:[^|\\]|\\[\s\S])*+\|?|"(?:[^"\\]|\\[\s\S])*+"?|'(?:[^'\\]|\\[\s\S])*+'?|\((?:[^)\\]|\\[\s\S])*+\)?|\[(?:[^\]\\]|\\[\s\S])*+\]?|\{(?:[^}\\]|\\[\s\S])*+\}?|<(?:[^>\\]|\\[\s\S])*+>?)[a-zA-Z]*)",
              LiteralStringOther),
           rx(R"(\?(?:\\[\s\S]|[^\s\\]))", LiteralStringChar),
           rx(R"(:"(?:[^"\\]|\\[\s\S])*+"?)", LiteralStringSymbol),
           rx(R"(:(?:)" EX_ID R"(|[A-Z][\w.]*|<<>>|%\{\}|%|\.\.|[-+*/<>=!|&^~@]+))",
              LiteralStringSymbol),
           // Keys of keyword lists and maps: `label: value`.
           rx(R"(()" EX_ID R"()(:)(?=\s))", byGroups({LiteralStringSymbol, Punctuation})),
           rx(R"(@)" EX_ID, NameAttribute),
           rx(R"(0x[0-9a-fA-F](?:_?[0-9a-fA-F])*+)", LiteralNumberHex),
           rx(R"(0o[0-7](?:_?[0-7])*+)", LiteralNumberOct),
           rx(R"(0b[01](?:_?[01])*+)", LiteralNumberBin),
           rx(R"(\d(?:_?\d)*+\.\d(?:_?\d)*+(?:[eE][-+]?\d++)?)", LiteralNumberFloat),
           rx(R"(\d(?:_?\d)*+)", LiteralNumberInteger),
           rx(R"([A-Z][\w]*(?:\.[A-Z][\w]*)*)", NameClass),
           wordTable(
               {
                   {KeywordDeclaration,
                    {"def", "defp", "defmodule", "defprotocol", "defmacro", "defmacrop",
                     "defdelegate", "defexception", "defstruct", "defimpl", "defcallback",
                     "defguard", "defguardp", "defoverridable"}},
                   {KeywordNamespace, {"import", "require", "use", "alias"}},
                   {Keyword,
                    {"do",     "end",     "fn",    "case",    "cond",    "if",
                     "unless", "else",    "after", "receive", "try",     "catch",
                     "rescue", "with",    "for",   "quote",   "unquote", "unquote_splicing",
                     "raise",  "reraise", "throw", "super"}},
                   {NameConstant, {"nil", "true", "false"}},
                   {OperatorWord, {"and", "or", "not", "in", "when"}},
                   {NameBuiltinPseudo, {"_", "__MODULE__", "__DIR__", "__ENV__", "__CALLER__"}},
               },
               Name)
               .withChars(kIdentStart, kIdentRest | ByteSet::of("?!")),
           rx(R"(%\{|%(?=[A-Z])|<<|>>)", Punctuation),
           rx(R"(\\\\)", Punctuation),
           rx(R"(\|>|<>|\+\+|--|\.\.|->|<-|=>|::|===|!==|==|!=|<=|>=|=~|&&|\|\||[-+*/=<>!&|^.@])",
              Operator),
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
  };
  // Describes one generated string state: its name, the pattern for a run of plain text, its
  // closing delimiter (empty for the heredoc), and the token type of its text.
  struct Body {
    std::string_view name;
    std::string_view text;
    std::string_view close;
    TokenType type;
  };
  // Each plain-text pattern stops at a backslash and at #, so the escape and #{ rules below can
  // match. The heredoc pattern also stops at both quote characters, so that a triple quote can be
  // tested.
  for (const Body& b : {Body{"dq", R"([^"\\#]++)", "\"", LiteralStringDouble},
                        Body{"sq", R"([^'\\#]++)", "'", LiteralStringSingle},
                        Body{"heredoc", R"([^"'\\#]++)", "", LiteralStringHeredoc}}) {
    std::vector<Rule> rules = {
        rx(b.text, b.type),
        rx(R"(\\(?:x[0-9a-fA-F]{2}|u[0-9a-fA-F]{4}|u\{[0-9a-fA-F]+\}|[\s\S]))",
           LiteralStringEscape),
        lit({"#{"}, LiteralStringInterpol, Push{"interpolation"}),
    };
    // An empty close marks the heredoc. A triple quote pops it, while a lone quote or # is emitted
    // as text, since the plain-text pattern stopped at that character.
    if (b.close.empty()) {
      rules.push_back(lit({"\"\"\"", "'''"}, b.type, Pop{}));
      rules.push_back(lit({"\"", "'", "#"}, b.type));
    } else {
      // The state pops on its own quote. A # not followed by { is kept as text, so "a#b" stays one
      // string.
      rules.push_back(lit({b.close}, b.type, Pop{}));
      rules.push_back(lit({"#"}, b.type));
    }
    // The state name must match the Push targets used in root: dq, sq and heredoc.
    out.push_back({b.name, std::move(rules)});
  }
  return out;
}

} // namespace

// Besides *.ex and *.exs, the *.eex and *.leex globs are mapped to this lexer.
NORLA_LEXER_ENTRY LexerDefinition elixir() {
  return {"Elixir", {"elixir", "ex", "exs"}, {"*.ex", "*.exs", "*.eex", "*.leex"}, &states};
}

} // namespace norla::highlight::lexers

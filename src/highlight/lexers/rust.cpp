// Rust (2021 edition): keywords by role, primitive and prelude types,
// items named where defined, paths in use declarations, lifetimes and
// labels, attributes, macros, nested block comments, and every literal form
// (byte, raw and C strings, chars, suffixed numbers).
// Doc comments (///, //!, /** */, /*! */) are strings: the language turns
// them into #[doc = "..."] attributes. Attributes direct the compiler
// (conditional compilation, derives, lints) and read as preprocessor lines.
// Item keywords are one Keyword class; `let`, which declares a binding, is a
// declaration keyword. Path segments before :: in a use declaration are
// modules; the items a use brings in are plain names.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

constexpr std::string_view kEscape =
    R"(\\(?:[nrt\\0'"]|x[0-9a-fA-F]{2}|u\{[0-9a-fA-F_]{1,6}\}|\n\s*))";

std::vector<State> states() {
  return {
      {"root",
       {
           span(kSpaces, kSpaces, Text),
           rx(R"(\A#![^\[\n][^\n]*)", CommentHashbang),
           rx(R"(//(?:/(?!/)|!)[^\n]*)", LiteralStringDoc),
           lineComment("//"),
           lit({"/**/"}, CommentMultiline),
           rx(R"(/\*(?:\*(?!\*)|!))", LiteralStringDoc, Push{"doc-comment"}),
           lit({"/*"}, CommentMultiline, Push{"comment"}),
           rx(R"(#!?\[)", CommentPreproc, Push{"attribute"}),
           rx(R"((macro_rules)(!)(\s*)()" NORLA_IDENTIFIER R"())",
              byGroups({NameFunctionMagic, Operator, Text, NameFunction})),
           rx(R"((fn)(\s+)()" NORLA_IDENTIFIER R"())", byGroups({Keyword, Text, NameFunction})),
           rx(R"((struct|enum|union|trait|type)(\s+)()" NORLA_IDENTIFIER R"())",
              byGroups({Keyword, Text, NameClass})),
           rx(R"((mod)(\s+)()" NORLA_IDENTIFIER R"())", byGroups({Keyword, Text, NameNamespace})),
           rx(R"((use)(?!\w))", Keyword, Push{"use"}),
           rx(R"((break|continue)(\s+)(')" NORLA_IDENTIFIER R"())",
              byGroups({Keyword, Text, NameLabel})),
           rx(R"((b?)('(?:\\(?:[nrt\\0'"]|x[0-9a-fA-F]{2}|u\{[0-9a-fA-F_]{1,6}\})|[^\\'\n])'))",
              byGroups({LiteralStringAffix, LiteralStringChar})),
           rx(R"(')" NORLA_IDENTIFIER R"((?=\s*:\s*(?:loop|while|for|\{)))", NameLabel),
           rx(R"(')" NORLA_IDENTIFIER, NameAttribute), // a lifetime
           rx(R"re((b?r|cr)((#*)"[\s\S]*?(?:"\3|\z)))re",
              byGroups({LiteralStringAffix, LiteralString})),
           rx(R"((b|c)?("))", byGroups({LiteralStringAffix, LiteralString}), Push{"string"}),
           rx(R"(0x[0-9a-fA-F_]*[0-9a-fA-F][0-9a-fA-F_]*(?:[iu](?:8|16|32|64|128|size))?)",
              LiteralNumberHex),
           rx(R"(0o[0-7_]*[0-7][0-7_]*(?:[iu](?:8|16|32|64|128|size))?)", LiteralNumberOct),
           rx(R"(0b[01_]*[01][01_]*(?:[iu](?:8|16|32|64|128|size))?)", LiteralNumberBin),
           rx(R"(\d[\d_]*(?:\.\d[\d_]*(?:[eE][+-]?_*\d[\d_]*)?|[eE][+-]?_*\d[\d_]*)(?:f32|f64)?|\d[\d_]*(?:f32|f64)|\d[\d_]*\.(?![.\w]))",
              LiteralNumberFloat),
           rx(R"(\d[\d_]*(?:[iu](?:8|16|32|64|128|size))?)", LiteralNumberInteger),
           rx(R"(()" NORLA_IDENTIFIER R"()(!)(?=\s*[(\[{]))",
              byGroups({NameFunctionMagic, NameFunctionMagic})),
           rx(R"((\.)()" NORLA_IDENTIFIER R"())", byGroups({Punctuation, Name})),
           wordTable(
               {
                   {Keyword,
                    {"as",     "async",  "await", "break", "continue", "dyn",  "else",  "for",
                     "if",     "in",     "loop",  "match", "move",     "mut",  "pub",   "ref",
                     "return", "unsafe", "where", "while", "self",     "Self", "super", "crate"}},
                   {KeywordDeclaration, {"let"}},
                   {Keyword,
                    {"fn", "const", "static", "struct", "enum", "trait", "type", "impl", "union",
                     "use", "mod", "extern"}},
                   {KeywordConstant, {"true", "false"}},
                   {KeywordReserved,
                    {"abstract", "become", "box", "do", "final", "macro", "override", "priv",
                     "typeof", "unsized", "virtual", "yield", "try"}},
                   {KeywordType,
                    {"bool", "char", "str", "i8", "i16", "i32", "i64", "i128", "isize", "u8", "u16",
                     "u32", "u64", "u128", "usize", "f32", "f64"}},
                   {NameBuiltin,
                    {"Option",
                     "Some",
                     "None",
                     "Result",
                     "Ok",
                     "Err",
                     "Box",
                     "String",
                     "Vec",
                     "Copy",
                     "Clone",
                     "Send",
                     "Sync",
                     "Sized",
                     "Unpin",
                     "Drop",
                     "Fn",
                     "FnMut",
                     "FnOnce",
                     "Iterator",
                     "IntoIterator",
                     "DoubleEndedIterator",
                     "ExactSizeIterator",
                     "Extend",
                     "Default",
                     "Eq",
                     "PartialEq",
                     "Ord",
                     "PartialOrd",
                     "Debug",
                     "ToString",
                     "ToOwned",
                     "From",
                     "Into",
                     "TryFrom",
                     "TryInto",
                     "AsRef",
                     "AsMut",
                     "FromIterator"}},
               },
               Name),
           rx(R"(\.\.=|\.\.\.|\.\.|->|=>|<<=|>>=|&&|\|\||==|!=|<=|>=|<<|>>|[-+*/%&|^]=|[-+*/%&|^!<>=?@~$])",
              Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ";", ".", "::", ":", "#"}, Punctuation),
       }},
      // Block comments nest.
      {"comment",
       {
           rx(R"([^*/]+)", CommentMultiline),
           lit({"/*"}, CommentMultiline, Push{"comment"}),
           lit({"*/"}, CommentMultiline, Pop{}),
           lit({"*", "/"}, CommentMultiline),
       }},
      {"doc-comment",
       {
           rx(R"([^*/]+)", LiteralStringDoc),
           lit({"/*"}, LiteralStringDoc, Push{"doc-comment"}),
           lit({"*/"}, LiteralStringDoc, Pop{}),
           lit({"*", "/"}, LiteralStringDoc),
       }},
      {"attribute",
       {
           lit({"]"}, CommentPreproc, Pop{}),
           lit({"["}, CommentPreproc, Push{"attribute"}),
           rx(R"((b|c)?("))", byGroups({LiteralStringAffix, LiteralString}), Push{"string"}),
           rx(R"([^\[\]"]+)", CommentPreproc),
       }},
      {"use",
       {
           span(kSpaces, kSpaces, Text),
           lit({";"}, Punctuation, Pop{}),
           words({"as"}, Keyword),
           words({"self", "super", "crate"}, Keyword),
           rx(NORLA_IDENTIFIER R"((?=\s*::))", NameNamespace),
           rx(NORLA_IDENTIFIER, Name),
           lit({"::"}, Punctuation),
           lit({"{", "}", ",", "*"}, Punctuation),
           otherwise(Pop{}),
       }},
      {"string",
       {
           rx(R"([^"\\{}]+)", LiteralString),
           rx(kEscape, LiteralStringEscape),
           lit({"{{", "}}"}, LiteralStringEscape),
           // A formatting placeholder: {}, {0}, {name}, {:?}, {value:>8.2}.
           rx(R"(\{(?:)" NORLA_IDENTIFIER R"(|\d+)?(?::[^{}"\n]*)?\})", LiteralStringInterpol),
           lit({"\""}, LiteralString, Pop{}),
           lit({"\\", "{", "}"}, LiteralString),
       }},
  };
}

} // namespace

// Registers the lexer as "Rust" under the aliases "rust" and "rs", for files matching "*.rs" or
// "*.rs.in". Like the other lexers, it passes the states builder itself, so the table is assembled
// only when that function is called.
NORLA_LEXER_ENTRY LexerDefinition rust() {
  return {"Rust", {"rust", "rs"}, {"*.rs", "*.rs.in"}, &states};
}

} // namespace norla::highlight::lexers

// Makefiles (GNU make): rules and their targets, special targets, variable
// assignments of every flavour, directives and conditionals, variable
// references and function calls, and recipe lines as shell text.
// A reference $(NAME) is shown as a variable between the same keyword-coloured
// $( and ) that a function call $(subst ...) has, where a plain name would hide
// which words make replaces. make has one kind of comment, shown as comment;
// include lines name files to read in, as a preprocessor's do. A conditional
// (ifeq, ifdef, else, endif) is a directive word followed by make's own
// text with references, not one opaque preprocessor line. A rule's
// prerequisites are names, the targets they stand for.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           span(ByteSet::of("\r\n"), ByteSet::of("\r\n"), Text),
           // A recipe line: a tab, optional @ - + prefixes, then shell text.
           rx(R"(^(\t)([@+-]*))", byGroups({Text, Punctuation}), Push{"recipe"}),
           rx(R"(^([ \t]*)(define)([ \t]+)([^\s=]+)([ \t]*(?:[:!?+]?=|::=)?)([^\n]*\n)([\s\S]*?)(^[ \t]*endef\b|\z))",
              byGroups({Text, Keyword, Text, NameVariable, Operator, Text, usingState("value"),
                        Keyword})),
           rx(R"(^([ \t]*)(?:(export|override|private|unexport)([ \t]+))?([A-Za-z_.][\w.-]*)([ \t]*)(::=|:::=|[:!?+]?=))",
              byGroups({Text, Keyword, Text, NameVariable, Text, Operator}), Push{"value"}),
           // include names files to read, as a preprocessor would.
           rx(R"(^([ \t]*)((?:-?include|sinclude)\b[^\n]*))", byGroups({Text, CommentPreproc})),
           rx(R"(^([ \t]*)(vpath|export|unexport|undefine|override)\b)", byGroups({Text, Keyword})),
           rx(R"(^([ \t]*)(ifeq|ifneq|ifdef|ifndef|else|endif)\b)", byGroups({Text, Keyword})),
           rx(R"(^(\.(?:PHONY|SUFFIXES|DEFAULT|PRECIOUS|INTERMEDIATE|NOTINTERMEDIATE|SECONDARY|SECONDEXPANSION|DELETE_ON_ERROR|IGNORE|LOW_RESOLUTION_TIME|SILENT|EXPORT_ALL_VARIABLES|NOTPARALLEL|ONESHELL|POSIX))(?=[ \t]*:))",
              NameBuiltin, Push{"prerequisites"}),
           // Targets: everything before a single or double colon that is not
           // part of an assignment.
           rx(R"(^((?:[^:#=\s$]++|\$[({][^(){}$\n]*+[)}]|\$.)++(?:[ \t]++(?:[^:#=\s$]++|\$[({][^(){}$\n]*+[)}]|\$.)++)*+)(?=[ \t]*::?(?!=)))",
              usingState("targets"), Push{"prerequisites"}),
           span(kBlanks, kBlanks, Text),
           lineComment("#", Comment),
           include("references"),
           rx(R"(\\\n)", Text),
           rx(R"([^\s#$\\]+|[$\\])", Text),
       }},
      {"targets",
       {
           include("references"),
           span(kBlanks, kBlanks, Text),
           rx(R"([^\s$]+|\$)", NameFunction),
       }},
      {"prerequisites",
       {
           rx(R"(::?)", Operator),
           span(kBlanks, kBlanks, Text),
           lineComment("#", Comment),
           rx(R"(\\\n)", Text),
           lit({"|"}, Operator),
           lit({";"}, Punctuation, Replace{"recipe"}),
           include("references"),
           rx(R"([^\s#$\\|;]+)", Name),
           rx(R"([$\\])", Text),
           otherwise(Pop{}),
       }},
      {"value",
       {
           rx(R"(\\\n)", Text),
           rx(R"([ \t]+#[^\n]*)", Comment),
           include("references"),
           rx(R"([^\n$\\#]+|[$\\#])", Text),
           otherwise(Pop{}),
       }},
      // A recipe line: shell text in which make expands its references first,
      // so the shell's quoting is followed with make's references inside.
      {"recipe",
       {
           // $$name: a shell variable behind make's escape.
           rx(R"(\$\$(?:)" NORLA_IDENTIFIER R"(|\{[^}\n]*\}))", NameVariable),
           include("references"),
           lit({"\""}, LiteralStringDouble, Push{"recipe-double"}),
           rx(R"('[^'\n]*'?)", LiteralStringSingle),
           rx(R"(\\\n(?:\t[@+-]*)?)", Text),
           rx(R"(\\.)", LiteralStringEscape),
           rx(R"((?<![^\s;|&(])#[^\n]*)", CommentSingle),
           wordTable({{Keyword,
                       {"if", "then", "else", "elif", "fi", "for", "in", "do", "done", "case",
                        "esac", "while", "until"}},
                      {NameBuiltin,
                       {"echo", "printf", "cd", "test", "exit", "export", "set", "true", "false",
                        "read", "shift", "trap", "exec", "eval"}}},
                     Text)
               .withChars(ByteSet::of("a-zA-Z_"),
                          ByteSet::all() - ByteSet::of(" \t\n;|&()<>$\"'`\\")),
           rx(R"(&&|\|\||[|<>]|[0-9]*>>?|&)", Operator),
           lit({";", "(", ")", "{", "}"}, Punctuation),
           rx(R"([^\s$"'\\;|&()<>{}#]+|[ \t]+|[$#])", Text),
           otherwise(Pop{}),
       }},
      {"recipe-double",
       {
           rx(R"(\$\$(?:)" NORLA_IDENTIFIER R"(|\{[^}\n]*\}))", NameVariable),
           include("references"),
           rx(R"(\$)" NORLA_IDENTIFIER R"(|\$\{[^}\n]*\})", NameVariable),
           rx(R"(\\[\\"$`])", LiteralStringEscape),
           lit({"\""}, LiteralStringDouble, Pop{}),
           rx(R"([^"$\\\n]+|[$\\])", LiteralStringDouble),
           otherwise(Pop{}),
       }},
      {"references",
       {
           rx(R"(\$\$)", LiteralStringEscape),
           rx(R"((\$[({])((?:subst|patsubst|strip|findstring|filter-out|filter|sort|word|wordlist|words|firstword|lastword|dir|notdir|suffix|basename|addsuffix|addprefix|join|wildcard|realpath|abspath|error|warning|info|shell|origin|flavor|foreach|if|or|and|intcmp|call|eval|file|value|let)\b))",
              byGroups({Keyword, NameBuiltin}), Push{"call"}),
           rx(R"((\$[({])([^(){}$:\s]+)([)}]))", byGroups({Keyword, NameVariable, Keyword})),
           rx(R"((\$[({])([^(){}$:\s]+)(:))", byGroups({Keyword, NameVariable, Operator}),
              Push{"call"}),
           rx(R"(\$[@%<?^+|*]|\$\([@*%<?^+][DF]\)|\$[A-Za-z0-9_])", NameVariable),
       }},
      {"call",
       {
           lit({")", "}"}, Keyword, Pop{}),
           lit({"(", "{"}, Punctuation, Push{"call"}),
           include("references"),
           lit({","}, Punctuation),
           rx(R"([^(){}$,]+|\$)", Text),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition makefile() {
  return {"Makefile",
          {"make", "makefile", "mf", "gnumake", "bsdmake"},
          {"*.mak", "*.mk", "*.make", "Makefile", "makefile", "Makefile.*", "GNUmakefile",
           "BSDmakefile"},
          &states};
}

} // namespace norla::highlight::lexers

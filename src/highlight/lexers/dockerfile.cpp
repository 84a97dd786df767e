// Dockerfiles (and Containerfiles): parser directives, instructions
// regardless of letter case, FROM images and stage names, flags, variables,
// and RUN/CMD/ENTRYPOINT commands lexed as Bash (shell form) or JSON (exec
// form). A Dockerfile has one kind of comment, shown as comment.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// The rest of an instruction: its line and any backslash-continued lines.
#define REST R"(((?:[^\n\\]++|\\[\s\S])*+))"

// Root recognises each instruction and hands what follows it to a sub-state (flags, assignments,
// arguments) or to another lexer (Bash or JSON). REST captures the line plus any
// backslash-continued lines, because \\[\s\S] consumes a backslash-newline pair. For example, "RUN
// apt-get update \" followed by "&& apt-get install x" sends both lines to Bash as one command.
std::vector<State> states() {
  // The exec-form rule precedes the shell-form rule, and it only matches when the ] ends the line.
  // So RUN ["a","b"] goes to JSON, but RUN [ -f x ] && y falls through to Bash. Parser directives
  // are anchored with \A, so a "# syntax=" line after other content is an ordinary comment.
  // ONBUILD consumes only the keyword and its blanks, so the instruction after it is matched by
  // the root rules again. A shell-form SHELL line fails the exec rule and reaches the ADD/COPY
  // rule, whose arguments state colours it.
  return {
      {"root",
       {
           span(kSpaces, kSpaces, Text),
           rx(R"(\A(#[ \t]*(?i:syntax|escape|check)[ \t]*=[^\n]*\n)+)", CommentPreproc),
           lineComment("#", Comment),
           rx(R"(((?i)FROM)([ \t]+)((?:--[\w-]+=\S+[ \t]+)*)(\S+)(?:([ \t]+)((?i)AS)([ \t]+)(\S+))?)",
              byGroups({Keyword, Text, usingState("flags"), LiteralString, Text, Keyword, Text,
                        NameLabel})),
           // Exec form: a JSON array.
           rx(R"(((?i)RUN|CMD|ENTRYPOINT|SHELL)([ \t]+)((?:--[\w-]+(?:=\S+)?[ \t]+)*)(\[[^\n]*\])(?=[ \t]*(?:\n|\z)))",
              byGroups({Keyword, Text, usingState("flags"), usingLexer("JSON")})),
           rx(R"(((?i)RUN|CMD|ENTRYPOINT)([ \t]+)((?:--[\w-]+(?:=\S+)?[ \t]+)*))" REST,
              byGroups({Keyword, Text, usingState("flags"), usingLexer("Bash")})),
           rx(R"(((?i)ONBUILD)([ \t]+))", byGroups({Keyword, Text})),
           rx(R"(((?i)ENV|ARG|LABEL)([ \t]+))" REST,
              byGroups({Keyword, Text, usingState("assignments")})),
           rx(R"(((?i)HEALTHCHECK)([ \t]+)((?:--[\w-]+(?:=\S+)?[ \t]+)*)((?i)CMD)?([ \t]*))" REST,
              byGroups({Keyword, Text, usingState("flags"), Keyword, Text, usingLexer("Bash")})),
           rx(R"(((?i)ADD|COPY|EXPOSE|MAINTAINER|STOPSIGNAL|USER|VOLUME|WORKDIR|SHELL)([ \t]+))" REST,
              byGroups({Keyword, Text, usingState("arguments")})),
           rx(R"([^\n]+)", Text),
       }},
      {"flags",
       {
           span(kBlanks, kBlanks, Text),
           rx(R"((--[\w-]+)(=?))", byGroups({NameAttribute, Operator})),
           include("arguments"),
       }},
      {"assignments",
       {
           rx(R"(([A-Za-z_][\w.-]*)(=))", byGroups({NameVariable, Operator})),
           rx(R"((?<==)[^\s"'$\\]+)", LiteralString),
           rx(R"((?<![^\s])([A-Za-z_][\w.-]*)([ \t]+)(?=[^\s=]))", byGroups({NameVariable, Text})),
           include("arguments"),
       }},
      {"arguments",
       {
           span(ByteSet::of(" \t\n"), ByteSet::of(" \t\n"), Text),
           rx(R"(\\\n)", Text),
           rx(R"(\$\{[^}\n]*\}|\$)" NORLA_IDENTIFIER, NameVariable),
           rx(R"("(?:[^"\\\n]++|\\.)*+"?)", LiteralStringDouble),
           rx(R"('[^'\n]*'?)", LiteralStringSingle),
           rx(R"(\d+(?:/(?:tcp|udp))?(?![^\s]))", LiteralNumberInteger),
           rx(R"((--[\w-]+)(=?))", byGroups({NameAttribute, Operator})),
           rx(R"([^\s$"'\\]+|[$\\])", Text),
       }},
  };
}

#undef REST

} // namespace

// Registers the Docker lexer. The globs cover Dockerfile and Containerfile, alone or with a
// suffix, as well as the *.dockerfile and *.Dockerfile extensions.
NORLA_LEXER_ENTRY LexerDefinition dockerfile() {
  return {"Docker",
          {"docker", "dockerfile", "containerfile"},
          {"Dockerfile", "Dockerfile.*", "*.dockerfile", "*.Dockerfile", "Containerfile",
           "Containerfile.*"},
          &states};
}

} // namespace norla::highlight::lexers

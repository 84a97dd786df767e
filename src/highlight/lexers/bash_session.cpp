// Shell sessions: prompt lines whose commands are lexed as Bash (with
// backslash continuation lines), everything else as the commands' output.
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// An optional "(venv) " or "[user@host dir]", an optional "user@host:path"
// or a shell's name and version ("sh-3.1", "bash-5.2"), then $, # or % and a
// space (or the end of the line); or PowerShell's "PS C:\path> ".
#define PROMPT                                                                                     \
  R"((?:(?:\([^)\n]*\) ?)?(?:\[[^\]\n]*\] ?)?(?:[\w.-]+@[\w.-]+(?::[^\s$#%]*)? ?|[a-z]+-\d+(?:\.\d+)*)?[$#%](?: |(?=\n)|\z)|PS [^>\n]*> ))"

std::vector<State> states() {
  return {
      {"root",
       {
           rx("^(" PROMPT R"()([^\n]*\\\n))", byGroups({GenericPrompt, usingLexer("Bash")}),
              Push{"continuation"}),
           rx("^(" PROMPT R"()([^\n]*\n?))", byGroups({GenericPrompt, usingLexer("Bash")})),
           rx(R"([^\n]*\n?)", GenericOutput),
       }},
      {"continuation",
       {
           rx(R"((> )?([^\n]*\\\n))", byGroups({GenericPrompt, usingLexer("Bash")})),
           rx(R"((> )?([^\n]*\n?))", byGroups({GenericPrompt, usingLexer("Bash")}), Pop{}),
       }},
  };
}

#undef PROMPT

} // namespace

NORLA_LEXER_ENTRY LexerDefinition bashSession() {
  return {"Bash Session",
          {"console", "shell-session", "shellsession", "bash-session", "sh-session", "terminal"},
          {"*.sh-session", "*.shell-session"},
          &states};
}

} // namespace norla::highlight::lexers

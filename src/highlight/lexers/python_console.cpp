// Python interactive sessions: ">>> " and "... " prompt lines hold code,
// lexed as Python; other lines are the session's output, with tracebacks
// (from "Traceback (most recent call last):" to the exception line) marked.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           rx(R"(^(>>>|\.\.\.)(?=\n|\z))", GenericPrompt),
           rx(R"(^(>>> |\.\.\. )([^\n]*\n?))", byGroups({GenericPrompt, usingLexer("Python")})),
           rx(R"(^Traceback \(most recent call last\):\n?)", GenericTraceback, Push{"traceback"}),
           // A SyntaxError's report starts at its frame line.
           rx(R"(^([ \t]+)(File)( )("[^"\n]*")(, line )(\d+)([^\n]*\n?))",
              byGroups({Text, Text, Text, NameBuiltin, Text, LiteralNumber, Text}),
              Push{"traceback"}),
           rx(R"([^\n]*\n?)", GenericOutput),
       }},
      // The frames, indented, then the exception line ends the traceback.
      {"traceback",
       {
           rx(R"(^([ \t]+)(File)( )("[^"\n]*")(, line )(\d+)([^\n]*\n?))",
              byGroups({Text, Text, Text, NameBuiltin, Text, LiteralNumber, Text})),
           rx(R"(^([ \t]+)([^\n]*\n?))", byGroups({Text, usingLexer("Python")})),
           rx(R"(^([\w.]+)(:)([ \t]*)([^\n]*)(\n?))",
              byGroups({GenericError, Text, Text, Name, Text}), Pop{}),
           rx(R"(^([\w.]+)(\n?))", byGroups({GenericError, Text}), Pop{}),
           otherwise(Pop{}),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition pythonConsole() {
  return {"Python Console", {"pycon", "python-console", "pyrepl"}, {}, &states};
}

} // namespace norla::highlight::lexers

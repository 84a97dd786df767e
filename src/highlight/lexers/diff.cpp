// Unified, context and normal diffs as git and diff(1) write them: file
// headers, hunk headers, and inserted, deleted and context lines.
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           rx(R"(@@[^\n]*\n?)", GenericSubheading, Push{"hunk"}),
           rx(R"((?:diff|index|new file mode|deleted file mode|similarity index|dissimilarity index|rename from|rename to|copy from|copy to|old mode|new mode|Binary files|Only in)\b[^\n]*\n?)",
              GenericHeading),
           rx(R"((?:\+\+\+|---|\*\*\*)[^\n]*\n?)", GenericHeading),
           // Context diffs: a row of stars opens each hunk.
           rx(R"(\*{15}[^\n]*\n?)", GenericSubheading),
           // Normal diffs: change commands and their lines.
           rx(R"(\d+(?:,\d+)?[acd]\d+(?:,\d+)?\n?)", GenericSubheading),
           rx(R"(<[^\n]*\n?)", GenericDeleted),
           rx(R"(>[^\n]*\n?)", GenericInserted),
           rx(R"(\+[^\n]*\n?)", GenericInserted),
           rx(R"(-[^\n]*\n?)", GenericDeleted),
           rx(R"(![^\n]*\n?)", GenericStrong),
           rx(R"(\\[^\n]*\n?)", CommentSingle),
           rx(R"([^\n]*\n?)", Text),
       }},
      // Inside a hunk a line's first character says what it is, whatever
      // follows, until a line that cannot belong to a hunk.
      {"hunk",
       {
           rx(R"(@@[^\n]*\n?)", GenericSubheading),
           // A --- line followed by a +++ line starts the next file.
           rx(R"(---[^\n]*\n(?=\+\+\+))", GenericHeading, Pop{}),
           rx(R"(\+[^\n]*\n?)", GenericInserted),
           rx(R"(-[^\n]*\n?)", GenericDeleted),
           rx(R"(\\[^\n]*\n?)", CommentSingle),
           rx(R"( [^\n]*\n?|\n)", Text),
           otherwise(Pop{}),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition diff() {
  return {"Diff", {"diff", "udiff", "patch"}, {"*.diff", "*.patch", "*.rej", "*.debdiff"}, &states};
}

} // namespace norla::highlight::lexers

# Writes the registry's table of lexers from the lexer files themselves, so that a new lexer is
# its file alone. Every function a lexer file defines at the start of a line as
#   NORLA_LEXER_ENTRY LexerDefinition name() {
# is declared and listed, sorted by name: the table's order decides nothing (priorities break
# ties between file-name patterns, and the registry check refuses a tie).
#   cmake -DSOURCES_FILE=<file listing the lexer sources> -DOUTPUT=<lexer_table.cpp> -P this
cmake_minimum_required(VERSION 3.25)

file(READ "${SOURCES_FILE}" sources)
set(entries)
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "^NORLA_LEXER_ENTRY LexerDefinition [A-Za-z0-9_]+\\(\\) {$")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^NORLA_LEXER_ENTRY LexerDefinition ([A-Za-z0-9_]+).*" "\\1" entry
                         "${line}")
    if(entry IN_LIST entries)
      message(FATAL_ERROR "${source}: the lexer function ${entry}() is defined twice")
    endif()
    list(APPEND entries ${entry})
  endforeach()
endforeach()
if(NOT entries)
  message(FATAL_ERROR "no lexer functions found in ${SOURCES_FILE}")
endif()
list(SORT entries)

set(declarations "")
set(rows "")
foreach(entry IN LISTS entries)
  string(APPEND declarations "NORLA_LEXER_ENTRY LexerDefinition ${entry}();\n")
  string(APPEND rows "    &${entry},\n")
endforeach()

file(WRITE "${OUTPUT}.new"
"// Written by src/highlight/make_lexer_table.cmake from the lexer files at build time.
#include \"highlight/lexers/lexers.h\"

namespace norla::highlight::lexers {

${declarations}
std::span<const LexerEntry> registeredLexers() {
  static constexpr LexerEntry kEntries[] = {
${rows}  };
  return kEntries;
}

} // namespace norla::highlight::lexers
")
# Unchanged contents keep their time stamp, so the registry is not rebuilt for nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")

// The registry's view of this folder: every lexer function the files here mark as an entry.
#pragma once

#include "highlight/rules.h"

#include <span>

// Marks a lexer file's entry function, defined at the start of a line as
//   NORLA_LEXER_ENTRY LexerDefinition name() {
// The build lists every such function in the registry's table (make_lexer_table.cmake), so a new
// lexer is its file alone. Building the table calls each of them once and nothing else calls
// them: marked cold, they sit together in a few pages of the program instead of one page in each
// lexer's code, which a document that uses one or two lexers would otherwise all bring into
// memory.
#if defined(__GNUC__)
#define NORLA_LEXER_ENTRY [[gnu::cold]]
#else
#define NORLA_LEXER_ENTRY
#endif

namespace norla::highlight::lexers {

using LexerEntry = LexerDefinition (*)();

// Every entry function of the lexer files, sorted by function name; the order decides nothing.
std::span<const LexerEntry> registeredLexers();

} // namespace norla::highlight::lexers

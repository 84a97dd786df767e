// The one table of lexers and how a language word finds its lexer.
#pragma once

#include "highlight/lexer.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace norla::highlight {

// Finds the lexer for a fence's language word; the first step that finds one
// wins: exact name, exact alias, name regardless of letter case, alias
// regardless of letter case, then file-name patterns (the word as an
// extension and as a file name, directory parts ignored, highest priority
// winning; the whole name over the extension only with a higher priority).
// No guessing and no fallback: none when nothing matches.
const Lexer* lookupLexer(std::string_view word);

// The same lookup in a given table, for tests and tools.
const Lexer* lookupLexerIn(std::span<const Lexer> lexers, std::string_view word);

// The lexer with exactly this name, for lexers that hand text to others.
const Lexer* lexerByName(std::string_view name);

// Every registered lexer, sorted by the name of its entry function.
std::span<const Lexer> allLexers();

// Checks the whole table: each lexer's rules (see Lexer::problems), names or
// aliases claimed by two lexers, and file names two lexers match at the same
// priority (each pattern's own names tried). Empty when all is sound.
std::vector<std::string> checkRegistry();

// The same checks on a given table, for tests.
std::vector<std::string> checkLexers(std::span<const Lexer> lexers);

} // namespace norla::highlight

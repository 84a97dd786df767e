// The string states Ruby and Crystal share: #{} interpolation (with nested
// braces lexed as code from the lexer's "root"), double-quoted and backtick
// strings and /regular expressions/, each language with its own escapes and
// regular-expression flags.
#pragma once

#include "highlight/rules.h"

#include <string_view>

namespace norla::highlight::lexers {

// States "interpolated", "interpolation", "braces", "dstring", "backtick" and
// "regex"; `escape` is the pattern of one backslash escape, `regexEnd` the
// closing slash with its flags.
std::vector<State> rubyFamilyStringStates(std::string_view escape, std::string_view regexEnd);

} // namespace norla::highlight::lexers

// Shell-style wildcard matching of file names: '*', '?' and '[...]' classes,
// letter case counting.
#pragma once

#include <string_view>

namespace norla::highlight {

// True when `name` as a whole matches `pattern`. '*' matches any run of
// characters, '?' one character, "[...]" one character of the class (ranges
// "a-z", negation by a leading '!' or '^', a ']' first in the class is literal).
// An unclosed '[' stands for itself. Characters are UTF-8 code points.
bool wildcardMatch(std::string_view pattern, std::string_view name);

} // namespace norla::highlight

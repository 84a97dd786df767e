// The rules C and C++ share: the preprocessor, comments, character and
// string literals, numbers and operators, with each language's own words.
#pragma once

#include "highlight/rules.h"

namespace norla::highlight::lexers {

struct CFamilyDialect {
  // Keyword groups; identifiers in none of them are names.
  std::vector<WordGroup> words;
  // Rules tried before the shared ones (definitions, raw strings, ...); they
  // see the start of each line with its indentation.
  std::vector<Rule> leading;
};

std::vector<State> cFamilyStates(const CFamilyDialect& dialect);

} // namespace norla::highlight::lexers

// Word lists and rules that the C family's further dialects (Objective-C,
// Objective-C++, CUDA, GLSL, HLSL) build on, kept apart from the C and C++
// lexers' own lists so that theirs stay as they are.
#pragma once

#include "highlight/lexers/c_family.h"

namespace norla::highlight::lexers {

// C's keywords, types and constants, with `extra` words added to each group
// (a word in `extra` of another type moves out of C's groups).
std::vector<WordGroup> cDialectWords(const std::vector<WordGroup>& extra);

// A function declared or defined at the start of a line: types, then name(.
Rule cFunctionDefinition();

// Objective-C's rules on top of C: @"strings", @keywords, @interface Name,
// method declarations (- (void)name:), message names.
std::vector<Rule> objectiveCRules();
std::vector<WordGroup> objectiveCWords();

} // namespace norla::highlight::lexers

// The states shared by CSS and its preprocessors.
#pragma once

#include "highlight/rules.h"

#include <vector>

namespace norla::highlight::lexers {

// The states of one dialect: 0 CSS, 1 SCSS, 2 Less.
std::vector<State> stylesheetStates(int dialect);

} // namespace norla::highlight::lexers

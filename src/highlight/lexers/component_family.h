// The rules the component template languages (Astro, Svelte, Vue) share: their
// templates are one HTML text for the host lexer, except for the parts of
// their own, and script and style blocks go to HTML whole.
#pragma once

#include "highlight/rules.h"

namespace norla::highlight::lexers {

// {expression}, with braces nested two deep, as JavaScript.
Rule braceExpression();
// The start of a script or style block: handed to HTML, entering "raw".
Rule openRawBlock();
// The template's last resort: one character to HTML.
Rule anyToHost();
// "raw": a script or style block's body and closing tag, all HTML's.
State rawBlockState();

} // namespace norla::highlight::lexers

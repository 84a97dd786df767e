// The glue between the converter and the highlighter: how the viewer writes
// each fenced code block.
#pragma once

#include "markdown/converter.h"

#include <string>
#include <string_view>

namespace norla::page {

// Highlights the block when its language word names a lexer and its attribute
// list does not switch highlighting off; otherwise writes it plain.
void renderCodeFence(const markdown::FencedCode& block, std::string& out);

} // namespace norla::page

// Writes tokens as class-based highlighted markup: code lines in a pre/code
// block, with inline or table line numbers and marked lines.
#pragma once

#include "highlight/block_format.h"
#include "highlight/lexer.h"

#include <span>
#include <string>

namespace norla::highlight {

// Appends the block's markup to `out`. Tokens are cut into lines after each
// line break; a last line made of nothing is dropped.
void formatHighlighted(std::span<const Token> tokens, const BlockFormat& format, std::string& out);

// The number of lines the tokens are cut into.
std::size_t countLines(std::span<const Token> tokens);

// Appends `text` with & ' < > " escaped as the highlighted markup writes them.
void appendEscaped(std::string_view text, std::string& out);

} // namespace norla::highlight

// Writes tokens as class-based highlighted markup: code lines in a pre/code
// block, with inline or table line numbers and marked lines.
#pragma once

#include "highlight/block_format.h"
#include "highlight/lexer.h"

#include <memory>
#include <span>
#include <string>

namespace norla::highlight {

// Appends the block's markup to `out`. Tokens are cut into lines after each
// line break; a last line made of nothing is dropped.
void formatHighlighted(std::span<const Token> tokens, const BlockFormat& format, std::string& out);

class CodeLines;

// One block's markup written as its tokens arrive, a run at a time, for a text
// too large to hold all of its tokens or markup at once: together the pieces
// are the bytes formatHighlighted writes for the same tokens and marked lines.
// Line numbers take their width from the whole block's line count, so a
// streamed block has none.
class HighlightedBlockStream {
public:
  // Appends the block's opening to `out`; `markedLines` (sorted by first)
  // must outlive the stream.
  HighlightedBlockStream(std::span<const LineRange> markedLines, std::string& out);
  ~HighlightedBlockStream();
  HighlightedBlockStream(const HighlightedBlockStream&) = delete;
  HighlightedBlockStream& operator=(const HighlightedBlockStream&) = delete;

  // Appends the markup of the next run of the block's tokens.
  void write(std::span<const Token> tokens, std::string& out);
  // Appends the block's closing; nothing may be written after it.
  void finish(std::string& out);

private:
  std::unique_ptr<CodeLines> lines_;
};

// The number of lines the tokens are cut into.
std::size_t countLines(std::span<const Token> tokens);

// Appends `text` with & ' < > " escaped as the highlighted markup writes them.
void appendEscaped(std::string_view text, std::string& out);

} // namespace norla::highlight

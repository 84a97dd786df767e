// The per-block layout settings: line numbers and marked lines.
#pragma once

#include <cstdint>
#include <vector>

namespace norla::highlight {

enum class LineNumbers : std::uint8_t { Off, Inline, Table };

// Line numbers, both ends included.
struct LineRange {
  std::int64_t first = 0;
  std::int64_t last = 0;

  bool operator==(const LineRange&) const = default;
};

struct BlockFormat {
  LineNumbers lineNumbers = LineNumbers::Off;
  std::int64_t firstLineNumber = 1;
  // Kept sorted by `first`.
  std::vector<LineRange> highlightedRanges;
};

} // namespace norla::highlight

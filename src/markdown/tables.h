// Table rows: recognising the delimiter row and cutting header and body rows
// into cells.
#pragma once

#include "markdown/block_tree.h"

#include <string_view>
#include <vector>

namespace norla::markdown {

// A body row with fewer cells than the table has columns is filled up with
// empty cells, but a table writes at most this many filler cells per byte of
// its own source; from the first row that would pass the limit on, rows keep
// only their own cells. Filling costs output in proportion to columns times
// rows, so a wide header over many near-empty rows (a few kilobytes) would
// otherwise write gigabytes. A table written by hand, whose rows carry text,
// stays far below the limit: even rows of a single one-character cell reach it
// only in tables of six columns or more, and real rows are longer.
inline constexpr size_t kMaxFillerCellsPerTableByte = 2;

// Appends one alignment per column and returns true when `line` (without its
// leading white space) is a delimiter row; otherwise leaves `alignments` as it was.
bool parseDelimiterRow(std::string_view line, std::vector<Alignment>& alignments);

// The cells of a header or body row: the row trimmed, one leading and one
// trailing "|" removed, then cut at every "|" without a backslash before it;
// each cell trimmed.
void splitTableRow(std::string_view row, std::vector<std::string_view>& cells);

size_t countTableCells(std::string_view row);

} // namespace norla::markdown

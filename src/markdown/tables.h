// Table rows: recognising the delimiter row and cutting header and body rows
// into cells.
#pragma once

#include "markdown/document.h"

#include <string_view>
#include <vector>

namespace norla::markdown {

// Appends one alignment per column and returns true when `line` (without its
// leading white space) is a delimiter row; otherwise leaves `alignments` as it was.
bool parseDelimiterRow(std::string_view line, std::vector<Alignment>& alignments);

// The cells of a header or body row: the row trimmed, one leading and one
// trailing "|" removed, then cut at every "|" without a backslash before it;
// each cell trimmed.
void splitTableRow(std::string_view row, std::vector<std::string_view>& cells);

size_t countTableCells(std::string_view row);

} // namespace norla::markdown

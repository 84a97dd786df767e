// Table rows.
#include "markdown/tables.h"

#include "markdown/ascii.h"

namespace norla::markdown {

namespace {

// Only spaces and tabs are removed, from both ends.
std::string_view trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && isSpaceOrTab(s[a])) ++a;
  while (b > a && isSpaceOrTab(s[b - 1])) --b;
  return s.substr(a, b - a);
}

// Calls `cell` for each cell of the row.
template <typename F> void forEachCell(std::string_view row, F&& cell) {
  // For "| a | b |" the outer pipes go, leaving " a | b ", which gives cells "a" and "b". A
  // trailing pipe with a backslash before it stays.
  row = trim(row);
  if (!row.empty() && row.front() == '|') row.remove_prefix(1);
  if (!row.empty() && row.back() == '|' && !(row.size() >= 2 && row[row.size() - 2] == '\\'))
    row.remove_suffix(1);
  size_t start = 0;
  for (size_t i = 0; i < row.size(); ++i) {
    if (row[i] == '|' && (i == 0 || row[i - 1] != '\\')) {
      cell(trim(row.substr(start, i - start)));
      start = i + 1;
    }
  }
  // The last cell is always reported, so an empty row gives one empty cell.
  cell(trim(row.substr(start)));
}

} // namespace

// A first pass rejects any character outside '-', ':', '|', space and tab, and rows without a
// dash. Then the row is cut at every pipe, with no escapes.
bool parseDelimiterRow(std::string_view line, std::vector<Alignment>& alignments) {
  for (const char c : line) {
    if (c != '-' && c != ':' && c != '|' && !isSpaceOrTab(c)) return false;
  }
  if (line.find('-') == std::string_view::npos) return false;
  const size_t before = alignments.size();
  size_t start = 0;
  bool first = true;
  for (size_t i = 0; i <= line.size(); ++i) {
    if (i < line.size() && line[i] != '|') continue;
    const std::string_view piece = trim(line.substr(start, i - start));
    const bool last = i == line.size();
    start = i + 1;
    // Only an empty piece from an outer pipe is skipped: "|:-|--:|" gives pieces "", ":-", "--:"
    // and "", hence Left then Right. An empty middle piece fails.
    if (piece.empty() && (first || last)) {
      first = false;
      continue;
    }
    first = false;
    size_t a = 0, b = piece.size();
    const bool left = a < b && piece[a] == ':';
    if (left) ++a;
    const bool right = b > a && piece[b - 1] == ':';
    if (right) --b;
    // A lone ":" or "::" leaves no dashes between the colons and fails.
    bool dashes = a < b;
    for (size_t k = a; k < b; ++k) dashes = dashes && piece[k] == '-';
    if (!dashes) {
      // Failure removes the alignments this row added, leaving the vector as it was.
      alignments.resize(before);
      return false;
    }
    alignments.push_back(left && right ? Alignment::Center
                         : left        ? Alignment::Left
                         : right       ? Alignment::Right
                                       : Alignment::None);
  }
  if (alignments.size() == before) return false;
  return true;
}

void splitTableRow(std::string_view row, std::vector<std::string_view>& cells) {
  cells.clear();
  forEachCell(row, [&](std::string_view c) { cells.push_back(c); });
}

// The same cuts as splitTableRow, counted without storing views.
size_t countTableCells(std::string_view row) {
  size_t n = 0;
  forEachCell(row, [&](std::string_view) { ++n; });
  return n;
}

} // namespace norla::markdown

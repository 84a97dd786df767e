// The leaf-line store: two words a line for ordinary sources, whole offsets
// for a source past 4 GiB or with a line of 128 MiB or more; both read back
// exactly what was added.
#include "markdown/block_tree.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace norla::markdown {
namespace {

struct AddedLine {
  size_t start, end;
  unsigned padding, indent;
};

void expectRoundTrip(LineStore& store, const std::vector<AddedLine>& added) {
  for (const AddedLine& line : added) store.add(line.start, line.end, line.padding, line.indent);
  ASSERT_EQ(store.size(), added.size());
  for (size_t i = 0; i < added.size(); ++i) {
    const Line line = store[i];
    EXPECT_EQ(line.start, added[i].start) << "line " << i;
    EXPECT_EQ(line.end(), added[i].end) << "line " << i;
    EXPECT_EQ(line.padding(), added[i].padding) << "line " << i;
    // Indentation is kept up to 7 columns.
    EXPECT_EQ(line.indent(), added[i].indent > 7 ? 7u : added[i].indent) << "line " << i;
  }
}

TEST(LineStore, CompactLinesKeepEveryFieldAtItsLimits) {
  constexpr size_t kLongest = (size_t{1} << 27) - 1;
  LineStore store;
  store.prepare(UINT32_MAX, kLongest, 4);
  expectRoundTrip(store, {
                             {0, 0, 0, 0},
                             {10, 20, 3, 7},
                             {100, 100 + kLongest, 1, 12},
                             {UINT32_MAX - 5, UINT32_MAX, 2, 0},
                         });
}

TEST(LineStore, SourcesPastFourGibibytesAndHugeLinesKeepWholeOffsets) {
  constexpr size_t kFourGiB = size_t{1} << 32;
  LineStore large;
  large.prepare(3 * kFourGiB, 80, 3);
  expectRoundTrip(large, {
                             {5, 9, 0, 2},
                             {kFourGiB + 7, kFourGiB + 70, 3, 5},
                             {2 * kFourGiB + 1, 3 * kFourGiB - 1, 1, 9},
                         });
  LineStore longLine;
  longLine.prepare(size_t{1} << 28, size_t{1} << 27, 2);
  expectRoundTrip(longLine, {
                                {0, size_t{1} << 27, 0, 0},
                                {(size_t{1} << 27) + 1, (size_t{1} << 28) - 1, 2, 1},
                            });
}

} // namespace
} // namespace norla::markdown

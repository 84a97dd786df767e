// The block tree that the block parser builds and the HTML writer walks: one
// vector of nodes linked by index, plus the content lines of the leaf blocks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norla::markdown {

using BlockId = uint32_t;
inline constexpr BlockId kNoBlock = UINT32_MAX;

enum class BlockKind : uint8_t {
  Document,
  BlockQuote,
  List,
  Item,
  Paragraph,
  Heading,
  ThematicBreak,
  IndentedCode,
  FencedCode,
  HtmlBlock,
  Table,
};

// One line of a leaf block: source bytes [start, end()) preceded by padding()
// spaces (what is left of a tab that a container prefix consumed in part).
// end() excludes the line ending. For paragraph lines, whose leading white
// space is not part of the line, indent() is its width in columns (capped at
// 7). Padding and indent ride in the top bits of the end, so a line takes two words.
struct Line {
  size_t start;
  size_t packedEnd;

  static constexpr int kIndentShift = 59;
  static constexpr int kPaddingShift = 62;
  static Line make(size_t start, size_t end, unsigned padding, unsigned indent = 0) {
    if (indent > 7) indent = 7;
    return {start, end | (static_cast<size_t>(indent) << kIndentShift) |
                       (static_cast<size_t>(padding) << kPaddingShift)};
  }
  size_t end() const { return packedEnd & ((size_t{1} << kIndentShift) - 1); }
  unsigned indent() const { return static_cast<unsigned>((packedEnd >> kIndentShift) & 7); }
  unsigned padding() const { return static_cast<unsigned>(packedEnd >> kPaddingShift); }
};

struct ListData {
  bool ordered;
  char marker; // '-', '+', '*' for bullets; '.' or ')' for ordered lists
  bool tight;
  uint32_t start;
  int32_t markerOffset; // indentation of the marker
  int32_t padding;      // marker width plus the spaces after it
};

struct FenceData {
  int32_t length;
  int32_t offset;   // indentation of the opening fence
  size_t infoStart; // the trimmed info string in the source
  size_t infoEnd;
};

enum class Alignment : uint8_t { None, Left, Center, Right };

struct TableData {
  uint32_t columns;
  uint32_t alignStart; // its column alignments in BlockTree::alignments
};

struct HeadingData {
  size_t textStart; // its last source line, for the heading id
  size_t textEnd;
};

struct Block {
  BlockKind kind;
  bool open;
  bool lastLineBlank;
  bool endsBlankKnown; // cache for the blank-line test of lists
  bool endsBlank;
  uint8_t headingLevel; // Heading
  bool setext;          // Heading
  char fenceChar;       // FencedCode
  uint8_t htmlType;     // HtmlBlock: which start condition (1 to 7)
  bool holdsTable;      // Paragraph: a table was found in its lines before it closed
  BlockId parent;
  BlockId firstChild;
  BlockId lastChild;
  BlockId next;
  BlockId prev;
  uint32_t firstLine; // content lines of leaf blocks
  uint32_t lineCount;
  uint32_t startLine;
  uint32_t depth; // how many blocks enclose it; the document's is 0
  union {
    ListData list;       // List and Item
    FenceData fence;     // FencedCode
    HeadingData heading; // Heading
    TableData table;     // Table: lines are the header, the delimiter row, the body rows
  };
};

// A link reference definition: its destination and title with backslash
// escapes and character references resolved.
struct LinkReference {
  std::string_view destination;
  std::string_view title;
  bool hasTitle = false;
};

struct BlockTree {
  std::string_view source;
  std::vector<Block> blocks; // blocks[0] is the document
  std::vector<Line> lines;
  std::vector<Alignment> alignments; // of table columns

  // Where the line ending of `line` ends in the source.
  size_t eolEnd(const Line& line) const {
    const size_t end = line.end();
    if (end >= source.size()) return end;
    return (source[end] == '\r' && end + 1 < source.size() && source[end + 1] == '\n') ? end + 2
                                                                                       : end + 1;
  }

  Block& operator[](BlockId id) { return blocks[id]; }
  const Block& operator[](BlockId id) const { return blocks[id]; }
};

} // namespace norla::markdown

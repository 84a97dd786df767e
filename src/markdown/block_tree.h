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
// 7). A value read out of LineStore.
struct Line {
  size_t start;
  size_t endOffset;
  uint8_t paddingColumns;
  uint8_t indentColumns;

  size_t end() const { return endOffset; }
  unsigned indent() const { return indentColumns; }
  unsigned padding() const { return paddingColumns; }
};

// The lines of all leaf blocks, in the order they were added. A document holds
// about one line record per source line, so a record takes two 32-bit words:
// the start, and the length with the indent and padding in its top bits. A
// source past 4 GiB, or one with a line of 128 MiB or more, keeps whole
// offsets instead (four words a line).
class LineStore {
public:
  // Lines of this many bytes or more need whole offsets.
  static constexpr size_t kLengthLimit = size_t{1} << 27;

  // Sizes the store for `count` lines of a source of `sourceBytes` bytes
  // whose longest line has `longestLine` bytes, before any line is added.
  void prepare(size_t sourceBytes, size_t longestLine, size_t count) {
    wide_ = sourceBytes > UINT32_MAX || longestLine >= kLengthLimit;
    if (wide_) {
      wideLines_.reserve(count);
    } else {
      lines_.reserve(count);
    }
  }

  void add(size_t start, size_t end, unsigned padding, unsigned indent) {
    if (indent > 7) indent = 7;
    if (wide_) {
      wideLines_.push_back({start, end, padding, indent});
    } else {
      lines_.push_back({static_cast<uint32_t>(start), static_cast<uint32_t>(end - start) |
                                                          (indent << kIndentShift) |
                                                          (padding << kPaddingShift)});
    }
  }

  Line operator[](size_t i) const {
    if (wide_) {
      const WideLine& l = wideLines_[i];
      return {l.start, l.end, static_cast<uint8_t>(l.padding), static_cast<uint8_t>(l.indent)};
    }
    const CompactLine l = lines_[i];
    return {l.start, size_t{l.start} + (l.packed & (kLengthLimit - 1)),
            static_cast<uint8_t>(l.packed >> kPaddingShift),
            static_cast<uint8_t>((l.packed >> kIndentShift) & 7)};
  }

  size_t size() const { return wide_ ? wideLines_.size() : lines_.size(); }

private:
  static constexpr int kIndentShift = 27;
  static constexpr int kPaddingShift = 30;
  static_assert(kLengthLimit == size_t{1} << kIndentShift);

  struct CompactLine {
    uint32_t start;
    uint32_t packed;
  };
  struct WideLine {
    size_t start;
    size_t end;
    unsigned padding;
    unsigned indent;
  };

  bool wide_ = false;
  std::vector<CompactLine> lines_;
  std::vector<WideLine> wideLines_;
};

// What a list marker says about its list and item.
struct ListData {
  uint32_t start;
  int32_t markerOffset; // indentation of the marker
  int8_t padding;       // marker width plus the spaces after it (at most 14)
  bool ordered;
  char marker; // '-', '+', '*' for bullets; '.' or ')' for ordered lists
  bool tight;
};

// The part of a list's or item's ListData that does not fit in the block's
// first word.
struct ListPlace {
  uint32_t start;
  int32_t markerOffset;
};

struct FenceData {
  int32_t length;
  uint32_t info; // the trimmed info string: BlockTree::fenceInfos[info]
};

// Bytes [start, end) of the source.
struct SourceSpan {
  size_t start;
  size_t end;
};

enum class Alignment : uint8_t { None, Left, Center, Right };

struct TableData {
  uint32_t columns;
  uint32_t alignStart; // its column alignments in BlockTree::alignments
};

// A block takes 32 bytes: documents hold about one for every two source
// lines. The small fields of each kind share its first word; links that only
// building the tree needs (parent, last child, previous sibling, depth) stay
// with the block parser, and the writer keeps the path to the block it is at.
struct Block {
  BlockKind kind;
  uint8_t headingLevel; // Heading
  char fenceChar;       // FencedCode
  uint8_t htmlType;     // HtmlBlock: which start condition (1 to 7)
  bool open : 1;
  bool lastLineBlank : 1;
  bool endsBlankKnown : 1; // cache for the blank-line test of lists
  bool endsBlank : 1;
  bool setext : 1;      // Heading
  bool holdsTable : 1;  // Paragraph: a table was found in its lines before it closed
  bool listOrdered : 1; // List and Item
  bool listTight : 1;   // List
  char listMarker;      // List and Item
  int8_t listPadding;   // Item: marker width plus the spaces after it
  uint8_t fenceOffset;  // FencedCode: indentation of the opening fence
  BlockId firstChild;
  BlockId next;
  uint32_t firstLine; // content lines of leaf blocks; a heading's text is its last one
  uint32_t lineCount;
  union {
    ListPlace list;  // List and Item
    FenceData fence; // FencedCode
    TableData table; // Table: lines are the header, the delimiter row, the body rows
  };

  void setList(const ListData& data) {
    listOrdered = data.ordered;
    listTight = data.tight;
    listMarker = data.marker;
    listPadding = data.padding;
    list = {data.start, data.markerOffset};
  }
};

static_assert(sizeof(Block) == 32);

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
  LineStore lines;
  std::vector<Alignment> alignments;  // of table columns
  std::vector<SourceSpan> fenceInfos; // of fenced code blocks

  // Where the line ending of `line` ends in the source.
  size_t eolEnd(const Line& line) const {
    const size_t end = line.end();
    if (end >= source.size()) return end;
    return (source[end] == '\r' && end + 1 < source.size() && source[end + 1] == '\n') ? end + 2
                                                                                       : end + 1;
  }

  // A heading's text as its id sees it: its last source line, without the
  // closing sequence of an ATX heading; empty for a heading without text.
  std::string_view headingText(const Block& heading) const {
    if (heading.lineCount == 0) return {};
    const Line last = lines[heading.firstLine + heading.lineCount - 1];
    return source.substr(last.start, last.end() - last.start);
  }

  std::string_view fenceInfo(const Block& fence) const {
    const SourceSpan& info = fenceInfos[fence.fence.info];
    return source.substr(info.start, info.end - info.start);
  }

  Block& operator[](BlockId id) { return blocks[id]; }
  const Block& operator[](BlockId id) const { return blocks[id]; }
};

} // namespace norla::markdown

// The block tree that the block parser builds and the HTML writer walks: one
// vector of nodes linked by index, plus the content lines of the leaf blocks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norla::markdown {

using BlockId = uint32_t;
inline constexpr BlockId noBlock = UINT32_MAX;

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

// One line of a leaf block: source bytes [start, end) preceded by `padding`
// spaces (what is left of a tab that a container prefix consumed in part).
// `end` excludes the line ending; `eolEnd` includes it.
struct Line {
  size_t start;
  size_t end;
  size_t eolEnd;
  uint8_t padding;
};

struct ListData {
  bool ordered = false;
  char marker = 0; // '-', '+', '*' for bullets; '.' or ')' for ordered lists
  bool tight = true;
  uint32_t start = 1;
  int markerOffset = 0; // indentation of the marker
  int padding = 0;      // marker width plus the spaces after it
};

struct Block {
  BlockKind kind;
  bool open = true;
  bool lastLineBlank = false;
  bool endsBlankKnown = false; // cache for endsWithBlankLine
  bool endsBlank = false;
  BlockId parent = noBlock;
  BlockId firstChild = noBlock;
  BlockId lastChild = noBlock;
  BlockId next = noBlock;
  BlockId prev = noBlock;
  uint32_t firstLine = 0; // content lines of leaf blocks
  uint32_t lineCount = 0;
  size_t startLineNumber = 0;
  // Kind-specific data.
  ListData list;               // List and Item
  uint8_t headingLevel = 0;    // Heading
  bool setext = false;         // Heading
  char fenceChar = 0;          // FencedCode
  int fenceLength = 0;         // FencedCode
  int fenceOffset = 0;         // FencedCode: indentation of the opening fence
  size_t infoStart = 0;        // FencedCode: trimmed info string in the source
  size_t infoEnd = 0;          //
  size_t headingTextStart = 0; // Heading: its last source line, for the id
  size_t headingTextEnd = 0;
  uint8_t htmlType = 0; // HtmlBlock: which start condition (1 to 7)
};

// A link reference definition after its label was normalised.
struct LinkReference {
  std::string destination; // backslash escapes and references resolved
  std::string title;
  bool hasTitle = false;
};

struct Document {
  std::string_view source;
  std::vector<Block> blocks; // blocks[0] is the document
  std::vector<Line> lines;

  Block& operator[](BlockId id) { return blocks[id]; }
  const Block& operator[](BlockId id) const { return blocks[id]; }
};

} // namespace norla::markdown

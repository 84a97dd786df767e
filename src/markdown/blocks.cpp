// The block pass. Each line first continues the open blocks it can (block
// quote markers, list item indentation, code and HTML blocks), then may open
// new blocks, and what is left of it becomes content of the innermost one.
// Leaf content is kept as line ranges into the source.
#include "markdown/blocks.h"

#include "markdown/ascii.h"
#include "markdown/html_syntax.h"
#include "markdown/tables.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace norla::markdown {

namespace {

constexpr int kTabStop = 4;
constexpr int kCodeIndent = 4;

bool canContain(BlockKind parent, BlockKind child) {
  switch (parent) {
  case BlockKind::Document:
  case BlockKind::BlockQuote:
  case BlockKind::Item: return child != BlockKind::Item;
  case BlockKind::List: return child == BlockKind::Item;
  default: return false;
  }
}

bool acceptsLines(BlockKind kind) {
  return kind == BlockKind::Paragraph || kind == BlockKind::Heading ||
         kind == BlockKind::IndentedCode || kind == BlockKind::FencedCode;
}

bool isCode(BlockKind kind) {
  return kind == BlockKind::IndentedCode || kind == BlockKind::FencedCode;
}

// The line feeds in `text`, counted in fixed blocks of 64 bytes that the
// compiler turns into a few vector compares each: a pass over the whole input
// that costs far less than a search per line.
size_t countLineFeeds(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  size_t count = 0, i = 0;
  for (; i + 64 <= text.size(); i += 64) {
    unsigned char inBlock = 0; // at most 64
    for (size_t k = 0; k < 64; ++k)
      inBlock = static_cast<unsigned char>(inBlock + (bytes[i + k] == '\n'));
    count += inBlock;
  }
  for (; i < text.size(); ++i) count += bytes[i] == '\n';
  return count;
}

class BlockParser {
public:
  BlockParser(std::string_view source, const Options& options, ReferenceMap& refs)
      : src_(source), options_(options), refs_(refs) {
    doc_.source = source;
    // Reserving by the line count keeps the vectors from being copied as they
    // grow; pages that are never written are never touched. The longest line
    // matters only where a line can reach the line store's length limit.
    const size_t lineCount = countLineFeeds(source) + 1;
    size_t longestLine = source.size();
    if (source.size() >= LineStore::kLengthLimit) {
      longestLine = 0;
      size_t lineStart = 0;
      for (const char* p = source.data();
           (p = static_cast<const char*>(std::memchr(p, '\n', source.data() + source.size() - p)));
           ++p) {
        const auto at = static_cast<size_t>(p - source.data());
        longestLine = std::max(longestLine, at - lineStart);
        lineStart = at + 1;
      }
      longestLine = std::max(longestLine, source.size() - lineStart);
    }
    doc_.lines.prepare(source.size(), longestLine, lineCount + 1);
    doc_.blocks.reserve(lineCount / 2 + 16);
    links_.reserve(lineCount / 2 + 16);
    Block root{};
    root.kind = BlockKind::Document;
    root.open = true;
    root.firstChild = root.next = kNoBlock;
    doc_.blocks.push_back(root);
    links_.push_back({kNoBlock, kNoBlock, kNoBlock, 0});
  }

  BlockTree run() {
    size_t pos = 0;
    const size_t n = src_.size();
    size_t nextCr = src_.find('\r');
    while (pos < n) {
      const void* nl = std::memchr(src_.data() + pos, '\n', n - pos);
      size_t end = nl ? static_cast<size_t>(static_cast<const char*>(nl) - src_.data()) : n;
      if (nextCr != std::string_view::npos && nextCr < pos) nextCr = src_.find('\r', pos);
      size_t eol;
      if (nextCr != std::string_view::npos && nextCr < end) {
        // A carriage return ends the line; with a line feed right after it, both do.
        eol = (nextCr + 1 < n && src_[nextCr + 1] == '\n') ? nextCr + 2 : nextCr + 1;
        end = nextCr;
      } else {
        eol = end < n ? end + 1 : n;
      }
      processLine(pos, end);
      pos = eol;
    }
    while (tip_ != 0) tip_ = finalize(tip_);
    finalize(0);
    return std::move(doc_);
  }

private:
  BlockTree doc_;
  std::string_view src_;
  const Options& options_;
  ReferenceMap& refs_;
  std::string scratch_;

  BlockId tip_ = 0;
  // The blocks made since the current line began are those from this one on.
  BlockId lineFirstBlock_ = 0;
  // The current line: [lineStart_, lineEnd_), without its line ending.
  size_t lineStart_ = 0, lineEnd_ = 0;
  size_t offset_ = 0;
  int column_ = 0;
  bool partialTab_ = false;
  size_t firstNonspace_ = 0;
  int firstNonspaceColumn_ = 0;
  int indent_ = 0;
  bool blank_ = false;
  // A failed thematic break scan on this line ended here; later scans that
  // start before it would fail the same way.
  size_t thematicBreakKillPos_ = 0;
  // Blank lines inside deeply nested lists: once the rest of a line is white
  // space, it continues only lists, list items and code or HTML blocks, and
  // where it stops depends on the open blocks alone. So the block such a line
  // reached is remembered with the block where its rest turned blank (its
  // anchor), and while nothing is opened or closed, a later line whose rest is
  // used up at a block between the two jumps straight to the remembered one
  // instead of walking every open list item again. The anchor lets lines such
  // as ">" inside a block quote jump too, not only wholly blank ones.
  uint64_t structureVersion_ = 0;
  BlockId blankStop_ = kNoBlock;
  BlockId blankStopAnchor_ = kNoBlock;
  uint64_t blankStopVersion_ = 0;
  bool jumpedToBlankStop_ = false;
  BlockId lineAnchor_ = kNoBlock; // where the current line's rest turned blank

  // Links that only building the tree needs, one record per block beside it: they go with the
  // parser, so the tree that the writer walks is that much smaller.
  struct BuildLinks {
    BlockId parent;
    BlockId lastChild;
    BlockId prev;
    uint32_t depth; // how many blocks enclose it; the document's is 0
  };
  std::vector<BuildLinks> links_;

  Block& at(BlockId id) { return doc_.blocks[id]; }
  BlockId lastChild(BlockId id) const { return links_[id].lastChild; }
  BlockId parentOf(BlockId id) const { return links_[id].parent; }

  char peek(size_t pos) const { return pos < lineEnd_ ? src_[pos] : '\n'; }

  void findFirstNonspace() {
    if (firstNonspace_ <= offset_) {
      firstNonspace_ = offset_;
      firstNonspaceColumn_ = column_;
      int charsToTab = kTabStop - (column_ % kTabStop);
      while (firstNonspace_ < lineEnd_) {
        const char c = src_[firstNonspace_];
        if (c == ' ') {
          ++firstNonspace_;
          ++firstNonspaceColumn_;
          if (--charsToTab == 0) charsToTab = kTabStop;
        } else if (c == '\t') {
          ++firstNonspace_;
          firstNonspaceColumn_ += charsToTab;
          charsToTab = kTabStop;
        } else {
          break;
        }
      }
    }
    indent_ = firstNonspaceColumn_ - column_;
    blank_ = firstNonspace_ >= lineEnd_;
  }

  void advanceOffset(int count, bool columns) {
    while (count > 0 && offset_ < lineEnd_) {
      if (src_[offset_] == '\t' && columns) {
        const int charsToTab = kTabStop - (column_ % kTabStop);
        if (charsToTab > count) {
          partialTab_ = true;
          column_ += count;
          count = 0;
        } else {
          partialTab_ = false;
          column_ += charsToTab;
          ++offset_;
          count -= charsToTab;
        }
      } else {
        partialTab_ = false;
        ++offset_;
        ++column_;
        --count;
      }
    }
  }

  void advanceTo(size_t pos) { advanceOffset(static_cast<int>(pos - offset_), false); }

  BlockId addBlock(BlockId parent, BlockKind kind) {
    while (!canContain(at(parent).kind, kind)) parent = finalize(parent);
    ++structureVersion_;
    const BlockId id = static_cast<BlockId>(doc_.blocks.size());
    Block b{};
    b.kind = kind;
    b.open = true;
    b.firstChild = b.next = kNoBlock;
    b.firstLine = static_cast<uint32_t>(doc_.lines.size());
    doc_.blocks.push_back(b);
    const BlockId previous = links_[parent].lastChild;
    links_.push_back({parent, kNoBlock, previous, links_[parent].depth + 1});
    if (previous == kNoBlock) {
      at(parent).firstChild = id;
    } else {
      at(previous).next = id;
    }
    links_[parent].lastChild = id;
    return id;
  }

  void unlink(BlockId id) {
    ++structureVersion_;
    const Block& b = at(id);
    const BlockId prev = links_[id].prev;
    const BlockId parent = parentOf(id);
    if (prev != kNoBlock)
      at(prev).next = b.next;
    else
      at(parent).firstChild = b.next;
    if (b.next != kNoBlock)
      links_[b.next].prev = prev;
    else
      links_[parent].lastChild = prev;
  }

  // Appends the rest of the current line to leaf `id`, from offset_.
  void addLine(BlockId id, unsigned indent = 0) {
    size_t start = offset_;
    unsigned padding = 0;
    if (partialTab_) {
      start = offset_ + 1;
      padding = static_cast<unsigned>(kTabStop - (column_ % kTabStop));
    }
    if (start > lineEnd_) start = lineEnd_;
    doc_.lines.add(start, lineEnd_, padding, indent);
    ++at(id).lineCount;
  }

  // Joins a paragraph's lines with "\n" into scratch_.
  std::string_view joinLines(const Block& b) {
    scratch_.clear();
    for (uint32_t i = 0; i < b.lineCount; ++i) {
      const Line& l = doc_.lines[b.firstLine + i];
      if (i) scratch_.push_back('\n');
      scratch_.append(src_.data() + l.start, l.end() - l.start);
    }
    return scratch_;
  }

  // Removes the link reference definitions at the start of a paragraph; false
  // when nothing else is left.
  bool resolveReferenceDefinitions(BlockId id) {
    Block& b = at(id);
    if (b.lineCount == 0) return false;
    const Line& first = doc_.lines[b.firstLine];
    if (first.start >= first.end() || src_[first.start] != '[') return true;
    const std::string_view text = joinLines(b);
    const size_t consumed = parseReferenceDefinitions(text, refs_);
    if (consumed == 0) return true;
    uint32_t linesUsed = 0;
    for (size_t i = 0; i < consumed; ++i) linesUsed += text[i] == '\n';
    if (consumed == text.size() && text.back() != '\n') ++linesUsed;
    b.firstLine += linesUsed;
    b.lineCount -= linesUsed;
    return b.lineCount > 0;
  }

  // A table inside a paragraph: the first delimiter row from the second line
  // on decides; its header row above must have as many cells. Returns the
  // delimiter row's index among the paragraph's lines, with its alignments
  // appended to doc_.alignments, or 0 when the paragraph holds no table.
  uint32_t locateTable(BlockId id) {
    const uint32_t first = at(id).firstLine;
    const uint32_t count = at(id).lineCount;
    for (uint32_t i = 1; i < count; ++i) {
      const Line& delimiter = doc_.lines[first + i];
      const size_t alignStart = doc_.alignments.size();
      if (delimiter.indent() > 3 ||
          !parseDelimiterRow(src_.substr(delimiter.start, delimiter.end() - delimiter.start),
                             doc_.alignments))
        continue;
      const Line& header = doc_.lines[first + i - 1];
      if (countTableCells(src_.substr(header.start, header.end() - header.start)) !=
          doc_.alignments.size() - alignStart) {
        doc_.alignments.resize(alignStart);
        return 0;
      }
      return i;
    }
    return 0;
  }

  // Whether the open paragraph `id` already holds a table; remembered once
  // found, so that a paragraph's later lines do not scan it again.
  bool holdsTable(BlockId id) {
    if (at(id).holdsTable) return true;
    const size_t alignStart = doc_.alignments.size();
    if (at(id).lineCount < 2 || locateTable(id) == 0) return false;
    doc_.alignments.resize(alignStart);
    at(id).holdsTable = true;
    return true;
  }

  // Turns the table in paragraph `id`, if any, into a table block. Lines
  // above the header stay a paragraph in front of the table.
  void findTable(BlockId id) {
    const auto alignStart = static_cast<uint32_t>(doc_.alignments.size());
    const uint32_t i = locateTable(id);
    if (i != 0) {
      const uint32_t first = at(id).firstLine;
      const uint32_t count = at(id).lineCount;
      const auto columns = static_cast<uint32_t>(doc_.alignments.size() - alignStart);
      BlockId table = id;
      if (i > 1) {
        table = insertAfter(id, BlockKind::Table);
        at(id).lineCount = i - 1;
        at(table).firstLine = first + i - 1;
        at(table).lineCount = count - (i - 1);
      }
      Block& t = at(table);
      t.kind = BlockKind::Table;
      t.open = false;
      t.table.columns = columns;
      t.table.alignStart = alignStart;
    }
  }

  BlockId insertAfter(BlockId id, BlockKind kind) {
    ++structureVersion_;
    const BlockId created = static_cast<BlockId>(doc_.blocks.size());
    Block b{};
    b.kind = kind;
    const BlockId parent = parentOf(id);
    b.next = at(id).next;
    b.firstChild = kNoBlock;
    doc_.blocks.push_back(b);
    links_.push_back({parent, kNoBlock, id, links_[id].depth});
    if (b.next != kNoBlock)
      links_[b.next].prev = created;
    else
      links_[parent].lastChild = created;
    at(id).next = created;
    return created;
  }

  // Whether the block's last line is blank, looking through the last children
  // of lists and items. Iterative and cached, so deep nesting costs no stack.
  bool endsWithBlankLine(BlockId id) {
    bool result = false;
    BlockId cur = id;
    for (;;) {
      const Block& b = at(cur);
      if (b.endsBlankKnown) {
        result = b.endsBlank;
        break;
      }
      if (b.lastLineBlank) {
        result = true;
        break;
      }
      if ((b.kind != BlockKind::List && b.kind != BlockKind::Item) || lastChild(cur) == kNoBlock)
        break;
      cur = lastChild(cur);
    }
    for (BlockId x = id;; x = lastChild(x)) {
      at(x).endsBlankKnown = true;
      at(x).endsBlank = result;
      if (x == cur) break;
    }
    return result;
  }

  bool listIsTight(BlockId list) {
    for (BlockId item = at(list).firstChild; item != kNoBlock; item = at(item).next) {
      if (at(item).lastLineBlank && at(item).next != kNoBlock) return false;
      for (BlockId sub = at(item).firstChild; sub != kNoBlock; sub = at(sub).next) {
        if ((at(item).next != kNoBlock || at(sub).next != kNoBlock) && endsWithBlankLine(sub))
          return false;
      }
    }
    return true;
  }

  // Closes block `id`; returns its parent.
  BlockId finalize(BlockId id) {
    Block& b = at(id);
    const BlockId parent = parentOf(id);
    if (!b.open) return parent;
    b.open = false;
    ++structureVersion_;
    switch (b.kind) {
    case BlockKind::Paragraph:
      if (!resolveReferenceDefinitions(id))
        unlink(id);
      else if (options_.tables && b.lineCount >= 2)
        findTable(id);
      break;
    case BlockKind::IndentedCode: {
      while (b.lineCount > 0) {
        const Line& l = doc_.lines[b.firstLine + b.lineCount - 1];
        bool blank = true;
        for (size_t i = l.start; i < l.end(); ++i) {
          if (!isSpaceOrTab(src_[i])) {
            blank = false;
            break;
          }
        }
        if (!blank) break;
        --b.lineCount;
      }
      break;
    }
    case BlockKind::List: b.listTight = listIsTight(id); break;
    default: break;
    }
    return parent;
  }

  // ---- recognisers, all at firstNonspace_ ----

  int scanAtxHeading(int& level) const {
    size_t i = firstNonspace_;
    while (i < lineEnd_ && src_[i] == '#') ++i;
    const size_t count = i - firstNonspace_;
    if (count < 1 || count > 6) return 0;
    if (i < lineEnd_ && !isSpaceOrTab(src_[i])) return 0;
    level = static_cast<int>(count);
    while (i < lineEnd_ && isSpaceOrTab(src_[i])) ++i;
    return static_cast<int>(i - firstNonspace_);
  }

  bool scanThematicBreak() {
    if (thematicBreakKillPos_ > firstNonspace_) return false;
    const char c = src_[firstNonspace_];
    if (c != '*' && c != '-' && c != '_') return false;
    int count = 0;
    for (size_t i = firstNonspace_; i < lineEnd_; ++i) {
      const char d = src_[i];
      if (d == c) {
        ++count;
      } else if (!isSpaceOrTab(d)) {
        thematicBreakKillPos_ = i;
        return false;
      }
    }
    return count >= 3;
  }

  // A setext underline: level 1 for '=', 2 for '-', else 0.
  int scanSetextUnderline() const {
    const char c = src_[firstNonspace_];
    if (c != '=' && c != '-') return 0;
    size_t i = firstNonspace_;
    while (i < lineEnd_ && src_[i] == c) ++i;
    while (i < lineEnd_ && isSpaceOrTab(src_[i])) ++i;
    if (i < lineEnd_) return 0;
    return c == '=' ? 1 : 2;
  }

  // An opening code fence; returns the fence length and sets the info string.
  int scanOpeningFence(size_t& infoStart, size_t& infoEnd) const {
    const char c = src_[firstNonspace_];
    if (c != '`' && c != '~') return 0;
    size_t i = firstNonspace_;
    while (i < lineEnd_ && src_[i] == c) ++i;
    const size_t length = i - firstNonspace_;
    if (length < 3) return 0;
    if (c == '`' && std::memchr(src_.data() + i, '`', lineEnd_ - i) != nullptr) return 0;
    size_t s = i, e = lineEnd_;
    while (s < e && isSpaceOrTab(src_[s])) ++s;
    while (e > s && isSpaceOrTab(src_[e - 1])) --e;
    infoStart = s;
    infoEnd = e;
    return static_cast<int>(length);
  }

  bool isClosingFence(const Block& fence) const {
    if (indent_ > 3 || peek(firstNonspace_) != fence.fenceChar) return false;
    size_t i = firstNonspace_;
    while (i < lineEnd_ && src_[i] == fence.fenceChar) ++i;
    if (static_cast<int>(i - firstNonspace_) < fence.fence.length) return false;
    while (i < lineEnd_ && isSpaceOrTab(src_[i])) ++i;
    return i == lineEnd_;
  }

  // A list marker at firstNonspace_; returns its width and fills `data`.
  int scanListMarker(bool interruptsParagraph, ListData& data) const {
    size_t i = firstNonspace_;
    const char c = peek(i);
    if (c == '*' || c == '-' || c == '+') {
      ++i;
      if (!isSpaceOrTab(peek(i)) && i < lineEnd_) return 0;
      if (interruptsParagraph && restIsBlank(i)) return 0;
      data = ListData{};
      data.marker = c;
      return static_cast<int>(i - firstNonspace_);
    }
    if (!isAsciiDigit(c)) return 0;
    uint32_t start = 0;
    int digits = 0;
    while (digits < 9 && i < lineEnd_ && isAsciiDigit(src_[i])) {
      start = start * 10 + static_cast<uint32_t>(src_[i] - '0');
      ++i;
      ++digits;
    }
    const char d = peek(i);
    if (d != '.' && d != ')') return 0;
    ++i;
    if (!isSpaceOrTab(peek(i)) && i < lineEnd_) return 0;
    if (interruptsParagraph && (start != 1 || restIsBlank(i))) return 0;
    data = ListData{};
    data.ordered = true;
    data.marker = d;
    data.start = start;
    return static_cast<int>(i - firstNonspace_);
  }

  bool restIsBlank(size_t i) const {
    while (i < lineEnd_ && isSpaceOrTab(src_[i])) ++i;
    return i >= lineEnd_;
  }

  // ---- the three steps of a line ----

  void processLine(size_t start, size_t end) {
    lineFirstBlock_ = static_cast<BlockId>(doc_.blocks.size());
    lineStart_ = start;
    lineEnd_ = end;
    offset_ = start;
    column_ = 0;
    partialTab_ = false;
    firstNonspace_ = start;
    firstNonspaceColumn_ = 0;
    thematicBreakKillPos_ = start;

    bool allMatched = true;
    BlockId container = 0;
    jumpedToBlankStop_ = false;
    lineAnchor_ = kNoBlock;
    if (!continueOpenBlocks(container, allMatched)) return;
    const BlockId lastMatched = container;
    openNewBlocks(container, allMatched);
    addText(container, lastMatched);
    if (lineAnchor_ != kNoBlock) {
      blankStop_ = tip_;
      blankStopAnchor_ = lineAnchor_;
      blankStopVersion_ = structureVersion_;
    }
  }

  // All open blocks the walk can reach lie on one chain of last children, so
  // depth alone tells whether `container` lies between the remembered anchor
  // and stop. An empty list item as the stop is left out: whether a blank
  // line continues it depends on the line's indentation.
  bool mayJumpToBlankStop(BlockId container) const {
    if (offset_ < lineEnd_ || partialTab_ || blankStop_ == kNoBlock ||
        blankStopVersion_ != structureVersion_)
      return false;
    const Block& stop = doc_.blocks[blankStop_];
    const uint32_t depth = links_[container].depth;
    return stop.open && !(stop.kind == BlockKind::Item && stop.firstChild == kNoBlock) &&
           links_[blankStopAnchor_].depth <= depth && depth <= links_[blankStop_].depth;
  }

  // Returns false when the line was used up (a closing code fence).
  bool continueOpenBlocks(BlockId& container, bool& allMatched) {
    for (;;) {
      findFirstNonspace();
      if (blank_ && lineAnchor_ == kNoBlock) lineAnchor_ = container;
      const BlockId child = lastChild(container);
      if (child == kNoBlock || !at(child).open) return true;
      if (mayJumpToBlankStop(container)) {
        container = blankStop_;
        jumpedToBlankStop_ = true;
        return true;
      }
      Block& b = at(child);
      bool matched = true;
      switch (b.kind) {
      case BlockKind::BlockQuote:
        if (indent_ <= 3 && peek(firstNonspace_) == '>') {
          advanceTo(firstNonspace_ + 1);
          if (isSpaceOrTab(peek(offset_)) && offset_ < lineEnd_) advanceOffset(1, true);
        } else {
          matched = false;
        }
        break;
      case BlockKind::Item:
        if (indent_ >= b.list.markerOffset + b.listPadding) {
          advanceOffset(b.list.markerOffset + b.listPadding, true);
        } else if (blank_ && b.firstChild != kNoBlock) {
          advanceTo(firstNonspace_);
        } else {
          matched = false;
        }
        break;
      case BlockKind::FencedCode:
        if (isClosingFence(b)) {
          tip_ = finalize(child);
          return false;
        }
        for (int i = b.fenceOffset; i > 0 && offset_ < lineEnd_ && isSpaceOrTab(src_[offset_]); --i)
          advanceOffset(1, true);
        break;
      case BlockKind::IndentedCode:
        if (indent_ >= kCodeIndent)
          advanceOffset(kCodeIndent, true);
        else if (blank_)
          advanceTo(firstNonspace_);
        else
          matched = false;
        break;
      case BlockKind::HtmlBlock:
        if ((b.htmlType == 6 || b.htmlType == 7) && blank_) matched = false;
        break;
      case BlockKind::Paragraph:
        if (blank_) matched = false;
        break;
      case BlockKind::List: break;
      default: matched = false; break;
      }
      if (!matched) {
        allMatched = false;
        return true;
      }
      container = child;
    }
  }

  void openNewBlocks(BlockId& container, bool allMatched) {
    bool maybeLazy = at(tip_).kind == BlockKind::Paragraph;
    for (;;) {
      const BlockKind kind = at(container).kind;
      if (isCode(kind) || kind == BlockKind::HtmlBlock) return;
      findFirstNonspace();
      const bool indented = indent_ >= kCodeIndent;
      const char c = peek(firstNonspace_);
      int level = 0; // a heading's
      int htmlType = 0;
      int length = 0;
      size_t infoStart = 0, infoEnd = 0;
      ListData listData{};

      if (!indented && c == '>') {
        advanceTo(firstNonspace_ + 1);
        if (offset_ < lineEnd_ && isSpaceOrTab(src_[offset_])) advanceOffset(1, true);
        container = addBlock(container, BlockKind::BlockQuote);
      } else if (!indented && c == '#' && (length = scanAtxHeading(level)) > 0) {
        advanceTo(firstNonspace_ + static_cast<size_t>(length));
        container = addBlock(container, BlockKind::Heading);
        at(container).headingLevel = static_cast<uint8_t>(level);
      } else if (!indented && (c == '`' || c == '~') &&
                 (length = scanOpeningFence(infoStart, infoEnd)) > 0) {
        container = addBlock(container, BlockKind::FencedCode);
        Block& f = at(container);
        f.fenceChar = c;
        f.fence.length = length;
        f.fenceOffset = static_cast<uint8_t>(indent_);
        f.fence.info = static_cast<uint32_t>(doc_.fenceInfos.size());
        doc_.fenceInfos.push_back({infoStart, infoEnd});
        offset_ = lineEnd_;
        partialTab_ = false;
      } else if (!indented && c == '<' &&
                 (htmlType = htmlBlockStart(src_.substr(firstNonspace_, lineEnd_ - firstNonspace_),
                                            kind != BlockKind::Paragraph && !maybeLazy)) > 0) {
        container = addBlock(container, BlockKind::HtmlBlock);
        at(container).htmlType = static_cast<uint8_t>(htmlType);
      } else if (!indented && kind == BlockKind::Paragraph && (level = scanSetextUnderline()) > 0) {
        // A paragraph known to hold a table has no definitions left to take.
        const bool hasText = at(container).holdsTable || resolveReferenceDefinitions(container);
        if (hasText && options_.tables && holdsTable(container)) {
          // A table is never a heading's text: dashes that make a thematic
          // break end it, any other underline is one more body row.
          if (scanThematicBreak()) {
            container = addBlock(container, BlockKind::ThematicBreak);
            offset_ = lineEnd_;
            partialTab_ = false;
          }
        } else if (hasText) {
          Block& h = at(container);
          h.kind = BlockKind::Heading;
          h.setext = true;
          h.headingLevel = static_cast<uint8_t>(level);
          offset_ = lineEnd_;
          partialTab_ = false;
        }
      } else if (!indented && !(kind == BlockKind::Paragraph && !allMatched) &&
                 (c == '*' || c == '-' || c == '_') && scanThematicBreak()) {
        container = addBlock(container, BlockKind::ThematicBreak);
        offset_ = lineEnd_;
        partialTab_ = false;
      } else if ((!indented || kind == BlockKind::List) && indent_ < 4 &&
                 (length = scanListMarker(kind == BlockKind::Paragraph, listData)) > 0) {
        advanceTo(firstNonspace_ + static_cast<size_t>(length));
        const bool savedPartialTab = partialTab_;
        const size_t savedOffset = offset_;
        const int savedColumn = column_;
        while (column_ - savedColumn <= 5 && offset_ < lineEnd_ && isSpaceOrTab(src_[offset_]))
          advanceOffset(1, true);
        const int spaces = column_ - savedColumn;
        if (spaces >= 5 || spaces < 1 || offset_ >= lineEnd_) {
          listData.padding = static_cast<int8_t>(length + 1);
          offset_ = savedOffset;
          column_ = savedColumn;
          partialTab_ = savedPartialTab;
          if (spaces > 0) advanceOffset(1, true);
        } else {
          listData.padding = static_cast<int8_t>(length + spaces);
        }
        listData.markerOffset = indent_;
        const Block& cont = at(container);
        const bool sameList = kind == BlockKind::List && cont.listOrdered == listData.ordered &&
                              cont.listMarker == listData.marker;
        if (!sameList) {
          container = addBlock(container, BlockKind::List);
          at(container).setList(listData);
        }
        container = addBlock(container, BlockKind::Item);
        at(container).setList(listData);
      } else if (indented && !maybeLazy && !blank_) {
        advanceOffset(kCodeIndent, true);
        container = addBlock(container, BlockKind::IndentedCode);
      } else {
        return;
      }
      if (acceptsLines(at(container).kind)) return;
      maybeLazy = false;
    }
  }

  void addText(BlockId container, BlockId lastMatched) {
    findFirstNonspace();
    Block& cont = at(container);
    if (blank_ && lastChild(container) != kNoBlock) at(lastChild(container)).lastLineBlank = true;
    const BlockKind kind = cont.kind;
    const bool lastLineBlank =
        blank_ && kind != BlockKind::BlockQuote && kind != BlockKind::Heading &&
        kind != BlockKind::ThematicBreak && kind != BlockKind::FencedCode &&
        !(kind == BlockKind::Item && cont.firstChild == kNoBlock && container >= lineFirstBlock_);
    cont.lastLineBlank = lastLineBlank;
    if (!jumpedToBlankStop_) {
      for (BlockId p = parentOf(container); p != kNoBlock; p = parentOf(p))
        at(p).lastLineBlank = false;
    }

    if (tip_ != lastMatched && container == lastMatched && !blank_ &&
        at(tip_).kind == BlockKind::Paragraph) {
      // A lazy continuation line.
      const auto indent = static_cast<unsigned>(indent_);
      advanceTo(firstNonspace_);
      addLine(tip_, indent);
      return;
    }
    while (tip_ != lastMatched) tip_ = finalize(tip_);

    switch (kind) {
    case BlockKind::FencedCode:
      // The opening fence line is not content.
      if (container < lineFirstBlock_) addLine(container);
      break;
    case BlockKind::IndentedCode: addLine(container); break;
    case BlockKind::HtmlBlock: {
      addLine(container);
      const int type = at(container).htmlType;
      if (type <= 5 && htmlBlockEndsOnLine(type, src_.substr(offset_, lineEnd_ - offset_))) {
        tip_ = finalize(container);
        return;
      }
      break;
    }
    case BlockKind::Heading:
      // An ATX heading without text.
      if (blank_ && !at(container).setext) break;
      [[fallthrough]];
    case BlockKind::Paragraph:
      if (blank_) break;
      if (kind == BlockKind::Heading) {
        addAtxHeadingText(container);
      } else {
        const auto indent = static_cast<unsigned>(indent_);
        advanceTo(firstNonspace_);
        addLine(container, indent);
      }
      break;
    default:
      if (blank_) break;
      container = addBlock(container, BlockKind::Paragraph);
      const auto indent = static_cast<unsigned>(indent_);
      advanceTo(firstNonspace_);
      addLine(container, indent);
      break;
    }
    tip_ = container;
  }

  // The text of an ATX heading: without the optional closing sequence of '#'.
  void addAtxHeadingText(BlockId id) {
    advanceTo(firstNonspace_);
    size_t s = offset_, e = lineEnd_;
    while (e > s && isSpaceOrTab(src_[e - 1])) --e;
    size_t h = e;
    while (h > s && src_[h - 1] == '#') --h;
    if (h < e) {
      if (h == s) {
        e = s;
      } else if (isSpaceOrTab(src_[h - 1])) {
        e = h;
        while (e > s && isSpaceOrTab(src_[e - 1])) --e;
      }
    }
    if (e > s) {
      doc_.lines.add(s, e, 0, 0);
      ++at(id).lineCount;
    }
  }
};

} // namespace

BlockTree parseBlocks(std::string_view source, const Options& options, ReferenceMap& refs) {
  return BlockParser(source, options, refs).run();
}

} // namespace norla::markdown

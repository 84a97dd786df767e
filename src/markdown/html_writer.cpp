// The HTML writer walks the block tree without recursion (keeping the path of
// enclosing blocks in a vector), so documents nested arbitrarily deep cannot
// exhaust the stack.
#include "markdown/html_writer.h"

#include "markdown/escape.h"
#include "markdown/heading_ids.h"
#include "markdown/inline_writer.h"
#include "markdown/inlines.h"
#include "markdown/tables.h"

#include <algorithm>

namespace norla::markdown {

namespace {

class HtmlWriter {
public:
  HtmlWriter(const BlockTree& doc, ReferenceMap& refs, const Converter& converter, std::string& out,
             bool reportInputDone)
      : doc_(doc), converter_(converter), out_(out), inlines_(refs, converter.options),
        reportInputDone_(reportInputDone && converter.inputDone) {
    if (converter.options.headingIds) reserveHeadingIds();
  }

  std::optional<ConvertError> run() {
    BlockId id = doc_[0].firstChild;
    while (id != kNoBlock) {
      const Block& b = doc_[id];
      enter(id);
      if (b.firstChild != kNoBlock && isContainer(b.kind)) {
        ancestors_.push_back(id);
        id = b.firstChild;
        continue;
      }
      // Leave this block and every ancestor whose last child we just left.
      while (id != kNoBlock) {
        leave(id);
        if (ancestors_.empty() && converter_.drain && out_.size() >= kDrainThreshold) {
          if (auto error = converter_.drain(out_)) return error;
        }
        if (ancestors_.empty() && reportInputDone_ &&
            sourceWritten_ - sourceReported_ >= kInputDoneStep) {
          sourceReported_ = sourceWritten_;
          converter_.inputDone(sourceWritten_);
        }
        if (doc_[id].next != kNoBlock) {
          id = doc_[id].next;
          break;
        }
        if (ancestors_.empty()) {
          id = kNoBlock;
        } else {
          id = ancestors_.back();
          ancestors_.pop_back();
        }
      }
    }
    return std::nullopt;
  }

private:
  const BlockTree& doc_;
  const Converter& converter_;
  std::string& out_;
  InlineParser inlines_;
  HeadingIds headingIds_;
  std::string text_;
  std::string cellText_;
  std::string headingText_; // the reader's text of the heading being written
  std::vector<std::string_view> cells_;
  // The containers that enclose the block being written, outermost first; the
  // document is not among them.
  std::vector<BlockId> ancestors_;

  static constexpr size_t kDrainThreshold = 64 * 1024;
  // The caller hears of written input in steps of at least this, since giving
  // memory back costs a system call.
  static constexpr size_t kInputDoneStep = 1024 * 1024;
  const bool reportInputDone_;
  size_t sourceWritten_ = 0;  // the furthest end of a written leaf's line
  size_t sourceReported_ = 0; // what the caller was last told

  void noteLinesWritten(const Block& b) {
    for (uint32_t i = 0; i < b.lineCount; ++i) {
      sourceWritten_ = std::max(sourceWritten_, doc_.lines[b.firstLine + i].end());
    }
  }

  // An id is at most its heading's text (or "heading") and a suffix.
  void reserveHeadingIds() {
    size_t headings = 0, bytes = 0;
    for (const Block& b : doc_.blocks) {
      if (b.kind != BlockKind::Heading) continue;
      ++headings;
      bytes += std::max<size_t>(doc_.headingText(b).size(), 7) + 4;
    }
    headingIds_.reserve(headings, bytes);
  }

  static bool isContainer(BlockKind kind) {
    return kind == BlockKind::BlockQuote || kind == BlockKind::List || kind == BlockKind::Item;
  }

  // The enclosing block `up` levels above the block being entered (1: its
  // parent); the document when there is none that far up.
  BlockId ancestor(size_t up) const {
    return ancestors_.size() >= up ? ancestors_[ancestors_.size() - up] : 0;
  }

  // Whether a block whose parent is `parent`, and above it `grandparent`,
  // sits in a tight list (an item's parent is its list).
  bool inTightList(BlockId parent, BlockId grandparent) const {
    return doc_[parent].kind == BlockKind::Item && doc_[grandparent].listTight;
  }

  // The leaf's lines joined by their own line endings (typographic quotes
  // look at them), without trailing spaces and tabs.
  std::string_view leafText(const Block& b) {
    text_.clear();
    for (uint32_t i = 0; i < b.lineCount; ++i) {
      const Line& l = doc_.lines[b.firstLine + i];
      text_.append(l.padding(), ' ');
      const size_t end = i + 1 < b.lineCount ? doc_.eolEnd(l) : l.end();
      text_.append(doc_.source.data() + l.start, end - l.start);
    }
    while (!text_.empty() && (text_.back() == ' ' || text_.back() == '\t')) text_.pop_back();
    return text_;
  }

  // Content lines with their own line endings; a last line without one gets "\n".
  std::string_view codeText(const Block& b) {
    text_.clear();
    for (uint32_t i = 0; i < b.lineCount; ++i) {
      const Line& l = doc_.lines[b.firstLine + i];
      const size_t eol = doc_.eolEnd(l);
      text_.append(l.padding(), ' ');
      text_.append(doc_.source.data() + l.start, eol - l.start);
      if (eol == l.end()) text_.push_back('\n');
    }
    return text_;
  }

  void enter(BlockId id) {
    const Block& b = doc_[id];
    if (reportInputDone_) noteLinesWritten(b);
    switch (b.kind) {
    case BlockKind::BlockQuote: out_.append("<blockquote>\n"); break;
    case BlockKind::List:
      if (!b.listOrdered) {
        out_.append("<ul>\n");
      } else if (b.list.start != 1) {
        out_.append("<ol start=\"");
        out_.append(std::to_string(b.list.start));
        out_.append("\">\n");
      } else {
        out_.append("<ol>\n");
      }
      break;
    case BlockKind::Item: {
      out_.append("<li>");
      if (b.firstChild == kNoBlock) break;
      const Block& first = doc_[b.firstChild];
      if (!(first.kind == BlockKind::Paragraph && inTightList(id, ancestor(1))))
        out_.push_back('\n');
      break;
    }
    case BlockKind::Paragraph: {
      const bool tight = inTightList(ancestor(1), ancestor(2));
      if (!tight) out_.append("<p>");
      const BlockId parent = ancestor(1);
      const bool taskListCandidate = converter_.options.taskLists &&
                                     doc_[parent].firstChild == id &&
                                     doc_[parent].kind == BlockKind::Item;
      writeInlineHtml(inlines_.parse(leafText(b), taskListCandidate), out_);
      if (!tight)
        out_.append("</p>\n");
      else if (b.next != kNoBlock)
        out_.push_back('\n');
      break;
    }
    case BlockKind::Heading: {
      const char level = static_cast<char>('0' + b.headingLevel);
      out_.append("<h");
      out_.push_back(level);
      std::string_view headingId;
      if (converter_.options.headingIds) {
        headingId = headingIds_.assign(doc_.headingText(b));
        out_.append(" id=\"");
        escapeHtml(headingId, out_);
        out_.push_back('"');
      }
      out_.push_back('>');
      std::string* readerText = nullptr;
      if (converter_.headingWritten) {
        headingText_.clear();
        readerText = &headingText_;
      }
      writeInlineHtml(inlines_.parse(leafText(b), false), out_, readerText);
      if (readerText != nullptr) {
        converter_.headingWritten(Heading{b.headingLevel, headingText_, headingId});
      }
      out_.append("</h");
      out_.push_back(level);
      out_.append(">\n");
      break;
    }
    case BlockKind::ThematicBreak: out_.append("<hr>\n"); break;
    case BlockKind::Table: writeTable(b); break;
    case BlockKind::IndentedCode:
      out_.append("<pre><code>");
      escapeHtml(codeText(b), out_);
      out_.append("</code></pre>\n");
      break;
    case BlockKind::FencedCode: {
      FencedCode block;
      block.info = doc_.fenceInfo(b);
      block.content = codeText(b);
      if (converter_.renderFence)
        converter_.renderFence(block, out_);
      else
        writePlainCodeBlock(block, out_);
      break;
    }
    case BlockKind::HtmlBlock:
      for (uint32_t i = 0; i < b.lineCount; ++i) {
        const Line& l = doc_.lines[b.firstLine + i];
        out_.append(l.padding(), ' ');
        out_.append(doc_.source.data() + l.start, doc_.eolEnd(l) - l.start);
      }
      break;
    default: break;
    }
  }

  std::string_view lineText(const Line& l) const {
    return doc_.source.substr(l.start, l.end() - l.start);
  }

  void writeCell(std::string_view cell, bool header, Alignment alignment) {
    out_.append(header ? "<th" : "<td");
    switch (alignment) {
    case Alignment::Left: out_.append(" style=\"text-align:left\""); break;
    case Alignment::Center: out_.append(" style=\"text-align:center\""); break;
    case Alignment::Right: out_.append(" style=\"text-align:right\""); break;
    case Alignment::None: break;
    }
    out_.push_back('>');
    // An escaped "|" belongs to the cell and shows as "|", inside code spans too.
    if (cell.find("\\|") != std::string_view::npos) {
      cellText_.clear();
      for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == '|') continue;
        cellText_.push_back(cell[i]);
      }
      cell = cellText_;
    }
    writeInlineHtml(inlines_.parse(cell, false), out_);
    out_.append(header ? "</th>\n" : "</td>\n");
  }

  void writeTable(const Block& b) {
    const Alignment* align = doc_.alignments.data() + b.table.alignStart;
    const uint32_t columns = b.table.columns;
    out_.append("<table>\n<thead>\n<tr>\n");
    splitTableRow(lineText(doc_.lines[b.firstLine]), cells_);
    for (uint32_t c = 0; c < columns; ++c) writeCell(cells_[c], true, align[c]);
    out_.append("</tr>\n</thead>\n");
    if (b.lineCount > 2) {
      size_t sourceBytes = 0;
      for (uint32_t i = 0; i < b.lineCount; ++i) {
        const Line& l = doc_.lines[b.firstLine + i];
        sourceBytes += doc_.eolEnd(l) - l.start;
      }
      size_t fillersLeft = kMaxFillerCellsPerTableByte * sourceBytes;
      out_.append("<tbody>\n");
      for (uint32_t i = 2; i < b.lineCount; ++i) {
        out_.append("<tr>\n");
        splitTableRow(lineText(doc_.lines[b.firstLine + i]), cells_);
        const size_t own = std::min<size_t>(cells_.size(), columns);
        for (uint32_t c = 0; c < own; ++c) writeCell(cells_[c], false, align[c]);
        const size_t missing = columns - own;
        if (missing <= fillersLeft) {
          for (size_t c = 0; c < missing; ++c) out_.append("<td></td>\n");
          fillersLeft -= missing;
        } else {
          fillersLeft = 0;
        }
        out_.append("</tr>\n");
      }
      out_.append("</tbody>\n");
    }
    out_.append("</table>\n");
  }

  void leave(BlockId id) {
    const Block& b = doc_[id];
    switch (b.kind) {
    case BlockKind::BlockQuote: out_.append("</blockquote>\n"); break;
    case BlockKind::List: out_.append(b.listOrdered ? "</ol>\n" : "</ul>\n"); break;
    case BlockKind::Item: out_.append("</li>\n"); break;
    default: break;
    }
  }
};

} // namespace

std::optional<ConvertError> writeHtml(const BlockTree& doc, ReferenceMap& refs,
                                      const Converter& converter, std::string& out,
                                      bool reportInputDone) {
  return HtmlWriter(doc, refs, converter, out, reportInputDone).run();
}

} // namespace norla::markdown

// The inline pass: parses the text of one leaf block (code spans, emphasis,
// links, autolinks, raw HTML, references, breaks) into its inline events.
#pragma once

#include "markdown/autolinks.h"
#include "markdown/converter.h"
#include "markdown/html_syntax.h"
#include "markdown/inline_events.h"
#include "markdown/link_syntax.h"
#include "markdown/references.h"

#include <string>
#include <string_view>
#include <vector>

namespace norla::markdown {

class InlineParser {
public:
  InlineParser(ReferenceMap& refs, const Options& options);

  // Parses `text` (a leaf's content: its lines with their line endings,
  // without leading or trailing white space); its events are read from the
  // content returned, until the next call and while `text` lives.
  // `taskListCandidate`: the text opens a list item, where a task marker may stand.
  InlineContent& parse(std::string_view text, bool taskListCandidate);

private:
  friend class InlineContent;

  enum class ItemKind : uint8_t {
    Text,
    Reference,
    SoftBreak,
    HardBreak,
    Code,
    Html,
    UriAutolink,
    EmailAutolink,
    Delimiter,
    OpenBracket,
    CloseBracket,
    TaskMarker,   // data: 1 when ticked
    ExtAutolink,  // data: its AutolinkForm
    Substitution, // data: its Typographic
  };
  struct Item {
    ItemKind kind;
    size_t start;
    size_t end;
    size_t data; // brackets: their link, or none
  };
  // A delimiter run that may still open or close emphasis. Only the runs still
  // waiting are kept: emphasis is resolved as soon as no bracket is open, and
  // what a match takes from a run is recorded in marks_, not here.
  struct Run {
    size_t start; // orders the runs; the floors compare it
    size_t length;
    size_t usedOpening; // taken from its right end by matches as an opener
    size_t usedClosing; // taken from its left end by matches as a closer
    char character;
    bool canOpen;
    bool canClose;
  };
  // Per closer kind (character, whether it can open, length mod 3): the start
  // of the run at or below which no opener can match it, or none.
  using Floors = size_t[3][2][3];
  struct Bracket {
    size_t item;
    size_t runsBelow; // the emphasis stack's size when the bracket opened
    size_t contentStart;
    bool image;
    bool bracketAfter;
  };
  struct Link {
    bool image;
    bool fromReference;
    LinkReference reference;
    Span destination;
    Span title;
    bool hasTitle;
  };

  ReferenceMap& refs_;
  Options options_;
  std::string_view text_;
  std::vector<Item> items_;
  std::vector<Run> runs_;  // the emphasis stack
  size_t settledRuns_ = 0; // runs_[0, settledRuns_) have had their turn as closers
  Floors outerFloors_;     // of the resolution outside all links
  // Per byte of the text, once a match is made: the first byte of each
  // delimiter character group that a match takes holds its EmphasisMark.
  std::vector<uint8_t> marks_;
  bool haveMarks_ = false;
  std::vector<Bracket> brackets_;
  std::vector<Link> links_;
  size_t linkBarrier_ = 0; // brackets below this index can no longer open links
  TitleScanMemo titleMemo_;
  HtmlScanMemo htmlMemo_;
  // Start of the last backtick run of each length, filled once a code span
  // search has reached the end of the text; empty before.
  std::vector<size_t> lastBacktickRun_;
  bool backticksScanned_ = false;
  std::string scratch_;
  InlineContent content_;
  size_t nextLineFeed_ = 0, nextCarriageReturn_ = 0; // emitCode's cursors
  size_t nextItem_ = 0;  // the first item whose events are still to come
  size_t runResume_ = 0; // where in that item, when it is a delimiter run cut by a batch
  bool special_[256] = {};
  AutolinkMemo autolinkMemo_;
  // Extended autolinks are excluded only from the texts of links and images
  // that form, which is known only once their brackets close. So the first
  // pass holds back every candidate found inside open brackets, forgetting
  // those that a forming link encloses; when some are left, the text is parsed
  // again with autolinks excluded from exactly the link texts of the first pass.
  std::vector<size_t> heldBackAutolinks_;                  // their starts
  std::vector<std::pair<size_t, size_t>> linkTexts_;       // outermost, in order
  std::vector<std::pair<size_t, size_t>> noAutolinkTexts_; // the second pass's
  size_t nextNoAutolinkText_ = 0;
  bool secondPass_ = false;
  // Typographic quotes opened and not yet closed; they run over the whole document.
  long openSingleQuotes_ = 0;
  long openDoubleQuotes_ = 0;
  size_t lineEndQuery_ = 0, lineEndCache_ = static_cast<size_t>(-1);
  size_t nextAtQuery_ = 0, nextAtCache_ = static_cast<size_t>(-1);

  size_t scanTaskMarker();
  void parsePass(bool taskListCandidate);
  void addText(size_t start, size_t end);
  size_t handleNewline(size_t pos);
  size_t handleBackslash(size_t pos);
  size_t handleEntity(size_t pos);
  size_t handleBackticks(size_t pos);
  size_t handleAngle(size_t pos);
  size_t handleDelimiterRun(size_t pos);
  size_t handleCloseBracket(size_t pos);
  size_t handleTypographic(size_t pos);
  size_t handleQuote(size_t pos);
  size_t lineEndFrom(size_t pos);
  size_t nextAtSign(size_t pos);
  bool isAutolinkCandidate(size_t pos, size_t runStart) const;
  bool autolinksExcludedAt(size_t pos);
  void addLinkText(size_t start, size_t end);
  size_t findAutolink(size_t runStart, size_t runEnd, size_t& linkStart, AutolinkForm& form);
  void addSubstitution(size_t start, size_t end, Typographic which);
  size_t findClosingBackticks(size_t from, size_t length);
  void pushRun(const Run& run);
  void settleOuterRuns();
  void resolveEmphasis(size_t base, size_t from, Floors& floors);
  size_t closeWithTop(size_t base, size_t top, Floors& floors);
  void markMatch(const Run& opener, const Run& closer, size_t use);
  void popBracket();

  void emitBatch();
  bool emitDelimiterRun(const Item& item);
  void emitLinkStart(InlineEventKind kind, const Link& link);
  void emitCode(size_t start, size_t end);
  size_t nextByte(char c, size_t pos, size_t& cursor) const;
};

} // namespace norla::markdown

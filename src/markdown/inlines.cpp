// The inline pass. Text is scanned left to right into a flat list of items;
// emphasis and link brackets go on stacks and are resolved as their closers
// arrive, marking the delimiter characters each match takes. The items are
// then turned into events, a batch at a time. Every search that could fail
// repeatedly (backtick runs, titles, HTML terminators) remembers where it
// failed, so the pass stays linear. Hostile input makes records by the byte,
// so records hold offsets of the leaf's width: 32 bits below 4 GiB.
#include "markdown/inlines.h"

#include "markdown/ascii.h"
#include "markdown/autolinks.h"
#include "markdown/entities.h"
#include "markdown/escape.h"
#include "markdown/html_syntax.h"
#include "markdown/link_syntax.h"
#include "markdown/unicode.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace norla::markdown {

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

// Marks the first byte of a two-character group in marks_; the rest of a mark
// is the InlineEventKind entering or leaving there.
constexpr uint8_t kPairMark = 0x80;

// The detail of a text item that holds marks.
constexpr uint8_t kHasMarks = 1;

// Events are handed out in batches of about this many.
constexpr size_t kEventBatch = 4096;

int delimiterIndex(char c) {
  return c == '*' ? 0 : c == '_' ? 1 : 2;
}

using enum Typographic;

// Length of a URI autolink "<scheme:...>" at text[pos] == '<', or 0.
size_t scanUriAutolink(std::string_view text, size_t pos) {
  const size_t n = text.size();
  size_t i = pos + 1;
  if (i >= n || !isAsciiAlpha(text[i])) return 0;
  ++i;
  while (i < n && (isAsciiAlnum(text[i]) || text[i] == '+' || text[i] == '.' || text[i] == '-'))
    ++i;
  const size_t schemeLength = i - pos - 1;
  if (schemeLength < 2 || schemeLength > 32 || i >= n || text[i] != ':') return 0;
  ++i;
  while (i < n) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '>') return i + 1 - pos;
    if (c <= 0x20 || c == '<' || c == 0x7f) return 0;
    ++i;
  }
  return 0;
}

// Length of an e-mail autolink "<local@domain>" at text[pos] == '<', or 0.
size_t scanEmailAutolink(std::string_view text, size_t pos) {
  const size_t n = text.size();
  size_t i = pos + 1;
  const size_t localStart = i;
  while (i < n && isEmailLocalChar(text[i])) ++i;
  if (i == localStart || i >= n || text[i] != '@') return 0;
  ++i;
  for (;;) {
    // One label: alphanumeric at both ends, hyphens inside, at most 63 characters.
    const size_t labelStart = i;
    if (i >= n || !isAsciiAlnum(text[i])) return 0;
    while (i < n && (isAsciiAlnum(text[i]) || text[i] == '-') && i - labelStart < 63) ++i;
    if (text[i - 1] == '-') return 0;
    if (i < n && text[i] == '.') {
      ++i;
      continue;
    }
    if (i < n && text[i] == '>') return i + 1 - pos;
    return 0;
  }
}

} // namespace

// One leaf's pass, its positions held as Offset.
template <typename Offset> class InlinePass {
public:
  InlinePass(ReferenceMap& refs, const Options& options, OpenQuotes& openQuotes,
             InlineContent& content);
  void parse(std::string_view text, bool taskListCandidate);
  // Appends the next events to the content, until about a batch is full.
  void emitBatch();

private:
  enum class ItemKind : uint8_t {
    Text, // detail: kHasMarks when emphasis marks lie in it
    Reference,
    SoftBreak,
    HardBreak,
    Code,
    Html,
    UriAutolink,
    EmailAutolink,
    OpenBracket,  // text, unless it opens a link: then LinkStart
    LinkStart,    // end: the link's index in links_
    LinkEnd,      // detail: 1 for an image
    TaskMarker,   // detail: 1 when ticked
    ExtAutolink,  // detail: its AutolinkForm
    Substitution, // detail: its Typographic
  };
  // Hostile input makes about one item per byte, so items stay small: offsets
  // of the leaf's own width and a one-byte detail.
  struct Item {
    Offset start;
    Offset end;
    ItemKind kind;
    uint8_t detail;
  };
  // A delimiter run that may still open or close emphasis. Only the runs still
  // waiting are kept: emphasis is resolved as soon as no bracket is open, and
  // what a match takes from a run is recorded in marks_, not here.
  struct Run {
    Offset start; // orders the runs; the floors compare it
    Offset length;
    Offset usedOpening; // taken from its right end by matches as an opener
    Offset usedClosing; // taken from its left end by matches as a closer
    Offset item;        // the text item it lies in
    char character;
    bool canOpen;
    bool canClose;
  };
  // Per closer kind (character, whether it can open, length mod 3): the start
  // of the run at or below which no opener can match it, or none.
  using Floors = size_t[3][2][3];
  struct Bracket {
    Offset item;
    Offset runsBelow; // the emphasis stack's size when the bracket opened
    bool image;
    bool bracketAfter;
  };
  // A link that formed: rare in real text, one per few bytes in hostile input,
  // so kept small. An inline link's destination and title lie in the text; a
  // reference link's definition is kept apart.
  struct Link {
    Offset destinationStart, destinationEnd;
    Offset titleStart, titleEnd;
    Offset reference; // a reference link's index in references_, else kNoReference
    bool image;
    bool hasTitle;
  };
  static constexpr Offset kNoReference = std::numeric_limits<Offset>::max();

  ReferenceMap& refs_;
  Options options_;
  OpenQuotes& openQuotes_;
  InlineContent& content_;
  std::string_view text_;
  std::vector<Item> items_;
  std::vector<Run> runs_;  // the emphasis stack
  size_t settledRuns_ = 0; // runs_[0, settledRuns_) have had their turn as closers
  Floors outerFloors_;     // of the resolution outside all links
  // Per byte of the text, once a match is made: the first byte of each group
  // of delimiter characters that a match takes holds the event it becomes
  // (with kPairMark for a group of two); every other byte holds 0.
  std::vector<uint8_t> marks_;
  bool haveMarks_ = false;
  std::vector<Bracket> brackets_;
  std::vector<Link> links_;
  std::vector<LinkReference> references_;
  size_t linkBarrier_ = 0; // brackets below this index can no longer open links
  TitleScanMemo titleMemo_;
  HtmlScanMemo htmlMemo_;
  // Start of the last backtick run of each length, filled once a code span
  // search has reached the end of the text; empty before.
  std::vector<size_t> lastBacktickRun_;
  bool backticksScanned_ = false;
  std::string scratch_;
  size_t nextLineFeed_ = 0, nextCarriageReturn_ = 0; // emitCode's cursors
  size_t nextItem_ = 0;  // the first item whose events are still to come
  size_t runResume_ = 0; // where in that item, when a batch cut its text
  bool special_[256] = {};
  AutolinkMemo autolinkMemo_;
  // Extended autolinks are excluded only from the texts of links and images
  // that form, which is known only once their brackets close. So the first
  // pass holds back every candidate found inside open brackets, forgetting
  // those that a forming link encloses; when some are left, the text is parsed
  // again with autolinks excluded from exactly the link texts of the first pass.
  std::vector<Offset> heldBackAutolinks_;                  // their starts
  std::vector<std::pair<Offset, Offset>> linkTexts_;       // outermost, in order
  std::vector<std::pair<Offset, Offset>> noAutolinkTexts_; // the second pass's
  size_t nextNoAutolinkText_ = 0;
  bool secondPass_ = false;
  size_t lineEndQuery_ = 0, lineEndCache_ = static_cast<size_t>(-1);
  size_t nextAtQuery_ = 0, nextAtCache_ = static_cast<size_t>(-1);

  size_t scanTaskMarker();
  void parsePass(bool taskListCandidate);
  void addItem(ItemKind kind, size_t start, size_t end, uint8_t detail = 0) {
    items_.push_back({static_cast<Offset>(start), static_cast<Offset>(end), kind, detail});
  }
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
  void pushBracket(bool image) {
    brackets_.push_back(
        {static_cast<Offset>(items_.size()), static_cast<Offset>(runs_.size()), image, false});
  }
  // Where the text inside the bracket starts, after "[" or "![".
  size_t contentStart(const Bracket& bracket) const {
    return items_[bracket.item].start + (bracket.image ? 2 : 1);
  }
  void popBracket();

  size_t nextMark(size_t from, size_t end) const;
  bool emitMarkedText(const Item& item);
  void emitLinkStart(InlineEventKind kind, const Link& link);
  void emitCode(size_t start, size_t end);
  size_t nextByte(char c, size_t pos, size_t& cursor) const;
};

template <typename Offset>
InlinePass<Offset>::InlinePass(ReferenceMap& refs, const Options& options, OpenQuotes& openQuotes,
                               InlineContent& content)
    : refs_(refs), options_(options), openQuotes_(openQuotes), content_(content) {
  for (const char c : std::string_view("\n\r\\`&<[]!*_"))
    special_[static_cast<unsigned char>(c)] = true;
  if (options_.strikethrough) special_[static_cast<unsigned char>('~')] = true;
  if (options_.typographer) {
    for (const char c : std::string_view("'\"-.>")) special_[static_cast<unsigned char>(c)] = true;
  }
}

template <typename Offset>
void InlinePass<Offset>::parse(std::string_view text, bool taskListCandidate) {
  text_ = text;
  const long singleQuotes = openQuotes_.singles, doubleQuotes = openQuotes_.doubles;
  const size_t expansionLeft = refs_.expansionLeft();
  secondPass_ = false;
  linkTexts_.clear();
  heldBackAutolinks_.clear();
  parsePass(taskListCandidate);
  if (!heldBackAutolinks_.empty()) {
    // The second pass starts from the state the first one found.
    openQuotes_.singles = singleQuotes;
    openQuotes_.doubles = doubleQuotes;
    refs_.setExpansionLeft(expansionLeft);
    noAutolinkTexts_.swap(linkTexts_);
    linkTexts_.clear();
    nextNoAutolinkText_ = 0;
    secondPass_ = true;
    parsePass(taskListCandidate);
  }
  content_.leaf_ = text_;
  nextLineFeed_ = nextCarriageReturn_ = kNone;
  nextItem_ = 0;
  runResume_ = kNone;
}

template <typename Offset> void InlinePass<Offset>::addText(size_t start, size_t end) {
  if (!items_.empty() && items_.back().kind == ItemKind::Text && items_.back().end == start) {
    items_.back().end = static_cast<Offset>(end);
    return;
  }
  addItem(ItemKind::Text, start, end);
}

// "[ ]", "[x]" or "[X]" at the start of a list item, with the white space after it.
template <typename Offset> size_t InlinePass<Offset>::scanTaskMarker() {
  const std::string_view t = text_;
  if (t.size() < 3 || t[0] != '[' || t[2] != ']') return 0;
  const char c = t[1];
  const bool ticked = c == 'x' || c == 'X';
  if (!ticked && c != ' ' && c != '\t' && c != '\n' && c != '\f' && c != '\r') return 0;
  addItem(ItemKind::TaskMarker, 0, 3, ticked ? 1 : 0);
  size_t pos = 3;
  while (pos < t.size() &&
         (t[pos] == ' ' || t[pos] == '\t' || t[pos] == '\n' || t[pos] == '\f' || t[pos] == '\r'))
    ++pos;
  return pos;
}

template <typename Offset> void InlinePass<Offset>::parsePass(bool taskListCandidate) {
  items_.clear();
  runs_.clear();
  settledRuns_ = 0;
  for (auto& byChar : outerFloors_)
    for (auto& byOpen : byChar)
      for (auto& floor : byOpen) floor = kNone;
  haveMarks_ = false;
  brackets_.clear();
  links_.clear();
  references_.clear();
  linkBarrier_ = 0;
  titleMemo_ = {};
  htmlMemo_ = {};
  lastBacktickRun_.clear();
  backticksScanned_ = false;
  autolinkMemo_ = {};
  lineEndCache_ = nextAtCache_ = kNone;
  // Dense inline markup makes about one item per few bytes; reserving up front
  // spares the copies of a growing vector (untouched pages cost nothing).
  if (items_.capacity() < text_.size() / 4) items_.reserve(text_.size() / 4);
  if (brackets_.capacity() < text_.size() / 8) brackets_.reserve(text_.size() / 8);
  const size_t n = text_.size();
  size_t pos = taskListCandidate ? scanTaskMarker() : 0;
  while (pos < n) {
    size_t end = pos;
    while (end < n && !special_[static_cast<unsigned char>(text_[end])]) ++end;
    // One candidate held back decides as well as several: a link that
    // encloses the first encloses every later one found before it closes.
    const bool heldBackEnough = !secondPass_ && !brackets_.empty() && !heldBackAutolinks_.empty();
    if (end > pos && options_.extendedAutolinks && !heldBackEnough && !autolinksExcludedAt(pos)) {
      size_t linkStart = 0;
      AutolinkForm form = AutolinkForm::Scheme;
      size_t linkEnd = findAutolink(pos, end, linkStart, form);
      if (linkEnd != 0 && !brackets_.empty()) {
        if (!secondPass_) {
          heldBackAutolinks_.push_back(static_cast<Offset>(linkStart));
          linkEnd = 0;
        } else {
          // The brackets around it formed no link in the first pass; an
          // autolink inside them keeps them from forming one now.
          linkBarrier_ = brackets_.size();
        }
      }
      if (linkEnd != 0) {
        if (linkStart > pos) addText(pos, linkStart);
        addItem(ItemKind::ExtAutolink, linkStart, linkEnd, static_cast<uint8_t>(form));
        pos = linkEnd;
        continue;
      }
    }
    if (end > pos) {
      addText(pos, end);
      pos = end;
      if (pos >= n) break;
    }
    switch (text_[pos]) {
    case '\n':
    case '\r': pos = handleNewline(pos); break;
    case '\\': pos = handleBackslash(pos); break;
    case '&': pos = handleEntity(pos); break;
    case '`': pos = handleBackticks(pos); break;
    case '<': pos = handleAngle(pos); break;
    case '!':
      if (pos + 1 < n && text_[pos + 1] == '[') {
        if (!brackets_.empty()) brackets_.back().bracketAfter = true;
        pushBracket(true);
        addItem(ItemKind::OpenBracket, pos, pos + 2);
        pos += 2;
      } else {
        addText(pos, pos + 1);
        ++pos;
      }
      break;
    case '[':
      if (!brackets_.empty()) brackets_.back().bracketAfter = true;
      pushBracket(false);
      addItem(ItemKind::OpenBracket, pos, pos + 1);
      ++pos;
      break;
    case ']': pos = handleCloseBracket(pos); break;
    case '*':
    case '_':
    case '~': pos = handleDelimiterRun(pos); break;
    case '\'':
    case '"': pos = handleQuote(pos); break;
    case '-':
    case '.':
    case '>': pos = handleTypographic(pos); break;
    default:
      addText(pos, pos + 1);
      ++pos;
      break;
    }
  }
  settleOuterRuns(); // what brackets left open kept waiting
}

template <typename Offset> size_t InlinePass<Offset>::handleNewline(size_t pos) {
  const bool hard = pos >= 2 && text_[pos - 1] == ' ' && text_[pos - 2] == ' ';
  if (!items_.empty() && items_.back().kind == ItemKind::Text && items_.back().end == pos) {
    Item& t = items_.back();
    while (t.end > t.start && isSpaceOrTab(text_[t.end - 1])) --t.end;
  }
  const size_t after =
      (text_[pos] == '\r' && pos + 1 < text_.size() && text_[pos + 1] == '\n') ? pos + 2 : pos + 1;
  addItem(hard ? ItemKind::HardBreak : ItemKind::SoftBreak, pos, after);
  pos = after;
  while (pos < text_.size() && isSpaceOrTab(text_[pos])) ++pos;
  return pos;
}

template <typename Offset> size_t InlinePass<Offset>::handleBackslash(size_t pos) {
  const size_t n = text_.size();
  if (pos + 1 < n && (text_[pos + 1] == '\n' || text_[pos + 1] == '\r')) {
    addItem(ItemKind::HardBreak, pos, pos);
    pos += (text_[pos + 1] == '\r' && pos + 2 < n && text_[pos + 2] == '\n') ? 3 : 2;
    while (pos < n && isSpaceOrTab(text_[pos])) ++pos;
    return pos;
  }
  if (pos + 1 < n && isAsciiPunctuation(static_cast<unsigned char>(text_[pos + 1]))) {
    addItem(ItemKind::Text, pos + 1, pos + 2);
    return pos + 2;
  }
  addText(pos, pos + 1);
  return pos + 1;
}

template <typename Offset> size_t InlinePass<Offset>::handleEntity(size_t pos) {
  scratch_.clear();
  const size_t length = decodeReference(text_, pos, scratch_);
  if (length == 0) {
    addText(pos, pos + 1);
    return pos + 1;
  }
  addItem(ItemKind::Reference, pos, pos + length);
  return pos + length;
}

template <typename Offset>
size_t InlinePass<Offset>::findClosingBackticks(size_t from, size_t length) {
  if (backticksScanned_ && (length >= lastBacktickRun_.size() ||
                            lastBacktickRun_[length] == kNone || lastBacktickRun_[length] < from))
    return kNone;
  const size_t n = text_.size();
  size_t i = from;
  for (;;) {
    const void* hit = std::memchr(text_.data() + i, '`', n - i);
    if (hit == nullptr) break;
    const size_t start = static_cast<size_t>(static_cast<const char*>(hit) - text_.data());
    i = start;
    while (i < n && text_[i] == '`') ++i;
    const size_t runLength = i - start;
    if (runLength >= lastBacktickRun_.size()) lastBacktickRun_.resize(runLength + 1, kNone);
    lastBacktickRun_[runLength] = start;
    if (runLength == length) return start;
    if (i >= n) break;
  }
  backticksScanned_ = true;
  return kNone;
}

template <typename Offset> size_t InlinePass<Offset>::handleBackticks(size_t pos) {
  const size_t n = text_.size();
  size_t runEnd = pos;
  while (runEnd < n && text_[runEnd] == '`') ++runEnd;
  const size_t length = runEnd - pos;
  const size_t close = findClosingBackticks(runEnd, length);
  if (close == kNone) {
    addText(pos, runEnd);
    return runEnd;
  }
  size_t s = runEnd, e = close;
  const auto isSpaceLike = [](char c) { return c == ' ' || c == '\n' || c == '\r'; };
  if (e - s >= 2 && isSpaceLike(text_[s]) && isSpaceLike(text_[e - 1]) &&
      !(e - s == 2 && text_[s] == '\r' && text_[s + 1] == '\n')) {
    bool allSpace = true;
    for (size_t i = s; i < e; ++i) {
      if (!isSpaceLike(text_[i])) {
        allSpace = false;
        break;
      }
    }
    if (!allSpace) {
      s += (text_[s] == '\r' && text_[s + 1] == '\n') ? 2 : 1;
      e -= (text_[e - 1] == '\n' && text_[e - 2] == '\r') ? 2 : 1;
    }
  }
  addItem(ItemKind::Code, s, e);
  return close + length;
}

template <typename Offset> size_t InlinePass<Offset>::handleAngle(size_t pos) {
  size_t length = scanUriAutolink(text_, pos);
  if (length > 0) {
    addItem(ItemKind::UriAutolink, pos + 1, pos + length - 1);
    return pos + length;
  }
  length = scanEmailAutolink(text_, pos);
  if (length > 0) {
    addItem(ItemKind::EmailAutolink, pos + 1, pos + length - 1);
    return pos + length;
  }
  length = scanInlineHtml(text_, pos, htmlMemo_);
  if (length > 0) {
    addItem(ItemKind::Html, pos, pos + length);
    return pos + length;
  }
  if (options_.typographer && pos + 1 < text_.size() && text_[pos + 1] == '<') {
    addSubstitution(pos, pos + 2, LeftGuillemet);
    return pos + 2;
  }
  addText(pos, pos + 1);
  return pos + 1;
}

template <typename Offset> size_t InlinePass<Offset>::handleDelimiterRun(size_t pos) {
  const size_t n = text_.size();
  const char c = text_[pos];
  size_t end = pos;
  while (end < n && text_[end] == c) ++end;
  const size_t length = end - pos;
  if (c == '~' && (length > 2 || (pos > 0 && text_[pos - 1] == '~'))) {
    addText(pos, end);
    return end;
  }
  const char32_t before = pos == 0 ? U'\n' : decodeUtf8Before(text_, pos);
  size_t afterLength = 0;
  const char32_t after = end >= n ? U'\n' : decodeUtf8(text_, end, &afterLength);
  const bool beforeSpace = isUnicodeWhitespace(before);
  const bool afterSpace = isUnicodeWhitespace(after);
  const bool beforePunct = isPunctuationOrSymbol(before);
  const bool afterPunct = isPunctuationOrSymbol(after);
  const bool leftFlanking = !afterSpace && (!afterPunct || beforeSpace || beforePunct);
  const bool rightFlanking = !beforeSpace && (!beforePunct || afterSpace || afterPunct);
  bool canOpen = leftFlanking;
  bool canClose = rightFlanking;
  if (c == '_') {
    canOpen = leftFlanking && (!rightFlanking || beforePunct);
    canClose = rightFlanking && (!leftFlanking || afterPunct);
  }
  // The run is text until matches mark parts of it, so it joins the text
  // around it: runs cost no item of their own.
  addText(pos, end);
  if (canOpen || canClose)
    pushRun({static_cast<Offset>(pos), static_cast<Offset>(length), 0, 0,
             static_cast<Offset>(items_.size() - 1), c, canOpen, canClose});
  return end;
}

template <typename Offset> void InlinePass<Offset>::popBracket() {
  brackets_.pop_back();
  if (linkBarrier_ > brackets_.size()) linkBarrier_ = brackets_.size();
  if (brackets_.empty()) settleOuterRuns();
}

// ---- emphasis ----
//
// Each run takes its turn as a closer in text order, matching openers below
// it on the stack. Outside brackets that turn comes as soon as the run is
// pushed: a closer looks only at runs before it, and a link forming later
// touches only runs after its bracket. Inside brackets the runs wait, since a
// link forming around them resolves them on their own; those left when the
// last bracket goes take their turns then, in order.

template <typename Offset> void InlinePass<Offset>::pushRun(const Run& run) {
  runs_.push_back(run);
  if (!brackets_.empty()) return;
  // Outside brackets every run before this one has had its turn.
  if (run.canClose) runs_.resize(closeWithTop(0, runs_.size(), outerFloors_));
  settledRuns_ = runs_.size();
}

template <typename Offset> void InlinePass<Offset>::settleOuterRuns() {
  if (settledRuns_ == runs_.size()) return;
  resolveEmphasis(0, settledRuns_, outerFloors_);
  settledRuns_ = runs_.size();
}

// Gives the runs from `from` on their turns as closers, against the runs down
// to `base`, compacting the stack as runs are used up or can do nothing more.
template <typename Offset>
void InlinePass<Offset>::resolveEmphasis(size_t base, size_t from, Floors& floors) {
  size_t top = from;
  for (size_t next = from; next < runs_.size(); ++next) {
    runs_[top++] = runs_[next];
    top = closeWithTop(base, top, floors);
  }
  runs_.resize(top);
}

// The run on top of the stack closes what it can; returns the stack's new size.
template <typename Offset>
size_t InlinePass<Offset>::closeWithTop(size_t base, size_t top, Floors& floors) {
  size_t closer = top - 1;
  if (!runs_[closer].canClose) return top;
  for (;;) {
    Run& c = runs_[closer];
    size_t& floor = floors[delimiterIndex(c.character)][c.canOpen ? 1 : 0][c.length % 3];
    size_t opener = closer;
    bool found = false;
    while (opener > base && (floor == kNone || runs_[opener - 1].start > floor)) {
      --opener;
      const Run& o = runs_[opener];
      if (o.canOpen && o.character == c.character) {
        const bool oddMatch =
            (c.canOpen || o.canClose) && c.length % 3 != 0 && (o.length + c.length) % 3 == 0;
        if (!oddMatch) {
          found = true;
          break;
        }
      }
    }
    if (!found) {
      floor = closer > 0 ? runs_[closer - 1].start : kNone;
      return c.canOpen ? closer + 1 : closer;
    }
    Run& o = runs_[opener];
    const size_t openerLeft = o.length - o.usedOpening - o.usedClosing;
    const size_t closerLeft = c.length - c.usedOpening - c.usedClosing;
    const size_t use = (openerLeft >= 2 && closerLeft >= 2) ? 2 : 1;
    markMatch(o, c, use);
    o.usedOpening += static_cast<Offset>(use);
    c.usedClosing += static_cast<Offset>(use);
    // The runs between them can match nothing any more.
    runs_[opener + 1] = runs_[closer];
    closer = opener + 1;
    if (openerLeft == use) runs_[--closer] = runs_[opener + 1];
    if (closerLeft == use) return closer;
  }
}

// A match takes `use` characters from the right end of what the opener has
// left and from the left end of what the closer has left.
template <typename Offset>
void InlinePass<Offset>::markMatch(const Run& opener, const Run& closer, size_t use) {
  if (!haveMarks_) {
    marks_.assign(text_.size(), 0);
    haveMarks_ = true;
  }
  InlineEventKind enter = InlineEventKind::EnterEmphasis;
  if (closer.character == '~')
    enter = InlineEventKind::EnterStrikethrough;
  else if (use == 2)
    enter = InlineEventKind::EnterStrong;
  const uint8_t pair = use == 2 ? kPairMark : 0;
  marks_[opener.start + opener.length - opener.usedOpening - use] =
      static_cast<uint8_t>(enter) | pair;
  marks_[closer.start + closer.usedClosing] =
      static_cast<uint8_t>(static_cast<uint8_t>(enter) + 1) | pair;
  items_[opener.item].detail = kHasMarks;
  items_[closer.item].detail = kHasMarks;
}

template <typename Offset> size_t InlinePass<Offset>::handleCloseBracket(size_t pos) {
  if (brackets_.empty()) {
    addText(pos, pos + 1);
    return pos + 1;
  }
  const Bracket opener = brackets_.back();
  if (!opener.image && brackets_.size() - 1 < linkBarrier_) {
    popBracket();
    addText(pos, pos + 1);
    return pos + 1;
  }
  const size_t n = text_.size();
  const size_t after = pos + 1;
  Span destination, title;
  bool hasTitle = false;
  std::optional<LinkReference> reference;
  size_t resume = kNone;

  if (after < n && text_[after] == '(') {
    const size_t destStart = skipSpacesAndOneNewline(text_, after + 1);
    size_t destEnd;
    if (destStart < n && text_[destStart] == ')') {
      destination = {destStart, destStart};
      destEnd = destStart;
    } else {
      destEnd = scanLinkDestination(text_, destStart, destination);
    }
    if (destEnd != kNoMatch) {
      const size_t titleStart = skipSpacesAndOneNewline(text_, destEnd);
      if (titleStart < n && text_[titleStart] == ')') {
        resume = titleStart + 1;
      } else if (titleStart > destEnd) {
        const size_t titleEnd = scanLinkTitle(text_, titleStart, title, titleMemo_);
        if (titleEnd != kNoMatch) {
          const size_t close = skipSpacesAndOneNewline(text_, titleEnd);
          if (close < n && text_[close] == ')') {
            hasTitle = true;
            resume = close + 1;
          }
        }
      }
    }
  }

  if (resume == kNone) {
    std::string_view label;
    bool haveLabel = false;
    size_t labelResume = after;
    if (after < n && text_[after] == '[') {
      const size_t labelEnd = scanLinkLabel(text_, after);
      if (labelEnd != kNoMatch && labelEnd - after > 2) {
        label = text_.substr(after + 1, labelEnd - after - 2);
        haveLabel = true;
        labelResume = labelEnd;
      } else if (labelEnd == after + 2) {
        labelResume = after + 2; // a collapsed reference "[]"
      }
    }
    if (!haveLabel && !opener.bracketAfter) {
      label = text_.substr(contentStart(opener), pos - contentStart(opener));
      haveLabel = true;
    }
    if (haveLabel) {
      reference = refs_.find(label);
      if (reference && refs_.takeUse(*reference))
        resume = labelResume;
      else
        reference.reset();
    }
  }

  if (resume == kNone) {
    popBracket();
    addText(pos, pos + 1);
    return pos + 1;
  }
  addLinkText(contentStart(opener), pos);
  Link link{static_cast<Offset>(destination.start),
            static_cast<Offset>(destination.end),
            static_cast<Offset>(title.start),
            static_cast<Offset>(title.end),
            kNoReference,
            opener.image,
            hasTitle};
  if (reference) {
    link.reference = static_cast<Offset>(references_.size());
    link.hasTitle = reference->hasTitle;
    references_.push_back(*reference);
  }
  const size_t linkIndex = links_.size();
  links_.push_back(link);
  items_[opener.item].kind = ItemKind::LinkStart;
  items_[opener.item].end = static_cast<Offset>(linkIndex);
  addItem(ItemKind::LinkEnd, pos, resume, opener.image ? 1 : 0);
  // The link's text is resolved on its own; nothing in it matches outside.
  if (runs_.size() > opener.runsBelow) {
    Floors floors;
    for (auto& byChar : floors)
      for (auto& byOpen : byChar)
        for (auto& floor : byOpen) floor = kNone;
    resolveEmphasis(opener.runsBelow, opener.runsBelow, floors);
    runs_.resize(opener.runsBelow);
  }
  popBracket();
  if (!link.image) linkBarrier_ = brackets_.size();
  return resume;
}

// ---- extended autolinks ----

// Where the line holding pos ends (its line ending, or the end of the text).
// Remembered between calls: positions only grow while a text is parsed, and
// many quotes or autolink candidates on one long line must not rescan it.
template <typename Offset> size_t InlinePass<Offset>::lineEndFrom(size_t pos) {
  if (lineEndCache_ != kNone && pos >= lineEndQuery_ && pos <= lineEndCache_) return lineEndCache_;
  size_t end = pos;
  while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
  lineEndQuery_ = pos;
  lineEndCache_ = end;
  return end;
}

// The next "@" at or after pos, or the end of the text.
template <typename Offset> size_t InlinePass<Offset>::nextAtSign(size_t pos) {
  if (nextAtCache_ != kNone && pos >= nextAtQuery_ && pos <= nextAtCache_) return nextAtCache_;
  const void* at = std::memchr(text_.data() + pos, '@', text_.size() - pos);
  nextAtQuery_ = pos;
  nextAtCache_ =
      at ? static_cast<size_t>(static_cast<const char*>(at) - text_.data()) : text_.size();
  return nextAtCache_;
}

// Autolinks start at the start of a line, after a space or tab, after "*",
// "_", "~" or "(", and directly after another inline element.
template <typename Offset>
bool InlinePass<Offset>::isAutolinkCandidate(size_t pos, size_t runStart) const {
  if (pos == 0) return true;
  const char b = text_[pos - 1];
  if (b == ' ' || b == '\t' || b == '\n' || b == '\r' || b == '*' || b == '_' || b == '~' ||
      b == '(')
    return true;
  return pos == runStart && !items_.empty() && items_.back().kind != ItemKind::Text &&
         items_.back().end == pos;
}

// Whether pos lies in the text of a link or image that formed in the first
// pass; positions only grow while a text is parsed.
template <typename Offset> bool InlinePass<Offset>::autolinksExcludedAt(size_t pos) {
  if (!secondPass_) return false;
  while (nextNoAutolinkText_ < noAutolinkTexts_.size() &&
         noAutolinkTexts_[nextNoAutolinkText_].second <= pos)
    ++nextNoAutolinkText_;
  return nextNoAutolinkText_ < noAutolinkTexts_.size() &&
         noAutolinkTexts_[nextNoAutolinkText_].first <= pos;
}

// A link or image formed over the text [start, end): it encloses the texts
// formed before it there and the candidates held back in it.
template <typename Offset> void InlinePass<Offset>::addLinkText(size_t start, size_t end) {
  while (!linkTexts_.empty() && linkTexts_.back().first >= start) linkTexts_.pop_back();
  linkTexts_.emplace_back(static_cast<Offset>(start), static_cast<Offset>(end));
  while (!heldBackAutolinks_.empty() && heldBackAutolinks_.back() >= start)
    heldBackAutolinks_.pop_back();
}

// Looks for an extended autolink starting inside the text run [runStart,
// runEnd); returns its end, with its start and form set, or 0.
template <typename Offset>
size_t InlinePass<Offset>::findAutolink(size_t runStart, size_t runEnd, size_t& linkStart,
                                        AutolinkForm& form) {
  size_t lineEnd = kNone;
  for (size_t p = runStart; p < runEnd; ++p) {
    const char c = text_[p];
    if (!isAsciiAlnum(c) || !isAutolinkCandidate(p, runStart)) continue;
    if (lineEnd == kNone) lineEnd = lineEndFrom(runEnd);
    // Only an e-mail address can start with other letters; it needs an "@" on this line.
    if (c != 'h' && c != 'f' && c != 'w' && nextAtSign(p) >= lineEnd) continue;
    const AutolinkMatch match = matchExtendedAutolink(text_, p, lineEnd, autolinkMemo_);
    if (match.length == 0) continue;
    linkStart = p;
    form = match.form;
    return p + match.length;
  }
  return 0;
}

// ---- typographic punctuation ----

template <typename Offset>
void InlinePass<Offset>::addSubstitution(size_t start, size_t end, Typographic which) {
  addItem(ItemKind::Substitution, start, end, static_cast<uint8_t>(which));
}

// Dashes, the ellipsis and the closing guillemet.
template <typename Offset> size_t InlinePass<Offset>::handleTypographic(size_t pos) {
  const std::string_view t = text_;
  const char c = t[pos];
  const auto repeated = [&](size_t count) {
    if (t.size() - pos < count) return false;
    for (size_t i = 1; i < count; ++i) {
      if (t[pos + i] != c) return false;
    }
    return true;
  };
  if (c == '-' && repeated(3)) {
    addSubstitution(pos, pos + 3, EmDash);
    return pos + 3;
  }
  if (c == '-' && repeated(2)) {
    addSubstitution(pos, pos + 2, EnDash);
    return pos + 2;
  }
  if (c == '.' && repeated(3)) {
    addSubstitution(pos, pos + 3, Ellipsis);
    return pos + 3;
  }
  if (c == '>' && repeated(2)) {
    addSubstitution(pos, pos + 2, RightGuillemet);
    return pos + 2;
  }
  addText(pos, pos + 1);
  return pos + 1;
}

// Straight quotes become typographic ones by their neighbours and by the
// count of quotes opened so far in the document.
template <typename Offset> size_t InlinePass<Offset>::handleQuote(size_t pos) {
  const std::string_view t = text_;
  const char quote = t[pos];
  const size_t lineEnd = lineEndFrom(pos);
  // The bytes after the quote on its line, its line ending included unless
  // this is the text's last line.
  size_t restEnd = lineEnd;
  if (lineEnd < t.size()) {
    restEnd = (t[lineEnd] == '\r' && lineEnd + 1 < t.size() && t[lineEnd + 1] == '\n')
                  ? lineEnd + 2
                  : lineEnd + 1;
  }
  const size_t following = restEnd - (pos + 1);
  const auto byteAt = [&](size_t k) -> int {
    return pos + 1 + k < restEnd ? static_cast<unsigned char>(t[pos + 1 + k]) : -1;
  };
  const auto isPunctOrLineSpace = [](int b) {
    return b == ' ' || b == '\t' || b == '\n' || b == '\r' ||
           (b >= 0 && b < 128 && isAsciiPunctuation(static_cast<unsigned char>(b)));
  };
  const char32_t before = pos == 0 ? U'\n' : decodeUtf8Before(t, pos);
  size_t runEnd = pos;
  while (runEnd < lineEnd && t[runEnd] == quote) ++runEnd;
  size_t length = 0;
  const char32_t after = runEnd >= lineEnd ? U' ' : decodeUtf8(t, runEnd, &length);
  const char32_t next = pos + 1 < restEnd ? decodeUtf8(t, pos + 1, &length) : U'\0';
  const bool beforeSpace = isUnicodeWhitespace(before);
  const bool afterSpace = isUnicodeWhitespace(after);
  const bool beforePunct = isPunctuationOrSymbol(before);
  const bool afterPunct = isPunctuationOrSymbol(after);
  const bool canOpen = !afterSpace && (!afterPunct || beforeSpace || beforePunct);
  const bool canClose = !beforeSpace && (!beforePunct || afterSpace || afterPunct);
  // The closing condition shared by both quotes: a clean closer, or one that
  // could also open but is followed by punctuation that ends the word.
  const bool closes = (canClose && !canOpen) ||
                      (canClose && canOpen && pos + 1 < lineEnd && isUnicodePunctuation(next) &&
                       (pos + 1 + length >= lineEnd || isPunctOrLineSpace(byteAt(length))));
  const auto substitute = [&](Typographic which) {
    addSubstitution(pos, pos + 1, which);
    return pos + 1;
  };

  if (quote == '"') {
    if (canOpen && !canClose) {
      ++openQuotes_.doubles;
      return substitute(LeftDoubleQuote);
    }
    if (openQuotes_.doubles > 0 && closes) {
      // An inch mark after a number: 21"" keeps its first quote.
      if (byteAt(0) == '"' && before >= U'0' && before <= U'9') {
        addText(pos, pos + 1);
        return pos + 1;
      }
      --openQuotes_.doubles;
      return substitute(RightDoubleQuote);
    }
    addText(pos, pos + 1);
    return pos + 1;
  }

  const auto isAsciiDigitByte = [](int b) { return b >= '0' && b <= '9'; };
  // The byte k after the quote is the last of its line, or an ASCII
  // punctuation or line white space byte follows it.
  const auto endsWord = [&](size_t k) {
    return pos + 2 + k >= lineEnd || isPunctOrLineSpace(byteAt(k + 1));
  };
  const int b0 = byteAt(0);
  const int b1 = byteAt(1);
  // Decades: '90s.
  if (canOpen && !canClose && isAsciiDigitByte(b0) && isAsciiDigitByte(b1) && byteAt(2) == 's') {
    size_t l = 0;
    const char32_t afterS = pos + 4 >= lineEnd ? U' ' : decodeUtf8(t, pos + 4, &l);
    if (isUnicodeWhitespace(afterS) || isPunctuationOrSymbol(afterS))
      return substitute(RightSingleQuote);
  }
  // Elisions: 'til, 'n'.
  if (following >= 1 && (isUnicodeWhitespace(before) || isUnicodePunctuation(before)) &&
      (b0 == 't' || b0 == 'e' || b0 == 'n' || b0 == 'l'))
    return substitute(RightSingleQuote);
  // Inside a word: don't.
  if (following >= 1 && (isLetter(before) || isDigit(before)) && isLetter(next))
    return substitute(RightSingleQuote);
  // Opening, unless a contraction follows: 's, 'm, 't, 'd, 've, 'll, 're.
  if (canOpen && !canClose) {
    const bool contraction =
        ((b0 == 's' || b0 == 'm' || b0 == 't' || b0 == 'd') && endsWord(0)) ||
        (((b0 == 'v' && b1 == 'e') || (b0 == 'l' && b1 == 'l') || (b0 == 'r' && b1 == 'e')) &&
         endsWord(1));
    if (contraction) return substitute(RightSingleQuote);
    ++openQuotes_.singles;
    return substitute(LeftSingleQuote);
  }
  // Trailing: at least two bytes follow and no digit comes next.
  if (following >= 2 && !isDigit(next)) return substitute(RightSingleQuote);
  // Closing.
  if (openQuotes_.singles > 0 && closes) {
    --openQuotes_.singles;
    return substitute(RightSingleQuote);
  }
  addText(pos, pos + 1);
  return pos + 1;
}

// ---- events ----

// The next byte `c` at or after pos, or the end of the text. `cursor` holds
// the last answer: code spans come in text order, so each line ending is
// searched for once per leaf.
template <typename Offset>
size_t InlinePass<Offset>::nextByte(char c, size_t pos, size_t& cursor) const {
  if (cursor != kNone && cursor >= pos) return cursor;
  const void* hit = std::memchr(text_.data() + pos, c, text_.size() - pos);
  cursor = hit ? static_cast<size_t>(static_cast<const char*>(hit) - text_.data()) : text_.size();
  return cursor;
}

// Code span content: each line ending (LF, CR LF or CR) becomes a space.
template <typename Offset> void InlinePass<Offset>::emitCode(size_t start, size_t end) {
  if (nextByte('\n', start, nextLineFeed_) >= end &&
      nextByte('\r', start, nextCarriageReturn_) >= end) {
    content_.events_.push_back({InlineEventKind::Code, 0, false, false, start, end - start});
    return;
  }
  const std::string_view code = text_.substr(start, end - start);
  std::string& resolved = content_.resolved_;
  const size_t from = resolved.size();
  for (size_t i = 0; i < code.size(); ++i) {
    if (code[i] == '\r' || code[i] == '\n') {
      resolved.push_back(' ');
      if (code[i] == '\r' && i + 1 < code.size() && code[i + 1] == '\n') ++i;
    } else {
      resolved.push_back(code[i]);
    }
  }
  content_.events_.push_back({InlineEventKind::Code, 0, true, false, from, resolved.size() - from});
}

// The first marked byte in [from, end), or end; eight bytes at a time, since
// most text carries no marks.
template <typename Offset> size_t InlinePass<Offset>::nextMark(size_t from, size_t end) const {
  const uint8_t* marks = marks_.data();
  for (uint64_t eight = 0; from + 8 <= end; from += 8) {
    std::memcpy(&eight, marks + from, 8);
    if (eight != 0) break;
  }
  while (from < end && marks[from] == 0) ++from;
  return from;
}

// Text that emphasis may have marked: each delimiter run in it gives the
// emphasis it closes (innermost first), what is left of it as text, and the
// emphasis it opens (outermost first), in the order of the marks. Returns
// false when the batch filled up first; runResume_ says where it stopped.
template <typename Offset> bool InlinePass<Offset>::emitMarkedText(const Item& item) {
  std::vector<InlineEvent>& events = content_.events_;
  size_t i = runResume_ == kNone ? item.start : runResume_;
  runResume_ = kNone;
  while (i < item.end) {
    if (events.size() >= kEventBatch) {
      runResume_ = i;
      return false;
    }
    const uint8_t mark = marks_[i];
    if (mark != 0) {
      events.push_back({static_cast<InlineEventKind>(mark & ~kPairMark)});
      i += (mark & kPairMark) != 0 ? 2 : 1;
      continue;
    }
    const size_t textEnd = nextMark(i + 1, item.end);
    events.push_back({InlineEventKind::Text, 0, false, false, i, textEnd - i});
    i = textEnd;
  }
  return true;
}

// A link's or image's start, with its destination and title resolved.
template <typename Offset>
void InlinePass<Offset>::emitLinkStart(InlineEventKind kind, const Link& link) {
  std::string& resolved = content_.resolved_;
  InlineEvent e{kind, 0, true, true};
  e.textStart = resolved.size();
  const LinkReference* reference =
      link.reference == kNoReference ? nullptr : &references_[link.reference];
  if (reference != nullptr)
    resolved.append(reference->destination);
  else
    unescapeText(text_.substr(link.destinationStart, link.destinationEnd - link.destinationStart),
                 resolved);
  e.textSize = resolved.size() - e.textStart;
  e.titleStart = resolved.size();
  if (link.hasTitle) {
    e.detail = 1;
    if (reference != nullptr)
      resolved.append(reference->title);
    else
      unescapeText(text_.substr(link.titleStart, link.titleEnd - link.titleStart), resolved);
  }
  e.titleSize = resolved.size() - e.titleStart;
  content_.events_.push_back(e);
}

// The events of the next items, until about a batch is full.
template <typename Offset> void InlinePass<Offset>::emitBatch() {
  std::vector<InlineEvent>& events = content_.events_;
  std::string& resolved = content_.resolved_;
  const auto fromLeaf = [&](InlineEventKind kind, const Item& item, uint8_t detail) {
    events.push_back({kind, detail, false, false, item.start, item.end - item.start});
  };
  // An item gives at most one event, except marked text, which watches the
  // batch's size itself.
  const size_t stop = std::min(items_.size(), nextItem_ + kEventBatch);
  for (; nextItem_ < stop; ++nextItem_) {
    const Item& item = items_[nextItem_];
    switch (item.kind) {
    case ItemKind::Text:
      if (item.detail != kHasMarks)
        fromLeaf(InlineEventKind::Text, item, 0);
      else if (!emitMarkedText(item))
        return;
      break;
    case ItemKind::Reference: {
      const size_t from = resolved.size();
      decodeReference(text_, item.start, resolved);
      events.push_back({InlineEventKind::Text, 0, true, false, from, resolved.size() - from});
      break;
    }
    case ItemKind::SoftBreak: events.push_back({InlineEventKind::SoftBreak}); break;
    case ItemKind::HardBreak: events.push_back({InlineEventKind::HardBreak}); break;
    case ItemKind::Code: emitCode(item.start, item.end); break;
    case ItemKind::Html: fromLeaf(InlineEventKind::RawHtml, item, 0); break;
    case ItemKind::UriAutolink:
      fromLeaf(InlineEventKind::Autolink, item, static_cast<uint8_t>(AutolinkForm::Scheme));
      break;
    case ItemKind::EmailAutolink:
      fromLeaf(InlineEventKind::Autolink, item, static_cast<uint8_t>(AutolinkForm::Email));
      break;
    case ItemKind::ExtAutolink: fromLeaf(InlineEventKind::Autolink, item, item.detail); break;
    case ItemKind::TaskMarker: events.push_back({InlineEventKind::TaskMarker, item.detail}); break;
    case ItemKind::Substitution:
      events.push_back({InlineEventKind::Typographic, item.detail});
      break;
    case ItemKind::OpenBracket: fromLeaf(InlineEventKind::Text, item, 0); break;
    case ItemKind::LinkStart: {
      const Link& link = links_[item.end];
      emitLinkStart(link.image ? InlineEventKind::EnterImage : InlineEventKind::EnterLink, link);
      break;
    }
    case ItemKind::LinkEnd:
      events.push_back(
          {item.detail == 1 ? InlineEventKind::LeaveImage : InlineEventKind::LeaveLink});
      break;
    }
  }
}

InlineParser::InlineParser(ReferenceMap& refs, const Options& options, size_t narrowLeafLimit)
    : refs_(refs), options_(options), narrowLeafLimit_(narrowLeafLimit),
      narrow_(std::make_unique<InlinePass<uint32_t>>(refs, options, openQuotes_, content_)) {}

InlineParser::~InlineParser() = default;

InlineContent& InlineParser::parse(std::string_view text, bool taskListCandidate) {
  wideLeaf_ = text.size() >= narrowLeafLimit_;
  if (wideLeaf_) {
    if (!wide_)
      wide_ = std::make_unique<InlinePass<uint64_t>>(refs_, options_, openQuotes_, content_);
    wide_->parse(text, taskListCandidate);
  } else {
    narrow_->parse(text, taskListCandidate);
  }
  content_.parser_ = this;
  return content_;
}

void InlineParser::emitBatch() {
  if (wideLeaf_)
    wide_->emitBatch();
  else
    narrow_->emitBatch();
}

std::span<const InlineEvent> InlineContent::nextEvents() {
  events_.clear();
  resolved_.clear();
  if (parser_ != nullptr) parser_->emitBatch();
  return events_;
}

} // namespace norla::markdown

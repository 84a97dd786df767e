// The inline pass: parses the text of one leaf block (code spans, emphasis,
// links, autolinks, raw HTML, references, breaks) into its inline events.
#pragma once

#include "markdown/converter.h"
#include "markdown/inline_events.h"
#include "markdown/references.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

namespace norla::markdown {

template <typename Offset> class InlinePass;

// Straight quotes opened and not yet closed; they run over the whole document.
struct OpenQuotes {
  long singles = 0;
  long doubles = 0;
};

class InlineParser {
public:
  // Leaves shorter than this are parsed with 32-bit offsets, which keep the
  // parser's records small; longer ones with 64-bit offsets.
  static constexpr size_t kNarrowLeafLimit = std::numeric_limits<uint32_t>::max();

  // `narrowLeafLimit` is lowered only by tests, to reach the wide path with small leaves.
  InlineParser(ReferenceMap& refs, const Options& options,
               size_t narrowLeafLimit = kNarrowLeafLimit);
  ~InlineParser();

  // Parses `text` (a leaf's content: its lines with their line endings,
  // without leading or trailing white space); its events are read from the
  // content returned, until the next call and while `text` lives.
  // `taskListCandidate`: the text opens a list item, where a task marker may stand.
  InlineContent& parse(std::string_view text, bool taskListCandidate);

private:
  friend class InlineContent;
  ReferenceMap& refs_;
  Options options_;
  size_t narrowLeafLimit_;
  OpenQuotes openQuotes_;
  InlineContent content_;
  std::unique_ptr<InlinePass<uint32_t>> narrow_;
  std::unique_ptr<InlinePass<uint64_t>> wide_; // made for the first leaf that needs it
  bool wideLeaf_ = false;                      // the current leaf is the wide pass's

  void emitBatch();
};

} // namespace norla::markdown

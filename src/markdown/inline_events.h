// What the inline pass finds in one leaf block: a flat sequence of events,
// enter/leave pairs around emphasis, links and images, and the bytes each
// event carries. Consumers (the HTML writer, or any other output) read only
// this; nothing here is escaped or formatted for an output.
#pragma once

#include "markdown/autolinks.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace norla::markdown {

enum class InlineEventKind : uint8_t {
  Text,      // text: literal text, references and escapes already resolved
  SoftBreak, // a line ending inside the leaf
  HardBreak,
  Code,        // text: the code span's content, its line endings turned into spaces
  RawHtml,     // text: an inline HTML tag, comment or declaration as written
  Autolink,    // text: the address as written; detail: its AutolinkForm
  TaskMarker,  // detail: 1 when ticked
  Typographic, // detail: its Typographic
  EnterEmphasis,
  LeaveEmphasis,
  EnterStrong,
  LeaveStrong,
  EnterStrikethrough,
  LeaveStrikethrough,
  EnterLink, // text: the destination; title when detail is 1
  LeaveLink,
  EnterImage, // as EnterLink; the events up to LeaveImage are its description
  LeaveImage,
};

// The typographic characters that straight punctuation becomes.
enum class Typographic : uint8_t {
  EmDash,
  EnDash,
  Ellipsis,
  LeftGuillemet,
  RightGuillemet,
  LeftSingleQuote,
  RightSingleQuote,
  LeftDoubleQuote,
  RightDoubleQuote,
};

struct InlineEvent {
  InlineEventKind kind;
  uint8_t detail = 0;
  // Where the bytes lie: the leaf's own text, or the bytes resolved from it
  // (references, escapes, code span line endings, reference destinations).
  bool textResolved = false;
  bool titleResolved = false;
  size_t textStart = 0, textSize = 0;
  size_t titleStart = 0, titleSize = 0;
};

class InlineParser;
template <typename Offset> class InlinePass;

// The events of one leaf, handed out a batch at a time: a long leaf never
// holds all its events at once. Owned by the parser and refilled for every
// leaf, so its storage keeps its capacity from one leaf to the next.
class InlineContent {
public:
  // The leaf's next events, in order; empty once all have been read. A batch
  // and the bytes its events refer to stay valid until the next call.
  std::span<const InlineEvent> nextEvents();
  std::string_view text(const InlineEvent& e) const {
    return (e.textResolved ? std::string_view(resolved_) : leaf_).substr(e.textStart, e.textSize);
  }
  // A link's or image's title, when its detail is 1.
  std::string_view title(const InlineEvent& e) const {
    return (e.titleResolved ? std::string_view(resolved_) : leaf_)
        .substr(e.titleStart, e.titleSize);
  }

private:
  friend class InlineParser;
  template <typename Offset> friend class InlinePass;
  InlineParser* parser_ = nullptr;
  std::string_view leaf_;
  std::string resolved_;
  std::vector<InlineEvent> events_;
};

} // namespace norla::markdown

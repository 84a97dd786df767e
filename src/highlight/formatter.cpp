// The highlighted-markup writer: one pass to count lines (for the width of the
// numbers), one pass to write them.
#include "highlight/formatter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace norla::highlight {
namespace {

constexpr std::string_view kPreOpen = "<pre tabindex=\"0\" class=\"chroma\">";
constexpr std::string_view kSpanClose = "</span>";
constexpr std::string_view kLineOpen = "<span class=\"line\">";
constexpr std::string_view kMarkedLineOpen = "<span class=\"line hl\">";
constexpr std::string_view kCodeLineOpen = "<span class=\"cl\">";
constexpr std::string_view kLineClose = "</span></span>";

// Answers whether a line is marked, asked in increasing line order: each range (sorted by
// first) is looked at once per pass, so a long block with many ranges stays linear.
class Marks {
public:
  explicit Marks(std::span<const LineRange> ranges) : ranges_(ranges) {}
  bool at(std::int64_t number) {
    for (; next_ < ranges_.size() && ranges_[next_].first <= number; ++next_) {
      reach_ = started_ ? std::max(reach_, ranges_[next_].last) : ranges_[next_].last;
      started_ = true;
    }
    return started_ && number <= reach_;
  }

private:
  std::span<const LineRange> ranges_;
  std::size_t next_ = 0;
  bool started_ = false;
  std::int64_t reach_ = 0; // the largest last of the ranges begun so far
};

// Writes numbers padded on the left to the width of the block's largest.
class Numbers {
public:
  Numbers(const BlockFormat& format, std::size_t lineCount) : first_(format.firstLineNumber) {
    width_ = std::to_string(first_ + static_cast<std::int64_t>(lineCount) - 1).size();
  }
  void append(std::size_t line, std::string& out) const {
    std::string digits = std::to_string(first_ + static_cast<std::int64_t>(line));
    if (digits.size() < width_) out.append(width_ - digits.size(), ' ');
    out += digits;
  }
  std::int64_t number(std::size_t line) const { return first_ + static_cast<std::int64_t>(line); }

private:
  std::int64_t first_;
  std::size_t width_ = 1;
};

// The opening tag of each token type's span, empty for a type without a
// class: built once, so a token costs one copy for its tag.
const std::array<std::string, kTokenTypeCount>& spanOpenTags() {
  static const std::array<std::string, kTokenTypeCount> tags = [] {
    std::array<std::string, kTokenTypeCount> built;
    for (std::size_t i = 0; i < kTokenTypeCount; ++i) {
      const std::string_view cls = tokenClass(static_cast<TokenType>(i));
      if (!cls.empty()) built[i] = "<span class=\"" + std::string(cls) + "\">";
    }
    return built;
  }();
  return tags;
}

// Writes straight into the output's own bytes: room is made ahead in steps,
// each piece is copied or escaped through a pointer, and the output is cut
// back to what was written at the end. A token then costs a few stores
// rather than a call per tag and per escaped run.
class MarkupWriter {
public:
  explicit MarkupWriter(std::string& out) : out_(out), used_(out.size()) {}
  MarkupWriter(const MarkupWriter&) = delete;
  MarkupWriter& operator=(const MarkupWriter&) = delete;
  ~MarkupWriter() { out_.resize(used_); }

  void put(std::string_view text) {
    char* at = room(text.size());
    std::memcpy(at, text.data(), text.size());
    used_ += text.size();
  }

  // Escapes & ' < > " (each entity at most five bytes), a slice at a time so
  // the room made ahead stays small whatever the token's size.
  void putEscaped(std::string_view text) {
    constexpr std::size_t kSlice = 4096;
    while (!text.empty()) {
      const std::size_t n = std::min(text.size(), kSlice);
      char* at = room(5 * n);
      char* const first = at;
      for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        switch (c) {
        case '&': std::memcpy(at, "&amp;", 5), at += 5; break;
        case '\'': std::memcpy(at, "&#39;", 5), at += 5; break;
        case '<': std::memcpy(at, "&lt;", 4), at += 4; break;
        case '>': std::memcpy(at, "&gt;", 4), at += 4; break;
        case '"': std::memcpy(at, "&#34;", 5), at += 5; break;
        default: *at++ = c; break;
        }
      }
      used_ += static_cast<std::size_t>(at - first);
      text.remove_prefix(n);
    }
  }

  // The text so far, for the few pieces written by string functions.
  std::string& flush() {
    out_.resize(used_);
    return out_;
  }
  void resume() { used_ = out_.size(); }

private:
  char* room(std::size_t n) {
    if (out_.size() - used_ < n) out_.resize(used_ + n + kStep);
    return out_.data() + used_;
  }

  static constexpr std::size_t kStep = 16 * 1024;
  std::string& out_;
  std::size_t used_;
};

} // namespace

// The code lines of one block, written a run of tokens at a time: a line's
// spans stay open across runs.
class CodeLines {
public:
  CodeLines(std::span<const LineRange> marked, Numbers numbers, bool inlineNumbers)
      : marks_(marked), numbers_(numbers), inlineNumbers_(inlineNumbers) {}

  void begin(MarkupWriter& writer) {
    writer.put(kPreOpen);
    writer.put("<code>");
  }

  void write(std::span<const Token> tokens, MarkupWriter& writer) {
    const auto& openTags = spanOpenTags();
    for (const Token& token : tokens) {
      const std::string& openTag = openTags[static_cast<std::size_t>(token.type)];
      std::string_view rest = token.text;
      while (!rest.empty()) {
        if (!open_) {
          writer.put(marks_.at(numbers_.number(line_)) ? kMarkedLineOpen : kLineOpen);
          if (inlineNumbers_) {
            writer.put("<span class=\"ln\">");
            numbers_.append(line_, writer.flush());
            writer.resume();
            writer.put(kSpanClose);
          }
          writer.put(kCodeLineOpen);
          open_ = true;
        }
        const void* lineBreak = std::memchr(rest.data(), '\n', rest.size());
        const std::size_t cut =
            lineBreak == nullptr
                ? rest.size()
                : static_cast<std::size_t>(static_cast<const char*>(lineBreak) - rest.data()) + 1;
        if (openTag.empty()) {
          writer.putEscaped(rest.substr(0, cut));
        } else {
          writer.put(openTag);
          writer.putEscaped(rest.substr(0, cut));
          writer.put(kSpanClose);
        }
        rest.remove_prefix(cut);
        if (lineBreak != nullptr) {
          writer.put(kLineClose);
          open_ = false;
          ++line_;
        }
      }
    }
  }

  void end(MarkupWriter& writer) {
    if (open_) writer.put(kLineClose);
    open_ = false;
    writer.put("</code></pre>");
  }

private:
  Marks marks_;
  Numbers numbers_;
  bool inlineNumbers_;
  std::size_t line_ = 0;
  bool open_ = false;
};

namespace {

void appendCode(std::span<const Token> tokens, const BlockFormat& format, const Numbers& numbers,
                bool inlineNumbers, std::string& out) {
  CodeLines lines(format.highlightedRanges, numbers, inlineNumbers);
  MarkupWriter writer(out);
  lines.begin(writer);
  lines.write(tokens, writer);
  lines.end(writer);
}

// Room for the markup of most blocks, so it is written without growing the
// output many times over: the text, a tag pair per token and per line.
void reserveFor(std::span<const Token> tokens, std::string& out) {
  std::size_t bytes = 0;
  for (const Token& token : tokens) bytes += token.text.size();
  out.reserve(out.size() + bytes + bytes / 2 + tokens.size() * 24 + 64);
}

} // namespace

void appendEscaped(std::string_view text, std::string& out) {
  static constexpr ByteSet kSpecial = ByteSet::of("&'<>\"");
  const char* run = text.data();
  const char* const end = text.data() + text.size();
  for (const char* at = run; at != end; ++at) {
    if (!kSpecial.has(static_cast<unsigned char>(*at))) continue;
    out.append(run, static_cast<std::size_t>(at - run));
    switch (*at) {
    case '&': out += "&amp;"; break;
    case '\'': out += "&#39;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    default: out += "&#34;"; break;
    }
    run = at + 1;
  }
  out.append(run, static_cast<std::size_t>(end - run));
}

std::size_t countLines(std::span<const Token> tokens) {
  std::size_t breaks = 0;
  for (const Token& token : tokens) {
    breaks += static_cast<std::size_t>(std::count(token.text.begin(), token.text.end(), '\n'));
  }
  // Text after the last break makes one more line.
  for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) {
    if (it->text.empty()) continue;
    return it->text.back() == '\n' ? breaks : breaks + 1;
  }
  return 0;
}

void formatHighlighted(std::span<const Token> tokens, const BlockFormat& format, std::string& out) {
  reserveFor(tokens, out);
  // Only numbers need the line count (for their width).
  const std::size_t lineCount = format.lineNumbers == LineNumbers::Off ? 1 : countLines(tokens);
  Numbers numbers(format, lineCount);
  if (format.lineNumbers != LineNumbers::Table) {
    appendCode(tokens, format, numbers, format.lineNumbers == LineNumbers::Inline, out);
    return;
  }
  out += "<div class=\"chroma\">\n<table class=\"lntable\"><tr><td class=\"lntd\">\n";
  out += kPreOpen;
  Marks marks(format.highlightedRanges);
  for (std::size_t line = 0; line < lineCount; ++line) {
    bool marked = marks.at(numbers.number(line));
    if (marked) out += "<span class=\"hl\">";
    out += "<span class=\"lnt\">";
    numbers.append(line, out);
    out += "\n</span>";
    if (marked) out += "</span>";
  }
  out += "</pre></td>\n<td class=\"lntd\">\n";
  appendCode(tokens, format, numbers, false, out);
  out += "</td></tr></table>\n</div>\n";
}

HighlightedBlockStream::HighlightedBlockStream(std::span<const LineRange> markedLines,
                                               std::string& out)
    : lines_(std::make_unique<CodeLines>(markedLines, Numbers(BlockFormat{}, 1), false)) {
  MarkupWriter writer(out);
  lines_->begin(writer);
}

HighlightedBlockStream::~HighlightedBlockStream() = default;

void HighlightedBlockStream::write(std::span<const Token> tokens, std::string& out) {
  MarkupWriter writer(out);
  lines_->write(tokens, writer);
}

void HighlightedBlockStream::finish(std::string& out) {
  MarkupWriter writer(out);
  lines_->end(writer);
}

} // namespace norla::highlight

// The highlighted-markup writer: one pass to count lines (for the width of the
// numbers), one pass to write them.
#include "highlight/formatter.h"

#include <algorithm>
#include <cstring>

namespace norla::highlight {
namespace {

constexpr std::string_view kPreOpen = "<pre tabindex=\"0\" class=\"chroma\">";

// Answers whether a line is marked, asked in increasing line order: each range (sorted by
// first) is looked at once per pass, so a long block with many ranges stays linear.
class Marks {
public:
  explicit Marks(const BlockFormat& format) : ranges_(format.highlightedRanges) {}
  bool at(std::int64_t number) {
    for (; next_ < ranges_.size() && ranges_[next_].first <= number; ++next_) {
      reach_ = started_ ? std::max(reach_, ranges_[next_].last) : ranges_[next_].last;
      started_ = true;
    }
    return started_ && number <= reach_;
  }

private:
  const std::vector<LineRange>& ranges_;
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

void appendPiece(TokenType type, std::string_view text, std::string& out) {
  std::string_view cls = tokenClass(type);
  if (cls.empty()) {
    appendEscaped(text, out);
    return;
  }
  out += "<span class=\"";
  out += cls;
  out += "\">";
  appendEscaped(text, out);
  out += "</span>";
}

void appendCode(std::span<const Token> tokens, const BlockFormat& format, const Numbers& numbers,
                bool inlineNumbers, std::string& out) {
  out += kPreOpen;
  out += "<code>";
  std::size_t line = 0;
  bool open = false;
  Marks marks(format);
  for (const Token& token : tokens) {
    std::string_view rest = token.text;
    while (!rest.empty()) {
      if (!open) {
        out +=
            marks.at(numbers.number(line)) ? "<span class=\"line hl\">" : "<span class=\"line\">";
        if (inlineNumbers) {
          out += "<span class=\"ln\">";
          numbers.append(line, out);
          out += "</span>";
        }
        out += "<span class=\"cl\">";
        open = true;
      }
      std::size_t lineBreak = rest.find('\n');
      std::size_t cut = lineBreak == std::string_view::npos ? rest.size() : lineBreak + 1;
      appendPiece(token.type, rest.substr(0, cut), out);
      rest.remove_prefix(cut);
      if (lineBreak != std::string_view::npos) {
        out += "</span></span>";
        open = false;
        ++line;
      }
    }
  }
  if (open) out += "</span></span>";
  out += "</code></pre>";
}

} // namespace

void appendEscaped(std::string_view text, std::string& out) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string_view replacement;
    switch (text[i]) {
    case '&': replacement = "&amp;"; break;
    case '\'': replacement = "&#39;"; break;
    case '<': replacement = "&lt;"; break;
    case '>': replacement = "&gt;"; break;
    case '"': replacement = "&#34;"; break;
    default: continue;
    }
    out.append(text.substr(start, i - start));
    out += replacement;
    start = i + 1;
  }
  out.append(text.substr(start));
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
  std::size_t lineCount = countLines(tokens);
  Numbers numbers(format, lineCount);
  if (format.lineNumbers != LineNumbers::Table) {
    appendCode(tokens, format, numbers, format.lineNumbers == LineNumbers::Inline, out);
    return;
  }
  out += "<div class=\"chroma\">\n<table class=\"lntable\"><tr><td class=\"lntd\">\n";
  out += kPreOpen;
  Marks marks(format);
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

} // namespace norla::highlight

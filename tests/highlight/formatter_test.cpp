// The exact markup of the off, inline and table layouts, which lines are marked, and the cost
// of marking many lines.
#include "highlight/formatter.h"

#include <algorithm>
#include <ctime>
#include <gtest/gtest.h>

namespace norla::highlight {
namespace {

using enum TokenType;

std::string format(const std::vector<Token>& tokens, BlockFormat blockFormat = {}) {
  std::string out = "before|";
  formatHighlighted(tokens, blockFormat, out);
  return out;
}

std::vector<Token> numbered(int lines) {
  static std::vector<std::string> texts;
  texts.clear();
  texts.reserve(static_cast<std::size_t>(lines));
  std::vector<Token> tokens;
  for (int i = 1; i <= lines; ++i) {
    texts.push_back("l" + std::to_string(i) + "\n");
    tokens.push_back({Name, texts.back()});
  }
  return tokens;
}

TEST(Formatter, PlainLayout) {
  struct Case {
    std::string_view name;
    std::vector<Token> tokens;
    std::string_view expected;
  };
  const Case cases[] = {
      {"two lines",
       {{Keyword, "if"}, {Text, " x\n"}, {CommentSingle, "# y\n"}},
       "before|<pre tabindex=\"0\" class=\"chroma\"><code>"
       "<span class=\"line\"><span class=\"cl\"><span class=\"k\">if</span> x\n</span></span>"
       "<span class=\"line\"><span class=\"cl\"><span class=\"c1\"># y\n</span></span></span>"
       "</code></pre>"},
      {"empty", {}, "before|<pre tabindex=\"0\" class=\"chroma\"><code></code></pre>"},
      {"last line without break",
       {{Name, "a\nb"}},
       "before|<pre tabindex=\"0\" class=\"chroma\"><code>"
       "<span class=\"line\"><span class=\"cl\"><span class=\"n\">a\n</span></span></span>"
       "<span class=\"line\"><span class=\"cl\"><span class=\"n\">b</span></span></span>"
       "</code></pre>"},
      {"token cut at each break, empty lines kept",
       {{CommentMultiline, "/*\n\n*/"}, {TextWhitespace, "\n"}},
       "before|<pre tabindex=\"0\" class=\"chroma\"><code>"
       "<span class=\"line\"><span class=\"cl\"><span class=\"cm\">/*\n</span></span></span>"
       "<span class=\"line\"><span class=\"cl\"><span class=\"cm\">\n</span></span></span>"
       "<span class=\"line\"><span class=\"cl\"><span class=\"cm\">*/</span>"
       "<span class=\"w\">\n</span></span></span>"
       "</code></pre>"},
      {"escapes",
       {{LiteralString, "\"a'<&>\""}, {Text, "'\"\n"}},
       "before|<pre tabindex=\"0\" class=\"chroma\"><code>"
       "<span class=\"line\"><span class=\"cl\"><span "
       "class=\"s\">&#34;a&#39;&lt;&amp;&gt;&#34;</span>"
       "&#39;&#34;\n</span></span></code></pre>"},
      {"fallback and empty classes",
       {{NameKeyword, "a"}, {TextPunctuation, "."}, {None, "b"}, {Error, "$"}},
       "before|<pre tabindex=\"0\" class=\"chroma\"><code>"
       "<span class=\"line\"><span class=\"cl\"><span class=\"n\">a</span>.b"
       "<span class=\"err\">$</span></span></span></code></pre>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(format(c.tokens), c.expected);
  }
}

TEST(Formatter, InlineNumbersAndMarkedLines) {
  BlockFormat blockFormat;
  blockFormat.lineNumbers = LineNumbers::Inline;
  blockFormat.firstLineNumber = 10;
  blockFormat.highlightedRanges = {{11, 11}};
  EXPECT_EQ(format(numbered(3), blockFormat),
            "before|<pre tabindex=\"0\" class=\"chroma\"><code>"
            "<span class=\"line\"><span class=\"ln\">10</span><span class=\"cl\">"
            "<span class=\"n\">l1\n</span></span></span>"
            "<span class=\"line hl\"><span class=\"ln\">11</span><span class=\"cl\">"
            "<span class=\"n\">l2\n</span></span></span>"
            "<span class=\"line\"><span class=\"ln\">12</span><span class=\"cl\">"
            "<span class=\"n\">l3\n</span></span></span>"
            "</code></pre>");

  // Ten lines from 1: the one-digit numbers get one leading space.
  BlockFormat ten;
  ten.lineNumbers = LineNumbers::Inline;
  std::string out = format(numbered(10), ten);
  EXPECT_NE(out.find("<span class=\"ln\"> 1</span>"), std::string::npos);
  EXPECT_NE(out.find("<span class=\"ln\"> 9</span>"), std::string::npos);
  EXPECT_NE(out.find("<span class=\"ln\">10</span>"), std::string::npos);

  // Marking works without numbers; a reversed range marks nothing.
  BlockFormat marked;
  marked.highlightedRanges = {{1, 2}, {3, 2}};
  out = format(numbered(3), marked);
  EXPECT_EQ(out.find("<span class=\"line hl\">"), out.find("<span class=\"line"));
  std::size_t count = 0;
  for (std::size_t at = out.find("line hl"); at != std::string::npos;
       at = out.find("line hl", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 2u);

  // Negative numbers: the width is that of the largest number, sign included.
  BlockFormat negative;
  negative.lineNumbers = LineNumbers::Inline;
  negative.firstLineNumber = -1;
  out = format(numbered(3), negative);
  EXPECT_NE(out.find("<span class=\"ln\">-1</span>"), std::string::npos);
  EXPECT_NE(out.find("<span class=\"ln\">0</span>"), std::string::npos);
  EXPECT_NE(out.find("<span class=\"ln\">1</span>"), std::string::npos);
}

// Which of the lines are marked, "x" for marked and "." for not, read from the markup.
std::string markedLines(const std::vector<Token>& tokens, const BlockFormat& blockFormat) {
  std::string out = format(tokens, blockFormat);
  std::string marks;
  for (std::size_t at = out.find("<span class=\"line"); at != std::string::npos;
       at = out.find("<span class=\"line", at + 1)) {
    marks += out.compare(at, 22, "<span class=\"line hl\">") == 0 ? 'x' : '.';
  }
  return marks;
}

TEST(Formatter, MarkedLines) {
  struct Case {
    std::string_view name;
    std::int64_t firstLineNumber;
    std::vector<LineRange> ranges; // sorted by first, as BlockFormat keeps them
    std::string_view expected;     // for six lines
  };
  const Case cases[] = {
      {"none", 1, {}, "......"},
      {"one line and a range", 1, {{2, 2}, {4, 5}}, ".x.xx."},
      {"a range inside an earlier one", 1, {{1, 5}, {2, 3}}, "xxxxx."},
      {"overlapping ranges", 1, {{1, 2}, {2, 4}, {3, 3}}, "xxxx.."},
      {"a reversed range marks nothing", 1, {{3, 2}, {5, 5}}, "....x."},
      {"ranges before and after the block", 1, {{-9, -1}, {7, 9}}, "......"},
      {"a range reaching into the block", 1, {{-9, 2}}, "xx...."},
      {"shown numbers from 10", 10, {{11, 12}, {15, 99}}, ".xx..x"},
      {"negative numbers", -3, {{-2, -1}, {1, 1}}, ".xx.x."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    for (LineNumbers layout : {LineNumbers::Off, LineNumbers::Inline, LineNumbers::Table}) {
      BlockFormat blockFormat;
      blockFormat.lineNumbers = layout;
      blockFormat.firstLineNumber = c.firstLineNumber;
      blockFormat.highlightedRanges = c.ranges;
      EXPECT_EQ(markedLines(numbered(6), blockFormat), c.expected);
      if (layout == LineNumbers::Table) {
        // The number column marks the same lines.
        std::string out = format(numbered(6), blockFormat);
        std::size_t count = 0;
        for (std::size_t at = out.find("<span class=\"hl\">"); at != std::string::npos;
             at = out.find("<span class=\"hl\">", at + 1)) {
          ++count;
        }
        EXPECT_EQ(count,
                  static_cast<std::size_t>(std::count(c.expected.begin(), c.expected.end(), 'x')));
      }
    }
  }
}

// A block written in runs, cut at every point and in runs of every size: the
// same bytes as the block written at once, with lines open across the cuts,
// tokens holding several line breaks, escapes, classless tokens and marks.
TEST(Formatter, BlockWrittenInRunsIsTheBlockWrittenAtOnce) {
  const std::vector<Token> tokens{
      {Keyword, "if"}, {Text, " x\n"}, {CommentSingle, "# a\n# <b>\n"},
      {Name, "y"},     {None, " & "},  {LiteralString, "\"s\n\nt\""},
      {Text, "\n"},    {Error, "$"},   {Name, "z"},
  };
  const std::vector<LineRange> marks{{2, 3}, {6, 6}};
  BlockFormat blockFormat;
  blockFormat.highlightedRanges = marks;
  const std::string atOnce = format(tokens, blockFormat);
  for (std::size_t size = 1; size <= tokens.size(); ++size) {
    for (std::size_t first = 0; first < size; ++first) {
      SCOPED_TRACE("runs of " + std::to_string(size) + " after a first of " +
                   std::to_string(first));
      std::string out = "before|";
      HighlightedBlockStream block(marks, out);
      const std::span<const Token> all(tokens);
      block.write(all.first(first), out);
      for (std::size_t at = first; at < tokens.size(); at += size) {
        block.write(all.subspan(at, std::min(size, tokens.size() - at)), out);
      }
      block.finish(out);
      EXPECT_EQ(out, atOnce);
    }
  }
  std::string empty = "before|";
  HighlightedBlockStream block({}, empty);
  block.finish(empty);
  EXPECT_EQ(empty, format({}));
}

double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The fastest of a few runs, in CPU seconds, of writing n lines with n one-line ranges (a
// fence's hl_lines listing every line); the ranges end halfway, so later lines are unmarked.
double timeMarkedBlock(std::size_t n) {
  std::string text(n, '\n');
  const std::vector<Token> tokens{{Text, text}};
  BlockFormat blockFormat;
  blockFormat.lineNumbers = LineNumbers::Table;
  for (std::size_t i = 1; i <= n / 2; ++i) {
    const auto line = static_cast<std::int64_t>(i);
    blockFormat.highlightedRanges.push_back({line, line});
    blockFormat.highlightedRanges.push_back({line, line});
  }
  // One output buffer for all runs, so that later runs reuse its memory: faulting in fresh pages
  // costs more than the formatting on some machines and depends on what ran before.
  std::string out;
  double best = 1e300;
  for (int run = 0; run < 5; ++run) {
    out.clear();
    double start = threadSeconds();
    formatHighlighted(tokens, blockFormat, out);
    best = std::min(best, threadSeconds() - start);
  }
  return best;
}

// Many lines with many marked ranges: the cost grows with the size, not with lines times ranges
// (which once made a 40 000-line block with 10 000 ranges take over a second).
TEST(Formatter, MarkedLinesCostLinearTime) {
  const std::size_t n = 5'000;
  const double small = timeMarkedBlock(n);
  const double large = timeMarkedBlock(8 * n);
  const double ratio = large / std::max(small, 1e-9);
  EXPECT_LT(ratio, 24) << "t(n) = " << small * 1e3 << " ms, t(8n) = " << large * 1e3 << " ms";
}

TEST(Formatter, TableLayout) {
  BlockFormat blockFormat;
  blockFormat.lineNumbers = LineNumbers::Table;
  blockFormat.firstLineNumber = 9;
  blockFormat.highlightedRanges = {{10, 10}};
  EXPECT_EQ(format({{Keyword, "a\n"}, {Name, "b"}}, blockFormat),
            "before|<div class=\"chroma\">\n"
            "<table class=\"lntable\"><tr><td class=\"lntd\">\n"
            "<pre tabindex=\"0\" class=\"chroma\">"
            "<span class=\"lnt\"> 9\n</span>"
            "<span class=\"hl\"><span class=\"lnt\">10\n</span></span>"
            "</pre></td>\n"
            "<td class=\"lntd\">\n"
            "<pre tabindex=\"0\" class=\"chroma\"><code>"
            "<span class=\"line\"><span class=\"cl\"><span class=\"k\">a\n</span></span></span>"
            "<span class=\"line hl\"><span class=\"cl\"><span class=\"n\">b</span></span></span>"
            "</code></pre>"
            "</td></tr></table>\n"
            "</div>\n");
  EXPECT_EQ(format({}, blockFormat), "before|<div class=\"chroma\">\n"
                                     "<table class=\"lntable\"><tr><td class=\"lntd\">\n"
                                     "<pre tabindex=\"0\" class=\"chroma\"></pre></td>\n"
                                     "<td class=\"lntd\">\n"
                                     "<pre tabindex=\"0\" class=\"chroma\"><code></code></pre>"
                                     "</td></tr></table>\n"
                                     "</div>\n");
}

TEST(Formatter, CountLines) {
  EXPECT_EQ(countLines({}), 0u);
  std::vector<Token> a{{Text, "x"}};
  EXPECT_EQ(countLines(a), 1u);
  std::vector<Token> b{{Text, "x\n"}};
  EXPECT_EQ(countLines(b), 1u);
  std::vector<Token> c{{Text, "\n"}, {Name, "\ny"}};
  EXPECT_EQ(countLines(c), 3u);
}

} // namespace
} // namespace norla::highlight

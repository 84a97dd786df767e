// The exact markup of the off, inline and table layouts.
#include "highlight/formatter.h"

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

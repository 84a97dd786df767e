// The converter's output forms, its fenced-code hook and its handling of
// bytes that CommonMark's own examples do not reach.
#include "markdown/converter.h"
#include "markdown/references.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace norla::markdown {
namespace {

// convert appends to out and returns an optional error. Any error fails the calling test without
// stopping it.
std::string convertPlain(std::string_view input) {
  Converter converter;
  std::string out;
  EXPECT_FALSE(converter.convert(input, out).has_value());
  return out;
}

struct Case {
  const char* name;
  std::string input;
  std::string expected;
};

// Void elements are written without a closing slash, and double quotes in text become &quot; while
// single quotes stay. "&#0;" becomes the U+FFFD bytes, and an unknown reference such as "&bogus;"
// keeps its escaped ampersand.
TEST(Converter, WritesTheHtmlOutputForms) {
  const std::vector<Case> cases = {
      {"thematic break without slash", "***\n", "<hr>\n"},
      {"hard break", "a  \nb\n", "<p>a<br>\nb</p>\n"},
      {"backslash hard break", "a\\\nb\n", "<p>a<br>\nb</p>\n"},
      {"soft break", "a\nb\n", "<p>a\nb</p>\n"},
      {"image without slash", "![a *b*](/u \"t\")\n",
       "<p><img src=\"/u\" alt=\"a b\" title=\"t\"></p>\n"},
      {"image description breaks", "![a  \nb\nc](/u)\n",
       "<p><img src=\"/u\" alt=\"a<br>\nb\nc\"></p>\n"},
      {"quote in text", "say \"hi\" 'x'\n", "<p>say &quot;hi&quot; 'x'</p>\n"},
      {"ordered list start", "3. a\n4. b\n", "<ol start=\"3\">\n<li>a</li>\n<li>b</li>\n</ol>\n"},
      {"ordered list from zero", "0. a\n", "<ol start=\"0\">\n<li>a</li>\n</ol>\n"},
      {"section sign reference", "&sect; &#167; &#xA7;\n", "<p>\xC2\xA7 \xC2\xA7 \xC2\xA7</p>\n"},
      {"amp reference stays escaped", "&amp; &bogus;\n", "<p>&amp; &amp;bogus;</p>\n"},
      {"numeric reference to zero", "&#0;\n", "<p>\xEF\xBF\xBD</p>\n"},
      {"empty list item", "-\n- b\n", "<ul>\n<li></li>\n<li>b</li>\n</ul>\n"},
      {"tight item with nested list", "- a\n  - b\n",
       "<ul>\n<li>a\n<ul>\n<li>b</li>\n</ul>\n</li>\n</ul>\n"},
      {"tight item starting with a heading", "- # h\n  text\n",
       "<ul>\n<li>\n<h1>h</h1>\ntext</li>\n</ul>\n"},
      {"loose list", "- a\n\n- b\n", "<ul>\n<li>\n<p>a</p>\n</li>\n<li>\n<p>b</p>\n</li>\n</ul>\n"},
      {"raw html block kept", "<div class=\"x\">\n*a*\n</div>\n",
       "<div class=\"x\">\n*a*\n</div>\n"},
      {"raw inline html kept", "a <span title=\"q\">b</span>\n",
       "<p>a <span title=\"q\">b</span></p>\n"},
      {"any scheme written out", "[x](javascript:alert(1)) <vbscript:y>\n",
       "<p><a href=\"javascript:alert(1)\">x</a> <a href=\"vbscript:y\">vbscript:y</a></p>\n"},
      {"email autolink", "<a.b@c.de>\n", "<p><a href=\"mailto:a.b@c.de\">a.b@c.de</a></p>\n"},
      {"braces stay text after a heading", "# Title {#id}\n", "<h1>Title {#id}</h1>\n"},
      {"indented code has no class", "    x <y>\n", "<pre><code>x &lt;y&gt;\n</code></pre>\n"},
      // Lines whose rest is blank after a block quote marker, with and without
      // the indentation of the item they continue.
      {"blank quote lines in a nested list", "> - - a\n>\n>\n>     b\n> - c\n",
       "<blockquote>\n<ul>\n<li>\n<ul>\n<li>\n<p>a</p>\n<p>b</p>\n</li>\n</ul>\n</li>\n"
       "<li>c</li>\n</ul>\n</blockquote>\n"},
      {"blank quote lines of two widths", "> - - a\n>\n>   \n>\n>    \n>   b\n",
       "<blockquote>\n<ul>\n<li>\n<ul>\n<li>a</li>\n</ul>\n<p>b</p>\n</li>\n</ul>\n"
       "</blockquote>\n"},
      {"blank lines leave the quote", "> - a\n>\n\n>\n",
       "<blockquote>\n<ul>\n<li>a</li>\n</ul>\n</blockquote>\n<blockquote>\n</blockquote>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(convertPlain(c.input), c.expected);
  }
}

// Spaces, non-ASCII bytes, brackets and backslashes in a link destination are percent-encoded.
// "%20" passes as written, but a percent sign without two hex digits becomes %25, so "%20%zz%"
// gives "%20%25zz%25". An autolink keeps "&amp;" as literal text, so it is escaped to "&amp;amp;".
TEST(Converter, EscapesUrls) {
  const std::vector<Case> cases = {
      {"space and non-ASCII", "[a](<b c\xC3\xA4>)\n", "<p><a href=\"b%20c%C3%A4\">a</a></p>\n"},
      {"percent escapes pass, a lone percent does not", "[a](%20%zz%)\n",
       "<p><a href=\"%20%25zz%25\">a</a></p>\n"},
      {"ampersand and references", "[a](?x=1&amp;y=\\*)\n",
       "<p><a href=\"?x=1&amp;y=*\">a</a></p>\n"},
      {"brackets and backslash", "[a](<x[]\\\\y>)\n", "<p><a href=\"x%5B%5D%5Cy\">a</a></p>\n"},
      {"autolink taken as written", "<http://x.y/a&amp;b>\n",
       "<p><a href=\"http://x.y/a&amp;amp;b\">http://x.y/a&amp;amp;b</a></p>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(convertPlain(c.input), c.expected);
  }
}

// NUL is replaced in paragraph text, inside a raw HTML block and inside a code span alike.
TEST(Converter, ReplacesNulEverywhere) {
  const std::string nul(1, '\0');
  const std::string fffd = "\xEF\xBF\xBD";
  EXPECT_EQ(convertPlain("a" + nul + "b\n"), "<p>a" + fffd + "b</p>\n");
  EXPECT_EQ(convertPlain("<div>" + nul + "\n"), "<div>" + fffd + "\n");
  EXPECT_EQ(convertPlain("`" + nul + "`\n"), "<p><code>" + fffd + "</code></p>\n");
}

TEST(Converter, HandsFencedBlocksToTheRenderer) {
  struct Seen {
    std::string info;
    std::string content;
  };
  std::vector<Seen> seen;
  Converter converter;
  // Whatever renderFence appends to out replaces the whole pre/code block, so only "[fence]"
  // appears where each fence stood.
  converter.renderFence = [&](const FencedCode& block, std::string& out) {
    seen.push_back({std::string(block.info), std::string(block.content)});
    out.append("[fence]");
  };
  std::string out;
  const std::string doc = "```  go {linenos=true}  \r\n"
                          "a\r\n"
                          "\r\n"
                          "```\n"
                          "  ~~~\n"
                          "   x\n"
                          "  y\n"
                          " z\n"
                          "  ~~~\n"
                          "    code\n"
                          "> ```py\n"
                          "> q";
  // The first fence's info has its surrounding spaces trimmed and keeps its braces, and its
  // content keeps CRLF. The second fence is indented two spaces, so up to two leading spaces go
  // from each line: "   x" becomes " x" and " z" becomes "z". The third fence is unclosed inside
  // the quote.
  converter.convert(doc, out);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].info, "go {linenos=true}");
  EXPECT_EQ(seen[0].content, "a\r\n\r\n");
  EXPECT_EQ(seen[1].info, "");
  EXPECT_EQ(seen[1].content, " x\ny\nz\n");
  EXPECT_EQ(seen[2].info, "py");
  EXPECT_EQ(seen[2].content, "q\n") << "the last line gets a line feed";
  EXPECT_EQ(out,
            "[fence][fence]<pre><code>code\n</code></pre>\n<blockquote>\n[fence]</blockquote>\n");
}

// The class is "language-" plus the info up to the first space. A tab does not end the word.
// Backslash escapes and references are resolved and then HTML-escaped again, so `\*x&amp;"`
// becomes `*x&amp;&quot;`.
TEST(Converter, WritesFencedBlocksPlainWithoutARenderer) {
  const std::vector<Case> cases = {
      {"no info", "```\n<a>\n```\n", "<pre><code>&lt;a&gt;\n</code></pre>\n"},
      {"language word up to the first space", "```c++ x\nq\n```\n",
       "<pre><code class=\"language-c++\">q\n</code></pre>\n"},
      {"tab does not end the word", "```a\tb\nq\n```\n",
       "<pre><code class=\"language-a\tb\">q\n</code></pre>\n"},
      {"escapes and references resolved", "```\\*x&amp;\"\nq\n```\n",
       "<pre><code class=\"language-*x&amp;&quot;\">q\n</code></pre>\n"},
      {"carriage returns kept", "```\r\na\r\n```\r\n", "<pre><code>a\r\n</code></pre>\n"},
      {"backtick fence with a backtick in its info is no fence", "``` a`b\n", "<p>``` a`b</p>\n"},
      {"unclosed fence runs to the end", "~~~\na", "<pre><code>a\n</code></pre>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(convertPlain(c.input), c.expected);
  }
}

// Uses of a reference may write at most as many destination and title bytes
// as the document has, or kReferenceExpansionFloor; later uses stay text.
TEST(Converter, BoundsWhatReferenceUsesWrite) {
  const std::string destination(4096, 'u');
  // The input is kept below the floor, so the budget is the floor itself. The first `fitting` uses
  // expand to the 4096-byte destination, and the 20 after them stay literal.
  const size_t fitting = kReferenceExpansionFloor / destination.size();
  const size_t uses = fitting + 20;
  std::string input = "[a]: " + destination + "\n\n";
  for (size_t i = 0; i < uses; ++i) input += "[a] ";
  ASSERT_LT(input.size(), kReferenceExpansionFloor);
  std::string expected = "<p>";
  for (size_t i = 0; i < uses; ++i) {
    expected += i < fitting ? "<a href=\"" + destination + "\">a</a>" : std::string("[a]");
    if (i + 1 < uses) expected += ' ';
  }
  expected += "</p>\n";
  EXPECT_EQ(convertPlain(input), expected);
  // A document larger than the floor may write as many bytes as it has.
  std::string large = "[a]: " + destination + "\n\n" + std::string(kReferenceExpansionFloor, 'x');
  for (size_t i = 0; i < uses + 100; ++i) large += " [a]";
  const std::string html = convertPlain(large);
  size_t links = 0;
  for (size_t at = html.find("<a href"); at != std::string::npos; at = html.find("<a href", at + 1))
    ++links;
  // Once the document is larger than the floor, the budget is its own size. The expected link
  // count is large.size() / 4096, taken as whole destinations.
  EXPECT_EQ(links, large.size() / destination.size());
}

// A streaming caller's failed write ends the conversion there and reaches the caller.
TEST(Converter, StopsWhenTheDrainFails) {
  std::string doc;
  // Each paragraph is about 18 bytes, so 2 MiB holds roughly 116,000 of them. The document
  // therefore reaches well past "Paragraph 99999.", and its absence in the output shows the
  // conversion stopped early.
  for (int i = 0; doc.size() < (2u << 20); ++i) doc += "Paragraph " + std::to_string(i) + ".\n\n";
  Converter converter;
  int calls = 0;
  std::string streamed;
  // The second drain fails. The first one has already taken the head of the output, and what was
  // not drained stays in out.
  converter.drain = [&](std::string& out) -> std::optional<ConvertError> {
    ++calls;
    if (calls == 2) return ConvertError{"disk full"};
    streamed += out;
    out.clear();
    return std::nullopt;
  };
  std::string out;
  const auto error = converter.convert(doc, out);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->message, "disk full");
  EXPECT_EQ(calls, 2) << "no drain after the failed one";
  EXPECT_TRUE(streamed.starts_with("<p>Paragraph 0.</p>\n"));
  EXPECT_EQ((streamed + out).find("Paragraph 99999."), std::string::npos)
      << "the conversion stopped before the document's end";

  // The same converter is reused with a drain that never fails. It must convert the whole
  // document, so the earlier failure leaves nothing behind that breaks a later call.
  converter.drain = [&](std::string& part) -> std::optional<ConvertError> {
    streamed += part;
    part.clear();
    return std::nullopt;
  };
  streamed.clear();
  out.clear();
  EXPECT_FALSE(converter.convert(doc, out).has_value());
}

// The converter tells its caller how much of the input it has passed, and the caller may then
// do anything with those bytes: here they are overwritten with markup that would change the
// output if anything read them again. Blocks that read back across lines (setext headings,
// tables, fences with info, lazy lines, definitions used before they stand) are in every part.
TEST(Converter, NeverReadsInputItSaidItHadPassed) {
  const std::string part = "Title\n=====\n\n"
                           "> quote *a\nlazy* [ref] and [later]\n\n"
                           "| a | b |\n|---|:-:|\n| 1 | 2 |\n\n"
                           "``` py {hl_lines=1}\nx = 1\n```\n\n"
                           "- item\n\n  more\n- [ ] task\n\n"
                           "<div>\nraw\n</div>\n\n"
                           "[ref]: /u \"t\"\n\n";
  std::string doc;
  while (doc.size() < (5u << 20)) doc += part;
  // "[later]" is defined only at the very end, yet every part uses it. Resolving it must not
  // reread any bytes already reported as passed.
  doc += "[later]: /last\n";
  for (const bool viewer : {false, true}) {
    Converter converter;
    if (viewer) converter.options = kViewerOptions;
    std::string expected;
    ASSERT_FALSE(converter.convert(doc, expected).has_value());

    std::string input = doc;
    std::vector<size_t> told;
    // Each report must be strictly larger than the last and within the input. The newly passed
    // span is then filled with '<', so any reread would change the output.
    converter.inputDone = [&](size_t done) {
      ASSERT_TRUE(told.empty() || done > told.back());
      ASSERT_LE(done, input.size());
      std::fill(input.begin() + (told.empty() ? 0 : told.back()), input.begin() + done, '<');
      told.push_back(done);
    };
    std::string out;
    ASSERT_FALSE(converter.convert(input, out).has_value());
    // Compared whole: a difference in megabytes of output would print for minutes.
    EXPECT_TRUE(out == expected) << (viewer ? "viewer profile" : "plain") << ": differs from byte "
                                 << std::ranges::mismatch(out, expected).in1 - out.begin();
    ASSERT_GE(told.size(), 3u) << "a document of megabytes is given back as it goes";
    EXPECT_GT(told.back(), doc.size() / 2);
  }

  // With NUL bytes the conversion reads its own copy, so the whole input is passed at once.
  std::string withNul = doc + std::string(1, '\0');
  std::string expected;
  Converter converter;
  ASSERT_FALSE(converter.convert(withNul, expected).has_value());
  std::vector<size_t> told;
  converter.inputDone = [&](size_t done) {
    told.push_back(done);
    std::fill(withNul.begin(), withNul.begin() + done, '<');
  };
  std::string out;
  ASSERT_FALSE(converter.convert(withNul, out).has_value());
  EXPECT_TRUE(out == expected);
  EXPECT_EQ(told, std::vector<size_t>{doc.size() + 1});
}

// A lone CR and CRLF both end lines. Empty input and input of only blank lines give empty output.
TEST(Converter, AcceptsEveryLineEnding) {
  EXPECT_EQ(convertPlain("a\rb\r\n\r\n# c\r"), "<p>a\nb</p>\n<h1>c</h1>\n");
  EXPECT_EQ(convertPlain(""), "");
  EXPECT_EQ(convertPlain("\n\n\n"), "");
}

TEST(Converter, AppendsToTheOutput) {
  Converter converter;
  std::string out = "before|";
  // Text already in out is kept, and the HTML is appended after it.
  converter.convert("*a*", out);
  EXPECT_EQ(out, "before|<p><em>a</em></p>\n");
}

// A leaf's events reach the writer in batches of some thousands; what spans
// batches (an image's description before its title, one delimiter run with
// thousands of matches) must come out as in a short leaf.
TEST(Converter, WritesLongLeavesWhole) {
  std::string words, alt;
  // There are 5000 repetitions, enough to span several batches. The alt text flattens emphasis and
  // links into plain words, and the title that arrives after them still has its ampersand escaped.
  for (int i = 0; i < 5000; ++i) {
    words += "*a* [b](/c) ";
    alt += "a b ";
  }
  EXPECT_EQ(convertPlain("![" + words + "](/u \"t&\")"),
            "<p><img src=\"/u\" alt=\"" + alt + "\" title=\"t&amp;\"></p>\n");

  // 20001 = 2 × 10000 + 1, so each run of stars matches as 10000 strong pairs plus one em. The em
  // is outermost.
  const std::string stars(20001, '*');
  std::string strong;
  for (int i = 0; i < 10000; ++i) strong += "<strong>";
  std::string closing;
  for (int i = 0; i < 10000; ++i) closing += "</strong>";
  EXPECT_EQ(convertPlain(stars + "a" + stars), "<p><em>" + strong + "a" + closing + "</em></p>\n");
}

} // namespace
} // namespace norla::markdown

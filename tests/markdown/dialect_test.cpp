// The viewer's dialect on top of CommonMark: tables, strikethrough, extended
// autolinks, task lists, heading ids and typographic punctuation.
#include "markdown/converter.h"
#include "markdown/references.h"
#include "markdown/tables.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace norla::markdown {
namespace {

std::string convert(std::string_view input, Options options = kViewerOptions) {
  Converter converter;
  converter.options = options;
  std::string out;
  converter.convert(input, out);
  return out;
}

struct Case {
  const char* input;
  const char* expected;
};

void runTable(const std::vector<Case>& cases, Options options = kViewerOptions) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(convert(c.input, options), c.expected);
  }
}

TEST(Tables, FollowTheRowRules) {
  runTable({
      {"| Item | Qty |\n|:--|--:|\n| a | 1 |\n",
       "<table>\n<thead>\n<tr>\n<th style=\"text-align:left\">Item</th>\n"
       "<th style=\"text-align:right\">Qty</th>\n</tr>\n</thead>\n<tbody>\n<tr>\n"
       "<td style=\"text-align:left\">a</td>\n<td style=\"text-align:right\">1</td>\n</tr>\n"
       "</tbody>\n</table>\n"},
      // Three header cells over two delimiter cells: no table at all.
      {"a | b | c\n--|--\nx\n", "<p>a | b | c\n&ndash;|&ndash;\nx</p>\n"},
      // A missing cell is filled without alignment; surplus cells are dropped.
      {"a|b\n:-|-:\nx\ny|z|w\n",
       "<table>\n<thead>\n<tr>\n<th style=\"text-align:left\">a</th>\n"
       "<th style=\"text-align:right\">b</th>\n</tr>\n</thead>\n<tbody>\n<tr>\n"
       "<td style=\"text-align:left\">x</td>\n<td></td>\n</tr>\n<tr>\n"
       "<td style=\"text-align:left\">y</td>\n<td style=\"text-align:right\">z</td>\n</tr>\n"
       "</tbody>\n</table>\n"},
      // No body rows: no tbody; centre alignment.
      {"|x|\n|:-:|\n",
       "<table>\n<thead>\n<tr>\n<th style=\"text-align:center\">x</th>\n</tr>\n</thead>\n"
       "</table>\n"},
      // Lines above the header stay a paragraph in front of the table.
      {"intro\nmore\na|b\n-|-\n",
       "<p>intro\nmore</p>\n<table>\n<thead>\n<tr>\n<th>a</th>\n<th>b</th>\n</tr>\n</thead>\n"
       "</table>\n"},
      // Escaped pipes, inside code spans too.
      {"a|b\n-|-\n`x\\|y`|p\\|q\n",
       "<table>\n<thead>\n<tr>\n<th>a</th>\n<th>b</th>\n</tr>\n</thead>\n<tbody>\n<tr>\n"
       "<td><code>x|y</code></td>\n<td>p|q</td>\n</tr>\n</tbody>\n</table>\n"},
      // A delimiter row indented four columns is no delimiter row.
      {"a|b\n    -|-\n", "<p>a|b\n-|-</p>\n"},
      // A blank middle piece spoils the delimiter row.
      {"a|b|c\n-||-\n", "<p>a|b|c\n-||-</p>\n"},
      // Inside a list item and a block quote.
      {"> a|b\n> -|-\n",
       "<blockquote>\n<table>\n<thead>\n<tr>\n<th>a</th>\n<th>b</th>\n</tr>\n</thead>\n"
       "</table>\n</blockquote>\n"},
      // A table is never a setext heading's text: dashes that make a thematic
      // break end it, any other underline is one more body row.
      {"a|b\n-|-\n---\n",
       "<table>\n<thead>\n<tr>\n<th>a</th>\n<th>b</th>\n</tr>\n</thead>\n</table>\n<hr>\n"},
      {"a|b\n-|-\nx|y\n===\n--\n===\n",
       "<table>\n<thead>\n<tr>\n<th>a</th>\n<th>b</th>\n</tr>\n</thead>\n<tbody>\n<tr>\n"
       "<td>x</td>\n<td>y</td>\n</tr>\n<tr>\n<td>===</td>\n<td></td>\n</tr>\n<tr>\n"
       "<td>&ndash;</td>\n<td></td>\n</tr>\n<tr>\n<td>===</td>\n<td></td>\n</tr>\n</tbody>\n"
       "</table>\n"},
      {"intro\na|b\n-|-\nx\n----\n",
       "<p>intro</p>\n<table>\n<thead>\n<tr>\n<th>a</th>\n<th>b</th>\n</tr>\n</thead>\n"
       "<tbody>\n<tr>\n<td>x</td>\n<td></td>\n</tr>\n</tbody>\n</table>\n<hr>\n"},
      // Definitions in front of the table are taken first.
      {"[r]: /u\na|b\n-|-\n===\n",
       "<table>\n<thead>\n<tr>\n<th>a</th>\n<th>b</th>\n</tr>\n</thead>\n<tbody>\n<tr>\n"
       "<td>===</td>\n<td></td>\n</tr>\n</tbody>\n</table>\n"},
      // Without a delimiter row the underline still makes a heading.
      {"a|b\n===\nc|d\n-\n", "<h1 id=\"ab\">a|b</h1>\n<h2 id=\"cd\">c|d</h2>\n"},
  });
}

// Filler cells stop at kMaxFillerCellsPerTableByte per byte of the table:
// rows after that keep only their own cells.
TEST(Tables, FillerCellsStopAtTheDensityLimit) {
  constexpr size_t rows = 40;
  std::string input = "a|b|c|d|e|f|g|h|i|j\n-|-|-|-|-|-|-|-|-|-\n";
  for (size_t i = 0; i < rows; ++i) input += "x\n";
  // Nine filler cells per row.
  const size_t filledRows = kMaxFillerCellsPerTableByte * input.size() / 9;
  ASSERT_LT(filledRows, rows);
  std::string expected = "<table>\n<thead>\n<tr>\n";
  for (const char c : std::string_view("abcdefghij"))
    expected += std::string("<th>") + c + "</th>\n";
  expected += "</tr>\n</thead>\n<tbody>\n";
  for (size_t i = 0; i < rows; ++i) {
    expected += "<tr>\n<td>x</td>\n";
    if (i < filledRows) {
      for (int c = 0; c < 9; ++c) expected += "<td></td>\n";
    }
    expected += "</tr>\n";
  }
  expected += "</tbody>\n</table>\n";
  EXPECT_EQ(convert(input), expected);
}

TEST(Tables, AreOffInThePlainProfile) {
  EXPECT_EQ(convert("a|b\n-|-\n", Options{}), "<p>a|b\n-|-</p>\n");
  EXPECT_EQ(convert("a|b\n-|-\n---\n", Options{}), "<h2>a|b\n-|-</h2>\n");
}

TEST(Strikethrough, PairsTildeRuns) {
  runTable({
      {"~~word~~", "<p><del>word</del></p>\n"},
      {"~word~", "<p><del>word</del></p>\n"},
      {"x ~~~word~~~", "<p>x ~~~word~~~</p>\n"},
      {"~~word~", "<p>~<del>word</del></p>\n"},
      {"a ~~b *c~~ d*", "<p>a <del>b *c</del> d*</p>\n"},
      {"~~a ~~b~~ c~~", "<p><del>a <del>b</del> c</del></p>\n"},
      {"a~~b~~c", "<p>a<del>b</del>c</p>\n"},
      {"~~ a~~", "<p>~~ a~~</p>\n"},
  });
}

TEST(ExtendedAutolinks, RecogniseTheThreeForms) {
  runTable({
      {"Visit www.commonmark.org.",
       "<p>Visit <a href=\"http://www.commonmark.org\">www.commonmark.org</a>.</p>\n"},
      {"(http://x.com/a(b))", "<p>(<a href=\"http://x.com/a(b)\">http://x.com/a(b)</a>)</p>\n"},
      {"http://localhost/x http://X.COM", "<p>http://localhost/x http://X.COM</p>\n"},
      {"mail foo@bar.example.com.",
       "<p>mail <a href=\"mailto:foo@bar.example.com\">foo@bar.example.com</a>.</p>\n"},
      {"x@y.z- x@y.z_", "<p>x@y.z- x@y.z_</p>\n"},
      {"https://a.b:8080/p?q=1&r=2",
       "<p><a href=\"https://a.b:8080/p?q=1&amp;r=2\">https://a.b:8080/p?q=1&amp;r=2</a></p>\n"},
      {"www.a.b/x&amp; ok", "<p><a href=\"http://www.a.b/x\">www.a.b/x</a>&amp; ok</p>\n"},
      {"www.example.comX", "<p><a href=\"http://www.example.com\">www.example.com</a>X</p>\n"},
      {"see http://a.b/c?!", "<p>see <a href=\"http://a.b/c\">http://a.b/c</a>?!</p>\n"},
      {"*www.x.com*", "<p><em><a href=\"http://www.x.com\">www.x.com</a></em></p>\n"},
      {"xhttp://a.b wwww.a.b", "<p>xhttp://a.b wwww.a.b</p>\n"},
      {"[see www.x.com](/u)", "<p><a href=\"/u\">see www.x.com</a></p>\n"},
      {"![x www.a.com](i.png)", "<p><img src=\"i.png\" alt=\"x www.a.com\"></p>\n"},
      // Brackets that form no link do not keep autolinks out, to the end of the paragraph.
      {"[ www.a.com", "<p>[ <a href=\"http://www.a.com\">www.a.com</a></p>\n"},
      {"[ a@b.co", "<p>[ <a href=\"mailto:a@b.co\">a@b.co</a></p>\n"},
      {"![ http://a.bc/x", "<p>![ <a href=\"http://a.bc/x\">http://a.bc/x</a></p>\n"},
      {"see [1 and\nhttps://www.example.com",
       "<p>see [1 and\n<a href=\"https://www.example.com\">https://www.example.com</a></p>\n"},
      {"[x www.a.com] y", "<p>[x <a href=\"http://www.a.com\">www.a.com</a>] y</p>\n"},
      {"[a](b) [x www.a.com [c](d) 'q'",
       "<p><a href=\"b\">a</a> [x <a href=\"http://www.a.com\">www.a.com</a> <a "
       "href=\"d\">c</a> &lsquo;q&rsquo;</p>\n"},
      // An autolink that takes a link's opening bracket into its path keeps
      // the brackets around it from forming a link.
      {"[x www.b.com/[y](z) ](u)",
       "<p>[x <a href=\"http://www.b.com/%5By%5D(z)\">www.b.com/[y](z)</a> ](u)</p>\n"},
      {"`www.x.com` <http://a.b>",
       "<p><code>www.x.com</code> <a href=\"http://a.b\">http://a.b</a></p>\n"},
  });
}

// A paragraph parsed twice (its brackets formed no link around an autolink)
// pays for its reference uses once.
TEST(ExtendedAutolinks, SecondPassPaysForReferencesOnce) {
  const std::string destination(4096, 'u');
  const size_t fitting = kReferenceExpansionFloor / destination.size();
  std::string input = "[a]: " + destination + "\n\n[ www.a.com";
  for (size_t i = 0; i < fitting; ++i) input += " [a]";
  const std::string html = convert(input);
  size_t links = 0;
  for (size_t at = html.find("<a href=\"u"); at != std::string::npos;
       at = html.find("<a href=\"u", at + 1))
    ++links;
  EXPECT_EQ(links, fitting);
  EXPECT_NE(html.find("<p>[ <a href=\"http://www.a.com\">www.a.com</a> <a href=\"uuu"),
            std::string::npos);
}

TEST(TaskLists, MarkTheFirstBlockOfAnItem) {
  runTable({
      {"- [x] done\n- [ ]milk\n- a [x]\n1. [X] b\n",
       "<ul>\n<li><input checked=\"\" disabled=\"\" type=\"checkbox\"> done</li>\n"
       "<li><input disabled=\"\" type=\"checkbox\"> milk</li>\n<li>a [x]</li>\n</ul>\n"
       "<ol>\n<li><input checked=\"\" disabled=\"\" type=\"checkbox\"> b</li>\n</ol>\n"},
      {"- [x] a\n\n  [x] b\n",
       "<ul>\n<li>\n<p><input checked=\"\" disabled=\"\" type=\"checkbox\"> a</p>\n"
       "<p>[x] b</p>\n</li>\n</ul>\n"},
      {"[x] not in a list\n", "<p>[x] not in a list</p>\n"},
  });
}

TEST(HeadingIds, FollowTheLastSourceLine) {
  runTable({
      {"# Hello, World!\n## Q&A: 1+1\n# a - b\n# \xC3\x9C"
       "ber caf\xC3\xA9\n# \xC3\xA4\xC3\xB6\n#\n",
       "<h1 id=\"hello-world\">Hello, World!</h1>\n<h2 id=\"qa-11\">Q&amp;A: 1+1</h2>\n"
       "<h1 id=\"a---b\">a - b</h1>\n<h1 id=\"ber-caf\">\xC3\x9C"
       "ber caf\xC3\xA9</h1>\n"
       "<h1 id=\"heading\">\xC3\xA4\xC3\xB6</h1>\n<h1 id=\"heading-1\"></h1>\n"},
      {"# *Emphasis* and `code`\n# [Docs](a/b.md)\n## Title ##\n",
       "<h1 id=\"emphasis-and-code\"><em>Emphasis</em> and <code>code</code></h1>\n"
       "<h1 id=\"docsabmd\"><a href=\"a/b.md\">Docs</a></h1>\n<h2 id=\"title\">Title</h2>\n"},
      {"# Intro\n# Intro\n# Intro 1\n# a\n# a\n# a-1\n",
       "<h1 id=\"intro\">Intro</h1>\n<h1 id=\"intro-1\">Intro</h1>\n"
       "<h1 id=\"intro-1-1\">Intro 1</h1>\n<h1 id=\"a\">a</h1>\n<h1 id=\"a-1\">a</h1>\n"
       "<h1 id=\"a-1-1\">a-1</h1>\n"},
      {"Foo\nBar\n===\n# it's\n> - ## Deep\n",
       "<h1 id=\"bar\">Foo\nBar</h1>\n<h1 id=\"its\">it&rsquo;s</h1>\n<blockquote>\n<ul>\n"
       "<li>\n<h2 id=\"deep\">Deep</h2>\n</li>\n</ul>\n</blockquote>\n"},
  });
}

TEST(Typography, SubstitutesPunctuation) {
  runTable({
      {"\"Hello,\" she said.", "<p>&ldquo;Hello,&rdquo; she said.</p>\n"},
      {"don't", "<p>don&rsquo;t</p>\n"},
      {"'90s", "<p>&rsquo;90s</p>\n"},
      {"rock 'n' roll", "<p>rock &rsquo;n&rsquo; roll</p>\n"},
      {"'hello'", "<p>&lsquo;hello&rsquo;</p>\n"},
      {"'test'", "<p>&rsquo;test'</p>\n"},
      {"\"Monitor 21\"\"", "<p>&ldquo;Monitor 21&quot;&rdquo;</p>\n"},
      {"a--b a---b a----b a-----b", "<p>a&ndash;b a&mdash;b a&mdash;-b a&mdash;&ndash;b</p>\n"},
      {"wait... ....", "<p>wait&hellip; &hellip;.</p>\n"},
      {"<<x>> < > <<a href=\"x\">",
       "<p>&laquo;x&raquo; &lt; &gt; &laquo;a href=&ldquo;x&rdquo;&gt;</p>\n"},
      {"`\"--\"` <b>\"x\"</b> [a](<u--v> \"t--t\")",
       "<p><code>&quot;--&quot;</code> <b>&ldquo;x&rdquo;</b> <a href=\"u--v\" "
       "title=\"t--t\">a</a></p>\n"},
      {"*\"a\"* \"[b](c)\"", "<p><em>&ldquo;a&rdquo;</em> &ldquo;<a href=\"c\">b</a>&rdquo;</p>\n"},
      {"![\"q\"](i.png)", "<p><img src=\"i.png\" alt=\"&ldquo;q&rdquo;\"></p>\n"},
  });
}

TEST(Typography, QuoteCountsRunOverTheDocument) {
  // The opening quote of the first paragraph lets the last one close.
  runTable({
      {"'open\n\nclose'", "<p>&lsquo;open</p>\n<p>close&rsquo;</p>\n"},
      {"plain\n\nclose'", "<p>plain</p>\n<p>close'</p>\n"},
      // A paragraph parsed twice (for the autolink after "[") counts its quote once.
      {"[ www.a.com 'open\n\na'\n\nb'",
       "<p>[ <a href=\"http://www.a.com\">www.a.com</a> &lsquo;open</p>\n<p>a&rsquo;</p>\n"
       "<p>b'</p>\n"},
  });
  // Each conversion starts with no quote open.
  Converter converter;
  converter.options = kViewerOptions;
  std::string first, second;
  converter.convert("'open", first);
  converter.convert("close'", second);
  EXPECT_EQ(second, "<p>close'</p>\n");
}

TEST(Typography, LineEndingsCountAsFollowingBytes) {
  // With CR LF two bytes follow a quote at the end of a line; with LF only one.
  EXPECT_EQ(convert("dogs'\r\nbone"), "<p>dogs&rsquo;\nbone</p>\n");
  EXPECT_EQ(convert("dogs'\nbone"), "<p>dogs'\nbone</p>\n");
}

} // namespace
} // namespace norla::markdown

// Extraction of the CommonMark examples, on made-up text and on the real file.
#include "commonmark_examples.h"

#include <gtest/gtest.h>

namespace norla::conformance {
namespace {

// Both fences carry their own line feed, so the concatenated text gives them as terminated lines;
// an opening fence without a line feed starts no example.
const std::string kOpen = std::string(32, '`') + " example\n";
const std::string kClose = std::string(32, '`') + "\n";

TEST(CommonMarkExamples, ExtractsInputOutputAndSection) {
  std::string text = "# Intro\n\nprose\n\n## Tabs\n\n" + kOpen + "\xE2\x86\x92" + "a\n.\n" +
                     "<pre>\xE2\x86\x92</pre>\n" + kClose + "\n### Empty input\n" + kOpen + ".\n" +
                     kClose + "\n## After\n" +
                     // a longer fence opens no example, and inside an example a
                     // "#" line names no section
                     std::string(33, '`') + " example\nx\n.\ny\n" + kClose + kOpen +
                     "# h\n.\n<h1>h</h1>\n" + kClose;
  std::vector<Example> examples = extractExamples(text);
  ASSERT_EQ(examples.size(), 3u);

  EXPECT_EQ(examples[0].number, 1);
  EXPECT_EQ(examples[0].line, 7);
  EXPECT_EQ(examples[0].section, "Tabs");
  EXPECT_EQ(examples[0].markdown, "\ta\n");
  EXPECT_EQ(examples[0].html, "<pre>\t</pre>\n");

  // The fence is followed at once by "." and then the closing fence, so both joined line ranges
  // are empty and give empty strings.
  EXPECT_EQ(examples[1].section, "Empty input");
  EXPECT_EQ(examples[1].markdown, "");
  EXPECT_EQ(examples[1].html, "");

  EXPECT_EQ(examples[2].number, 3);
  EXPECT_EQ(examples[2].section, "After");
  EXPECT_EQ(examples[2].markdown, "# h\n");
  EXPECT_EQ(examples[2].html, "<h1>h</h1>\n");
}

// The CR LF endings become LF before splitting, and the end marker cuts the line list, so the
// LF-ended example after it is never seen.
TEST(CommonMarkExamples, ReadsCrLfAndStopsAtEndMarker) {
  std::string text = "## S\r\n" + std::string(32, '`') + " example\r\na\r\n.\r\n<p>a</p>\r\n" +
                     std::string(32, '`') + "\r\n<!-- END TESTS -->\r\n" + kOpen + "b\n.\nc\n" +
                     kClose;
  std::vector<Example> examples = extractExamples(text);
  ASSERT_EQ(examples.size(), 1u);
  EXPECT_EQ(examples[0].section, "S");
  EXPECT_EQ(examples[0].markdown, "a\n");
  EXPECT_EQ(examples[0].html, "<p>a</p>\n");
}

TEST(CommonMarkExamples, ExampleWithoutSeparatorIsSkipped) {
  // With no "." line the search for the separator runs to the end of the lines, so the fence
  // yields nothing.
  std::string text = kOpen + "a\n" + kClose + "no dot anywhere\n";
  EXPECT_TRUE(extractExamples(text).empty());
}

TEST(CommonMarkExamples, InstalledFileHoldsThe652Examples) {
  FileContents file = readWholeFile(examplesFilePath());
  // gtest streams the message only when the assertion fails, which is exactly when the optional
  // error holds a value to dereference.
  ASSERT_FALSE(file.error) << examplesFilePath() << ": " << *file.error;
  std::vector<Example> examples = extractExamples(file.bytes);
  ASSERT_EQ(examples.size(), 652u);
  EXPECT_EQ(examples.front().section, "Tabs");
  EXPECT_EQ(examples.front().markdown, "\tfoo\tbaz\t\tbim\n");
  EXPECT_EQ(examples.front().html, "<pre><code>foo\tbaz\t\tbim\n</code></pre>\n");
  EXPECT_EQ(examples.back().number, 652);
  EXPECT_EQ(examples.back().section, "Textual content");
}

TEST(CommonMarkExamples, MissingFileIsReported) {
  FileContents file = readWholeFile("/nonexistent/norla/examples.txt");
  ASSERT_TRUE(file.error);
  EXPECT_FALSE(file.error->empty());
}

} // namespace
} // namespace norla::conformance

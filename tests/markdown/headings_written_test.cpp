// The headings the converter tells its caller as it writes them: level, the text the reader
// sees, and the id the page carries.
#include "markdown/converter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace norla::markdown {
namespace {

// One heading as the callback reports it, with its text and id copied into owned strings so the
// list keeps its own storage. The defaulted == lets a whole vector be compared in one EXPECT_EQ.
struct Told {
  int level;
  std::string text;
  std::string id;
  bool operator==(const Told&) const = default;
};

// Google Test calls this overload to print a Told in failure messages: level, then the quoted text
// and id.
void PrintTo(const Told& told, std::ostream* os) {
  *os << "{" << told.level << ", \"" << told.text << "\", \"" << told.id << "\"}";
}

// Converts the input with the viewer options and returns every heading the callback reported, in
// the order written. When html is not null, it also gets the converted output, so a caller can
// compare it against a conversion done without a listener.
std::vector<Told> headingsOf(std::string_view input, std::string* html = nullptr) {
  Converter converter;
  converter.options = kViewerOptions;
  std::vector<Told> told;
  // The lambda captures the local vector by reference. It only runs during the convert call below,
  // while that vector still exists.
  converter.headingWritten = [&told](const Heading& h) {
    told.push_back({h.level, std::string(h.text), std::string(h.id)});
  };
  std::string out;
  // An empty result from convert is taken as success. Any value fails the test but still lets the
  // headings gathered so far be returned.
  EXPECT_FALSE(converter.convert(input, out).has_value());
  if (html != nullptr) *html = out;
  return told;
}

// Named so SCOPED_TRACE can say which case failed. The expected list is empty when the input has
// no heading at all.
struct Case {
  const char* name;
  std::string input;
  std::vector<Told> expected;
};

TEST(HeadingsWritten, GiveLevelReaderTextAndId) {
  const std::vector<Case> cases = {
      {"nested levels in order",
       "# One\n## Two\n### Three\n#### Four\n##### Five\n###### Six\n## Back\n",
       {{1, "One", "one"},
        {2, "Two", "two"},
        {3, "Three", "three"},
        {4, "Four", "four"},
        {5, "Five", "five"},
        {6, "Six", "six"},
        {2, "Back", "back"}}},
      {"duplicates each with their own id",
       "## Intro\n## Intro\n## Intro 1\n",
       {{2, "Intro", "intro"}, {2, "Intro", "intro-1"}, {2, "Intro 1", "intro-1-1"}}},
      {"emphasis, strong and strikethrough reduced to their text",
       "# *Emphasis* and **strong** and ~~gone~~\n",
       {{1, "Emphasis and strong and gone", "emphasis-and-strong-and-gone"}}},
      {"code keeps its characters",
       "## Call `a < b && *c*`\n",
       {{2, "Call a < b && *c*", "call-a--b--c"}}},
      {"entities and escapes resolved",
       "### Q&amp;A &copy; \\*star\\*\n",
       {{3, "Q&A \xC2\xA9 *star*", "qampa-copy-star"}}},
      {"typographic punctuation as characters",
       "# \"Quoted\" it's -- done...\n",
       {{1, "\xE2\x80\x9CQuoted\xE2\x80\x9D it\xE2\x80\x99s \xE2\x80\x93 done\xE2\x80\xA6",
         "quoted-its----done"}}},
      {"empty heading", "#\n## \n", {{1, "", "heading"}, {2, "", "heading-1"}}},
      {"links give their text, raw HTML nothing, images their description",
       "# [Docs](a/b.md) <kbd>Ctrl</kbd> ![logo *x*](l.png) <https://e.org>\n",
       {{1, "Docs Ctrl logo x https://e.org", "docsabmd-kbdctrlkbd-logo-xlpng-httpseorg"}}},
      {"setext over two lines, the break a space", "Foo\nBar\n===\n", {{1, "Foo Bar", "bar"}}},
      {"inside quotes and lists",
       "> ## Quoted\n\n- # Listed\n",
       {{2, "Quoted", "quoted"}, {1, "Listed", "listed"}}},
      {"no headings", "Text only.\n\n    # code\n", {}},
  };
  // Each case runs in a fresh Converter, so ids such as "heading" and "intro-1" restart for each
  // input.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(headingsOf(c.input), c.expected);
  }
}

// A conversion with a heading listener must write exactly the same HTML as one without. The input
// mixes emphasis, an entity, code, a quote, a duplicate "A", an empty heading and a heading in a
// block quote.
TEST(HeadingsWritten, ListeningLeavesTheHtmlAsItIs) {
  const std::string input = "# *A* &amp; `b`\n\ntext \"q\"\n\n## A\n\n#\n> ### x\n";
  Converter plain;
  plain.options = kViewerOptions;
  std::string expected;
  ASSERT_FALSE(plain.convert(input, expected).has_value());
  std::string heard;
  // Four headings: "# *A*…", "## A", the empty "#" and the "### x" inside the quote.
  EXPECT_EQ(headingsOf(input, &heard).size(), 4U);
  EXPECT_EQ(heard, expected);
}

// A Converter left with its default options gives no heading ids, so each reported id is empty.
// With no typographic substitution, the text also keeps its straight quotes.
TEST(HeadingsWritten, WithoutHeadingIdsTheIdIsEmpty) {
  Converter converter;
  std::vector<Told> told;
  converter.headingWritten = [&told](const Heading& h) {
    told.push_back({h.level, std::string(h.text), std::string(h.id)});
  };
  std::string out;
  ASSERT_FALSE(converter.convert("## Plain \"x\"\n", out).has_value());
  EXPECT_EQ(told, (std::vector<Told>{{2, "Plain \"x\"", ""}}));
}

} // namespace
} // namespace norla::markdown

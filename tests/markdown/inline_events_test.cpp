// The inline parser's events: what each holds, with nothing escaped or
// formatted, so that any consumer can read them without the parser.
#include "markdown/inlines.h"
#include "markdown/references.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace norla::markdown {
namespace {

// One line per event: its kind, its detail when it has one, its text and title.
std::string describe(InlineContent& content) {
  // Indexed by casting the event kind to size_t, so the order must follow InlineEventKind's
  // enumerators exactly. A kind added without a name here would read past the array.
  static constexpr const char* kNames[] = {"Text",
                                           "SoftBreak",
                                           "HardBreak",
                                           "Code",
                                           "RawHtml",
                                           "Autolink",
                                           "TaskMarker",
                                           "Typographic",
                                           "EnterEmphasis",
                                           "LeaveEmphasis",
                                           "EnterStrong",
                                           "LeaveStrong",
                                           "EnterStrikethrough",
                                           "LeaveStrikethrough",
                                           "EnterLink",
                                           "LeaveLink",
                                           "EnterImage",
                                           "LeaveImage"};
  std::string out;
  // Events come in batches, and an empty batch marks the end of the leaf. Each event's text and
  // title are read through the content object, not from the event itself.
  for (auto batch = content.nextEvents(); !batch.empty(); batch = content.nextEvents()) {
    for (const InlineEvent& e : batch) {
      out.append(kNames[static_cast<size_t>(e.kind)]);
      // Only these three kinds print their detail number. The cases below check the values, for
      // example 0, 2 and 1 for the angle-bracket, email and www autolinks.
      if (e.kind == InlineEventKind::Autolink || e.kind == InlineEventKind::TaskMarker ||
          e.kind == InlineEventKind::Typographic) {
        out.append("[" + std::to_string(e.detail) + "]");
      }
      const std::string_view text = content.text(e);
      // Links and images always get parentheses, even with empty text, so their destination slot
      // is visible. Other events without text print only their kind.
      if (!text.empty() || e.kind == InlineEventKind::EnterLink ||
          e.kind == InlineEventKind::EnterImage) {
        out.append("(").append(text);
        // For links and images, a detail of 1 marks a title. Only then is title(e) read and
        // printed after a bar, as in "EnterLink(/a_b|t&)"; the untitled image prints just
        // "EnterImage(/u)".
        if ((e.kind == InlineEventKind::EnterLink || e.kind == InlineEventKind::EnterImage) &&
            e.detail == 1)
          out.append("|").append(content.title(e));
        out.append(")");
      }
      out.push_back('\n');
    }
  }
  return out;
}

// taskListCandidate is passed as parse's second argument. Only the task-marker case sets it, so
// "[x]" becomes a TaskMarker only when the caller says the leaf could start a list item.
struct Case {
  const char* name;
  std::string input;
  std::string expected;
  bool taskListCandidate = false;
};

// All four extensions are switched on, so one parser serves every case.
TEST(InlineEvents, HoldTheStructureAndResolvedTextWithoutMarkup) {
  Options options;
  options.strikethrough = options.extendedAutolinks = options.taskLists = options.typographer =
      true;
  // The definition's escaped destination and entity-bearing title come back resolved in events, as
  // "/ref_dest" and "Ref & title". A title is passed by pointer, and a null pointer means none.
  ReferenceMap refs;
  const std::string_view refTitle = "Ref &amp; title";
  refs.add("r", "/ref\\_dest", &refTitle);
  const std::vector<Case> cases = {
      {"nested emphasis, outermost opened first and closed last", "***a*** b",
       "EnterEmphasis\nEnterStrong\nText(a)\nLeaveStrong\nLeaveEmphasis\nText( b)\n"},
      {"what a run keeps after its matches is text", "**a*",
       "Text(*)\nEnterEmphasis\nText(a)\nLeaveEmphasis\n"},
      {"strikethrough", "~~a~~", "EnterStrikethrough\nText(a)\nLeaveStrikethrough\n"},
      {"references and escapes resolved, markup characters left as they are", "a<b &amp;&copy; \\*",
       "Text(a<b )\nText(&)\nText(\xC2\xA9)\nText( )\nText(*)\n"},
      {"code span line endings become spaces", "`a\nb\r\nc\rd` `e`",
       "Code(a b c d)\nText( )\nCode(e)\n"},
      {"raw HTML as written", "x <span a=\"1\">", "Text(x )\nRawHtml(<span a=\"1\">)\n"},
      {"inline link: destination and title resolved", "[x](/a\\_b \"t&amp;\")",
       "EnterLink(/a_b|t&)\nText(x)\nLeaveLink\n"},
      {"reference link: the definition's destination and title", "[x][r]",
       "EnterLink(/ref_dest|Ref & title)\nText(x)\nLeaveLink\n"},
      {"image without title, its description as events", "![a *b*](/u)",
       "EnterImage(/u)\nText(a )\nEnterEmphasis\nText(b)\nLeaveEmphasis\nLeaveImage\n"},
      {"autolinks of each form", "<http://a.b> <a@b.c> www.x.com",
       "Autolink[0](http://a.b)\nText( )\nAutolink[2](a@b.c)\nText( )\nAutolink[1](www.x.com)\n"},
      {"breaks", "a  \nb\\\nc\nd",
       "Text(a)\nHardBreak\nText(b)\nHardBreak\nText(c)\nSoftBreak\nText(d)\n"},
      {"task marker", "[x] done", "TaskMarker[1]\nText(done)\n", true},
      {"typographic substitutions", "a -- b...",
       "Text(a )\nTypographic[1]\nText( b)\nTypographic[2]\n"},
      {"unmatched brackets stay text", "[a", "Text([)\nText(a)\n"},
      {"emphasis waits in an open bracket and resolves when none forms a link", "*a [b* c] d",
       "EnterEmphasis\nText(a )\nText([)\nText(b)\nLeaveEmphasis\nText( c] d)\n"},
      {"emphasis around a bracket left open", "*a [b* c",
       "EnterEmphasis\nText(a )\nText([)\nText(b)\nLeaveEmphasis\nText( c)\n"},
      {"a link's text resolves alone: nothing in it closes what opened outside", "*[a*](/u)",
       "Text(*)\nEnterLink(/u)\nText(a*)\nLeaveLink\n"},
      {"emphasis across a whole link", "*a [b* c](/u) d*",
       "EnterEmphasis\nText(a )\nEnterLink(/u)\nText(b* c)\nLeaveLink\nText( d)\nLeaveEmphasis\n"},
  };
  // Every leaf is parsed with 32-bit offsets, or with 64-bit ones from the limit on.
  for (const size_t narrowLeafLimit : {InlineParser::kNarrowLeafLimit, size_t{0}}) {
    // A new parser for each limit, so the first pass leaves no state in the second. The limit 0
    // makes every leaf wide.
    InlineParser parser(refs, options, narrowLeafLimit);
    for (const Case& c : cases) {
      EXPECT_EQ(describe(parser.parse(c.input, c.taskListCandidate)), c.expected)
          << c.name << ", narrow leaf limit " << narrowLeafLimit;
    }
  }
}

// Leaves on either side of the limit share what runs over the document: a
// quote opened in a wide leaf closes in a narrow one; references serve both.
TEST(InlineEvents, NarrowAndWideLeavesShareTheDocument) {
  Options options;
  options.typographer = true;
  ReferenceMap refs;
  refs.add("r", "/d", nullptr);
  // With a limit of 8, the 21-byte first leaf and the 17-byte third leaf are wide, while the
  // 6-byte "b\" [r]" is narrow. The same parser is used throughout, so the quote opened by the
  // first call (Typographic[7]) is closed by the second (Typographic[8]).
  InlineParser parser(refs, options, 8);
  EXPECT_EQ(describe(parser.parse("a \"quote that runs on", false)),
            "Text(a )\nTypographic[7]\nText(quote that runs on)\n");
  EXPECT_EQ(describe(parser.parse("b\" [r]", false)),
            "Text(b)\nTypographic[8]\nText( )\nEnterLink(/d)\nText(r)\nLeaveLink\n");
  // The reference "r" resolves the same way inside emphasis and strong, in a wide leaf after a
  // narrow one.
  EXPECT_EQ(describe(parser.parse("*[r]* and **[r]**", false)),
            "EnterEmphasis\nEnterLink(/d)\nText(r)\nLeaveLink\nLeaveEmphasis\nText( and )\n"
            "EnterStrong\nEnterLink(/d)\nText(r)\nLeaveLink\nLeaveStrong\n");
}

// The parser reuses its event storage from one leaf to the next; nothing of
// an earlier leaf may show through.
TEST(InlineEvents, EachLeafStartsAfresh) {
  Options options;
  ReferenceMap refs;
  InlineParser parser(refs, options);
  // This leaf fills the event storage with an entity, a code span with a line ending, a titled
  // link and strong emphasis. Only then do the shorter leaves follow.
  const std::string first = "&amp; `a\nb` [x](/long/destination \"title\") **y**";
  parser.parse(first, false);
  // Only the single text event of the new leaf may appear, and the empty leaf must give no events
  // at all. describe returns "" when the first batch is already empty.
  EXPECT_EQ(describe(parser.parse("&copy;", false)), "Text(\xC2\xA9)\n");
  EXPECT_EQ(describe(parser.parse("", false)), "");
}

} // namespace
} // namespace norla::markdown

// Tests for the heading-id set on its own: the ids a sequence of headings gets,
// taken far enough that the set regrows many times.
#include "markdown/heading_ids.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace norla::markdown {
namespace {

std::vector<std::string> idsFor(const std::vector<std::string>& sources) {
  HeadingIds ids;
  std::vector<std::string> given;
  for (const std::string& source : sources) given.emplace_back(ids.assign(source));
  return given;
}

TEST(HeadingIdSet, GivesEachHeadingAnIdNotGivenBefore) {
  struct Case {
    std::vector<std::string> sources;
    std::vector<std::string> ids;
  };
  const std::vector<Case> cases = {
      {{"Intro", "Intro", "Intro"}, {"intro", "intro-1", "intro-2"}},
      // A literal "-1" heading takes the next suffix of its own base.
      {{"a", "a", "a-1", "a-1", "a"}, {"a", "a-1", "a-1-1", "a-1-2", "a-2"}},
      // A suffixed id given earlier is skipped when the base comes again.
      {{"b-1", "b", "b"}, {"b-1", "b", "b-2"}},
      {{"", "  ", "\xC3\xA4", "heading"}, {"heading", "heading-1", "heading-2", "heading-3"}},
      {{" Mixed_Case \t", "mixed-case"}, {"mixed-case", "mixed-case-1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(idsFor(c.sources), c.ids);
}

TEST(HeadingIdSet, StaysExactOverManyIds) {
  // Thousands of distinct ids and of repeats of one, interleaved, then each
  // distinct one again: every id comes out as a set of strings would give it.
  std::vector<std::string> sources, expected;
  constexpr int kCount = 5000;
  for (int i = 0; i < kCount; ++i) {
    sources.push_back("Section " + std::to_string(i));
    expected.push_back("section-" + std::to_string(i));
    sources.push_back("Same");
    expected.push_back(i == 0 ? "same" : "same-" + std::to_string(i));
  }
  for (int i = 0; i < kCount; ++i) {
    sources.push_back("section " + std::to_string(i));
    expected.push_back("section-" + std::to_string(i) + "-1");
  }
  sources.push_back("same-7");
  expected.push_back("same-7-1");
  EXPECT_EQ(idsFor(sources), expected);
}

} // namespace
} // namespace norla::markdown

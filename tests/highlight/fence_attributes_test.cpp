// The fence attribute list grammar and the BlockFormat read from it.
#include "highlight/fence_attributes.h"

#include <gtest/gtest.h>
#include <sstream>

namespace norla::highlight {
namespace {

// A compact rendering of a parsed list, to compare whole lists in one line.
void describe(const AttributeValue& value, std::ostream& out);

// Writes entries as name=value separated by single spaces inside braces, and recurses through the
// value overload, so nested objects print in the same form.
void describe(const AttributeList& list, std::ostream& out) {
  out << '{';
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) out << ' ';
    out << list[i].name << '=';
    describe(list[i].value, out);
  }
  out << '}';
}

// Tries each variant alternative in turn. Strings are quoted but not escaped, so a parsed a"b
// shows as "a"b". Numbers use the stream's default format, so 1e3 prints 1000 and 1.5E-2 prints
// 0.015. List items are joined by commas with no spaces.
void describe(const AttributeValue& value, std::ostream& out) {
  if (const auto* s = std::get_if<std::string>(&value.value)) {
    out << '"' << *s << '"';
  } else if (const auto* n = std::get_if<double>(&value.value)) {
    out << *n;
  } else if (const auto* b = std::get_if<bool>(&value.value)) {
    out << (*b ? "true" : "false");
  } else if (std::holds_alternative<std::nullptr_t>(value.value)) {
    out << "null";
  } else if (const auto* l = std::get_if<AttributeValue::List>(&value.value)) {
    out << '[';
    for (std::size_t i = 0; i < l->size(); ++i) {
      if (i) out << ',';
      describe((*l)[i], out);
    }
    out << ']';
  } else if (const auto* a = std::get_if<AttributeList>(&value.value)) {
    describe(*a, out);
  }
}

// Returns "none" when the parse yields nothing, so text with no list and a rejected list compare
// the same.
std::string parsed(std::string_view info) {
  auto list = parseFenceAttributes(info);
  if (!list) return "none";
  std::ostringstream out;
  describe(*list, out);
  return out.str();
}

TEST(FenceAttributes, Grammar) {
  struct Case {
    std::string_view info;
    std::string_view expected;
  };
  // Each case pairs an info string with its expected rendering. Among the cases, a list is only
  // found after leading text, only the first closed brace group is read, and a bare word such as y
  // inside a list reads as the string "y".
  const Case cases[] = {
      // Where the list is.
      {"go", "none"},
      {"{linenos=true}", "none"},
      {"go {linenos=true}", "{linenos=true}"},
      {"go{linenos=true}", "{linenos=true}"},
      {"go words before {a=1} and after {b=2", "{a=1}"},
      {"go {a=1", "none"},
      // Entries and what may stand between them.
      {"go {}", "{}"},
      {"go { }", "none"},
      {"go { a=1}", "{a=1}"},
      {"go {a=1 }", "{a=1}"},
      {"go {a = 1,b=2 , c=3}", "{a=1 b=2 c=3}"},
      {"go {a=1b=2}", "{a=1 b=2}"},
      {"go {a=1,,b=2}", "none"},
      {"go {a=1,}", "{a=1}"},
      {"go {linenos}", "none"},
      {"go {=1}", "none"},
      {"go {1a=2}", "none"},
      {"go {_x:y.z-w=1}", "{_x:y.z-w=1}"},
      {"go {#id .class a=1}", "{a=1}"},
      {"go {# a=1}", "none"},
      // Quoted text.
      {R"(go {t="a\"b\\c\/d"})", R"({t="a"b\c/d"})"},
      {R"(go {t="x\qy"})", R"({t="x\qy"})"},
      {"go {t=\"a\tb\"}", "{t=\"a\tb\"}"},
      {"go {t=\"a\nb\"}", "none"},
      {"go {t=\"open}", "none"},
      // Numbers.
      {"go {n=12 m=-2.5 p=+3 e=1e3 f=1.5E-2}", "{n=12 m=-2.5 p=3 e=1000 f=0.015}"},
      {"go {n=1.}", "none"},
      {"go {n=-x}", "none"},
      {"go {n=.5}", "none"},
      {"go {n=[1e 2]}", "{n=[1,\"e\",2]}"},
      // Lists and nested lists.
      {"go {l=[]}", "{l=[]}"},
      {"go {l=[ 1, 2 3,\"x\" y ]}", "{l=[1,2,3,\"x\",\"y\"]}"},
      {"go {l=[3-5]}", "{l=[3,-5]}"},
      {"go {l=[[1],[2,[3]]]}", "{l=[[1],[2,[3]]]}"},
      {"go {l=[,1]}", "none"},
      {"go {l=[1,]}", "none"},
      {"go {l=[1, ]}", "none"},
      {"go {l=[1,,2]}", "none"},
      {"go {l=[1}", "none"},
      {"go {o={x=1 y={z=true}}}", "{o={x=1 y={z=true}}}"},
      {"go {o={ }}", "none"},
      // Bare words.
      {"go {a=true b=false c=null d=table e=true-ish}",
       "{a=true b=false c=null d=\"table\" e=\"true-ish\"}"},
      {"go {a=@}", "none"},
  };
  // The trace names the failing info string, since every case shares one assertion.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.info));
    EXPECT_EQ(parsed(c.info), c.expected);
  }
}

TEST(FenceAttributes, DeepNestingIsRejectedNotFollowed) {
  // A hundred thousand nested brackets must give "none", not a result and not a crash from
  // unbounded recursion; the ten-level case shows that moderate nesting still parses.
  std::string info = "go {a=" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_EQ(parsed(info), "none");
  std::string shallow = "go {a=" + std::string(10, '[') + std::string(10, ']') + "}";
  EXPECT_NE(parsed(shallow), "none");
}

TEST(FenceAttributes, LastValueOfANameCounts) {
  auto list = parseFenceAttributes("go {linenos=true linenos=table}");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->size(), 2u);
  // Both linenos entries stay in the list, but the format keeps the later value, so table wins
  // over true.
  EXPECT_EQ(blockFormatFromAttributes(*list).lineNumbers, LineNumbers::Table);
  // findAttribute also returns the last value for a repeated name, and null for a name that is
  // absent.
  const AttributeValue* value = findAttribute(*list, "linenos");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(std::get<std::string>(value->value), "table");
  EXPECT_EQ(findAttribute(*list, "nohl"), nullptr);
}

// The expected layout, the first shown number and the highlighted ranges for one info string.
struct FormatCase {
  std::string_view info;
  LineNumbers lineNumbers;
  std::int64_t first;
  std::vector<LineRange> ranges;
};

TEST(FenceAttributes, BlockFormatKeys) {
  using enum LineNumbers;
  // In these cases, table as a bare word or a string selects Table; true, inline or any other
  // string selects Inline; false, numbers, the empty string and null give Off. linenostart
  // truncates toward zero (10.9 gives 10, -3.7 gives -3), ignores a string and caps 1e400 at 2^53.
  // hl_lines entries count from 1 and are shifted by linenostart minus one: with start 10, entry 2
  // becomes 11 and "4-5" becomes 13 to 14. Ranges come out sorted by first. [3-5] holds the
  // numbers 3 and -5, and a reversed "5-3" is kept as it is. Entries that don't parse are dropped,
  // and so is an hl_lines value that is not a list.
  const FormatCase cases[] = {
      {"go {}", Off, 1, {}},
      {"go {linenos=table}", Table, 1, {}},
      {"go {linenos=\"table\"}", Table, 1, {}},
      {"go {linenos=true}", Inline, 1, {}},
      {"go {linenos=inline}", Inline, 1, {}},
      {"go {linenos=anything}", Inline, 1, {}},
      {"go {linenos=false}", Off, 1, {}},
      {"go {linenos=1}", Off, 1, {}},
      {"go {linenos=\"\"}", Off, 1, {}},
      {"go {linenos=null}", Off, 1, {}},
      {"go {linenostart=10}", Off, 10, {}},
      {"go {linenostart=10.9}", Off, 10, {}},
      {"go {linenostart=-3.7}", Off, -3, {}},
      {"go {linenostart=\"10\"}", Off, 1, {}},
      {"go {linenostart=1e400}", Off, std::int64_t{1} << 53, {}},
      {"go {linenostart=10 hl_lines=[2,\"4-5\"]}", Off, 10, {{11, 11}, {13, 14}}},
      // The list counts from 1 whatever the order of the keys on the line.
      {"go {hl_lines=[1] linenostart=5}", Off, 5, {{5, 5}}},
      {"go {hl_lines=[3-5]}", Off, 1, {{-5, -5}, {3, 3}}},
      {"go {hl_lines=[\"5-3\"]}", Off, 1, {{5, 3}}},
      {"go {hl_lines=[2.9]}", Off, 1, {{2, 2}}},
      {"go {hl_lines=\"2\"}", Off, 1, {}},
      {"go {hl_lines=2}", Off, 1, {}},
      {"go {hl_lines=[\"a\",\"4-\",\"-4\",\"\",[1],true,null,{x=1}]}", Off, 1, {}},
      {"go {hl_lines=[\"4-5-6\",\"+7\",\"8-9x\"]}", Off, 1, {{4, 5}, {7, 7}}},
      {"go {hl_lines=[5,1,\"2-3\",1]}", Off, 1, {{1, 1}, {1, 1}, {2, 3}, {5, 5}}},
      {"go {hl_lines=[\"99999999999999999999\"]}", Off, 1, {}},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(std::string(c.info));
    auto list = parseFenceAttributes(c.info);
    ASSERT_TRUE(list);
    // The format is read only from the parsed list, so every case must parse first.
    BlockFormat format = blockFormatFromAttributes(*list);
    EXPECT_EQ(format.lineNumbers, c.lineNumbers);
    EXPECT_EQ(format.firstLineNumber, c.first);
    EXPECT_EQ(format.highlightedRanges, c.ranges);
  }
}

TEST(FenceAttributes, NohlWhateverItsValue) {
  struct Case {
    std::string_view info;
    bool off;
  };
  // Only the presence of nohl counts, so even nohl=false and an empty list turn highlighting off.
  const Case cases[] = {
      {"go {nohl=true}", true}, {"go {nohl=false}", true},    {"go {nohl=null}", true},
      {"go {nohl=[]}", true},   {"go {linenos=true}", false}, {"go {}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.info));
    auto list = parseFenceAttributes(c.info);
    ASSERT_TRUE(list);
    EXPECT_EQ(highlightingOff(*list), c.off);
  }
}

} // namespace
} // namespace norla::highlight

// The file-name wildcard matcher.
#include "highlight/wildcard.h"

#include <gtest/gtest.h>
#include <string>

namespace norla::highlight {
namespace {

TEST(Wildcard, Patterns) {
  struct Case {
    std::string_view pattern;
    std::string_view name;
    bool matches;
  };
  const Case cases[] = {
      {"*.py", "main.py", true},
      {"*.py", "main.PY", false}, // letter case counts
      {"*.py", ".py", true},
      {"*.py", "main.pyc", false},
      {"*.py", "main.py.bak", false},
      {"Makefile", "Makefile", true},
      {"Makefile", "makefile", false},
      {"Makefile.*", "Makefile.am", true},
      {"Makefile.*", "Makefile", false},
      {"*", "", true},
      {"", "", true},
      {"", "a", false},
      {"?.c", "a.c", true},
      {"?.c", "ab.c", false},
      {"?.c", "\xc3\xa9.c", true}, // '?' takes one character, not one byte
      {"*.php[345]", "x.php4", true},
      {"*.php[345]", "x.php6", false},
      {"*.[ch]", "x.h", true},
      {"*.[!ch]", "x.h", false},
      {"*.[!ch]", "x.d", true},
      {"*.[^ch]", "x.d", true},
      {"[a-c]*", "bee", true},
      {"[a-c]*", "dee", false},
      {"[]]x", "]x", true},
      {"[a-]", "-", true},
      {"*.[ch", "x.[ch", true}, // an unclosed class stands for itself
      {"*a*b*c", "xxaxxbxxbxxc", true},
      {"*a*b*c", "xxaxxbxxbxxd", false},
      {"a*a*a*a*a*b", std::string_view("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"), false},
      {"Dockerfile.*", "Dockerfile.dev", true},
      {"*.c", "\xc3\xa9.c", true}, // multi-byte characters before a plain suffix
      {"*.c", "\xc3.c", true},     // a byte that starts no character stands for itself
      {"*", "\xc3\xa9", true},
      {"*\xa9", "\xc3\xa9", false}, // half a character never matches
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " ~ " + std::string(c.name));
    EXPECT_EQ(wildcardMatch(c.pattern, c.name), c.matches);
  }
}

} // namespace
} // namespace norla::highlight

// Inputs built to make a careless parser quadratic or deeply recursive. Each
// case runs at size n and 10n in the same process; the time may grow at most
// 15-fold (linear growth gives about 10), the output must have the expected
// shape, and it may be at most kMaxOutputGrowth times as large as the input.
// n adapts so that the small run takes a few milliseconds.
// Times are CPU times of the fastest of several runs, with freed memory kept in
// the heap, so that other work on the machine and page faults skew them least.
// NORLA_PATHOLOGICAL=text runs only the cases whose name contains text.
#include "markdown/converter.h"
#include "markdown/references.h"
#include "markdown/tables.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <gtest/gtest.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

namespace norla::markdown {
namespace {

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

std::string repeat(std::string_view piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

std::size_t countOf(std::string_view text, std::string_view needle) {
  std::size_t count = 0;
  for (std::size_t pos = text.find(needle); pos != std::string_view::npos;
       pos = text.find(needle, pos + needle.size())) {
    ++count;
  }
  return count;
}

std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    default: out += c;
    }
  }
  return out;
}

std::string paragraph(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return "<p>" + escaped(text) + "</p>\n";
}

// Compares long outputs without printing megabytes: shows the first difference.
AssertionResult sameText(const std::string& actual, const std::string& expected) {
  if (actual == expected) return AssertionSuccess();
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  std::size_t from = at > 40 ? at - 40 : 0;
  return AssertionFailure() << "output differs at byte " << at << " of " << actual.size()
                            << " (expected " << expected.size() << " bytes)\n  actual:   ..."
                            << actual.substr(from, 80) << "\n  expected: ..."
                            << expected.substr(from, 80);
}

AssertionResult counts(const std::string& html,
                       std::initializer_list<std::pair<const char*, std::size_t>> expected) {
  for (const auto& [needle, count] : expected) {
    std::size_t found = countOf(html, needle);
    if (found != count) {
      return AssertionFailure() << found << " times " << needle << ", expected " << count
                                << "; output starts: " << html.substr(0, 120);
    }
  }
  return AssertionSuccess();
}

// Delimiter characters are either written or consumed by emphasis: two per
// <em>, four per <strong>. Holds for any input made of delimiters alone.
AssertionResult delimitersAccountedFor(const std::string& html, std::size_t delimiters) {
  std::size_t written = 0;
  bool inTag = false;
  for (char c : html) {
    if (c == '<') inTag = true;
    if (!inTag && (c == '*' || c == '_')) ++written;
    if (c == '>') inTag = false;
  }
  std::size_t em = countOf(html, "<em>");
  std::size_t strong = countOf(html, "<strong>");
  if (em != countOf(html, "</em>") || strong != countOf(html, "</strong>")) {
    return AssertionFailure() << "unbalanced emphasis tags";
  }
  if (written + 2 * em + 4 * strong != delimiters) {
    return AssertionFailure() << written << " delimiters written, " << em << " <em>, " << strong
                              << " <strong>; the input had " << delimiters;
  }
  return AssertionSuccess();
}

struct Case {
  const char* name;
  std::size_t minimumN; // nesting cases start deep
  std::function<std::string(std::size_t n)> generate;
  std::function<AssertionResult(const std::string& html, std::size_t n)> check;
  // The shape under the viewer's profile, for the dialect's own constructs.
  std::function<AssertionResult(const std::string& html, std::size_t n)> viewerCheck = {};
};

// The whole input written back as one paragraph of text.
std::function<AssertionResult(const std::string&, std::size_t)>
asText(std::function<std::string(std::size_t)> generate) {
  return [generate](const std::string& html, std::size_t n) {
    return sameText(html, paragraph(generate(n)));
  };
}

Case textCase(const char* name, std::function<std::string(std::size_t)> generate) {
  return {name, 16, generate, asText(generate)};
}

// Backtick runs of lengths 1, 2, 3, ... each followed by a letter, to about n
// bytes: no two runs match, so none makes a code span.
std::string growingBacktickRuns(std::size_t n) {
  std::string out;
  for (std::size_t length = 1; out.size() < n; ++length) {
    out.append(length, '`');
    out += 'a';
  }
  return out;
}

std::size_t squareRoot(std::size_t n) {
  return static_cast<std::size_t>(std::sqrt(double(n)));
}

// n link reference definitions, then n uses. The labels repeat, and the
// repeated definitions (with another destination) must lose to the first. There
// are 8 sqrt(n) distinct labels: a table that scans its entries costs n^1.5 and
// fails, while a hash table stays small enough that its cache misses, which
// grow with its size on real hardware, do not blur the comparison.
std::string referenceDefinitionsAndUses(std::size_t n) {
  std::size_t labels = 8 * squareRoot(n) + 1;
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    out += "[a" + std::to_string(i % labels) + "]: " + (i < labels ? "/u" : "/again") + "\n";
  }
  out += "\n";
  for (std::size_t i = 0; i < n; ++i) out += "[a" + std::to_string(i % labels) + "] ";
  return out;
}

// Lines "- a" each indented two columns deeper than the last: depth d takes
// about d*d bytes.
std::string indentedList(std::size_t depth) {
  std::string out;
  out.reserve(depth * depth + 4 * depth);
  for (std::size_t i = 0; i < depth; ++i) {
    out.append(2 * i, ' ');
    out += "- a\n";
  }
  return out;
}

// One definition with a destination of 2 sqrt(n) bytes, used n times: without
// a bound on what uses write, the output would grow as n^1.5.
std::size_t longDestinationLength(std::size_t n) {
  return 2 * squareRoot(n);
}
std::string longReferenceUses(std::size_t n) {
  return "[a]: " + repeat("u", longDestinationLength(n)) + "\n\n" + repeat("[a] ", n);
}
AssertionResult longReferenceUsesBounded(const std::string& html, std::size_t n) {
  const std::size_t input = longReferenceUses(n).size();
  const std::size_t written = std::max(input, kReferenceExpansionFloor) / longDestinationLength(n);
  return counts(html, {{"<a href=\"u", written}, {"[a]", n - written}});
}

// Nesting as deep as the input allows: at 10n these reach a million levels.
constexpr std::size_t kDeep = 100000;

std::vector<Case> deepCases() {
  return {
      {"nested block quotes >>>", kDeep, [](std::size_t n) { return repeat(">", n) + " a"; },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<blockquote>", n}, {"</blockquote>", n}, {"<p>a</p>", 1}});
       }},
      {"nested lists on one line * * *", kDeep, [](std::size_t n) { return repeat("* ", n) + "a"; },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<ul>", n}, {"<li>", n}, {"</li>", n}, {"</ul>", n}});
       }},
      {"nested ordered lists 1. 1. 1.", kDeep, [](std::size_t n) { return repeat("1. ", n) + "a"; },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<ol>", n}, {"<li>", n}, {"</li>", n}, {"</ol>", n}});
       }},
      {"block quotes and lists > - > -", kDeep,
       [](std::size_t n) { return repeat("> - ", n) + "a"; },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<blockquote>", n}, {"<ul>", n}, {"<li>", n}});
       }},
      {"nested brackets [[[a]]]", kDeep,
       [](std::size_t n) { return repeat("[", n) + "a" + repeat("]", n); },
       [](const std::string& html, std::size_t n) {
         return sameText(html, paragraph(repeat("[", n) + "a" + repeat("]", n)));
       }},
      // Only the innermost brackets make a link: a link may not hold another.
      {"nested links [a[a](b)](b)", kDeep,
       [](std::size_t n) { return repeat("[a", n) + repeat("](b)", n); },
       [](const std::string& html, std::size_t n) {
         return sameText(html, "<p>" + repeat("[a", n - 1) + "<a href=\"b\">a</a>" +
                                   repeat("](b)", n - 1) + "</p>\n");
       }},
      // Images may hold images; the description keeps only their text.
      {"nested images ![![a](b)](b)", kDeep,
       [](std::size_t n) { return repeat("![", n) + "a" + repeat("](b)", n); },
       [](const std::string& html, std::size_t) {
         return sameText(html, "<p><img src=\"b\" alt=\"a\"></p>\n");
       }},
      {"nested emphasis runs **a**", kDeep,
       [](std::size_t n) { return repeat("*", 2 * n) + "a" + repeat("*", 2 * n); },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<strong>", n}, {"</strong>", n}, {"<em>", 0}});
       }},
      {"nested emphasis runs _a_", kDeep,
       [](std::size_t n) { return repeat("_", n) + "a" + repeat("_", n); },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<strong>", n / 2}, {"<em>", n % 2}, {"a", 1}});
       }},
  };
}

std::vector<Case> cases() {
  return {
      textCase("nested brackets [[[]]]",
               [](std::size_t n) { return repeat("[", n) + repeat("]", n); }),
      {"nested lists, indented (n bytes)", 10000,
       [](std::size_t n) { return indentedList(squareRoot(n)); },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<ul>", squareRoot(n)}, {"<li>", squareRoot(n)}});
       }},
      textCase("emphasis openers *a", [](std::size_t n) { return repeat("*a ", n); }),
      textCase("emphasis openers _a", [](std::size_t n) { return repeat("_a ", n); }),
      textCase("emphasis closers a*", [](std::size_t n) { return repeat("a* ", n); }),
      textCase("emphasis closers a_", [](std::size_t n) { return repeat("a_ ", n); }),
      textCase("mismatched *a_", [](std::size_t n) { return repeat("*a_ ", n); }),
      textCase("_ openers then * closers",
               [](std::size_t n) { return repeat("_a ", n) + repeat("a* ", n); }),
      textCase("link openers and emphasis closers [ a_",
               [](std::size_t n) { return repeat("[ a_", n); }),
      {"strong runs **a", 16, [](std::size_t n) { return repeat("**a", n); },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<strong>", n / 2}, {"</strong>", n / 2}, {"<em>", 0}});
       }},
      {"alternating *_ runs", 16, [](std::size_t n) { return repeat("*_", n); },
       [](const std::string& html, std::size_t n) { return delimitersAccountedFor(html, 2 * n); }},
      {"nested *a **a", 16,
       [](std::size_t n) { return repeat("*a **a ", n) + "b" + repeat("** a*", n); },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<em>", n}, {"</em>", n}, {"<strong>", n}, {"</strong>", n}});
       }},
      {"long line a*", 16, [](std::size_t n) { return repeat("a*", n); },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<em>", n / 2}, {"</em>", n / 2}});
       }},
      textCase("long line a_", [](std::size_t n) { return repeat("a_", n); }),
      textCase("link openers [a", [](std::size_t n) { return repeat("[a", n); }),
      textCase("link closers a]", [](std::size_t n) { return repeat("a]", n); }),
      textCase("unclosed links [a](<b", [](std::size_t n) { return repeat("[a](<b", n); }),
      textCase("unclosed links [a](b", [](std::size_t n) { return repeat("[a](b", n); }),
      textCase("backtick runs of growing length (n bytes)", growingBacktickRuns),
      {"link reference definitions and uses", 16, referenceDefinitionsAndUses,
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<a href=\"/u", n}, {"</a>", n}, {"/again", 0}});
       }},
      textCase("many <", [](std::size_t n) { return repeat("<", n); }),
      textCase("unclosed comments <!--", [](std::size_t n) { return "a " + repeat("<!--", n); }),
      textCase("unclosed instructions <?", [](std::size_t n) { return "a " + repeat("<?", n); }),
      textCase("unclosed CDATA <![CDATA[",
               [](std::size_t n) { return "a " + repeat("<![CDATA[", n); }),
      {"list items between blank lines", 16, [](std::size_t n) { return repeat("- a\n\n\n", n); },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<ul>", 1}, {"<li>", n}, {"<p>a</p>", n}});
       }},
      // Lines that are blank after the quote marker; more of them than levels,
      // so that building the deep list does not decide the time.
      {"deep list in a block quote, then > lines", 1000,
       [](std::size_t n) { return "> " + repeat("- ", n) + "x\n" + repeat(">\n", 4 * n); },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<blockquote>", 1}, {"<ul>", n}, {"<li>", n}, {"</li>", n}});
       }},
      {"deep list in a block quote, then > lines of three widths", 1000,
       [](std::size_t n) {
         return "> " + repeat("- ", n) + "x\n" + repeat(">\n>   \n>\t\n>\n", n);
       },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<blockquote>", 1}, {"<ul>", n}, {"<li>", n}, {"</li>", n}});
       }},
      {"many uses of one long reference", 32768, longReferenceUses, longReferenceUsesBounded,
       longReferenceUsesBounded},
      {"deep list, then blank lines", 1000,
       [](std::size_t n) { return repeat("- ", n) + "a\n" + repeat("\n", n) + repeat(" \n", n); },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<ul>", n}, {"<li>", n}, {"</li>", n}});
       }},
      // The viewer's dialect: tables, strikethrough, extended autolinks, quotes.
      {"table with a long row", 16,
       [](std::size_t n) {
         return repeat("a|", n) + "\n" + repeat("-|", n) + "\n" + repeat("b|", n);
       },
       [](const std::string& html, std::size_t) {
         return counts(html, {{"<table>", 0}});
       },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<table>", 1}, {"<th>", n}, {"<td>", n}});
       }},
      {"table with many rows", 16, [](std::size_t n) { return "a|b\n-|-\n" + repeat("x|y\n", n); },
       [](const std::string& html, std::size_t) {
         return counts(html, {{"<table>", 0}});
       },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<table>", 1}, {"<tr>", n + 1}, {"<td>", 2 * n}});
       }},
      // Filler cells for n-1 columns in each of n rows, were they not bounded.
      {"table with a wide header over one-cell rows", 16,
       [](std::size_t n) {
         return repeat("a|", n) + "\n" + repeat("-|", n) + "\n" + repeat("x\n", n);
       },
       [](const std::string& html, std::size_t) {
         return counts(html, {{"<table>", 0}});
       },
       [](const std::string& html, std::size_t n) {
         const std::size_t fillers = countOf(html, "<td></td>");
         const std::size_t tableBytes = 6 * n + 2;
         if (fillers > kMaxFillerCellsPerTableByte * tableBytes)
           return AssertionFailure() << fillers << " filler cells for " << tableBytes << " bytes";
         return counts(html, {{"<table>", 1}, {"<th>", n}, {"<td>x</td>", n}, {"<tr>", n + 1}});
       }},
      // Each "===" is one more body row, not a heading; the "[" makes the
      // header a candidate for link reference definitions.
      {"table, then setext underlines", 16,
       [](std::size_t n) { return "[a]|b\n-|-\n" + repeat("===\n", n); },
       // Without tables the lines pair up into headings.
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<table>", 0}, {"<h1>", 1 + (n - 1) / 2}});
       },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<table>", 1}, {"<td>===</td>", n}, {"<h1", 0}});
       }},
      {"tilde openers ~a", 16, [](std::size_t n) { return repeat("~a ", n); },
       [](const std::string& html, std::size_t) {
         return counts(html, {{"<del>", 0}});
       },
       [](const std::string& html, std::size_t) {
         return counts(html, {{"<del>", 0}});
       }},
      {"tilde runs of two and one ~~a~", 16, [](std::size_t n) { return repeat("~~a~ ", n); },
       [](const std::string& html, std::size_t) {
         return counts(html, {{"<del>", 0}});
       },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<del>", n}, {"</del>", n}});
       }},
      {"long run of host characters", 16, [](std::size_t n) { return "http://" + repeat("a", n); },
       [](const std::string& html, std::size_t) {
         return counts(html, {{"<a ", 0}});
       },
       [](const std::string& html, std::size_t) {
         return counts(html, {{"<a ", 0}});
       }},
      {"many web addresses www.a.b", 16, [](std::size_t n) { return repeat("www.a.b ", n); },
       [](const std::string& html, std::size_t) {
         return counts(html, {{"<a ", 0}});
       },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<a href=", n}});
       }},
      {"e-mail candidates without a domain a@b", 16,
       [](std::size_t n) { return repeat("a@b ", n); },
       [](const std::string& html, std::size_t) {
         return counts(html, {{"<a ", 0}});
       },
       [](const std::string& html, std::size_t) {
         return counts(html, {{"<a ", 0}});
       }},
      {"link openers before web addresses [ www.a.b", 16,
       [](std::size_t n) { return repeat("[ www.a.b ", n); },
       [](const std::string& html, std::size_t) {
         return counts(html, {{"<a ", 0}});
       },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<a href=\"http://www.a.b\">", n}});
       }},
      // Half the addresses stand in link texts, half after brackets that form
      // no link: the text is parsed twice.
      {"web addresses in and after brackets [www.a.b](u) [ www.a.b", 16,
       [](std::size_t n) { return repeat("[www.a.b](u) [ www.a.b ", n); },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"<a href=\"u\">www.a.b</a>", n}});
       },
       [](const std::string& html, std::size_t n) {
         return counts(html,
                       {{"<a href=\"u\">www.a.b</a>", n}, {"<a href=\"http://www.a.b\">", n}});
       }},
      {"quotes on one line \"a'", 16, [](std::size_t n) { return repeat("\"a' ", n); },
       [](const std::string& html, std::size_t) {
         return counts(html, {{"&ldquo;", 0}});
       },
       [](const std::string& html, std::size_t n) {
         return counts(html, {{"&ldquo;", n}});
       }},
  };
}

// The viewer's dialect: every extension on.
Converter viewerProfile() {
  Converter viewer;
  viewer.options = kViewerOptions;
  return viewer;
}

// CPU time of this thread: on a busy machine a long run is preempted more
// often than a short one, which would skew wall-clock ratios.
double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Seconds of CPU time one conversion of `input` takes.
double timeConversion(const Converter& converter, const std::string& input, std::string& html) {
  html.clear();
  double start = threadSeconds();
  auto error = converter.convert(input, html);
  double seconds = threadSeconds() - start;
  EXPECT_FALSE(error);
  return seconds;
}

// The fastest of at least `minRuns` conversions, in CPU seconds; the output
// is left in `html`. Short conversions are repeated until they have used
// `budget` seconds in all (at most 25 runs), so that a machine busy with other
// work still yields one undisturbed run. The first two runs of a size also pay
// for faulting in memory the heap has not held before, so they alone decide
// nothing; once the third run still exceeds `giveUpAfter` the case fails
// clearly, and further runs of a quadratic conversion only cost time.
double fastestRun(const Converter& converter, const std::string& input, std::string& html,
                  int minRuns, double budget, double giveUpAfter = 1e300) {
  double best = 1e300;
  double total = 0;
  for (int run = 0; run < 25 && (run < minRuns || total < budget); ++run) {
    double seconds = timeConversion(converter, input, html);
    best = std::min(best, seconds);
    total += seconds;
    if (run >= 2 && best > giveUpAfter) break;
  }
  return best;
}

// Grows n until one conversion takes about kTargetSeconds and the input has at
// least kMinSmallBytes, or the input reaches kMaxSmallBytes (a very fast case
// then runs at that size). Below kMinSmallBytes the inline records of the
// smaller run fit in a core's cache and those of the larger run do not, which
// alone makes a linear conversion look 20 times slower at ten times the size.
std::size_t calibrate(const Case& c, const Converter& converter) {
  constexpr double kTargetSeconds = 0.008;
  constexpr std::size_t kMinSmallBytes = 256 << 10;
  constexpr std::size_t kMaxSmallBytes = 2 << 20;
  std::size_t n = c.minimumN;
  std::string html;
  for (;;) {
    std::string input = c.generate(n);
    // The fastest of three runs: the first also pays for faulting in memory,
    // and other work on the machine can slow any one of them.
    double seconds = timeConversion(converter, input, html);
    seconds = std::min(seconds, timeConversion(converter, input, html));
    seconds = std::min(seconds, timeConversion(converter, input, html));
    if ((seconds >= kTargetSeconds * 0.6 && input.size() >= kMinSmallBytes) ||
        input.size() >= kMaxSmallBytes)
      return n;
    double factor = std::clamp(std::max(kTargetSeconds / std::max(seconds, 1e-6),
                                        double(kMinSmallBytes) / double(input.size() + 1)),
                               1.5, 4.0);
    std::size_t grown = static_cast<std::size_t>(double(n) * factor);
    std::size_t byteLimit = static_cast<std::size_t>(
        double(n) * double(kMaxSmallBytes) / double(std::max<std::size_t>(input.size(), 1)));
    n = std::max(n + 1, std::min(grown, byteLimit));
  }
}

// Ten times the input should take ten times as long, but the larger run no
// longer fits the caches the smaller one fits in: every case takes 15 to 17
// times as long on 2-core machines of the kind CI uses, also with a converter
// that is linear by construction. A quadratic step gives 100 and n^1.5 gives
// 32, so 25 still tells them apart.
constexpr double kMaxRatio = 25.0;
// The most markup one input byte can open and close: a ">" makes a block quote,
// 27 bytes of tags.
constexpr std::size_t kMaxOutputGrowth = 32;
// Other work on the machine comes in bursts of seconds (the CI runs other
// stages beside this one); each try waits a little longer before it measures.
constexpr int kAttempts = 5;

// The sanitizers' allocator keeps freed memory in quarantine, so under them
// every run faults in fresh memory and times say nothing; the shapes still do.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kTimesAreMeaningful = false;
#else
constexpr bool kTimesAreMeaningful = true;
#endif

// Page faults are very costly on some virtual machines, and the allocator hands
// a large block back to the system on free, so every large run would fault its
// memory in anew while small runs reuse the heap. Keeping freed memory in the
// heap makes both sizes measure the conversion itself.
void keepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
#endif
}

TEST(Pathological, TimeGrowsLinearlyAndOutputHasItsShape) {
  keepFreedMemory();
  Converter plain;
  Converter viewer = viewerProfile();
  std::printf("%-44s %-7s %9s %10s %10s %10s %10s\n", "case", "profile", "n", "bytes(n)", "t(n) ms",
              "t(10n) ms", "ratio");
  // NORLA_PATHOLOGICAL=text runs only the cases whose name contains text.
  const char* only = std::getenv("NORLA_PATHOLOGICAL");
  std::vector<Case> all = cases();
  for (Case& c : deepCases()) all.push_back(std::move(c));
  for (const Case& c : all) {
    if (only != nullptr && std::string_view(c.name).find(only) == std::string_view::npos) continue;
    SCOPED_TRACE(c.name);
    // Sized by the slower profile, so that neither run leaves the sizes where
    // memory traffic, not the algorithm, decides the time.
    std::size_t n = calibrate(c, viewer);
    std::string small = c.generate(n);
    std::string large = c.generate(10 * n);
    for (const auto& [profile, converter] :
         {std::pair<const char*, const Converter*>{"plain", &plain}, {"viewer", &viewer}}) {
      SCOPED_TRACE(profile);
      std::string smallHtml;
      std::string largeHtml;
      // Other work on the machine (memory traffic above all) can slow one
      // measurement; a conversion that is really super-linear fails every try.
      double tSmall = 0;
      double tLarge = 0;
      double ratio = 1e300;
      for (int attempt = 1; attempt <= kAttempts && ratio > kMaxRatio; ++attempt) {
        if (attempt > 1) std::this_thread::sleep_for(std::chrono::milliseconds(250 * attempt));
        tSmall = fastestRun(*converter, small, smallHtml, 3, 0.1);
        tLarge = fastestRun(*converter, large, largeHtml, 4, 0, 2 * kMaxRatio * tSmall);
        ratio = tLarge / std::max(tSmall, 1e-9);
        std::printf("%-44s %-7s %9zu %10zu %10.2f %10.2f %10.1f%s\n", c.name, profile, n,
                    small.size(), tSmall * 1e3, tLarge * 1e3, ratio, attempt > 1 ? " (again)" : "");
        std::fflush(stdout);
        if (!kTimesAreMeaningful) break;
      }
      if (kTimesAreMeaningful) {
        EXPECT_LE(ratio, kMaxRatio) << "t(n) = " << tSmall * 1e3 << " ms, t(10n) = " << tLarge * 1e3
                                    << " ms, in each of " << kAttempts << " tries";
      }
      EXPECT_LE(smallHtml.size(), kMaxOutputGrowth * small.size()) << "at n";
      EXPECT_LE(largeHtml.size(), kMaxOutputGrowth * large.size()) << "at 10n";
      // The shapes are those of plain CommonMark; the viewer's extensions may
      // add markup (typographic quotes, heading ids).
      if (converter == &plain) {
        EXPECT_TRUE(c.check(smallHtml, n)) << "at n";
        EXPECT_TRUE(c.check(largeHtml, 10 * n)) << "at 10n";
      } else if (c.viewerCheck) {
        EXPECT_TRUE(c.viewerCheck(smallHtml, n)) << "at n";
        EXPECT_TRUE(c.viewerCheck(largeHtml, 10 * n)) << "at 10n";
      }
    }
  }
}

// Runs `work` on a thread with a 1 MiB stack, the main thread's stack size on
// Windows: conversion must not need stack in proportion to the nesting.
void onSmallStack(const std::function<void()>& work) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, std::size_t{1} << 20), 0);
  pthread_t thread;
  auto run = [](void* argument) -> void* {
    (*static_cast<const std::function<void()>*>(argument))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)),
            0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

// A million levels of each kind of nesting, in both profiles, on a small stack.
// This runs under the sanitizers too, whose larger stack frames would make any
// recursion overflow sooner.
TEST(Pathological, MillionDeepNesting) {
  constexpr std::size_t kMillion = 1000000;
  Converter plain;
  Converter viewer = viewerProfile();
  for (const Case& c : deepCases()) {
    SCOPED_TRACE(c.name);
    std::string input = c.generate(kMillion);
    for (const auto& [profile, converter] :
         {std::pair<const char*, const Converter*>{"plain", &plain}, {"viewer", &viewer}}) {
      SCOPED_TRACE(profile);
      std::string html;
      bool failed = true;
      const Converter* profileConverter = converter; // a lambda cannot capture a binding (C++20)
      onSmallStack([&] { failed = profileConverter->convert(input, html).has_value(); });
      EXPECT_FALSE(failed);
      EXPECT_TRUE(c.check(html, kMillion));
    }
  }
}

// Ten thousand levels of indented list items (about 100 MB of input): deep
// nesting must neither exhaust the stack nor cost more than linear time.
TEST(Pathological, TenThousandDeepIndentedList) {
  constexpr std::size_t kDepth = 10000;
  std::string input = indentedList(kDepth);
  std::string html;
  Converter converter;
  ASSERT_FALSE(converter.convert(input, html));
  EXPECT_TRUE(
      counts(html, {{"<ul>", kDepth}, {"<li>", kDepth}, {"</li>", kDepth}, {"</ul>", kDepth}}));
}

} // namespace
} // namespace norla::markdown

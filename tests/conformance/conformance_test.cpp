// Runs every CommonMark example through the plain profile and compares the
// normalised HTML. NORLA_EXAMPLE=5 or NORLA_EXAMPLE=1-20,42 runs only those.
#include "commonmark_examples.h"
#include "html_normalizer.h"
#include "markdown/converter.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#ifndef _WIN32
#include <signal.h>
#include <unistd.h>
#endif

namespace norla::conformance {
namespace {

// The example numbers selected by $NORLA_EXAMPLE ("3", "1-20,42"); nothing when
// it is unset, meaning all. A malformed list selects nothing and says why.
std::optional<std::set<int>> selectedExamples(std::string& problem) {
  const char* value = std::getenv("NORLA_EXAMPLE");
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::set<int> numbers;
  std::stringstream list(value);
  std::string item;
  while (std::getline(list, item, ',')) {
    int first = 0;
    int last = 0;
    char dash = 0;
    std::stringstream range(item);
    if (range >> first) {
      last = first;
      if (range >> dash && (dash != '-' || !(range >> last))) first = 0;
    }
    if (first <= 0 || last < first) {
      problem = "NORLA_EXAMPLE: cannot read \"" + item + "\"";
      return std::set<int>{};
    }
    for (int n = first; n <= last; ++n) numbers.insert(n);
  }
  return numbers;
}

// The example being converted, for the crash report below.
volatile std::sig_atomic_t currentExample = 0;

#ifdef _WIN32
// Windows has no sigaction; a crash there ends the run, and the failed suite says so.
void installCrashReport() {}
void removeCrashReport() {}
#else

constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
struct sigaction previousActions[std::size(kCrashSignals)];

// A crash inside the converter ends the whole run: say which example did it,
// then hand over to the previous handler (the sanitizer's, or the default) by
// restoring it; the faulting instruction runs again and meets it.
extern "C" void reportCrash(int signal) {
  // Only async-signal-safe calls here: the number is formatted by hand.
  char digits[16];
  char* start = std::end(digits);
  *--start = '\n';
  int n = currentExample;
  do {
    *--start = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0 && start > digits);
  constexpr char kMessage[] = "\nconverter crashed on example ";
  (void)!write(STDERR_FILENO, kMessage, sizeof(kMessage) - 1);
  (void)!write(STDERR_FILENO, start, static_cast<std::size_t>(std::end(digits) - start));
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    if (kCrashSignals[i] == signal) sigaction(signal, &previousActions[i], nullptr);
  }
}

void installCrashReport() {
  struct sigaction action {};
  action.sa_handler = reportCrash;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    sigaction(kCrashSignals[i], &action, &previousActions[i]);
  }
}

void removeCrashReport() {
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    sigaction(kCrashSignals[i], &previousActions[i], nullptr);
  }
}
#endif

// Makes tabs visible in the failure report, and for the input whether it ends
// in a line feed (normalised HTML never does).
std::string shown(const std::string& text, bool isInput) {
  std::string out;
  for (char c : text) {
    if (c == '\t') {
      out += "\xE2\x86\x92";
    } else {
      out += c;
    }
  }
  if (out.empty() || out.back() != '\n') out += isInput ? "\n(no final line feed)\n" : "\n";
  return out;
}

TEST(Conformance, AllCommonMarkExamples) {
  std::filesystem::path path = examplesFilePath();
  FileContents file = readWholeFile(path);
  ASSERT_FALSE(file.error) << "cannot read " << path << ": " << *file.error
                           << " (scripts/setup installs it with npm ci)";
  std::vector<Example> examples = extractExamples(file.bytes);
  ASSERT_FALSE(examples.empty()) << "no examples in " << path;

  std::string problem;
  std::optional<std::set<int>> selected = selectedExamples(problem);
  ASSERT_TRUE(problem.empty()) << problem;

  markdown::Converter converter; // every Options flag off: plain CommonMark
  installCrashReport();
  int run = 0;
  int passed = 0;
  int exact = 0;
  std::ostringstream failures;
  for (const Example& example : examples) {
    if (selected && !selected->contains(example.number)) continue;
    ++run;
    currentExample = example.number;
    std::string actual;
    if (auto error = converter.convert(example.markdown, actual)) {
      failures << "Example " << example.number << " (" << example.section
               << "): convert failed: " << error->message << "\n";
      continue;
    }
    if (actual == example.html) ++exact;
    std::string expectedNormal = normalizeHtml(example.html);
    std::string actualNormal = normalizeHtml(actual);
    if (expectedNormal == actualNormal) {
      ++passed;
      continue;
    }
    failures << "---- Example " << example.number << " (" << example.section << ", line "
             << example.line << ")\n"
             << "input:\n"
             << shown(example.markdown, true) << "expected (normalised):\n"
             << shown(expectedNormal, false) << "actual (normalised):\n"
             << shown(actualNormal, false);
  }
  removeCrashReport();
  std::cout << failures.str();
  std::cout << "passed " << passed << " of " << run << " (" << exact << " byte for byte)\n";
  if (selected) {
    EXPECT_EQ(run, static_cast<int>(selected->size()))
        << "NORLA_EXAMPLE names examples that do not exist";
  } else {
    EXPECT_EQ(run, 652) << "the example file holds an unexpected number of examples";
  }
  EXPECT_EQ(passed, run) << (run - passed) << " examples fail; each is listed above";
}

} // namespace
} // namespace norla::conformance

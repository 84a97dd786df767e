// norla-render: the viewer's rendering pipeline without a window. Converts one
// Markdown file (or standard input) and writes the complete page, or only the
// converted body, to standard output.
#include "markdown/converter.h"
#include "page/page.h"
#include "platform/input_bytes.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "Usage: norla-render [--fragment] [--commonmark] [--dark] [--zoom FACTOR] [FILE|-]\n"
    "Converts a Markdown document to the viewer's HTML page on standard output.\n"
    "Reads standard input when FILE is absent or \"-\".\n"
    "\n"
    "  --fragment     write only the converted body, not the complete page\n"
    "  --commonmark   plain CommonMark: no tables, strikethrough, extended autolinks,\n"
    "                 task lists, typographic punctuation, heading ids or highlighting\n"
    "  --dark         the page as the viewer builds it for a dark system theme\n"
    "  --zoom FACTOR  the zoom factor written into the page (default 1)\n"
    "  --help         show this help\n"
    "  --version      show the version\n";

// Command-line settings. The defaults give the full page in light mode at zoom 1, with the
// extended converter.
struct Arguments {
  bool commonmark = false;
  bool fragment = false;
  bool dark = false;
  double zoom = 1;
  std::string file; // empty or "-" for standard input
};

enum class ParseOutcome { Run, Help, Version, Error };

// Scans `argv` from index 1, skipping the program name. `--help` and `--version` return at once,
// without checking later words, while an earlier bad word returns Error first.
ParseOutcome parseArguments(int argc, char** argv, Arguments& args) {
  bool haveFile = false;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // After "--" every word is an input name, even one beginning with '-'.
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      if (arg == "--help" || arg == "-h") return ParseOutcome::Help;
      if (arg == "--version") return ParseOutcome::Version;
      if (arg == "--commonmark") {
        args.commonmark = true;
      } else if (arg == "--fragment") {
        args.fragment = true;
      } else if (arg == "--dark") {
        args.dark = true;
      } else if (arg == "--zoom" && i + 1 < argc) {
        const std::string_view value = argv[++i];
        const auto [end, ec] =
            std::from_chars(value.data(), value.data() + value.size(), args.zoom);
        // Both an unparsable value and trailing text are rejected. For example, "2" gives zoom 2,
        // while "2x" stops at 'x', leaves `end` short of the end and fails.
        if (ec != std::errc() || end != value.data() + value.size()) {
          std::fprintf(stderr, "norla-render: --zoom needs a number, not %s\n", argv[i]);
          return ParseOutcome::Error;
        }
      } else {
        std::fprintf(stderr, "norla-render: unknown option %s\n", argv[i]);
        return ParseOutcome::Error;
      }
    } else {
      // Only one input is allowed, and a second name of any kind, "-" included, is an error.
      if (haveFile) {
        std::fprintf(stderr, "norla-render: more than one input given\n");
        return ParseOutcome::Error;
      }
      args.file = arg;
      haveFile = true;
    }
  }
  return ParseOutcome::Run;
}

// True only when `fwrite` accepted every byte. Empty text writes nothing and counts as success.
bool writeAll(std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

// What a failed write of standard output says, from errno.
std::string writeFailure() {
  // Must be called right after the failed write or flush, before anything else can change errno.
  return std::string("cannot write output: ") + std::strerror(errno);
}

} // namespace

int main(int argc, char** argv) {
  norla::platform::useBinaryStandardOutput(); // pages are written byte for byte everywhere
  Arguments args;
  switch (parseArguments(argc, argv, args)) {
  case ParseOutcome::Help: writeAll(kUsage); return 0;
  case ParseOutcome::Version: writeAll("norla-render " NORLA_VERSION "\n"); return 0;
  // Errors print the usage to standard error and exit with 2, separate from exit 1 for input or
  // output failures.
  case ParseOutcome::Error: std::fwrite(kUsage.data(), 1, kUsage.size(), stderr); return 2;
  case ParseOutcome::Run: break;
  }

  norla::platform::InputBytes input;
  if (const auto error = input.open(args.file)) {
    const std::string name = args.file.empty() ? "-" : args.file;
    std::fprintf(stderr, "norla-render: cannot read %s: %s\n", name.c_str(), error->c_str());
    return 1;
  }

  // These page-wide settings are assigned here, before the converter is chosen and any page text
  // is built.
  norla::page::darkMode = args.dark;
  norla::page::pageZoom = args.zoom;
  norla::markdown::Converter converter;
  if (!args.commonmark) converter = norla::page::markdownConverter;
  // The body streams out as it is converted, so the whole HTML is never held; a failed write
  // stops the conversion.
  converter.drain = [](std::string& out) -> std::optional<norla::markdown::ConvertError> {
    // Flushing after each piece sends the body on as it is produced. A short `fwrite` or a nonzero
    // `fflush` both count as failure.
    const bool written = writeAll(out) && std::fflush(stdout) == 0;
    // The buffer is emptied whether or not the write worked.
    out.clear();
    if (!written) return norla::markdown::ConvertError{writeFailure()};
    return std::nullopt;
  };
  std::string html;
  // With `--fragment` the page start is left out and `html` begins empty.
  if (!args.fragment) html = norla::page::pageStart();
  if (const auto error = converter.convert(input.bytes(), html)) {
    std::fprintf(stderr, "norla-render: %s\n", error->message.c_str());
    return 1;
  }
  // Only what `drain` has not taken remains in `html`, so the page end follows that remainder.
  if (!args.fragment) html += norla::page::pageEnd();
  // The flush is checked too, so a buffered write that fails late still gives exit status 1.
  if (!writeAll(html) || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "norla-render: %s\n", writeFailure().c_str());
    return 1;
  }
  return 0;
}

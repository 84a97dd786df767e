/*
 * Runs the same pipeline as the standalone tool's main, but as a function over a word list and two
 * `Streams` callbacks, so it returns an exit status instead of ending a process. Arguments are
 * parsed first, then the input is opened and the page globals `darkMode` and `pageZoom` are set.
 * The chosen converter's `drain` passes each converted piece to `streams.out`, and whatever is
 * left in `html` is written at the end. Each run overwrites those page globals, so it relies on
 * setting them itself before converting. It leaves binary output mode and flushing to the sink.
 */
#include "render_command.h"

#include "markdown/converter.h"
#include "page/page.h"
#include "platform/input_bytes.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

namespace norla::render {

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

struct Arguments {
  bool commonmark = false;
  bool fragment = false;
  bool dark = false;
  double zoom = 1;
  std::string file; // empty or "-" for standard input
};

enum class ParseOutcome { Run, Help, Version, Error };

// The words exclude the program's name, so scanning starts at index 0. `--help` and `--version`
// win only if no earlier word already caused an error.
ParseOutcome parseArguments(const std::vector<std::string>& words, Arguments& args,
                            const Streams& streams) {
  bool haveFile = false;
  bool optionsEnded = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string_view arg = words[i];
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
      } else if (arg == "--zoom" && i + 1 < words.size()) {
        // When `--zoom` is the last word, the guard above fails and it is reported as an unknown
        // option instead. The end-pointer check rejects partial numbers: "1.5x" stops at 'x' and
        // is an error, as is an empty value.
        const std::string_view value = words[++i];
        const auto [end, ec] =
            std::from_chars(value.data(), value.data() + value.size(), args.zoom);
        if (ec != std::errc() || end != value.data() + value.size()) {
          streams.err("norla-render: --zoom needs a number, not " + words[i] + "\n");
          return ParseOutcome::Error;
        }
      } else {
        streams.err("norla-render: unknown option " + words[i] + "\n");
        return ParseOutcome::Error;
      }
    } else {
      // A single "-" is too short to count as an option and arrives here as standard input. Words
      // after "--" also land here, so "-- -x" names a file called "-x".
      if (haveFile) {
        streams.err("norla-render: more than one input given\n");
        return ParseOutcome::Error;
      }
      args.file = arg;
      haveFile = true;
    }
  }
  return ParseOutcome::Run;
}

// What a failed write of the output says, from errno.
std::string writeFailure() {
  return std::string("cannot write output: ") + std::strerror(errno);
}

} // namespace

int runRenderCommand(const std::vector<std::string>& words, const Streams& streams) {
  Arguments args;
  switch (parseArguments(words, args, streams)) {
  // The result of writing the help is ignored, so the exit status is 0 even if the sink refuses
  // it.
  case ParseOutcome::Help: streams.out(kUsage); return 0;
  case ParseOutcome::Version: streams.out("norla-render " NORLA_VERSION "\n"); return 0;
  case ParseOutcome::Error: streams.err(kUsage); return 2;
  case ParseOutcome::Run: break;
  }

  platform::InputBytes input;
  if (const auto error = input.open(args.file)) {
    // An empty file name means standard input, so the message calls it "-".
    const std::string name = args.file.empty() ? "-" : args.file;
    streams.err("norla-render: cannot read " + name + ": " + *error + "\n");
    return 1;
  }

  page::darkMode = args.dark;
  page::pageZoom = args.zoom;
  markdown::Converter converter;
  // A default `Converter` is the plain CommonMark setting. Otherwise the viewer's configured
  // converter is copied in.
  if (!args.commonmark) converter = page::markdownConverter;
  // The body streams out as it is converted, so the whole HTML is never held; a failed write
  // stops the conversion.
  converter.drain = [&streams](std::string& out) -> std::optional<markdown::ConvertError> {
    const bool written = streams.out(out);
    out.clear();
    // `out` is already cleared, and `writeFailure` reads errno, which the sink's contract says
    // explains the failure.
    if (!written) return markdown::ConvertError{writeFailure()};
    return std::nullopt;
  };
  std::string html;
  if (!args.fragment) html = page::pageStart();
  // On an error, output that was already drained stays written, and the status is 1.
  if (const auto error = converter.convert(input.bytes(), html)) {
    streams.err("norla-render: " + error->message + "\n");
    return 1;
  }
  // The page end is appended to whatever `drain` left in `html`, and the final write below sends
  // it.
  if (!args.fragment) html += page::pageEnd();
  if (!streams.out(html)) {
    streams.err("norla-render: " + writeFailure() + "\n");
    return 1;
  }
  return 0;
}

} // namespace norla::render

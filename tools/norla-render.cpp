// norla-render: converts one Markdown file (or standard input) to HTML on
// standard output, with the viewer's profile or the plain CommonMark one.
#include "markdown/converter.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "Usage: norla-render [--fragment] [--commonmark] [FILE|-]\n"
    "Converts a Markdown document to HTML on standard output. Reads standard\n"
    "input when FILE is absent or \"-\".\n"
    "\n"
    "  --fragment    write only the converted body (for now always the case)\n"
    "  --commonmark  plain CommonMark: no tables, strikethrough, extended\n"
    "                autolinks, task lists, typographic punctuation or heading ids\n"
    "  --help        show this help\n";

struct Arguments {
  bool commonmark = false;
  bool fragment = false;
  std::string file; // empty or "-" for standard input
};

enum class ParseOutcome { Run, Help, Error };

ParseOutcome parseArguments(int argc, char** argv, Arguments& args) {
  bool haveFile = false;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      if (arg == "--help" || arg == "-h") return ParseOutcome::Help;
      if (arg == "--commonmark") {
        args.commonmark = true;
      } else if (arg == "--fragment") {
        args.fragment = true;
      } else {
        std::fprintf(stderr, "norla-render: unknown option %s\n", argv[i]);
        return ParseOutcome::Error;
      }
    } else {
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

struct ReadResult {
  std::string bytes;
  std::optional<std::string> error; // the reason, when reading failed
};

// Reads the whole stream, `firstBlock` bytes at first (the file's size when
// known, so that one read takes it all), then in growing blocks.
ReadResult readAll(std::FILE* stream, std::size_t firstBlock) {
  ReadResult result;
  std::size_t used = 0;
  std::size_t block = firstBlock;
  for (;;) {
    result.bytes.resize(used + block);
    std::size_t got = std::fread(result.bytes.data() + used, 1, block, stream);
    used += got;
    if (got < block) break;
    block = std::max<std::size_t>(block, used);
  }
  result.bytes.resize(used);
  if (std::ferror(stream)) result.error = std::strerror(errno);
  return result;
}

ReadResult readInput(const std::string& file) {
  constexpr std::size_t kBlock = 1 << 20;
  if (file.empty() || file == "-") return readAll(stdin, kBlock);
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return {{}, std::strerror(EISDIR)};
  std::FILE* stream = std::fopen(file.c_str(), "rb");
  if (stream == nullptr) return {{}, std::strerror(errno)};
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  // One byte more than the size, so the first read already meets the end.
  ReadResult result = readAll(stream, ec ? kBlock : static_cast<std::size_t>(size) + 1);
  std::fclose(stream);
  return result;
}

} // namespace

int main(int argc, char** argv) {
  Arguments args;
  switch (parseArguments(argc, argv, args)) {
  case ParseOutcome::Help: std::fwrite(kUsage.data(), 1, kUsage.size(), stdout); return 0;
  case ParseOutcome::Error: std::fwrite(kUsage.data(), 1, kUsage.size(), stderr); return 2;
  case ParseOutcome::Run: break;
  }

  ReadResult input = readInput(args.file);
  if (input.error) {
    std::string name = args.file.empty() ? "-" : args.file;
    std::fprintf(stderr, "norla-render: cannot read %s: %s\n", name.c_str(), input.error->c_str());
    return 1;
  }

  norla::markdown::Converter converter;
  if (!args.commonmark) {
    converter.options = {.tables = true,
                         .strikethrough = true,
                         .extendedAutolinks = true,
                         .taskLists = true,
                         .typographer = true,
                         .headingIds = true};
  }
  // The complete page arrives with the page module; until then every run
  // writes the fragment, so --fragment changes nothing yet.
  std::string html;
  html.reserve(input.bytes.size() + input.bytes.size() / 4);
  if (auto error = converter.convert(input.bytes, html)) {
    std::fprintf(stderr, "norla-render: %s\n", error->message.c_str());
    return 1;
  }
  if (std::fwrite(html.data(), 1, html.size(), stdout) != html.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "norla-render: cannot write output: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

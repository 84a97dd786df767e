// norla-render: the viewer's rendering pipeline without a window. Converts one
// Markdown file (or standard input) and writes the complete page, or only the
// converted body, to standard output.
#include "markdown/converter.h"
#include "page/page.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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
    "  --help         show this help\n";

struct Arguments {
  bool commonmark = false;
  bool fragment = false;
  bool dark = false;
  double zoom = 1;
  std::string file; // empty or "-" for standard input
};

enum class ParseOutcome { Run, Help, Error };

ParseOutcome parseArguments(int argc, char** argv, Arguments& args) {
  bool haveFile = false;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      if (arg == "--help" || arg == "-h") return ParseOutcome::Help;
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
        if (ec != std::errc() || end != value.data() + value.size()) {
          std::fprintf(stderr, "norla-render: --zoom needs a number, not %s\n", argv[i]);
          return ParseOutcome::Error;
        }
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

// The input bytes: a regular file is mapped (no copy, and the kernel maps its
// pages in bulk); anything else is read into memory.
class Input {
public:
  ~Input() {
    if (mapped_ != nullptr) munmap(mapped_, size_);
  }
  std::string_view bytes() const {
    return mapped_ != nullptr ? std::string_view(static_cast<const char*>(mapped_), size_)
                              : std::string_view(buffer_);
  }
  // Returns the reason when reading fails.
  std::optional<std::string> open(const std::string& file) {
    if (file.empty() || file == "-") return readAll(STDIN_FILENO);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::string(std::strerror(errno));
    struct stat st {};
    std::optional<std::string> error;
    if (fstat(fd, &st) != 0) {
      error = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
      error = std::strerror(EISDIR);
    } else if (S_ISREG(st.st_mode) && st.st_size > 0) {
      size_ = static_cast<size_t>(st.st_size);
      void* p = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
      if (p == MAP_FAILED)
        error = readAll(fd);
      else
        mapped_ = p;
    } else if (!S_ISREG(st.st_mode)) {
      error = readAll(fd);
    }
    ::close(fd);
    return error;
  }

private:
  void* mapped_ = nullptr;
  size_t size_ = 0;
  std::string buffer_;

  std::optional<std::string> readAll(int fd) {
    char chunk[1 << 16];
    for (;;) {
      const ssize_t got = ::read(fd, chunk, sizeof chunk);
      if (got == 0) return std::nullopt;
      if (got < 0) {
        if (errno == EINTR) continue;
        return std::string(std::strerror(errno));
      }
      buffer_.append(chunk, static_cast<size_t>(got));
    }
  }
};

bool writeAll(std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

// What a failed write of standard output says, from errno.
std::string writeFailure() {
  return std::string("cannot write output: ") + std::strerror(errno);
}

} // namespace

int main(int argc, char** argv) {
  Arguments args;
  switch (parseArguments(argc, argv, args)) {
  case ParseOutcome::Help: writeAll(kUsage); return 0;
  case ParseOutcome::Error: std::fwrite(kUsage.data(), 1, kUsage.size(), stderr); return 2;
  case ParseOutcome::Run: break;
  }

  Input input;
  if (const auto error = input.open(args.file)) {
    const std::string name = args.file.empty() ? "-" : args.file;
    std::fprintf(stderr, "norla-render: cannot read %s: %s\n", name.c_str(), error->c_str());
    return 1;
  }

  norla::page::darkMode = args.dark;
  norla::page::pageZoom = args.zoom;
  norla::markdown::Converter converter;
  if (!args.commonmark) converter = norla::page::markdownConverter;
  // The body streams out as it is converted, so the whole HTML is never held; a failed write
  // stops the conversion.
  converter.drain = [](std::string& out) -> std::optional<norla::markdown::ConvertError> {
    const bool written = writeAll(out) && std::fflush(stdout) == 0;
    out.clear();
    if (!written) return norla::markdown::ConvertError{writeFailure()};
    return std::nullopt;
  };
  std::string html;
  if (!args.fragment) html = norla::page::pageStart();
  if (const auto error = converter.convert(input.bytes(), html)) {
    std::fprintf(stderr, "norla-render: %s\n", error->message.c_str());
    return 1;
  }
  if (!args.fragment) html += norla::page::pageEnd();
  if (!writeAll(html) || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "norla-render: %s\n", writeFailure().c_str());
    return 1;
  }
  return 0;
}

// Extraction of the CommonMark examples, line by line.
#include "commonmark_examples.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace norla::conformance {
namespace {

const std::string kOpeningFence = std::string(32, '`') + " example";
const std::string kClosingFence(32, '`');

std::string normalizeLineEndings(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out.push_back('\n');
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// The file writes tabs as "→" so that they can be seen.
std::string restoreTabs(std::string_view text) {
  constexpr std::string_view kArrow = "\xE2\x86\x92";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, kArrow.size()) == kArrow) {
      out.push_back('\t');
      i += kArrow.size();
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

// The file's lines; every line but possibly the last ended with "\n".
struct Line {
  std::string_view text; // without the line feed
  bool terminated = false;
};

std::vector<Line> splitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back({text.substr(start), false});
      break;
    }
    lines.push_back({text.substr(start, end - start), true});
    start = end + 1;
  }
  return lines;
}

std::string joinLines(const std::vector<Line>& lines, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) {
    out += lines[i].text;
    out += '\n';
  }
  return out;
}

} // namespace

std::vector<Example> extractExamples(std::string_view text) {
  std::string normalized = normalizeLineEndings(text);
  std::vector<Line> lines = splitLines(normalized);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].text.starts_with("<!-- END TESTS -->")) {
      lines.resize(i);
      break;
    }
  }

  std::vector<Example> examples;
  std::string section;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i].text;
    if (line == kOpeningFence && lines[i].terminated) {
      // Input runs to the first "." line, output from there to the first
      // closing fence; an example missing either is no example.
      std::size_t dot = i + 1;
      while (dot < lines.size() && !(lines[dot].text == "." && lines[dot].terminated)) ++dot;
      std::size_t close = dot + 1;
      while (close < lines.size() && lines[close].text != kClosingFence) ++close;
      if (dot < lines.size() && close < lines.size()) {
        Example example;
        example.number = static_cast<int>(examples.size()) + 1;
        example.line = static_cast<int>(i) + 1;
        example.section = section;
        example.markdown = restoreTabs(joinLines(lines, i + 1, dot));
        example.html = restoreTabs(joinLines(lines, dot + 1, close));
        examples.push_back(std::move(example));
        i = close;
        continue;
      }
    }
    if (line.starts_with('#')) {
      // Up to six "#" and the spaces after them; a longer run of "#" leaves
      // the rest in the section name, and an empty name changes nothing.
      std::size_t pos = 0;
      while (pos < line.size() && pos < 6 && line[pos] == '#') ++pos;
      while (pos < line.size() && line[pos] == ' ') ++pos;
      if (pos < line.size()) section = line.substr(pos);
    }
  }
  return examples;
}

FileContents readWholeFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return {{}, std::strerror(errno)};
  std::ostringstream contents;
  contents << stream.rdbuf();
  if (stream.bad()) return {{}, "read error"};
  return {contents.str(), std::nullopt};
}

std::filesystem::path examplesFilePath() {
  if (const char* fromEnvironment = std::getenv("NORLA_COMMONMARK_EXAMPLES");
      fromEnvironment != nullptr && *fromEnvironment != '\0') {
    return fromEnvironment;
  }
  return std::filesystem::path(NORLA_SOURCE_DIR) / "node_modules" / "commonmark-spec" / "spec.txt";
}

} // namespace norla::conformance

// Real code as people put it in Markdown (short examples, many comments and
// strings), for the highlighting benchmarks: the fenced blocks of the Markdown
// documentation this machine's Debian packages installed (the Node.js API
// reference and contributors' guides of nodejs, npm's own documents, the READMEs
// under /usr/share/doc, among them those of python3-xmltodict and
// python3-httplib2, which hold most of the Python examples) whose language
// word reaches the language's lexer.
// highlight_bench and highlight_compare.sh measure exactly the same text.
#pragma once

#include "highlight/registry.h"
#include "highlight_samples.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>
#include <zlib.h>

namespace norla::bench {

// Where the installed Markdown documentation lives: package documents, and
// the documents npm packages installed system-wide carry.
inline constexpr std::string_view kDocumentRoots[] = {"/usr/share/doc", "/usr/lib/node_modules"};

// The Markdown files under the roots, plain or gzip-compressed as Debian
// installs most of them, sorted by path so that every run reads the same ones.
inline std::vector<std::string> markdownDocuments() {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  for (const std::string_view root : kDocumentRoots) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(fs::path(root), ec), end; !ec && it != end;
         it.increment(ec)) {
      const std::string path = it->path().string();
      std::error_code typeError;
      if ((endsWith(path, ".md") || endsWith(path, ".md.gz")) && it->is_regular_file(typeError)) {
        files.push_back(path);
      }
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

inline std::string readDocument(const std::string& path) {
  std::string text;
  if (!endsWith(path, ".gz")) {
    std::ifstream stream(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    return text;
  }
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return text;
  std::array<char, 65536> buffer{};
  for (int got = 0; (got = gzread(file, buffer.data(), buffer.size())) > 0;) {
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
  gzclose(file);
  return text;
}

// A fence opener: up to three spaces, then three or more backticks or tildes.
struct FenceOpener {
  std::size_t indent = 0;
  char mark = '`';
  std::size_t length = 0;
  std::string_view info;
};

inline std::optional<FenceOpener> fenceOpener(std::string_view line) {
  FenceOpener fence;
  while (fence.indent < line.size() && fence.indent < 4 && line[fence.indent] == ' ') {
    ++fence.indent;
  }
  if (fence.indent > 3 || fence.indent == line.size()) return std::nullopt;
  fence.mark = line[fence.indent];
  if (fence.mark != '`' && fence.mark != '~') return std::nullopt;
  const std::size_t run = line.find_first_not_of(fence.mark, fence.indent);
  fence.length = (run == std::string_view::npos ? line.size() : run) - fence.indent;
  if (fence.length < 3) return std::nullopt;
  fence.info = line.substr(fence.indent + fence.length);
  if (fence.mark == '`' && fence.info.find('`') != std::string_view::npos) return std::nullopt;
  return fence;
}

inline bool closesFence(std::string_view line, const FenceOpener& fence) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos || start > 3) return false;
  const std::size_t run = line.find_first_not_of(fence.mark, start);
  const std::size_t end = run == std::string_view::npos ? line.size() : run;
  return end - start >= fence.length &&
         line.find_first_not_of(" \t\r", end) == std::string_view::npos;
}

// The info string's first word, as the viewer reads a fence's language.
inline std::string_view languageWord(std::string_view info) {
  const std::size_t start = info.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  const std::size_t end = info.find_first_of(" \t\r{,", start);
  return info.substr(start, end == std::string_view::npos ? end : end - start);
}

// Adds the contents of every fenced block in `document` whose language word
// finds `lexer` to `blocks`, the opener's indentation taken off its lines.
inline void collectFencedBlocks(std::string_view document, const highlight::Lexer* lexer,
                                std::vector<std::string>& blocks) {
  std::optional<FenceOpener> open;
  bool wanted = false;
  while (!document.empty()) {
    const std::size_t lineEnd = document.find('\n');
    const std::string_view line = document.substr(0, lineEnd);
    document.remove_prefix(lineEnd == std::string_view::npos ? document.size() : lineEnd + 1);
    if (!open) {
      open = fenceOpener(line);
      if (open) {
        const std::string_view word = languageWord(open->info);
        wanted = !word.empty() && highlight::lookupLexer(word) == lexer;
        if (wanted) blocks.emplace_back();
      }
      continue;
    }
    if (closesFence(line, *open)) {
      open.reset();
      continue;
    }
    if (!wanted) continue;
    std::string_view content = line;
    for (std::size_t i = 0; i < open->indent && !content.empty() && content.front() == ' '; ++i) {
      content.remove_prefix(1);
    }
    blocks.back().append(content);
    blocks.back() += '\n';
  }
}

// The fenced blocks for `language` from every document in path order, until
// the sample holds at least kSampleBytes (starting over when the blocks run
// out). None when no document here has such a block.
inline std::optional<std::string> buildDocumentsSample(std::string_view language) {
  const highlight::Lexer* lexer = highlight::lookupLexer(language);
  if (lexer == nullptr) return std::nullopt;
  std::vector<std::string> blocks;
  for (const std::string& path : markdownDocuments()) {
    collectFencedBlocks(readDocument(path), lexer, blocks);
  }
  std::erase_if(blocks, [](const std::string& block) { return block.empty(); });
  if (blocks.empty()) return std::nullopt;
  std::string sample;
  for (std::size_t next = 0; sample.size() < kSampleBytes; next = (next + 1) % blocks.size()) {
    sample += blocks[next];
  }
  return sample;
}

} // namespace norla::bench

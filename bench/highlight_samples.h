// Large real source samples for the highlighting benchmarks, built from files
// this machine's Debian packages installed, so highlight_bench and
// highlight_compare.sh measure exactly the same text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace norla::bench {

inline constexpr std::size_t kSampleBytes = 2'000'000;

// The languages with a sample, as the words a fence would name them.
inline constexpr std::string_view kSampleLanguages[] = {"javascript", "python", "bash", "json",
                                                        "c"};

inline bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The source files for one language, sorted by path so that every run builds
// the same sample; empty for a language without a sample.
inline std::vector<std::string> sampleFiles(std::string_view language) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code ec;
  const auto addRegular = [&](const fs::directory_entry& entry, std::string_view extension) {
    std::error_code typeError;
    const std::string path = entry.path().string();
    if (endsWith(path, extension) && entry.is_regular_file(typeError)) files.push_back(path);
  };
  if (language == "javascript") {
    for (const char* root :
         {"/usr/share/nodejs", "/usr/lib/node_modules", "/usr/share/javascript"}) {
      for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        // Minified bundles are one enormous line, unlike code people read.
        if (!endsWith(it->path().string(), ".min.js")) addRegular(*it, ".js");
      }
      ec.clear();
    }
  } else if (language == "python") {
    for (const auto& dir : fs::directory_iterator("/usr/lib", ec)) {
      if (!dir.path().filename().string().starts_with("python3")) continue;
      std::error_code inner;
      for (const auto& entry : fs::directory_iterator(dir.path(), inner)) addRegular(entry, ".py");
    }
  } else if (language == "bash") {
    // Completion scripts are plain bash; a symbolic link repeats a script under another name.
    for (const auto& entry : fs::directory_iterator("/usr/share/bash-completion/completions", ec)) {
      std::error_code linkError;
      if (!entry.is_symlink(linkError)) addRegular(entry, "");
    }
    ec.clear();
    for (fs::recursive_directory_iterator it("/usr/share", ec), end; !ec && it != end;
         it.increment(ec)) {
      addRegular(*it, ".sh");
    }
  } else if (language == "json") {
    for (fs::recursive_directory_iterator it("/usr/share", ec), end; !ec && it != end;
         it.increment(ec)) {
      addRegular(*it, ".json");
    }
  } else if (language == "c") {
    for (const auto& entry : fs::directory_iterator("/usr/include", ec)) addRegular(entry, ".h");
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Whole files in path order, each ending in a line break, until the sample
// holds at least kSampleBytes (starting over when the files run out). None
// when the machine has no files for the language.
inline std::optional<std::string> buildSample(std::string_view language) {
  const std::vector<std::string> files = sampleFiles(language);
  std::string sample;
  while (sample.size() < kSampleBytes) {
    const std::size_t before = sample.size();
    for (const std::string& file : files) {
      std::ifstream stream(file, std::ios::binary);
      sample.append(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
      if (!sample.empty() && sample.back() != '\n') sample += '\n';
      if (sample.size() >= kSampleBytes) break;
    }
    if (sample.size() == before) return std::nullopt;
  }
  return sample;
}

} // namespace norla::bench

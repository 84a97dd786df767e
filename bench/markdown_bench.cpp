// Conversion throughput (bytes per second) of the plain and the viewer profile
// on real documents, and on 1x, 4x and 16x copies of one base document so
// that super-linear growth shows as falling throughput.
#include "markdown/converter.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using norla::markdown::Converter;

std::string readFile(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream contents;
  contents << stream.rdbuf();
  return contents.str();
}

// The Node.js API reference shipped with Debian's nodejs package, when present:
// a large body of real-world Markdown.
std::string nodeApiDocs() {
  std::string all;
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator("/usr/share/doc/nodejs/api", ec)) {
    if (entry.path().extension() == ".md") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) all += readFile(file) + "\n";
  return all;
}

Converter makeConverter(bool viewer) {
  Converter converter;
  if (viewer) {
    converter.options = norla::markdown::kViewerOptions;
  }
  return converter;
}

void convertBenchmark(benchmark::State& state, const std::string* input, bool viewer) {
  Converter converter = makeConverter(viewer);
  std::string html;
  for (auto _ : state) {
    html.clear();
    auto error = converter.convert(*input, html);
    benchmark::DoNotOptimize(error);
    benchmark::DoNotOptimize(html.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(input->size()));
}

} // namespace

int main(int argc, char** argv) {
  const fs::path source = NORLA_SOURCE_DIR;
  // The benchmarks point into this list; it does not change after they are registered.
  std::vector<std::pair<std::string, std::string>> corpus;
  // The growth series needs the CommonMark examples (npm, scripts/setup): a stand-in base would
  // give figures that cannot be compared with earlier runs.
  const fs::path examplesPath = source / "node_modules" / "commonmark-spec" / "spec.txt";
  std::string examples = readFile(examplesPath);
  if (examples.empty()) {
    std::fprintf(stderr, "markdown_bench: %s is missing; run scripts/setup first\n",
                 examplesPath.c_str());
    return 1;
  }
  corpus.emplace_back("commonmark-examples", examples);
  std::string sample = readFile(source / "docs" / "sample.md");
  if (!sample.empty()) corpus.emplace_back("sample", sample);
  std::string node = nodeApiDocs();
  if (node.empty()) {
    std::fprintf(stderr, "markdown_bench: no Node.js API docs in /usr/share/doc/nodejs/api; "
                         "skipping that corpus\n");
  } else {
    corpus.emplace_back("nodejs-api", node);
  }

  // Growth series over the examples.
  for (int copies : {1, 4, 16}) {
    std::string grown;
    for (int i = 0; i < copies; ++i) grown += examples;
    corpus.emplace_back("growth-" + std::to_string(copies) + "x", grown);
  }

  for (const auto& [name, text] : corpus) {
    for (bool viewer : {false, true}) {
      benchmark::RegisterBenchmark(("convert/" + name + (viewer ? "/viewer" : "/plain")).c_str(),
                                   [input = &text, viewer](benchmark::State& state) {
                                     convertBenchmark(state, input, viewer);
                                   })
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// Highlighting throughput (bytes per second) on about 2 MB of real JavaScript,
// Python, bash, JSON and C from this machine, each as library sources and as
// the code blocks of Markdown documents (named LANGUAGE-documents): lexing
// alone, and lexing plus writing the block markup as the viewer does for a
// fenced code block.
#include "documents_samples.h"
#include "highlight/block_format.h"
#include "highlight/formatter.h"
#include "highlight/lexer.h"
#include "highlight/registry.h"
#include "highlight_samples.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using norla::highlight::Lexer;

void lexBenchmark(benchmark::State& state, const Lexer* lexer, const std::string* text) {
  for (auto _ : state) {
    auto tokens = lexer->tokenise(*text);
    benchmark::DoNotOptimize(tokens);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text->size()));
}

void highlightBenchmark(benchmark::State& state, const Lexer* lexer, const std::string* text) {
  std::string markup;
  for (auto _ : state) {
    markup.clear();
    const auto tokens = lexer->tokenise(*text);
    if (!tokens) {
      state.SkipWithError("the lexer's rules cannot be prepared");
      break;
    }
    norla::highlight::formatHighlighted(tokens->tokens, norla::highlight::BlockFormat{}, markup);
    benchmark::DoNotOptimize(markup.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text->size()));
}

} // namespace

int main(int argc, char** argv) {
  // The benchmarks point into this list; it does not change after they are registered.
  std::vector<std::pair<std::string, std::string>> samples;
  // The lexer's word for each sample, beside the sample's name.
  std::vector<std::string> words;
  samples.reserve(2 * std::size(norla::bench::kSampleLanguages));
  for (const auto language : norla::bench::kSampleLanguages) {
    if (auto sample = norla::bench::buildSample(language)) {
      samples.emplace_back(std::string(language), std::move(*sample));
      words.emplace_back(language);
    } else {
      std::fprintf(stderr, "highlight_bench: no %s files on this machine; skipped\n",
                   std::string(language).c_str());
    }
    if (auto sample = norla::bench::buildDocumentsSample(language)) {
      samples.emplace_back(std::string(language) + "-documents", std::move(*sample));
      words.emplace_back(language);
    } else {
      std::fprintf(stderr, "highlight_bench: no %s blocks in documents here; skipped\n",
                   std::string(language).c_str());
    }
  }

  for (std::size_t i = 0; i < samples.size(); ++i) {
    const auto& [language, text] = samples[i];
    const Lexer* lexer = norla::highlight::lookupLexer(words[i]);
    // Compiling the rules is a one-off cost per process, not per block.
    if (lexer == nullptr || !lexer->prepare()) {
      std::fprintf(stderr, "highlight_bench: no usable lexer for %s\n", language.c_str());
      return 1;
    }
    benchmark::RegisterBenchmark(("lex/" + language).c_str(), [lexer, input = &text](
                                                                  benchmark::State& state) {
      lexBenchmark(state, lexer, input);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("highlight/" + language).c_str(), [lexer, input = &text](
                                                                        benchmark::State& state) {
      highlightBenchmark(state, lexer, input);
    })->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

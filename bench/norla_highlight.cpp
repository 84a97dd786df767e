// norla-highlight: highlights one source file with the viewer's highlighter and
// writes the block markup to standard output, for highlight_compare.sh; or its
// tokens, for the agreement script's longest-token check; also writes the
// benchmark's samples (library sources and the code blocks of documents).
#include "documents_samples.h"
#include "highlight/block_format.h"
#include "highlight/formatter.h"
#include "highlight/lexer.h"
#include "highlight/registry.h"
#include "highlight_samples.h"
#include "platform/input_bytes.h"

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "Usage: norla-highlight LANGUAGE FILE\n"
    "       norla-highlight --tokens LANGUAGE FILE\n"
    "       norla-highlight --sample LANGUAGE\n"
    "       norla-highlight --documents-sample LANGUAGE\n"
    "Highlights FILE as LANGUAGE (a fence's language word) and writes the markup\n"
    "to standard output. With --tokens, writes a line per token instead: its type's\n"
    "name, a tab and its length in bytes. With --sample, writes the benchmark's\n"
    "source sample for LANGUAGE (javascript, python, bash, json or c) instead;\n"
    "with --documents-sample, its sample of code blocks from Markdown documents.\n";

bool writeAll(std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
         std::fflush(stdout) == 0;
}

int writeSample(std::string_view language, bool fromDocuments) {
  const auto sample = fromDocuments ? norla::bench::buildDocumentsSample(language)
                                    : norla::bench::buildSample(language);
  if (!sample) {
    std::fprintf(stderr, "norla-highlight: no sample %s for %.*s on this machine\n",
                 fromDocuments ? "documents" : "files", static_cast<int>(language.size()),
                 language.data());
    return 1;
  }
  return writeAll(*sample) ? 0 : 1;
}

std::string describeTokens(std::span<const norla::highlight::Token> tokens) {
  std::string out;
  for (const norla::highlight::Token& token : tokens) {
    out += norla::highlight::tokenTypeName(token.type);
    out += '\t';
    out += std::to_string(token.text.size());
    out += '\n';
  }
  return out;
}

} // namespace

int main(int argc, char** argv) {
  const bool tokensOnly = argc == 4 && std::string_view(argv[1]) == "--tokens";
  if (tokensOnly) {
    ++argv;
    --argc;
  }
  if (argc != 3) {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stderr);
    return 2;
  }
  const std::string_view first = argv[1];
  if (first == "--sample" && !tokensOnly) return writeSample(argv[2], false);
  if (first == "--documents-sample" && !tokensOnly) return writeSample(argv[2], true);

  const norla::highlight::Lexer* lexer = norla::highlight::lookupLexer(first);
  if (lexer == nullptr) {
    std::fprintf(stderr, "norla-highlight: no lexer for %s\n", argv[1]);
    return 1;
  }
  // Mapped, not read: the file's pages come in bulk and are not copied.
  norla::platform::InputBytes input;
  if (const auto failure = input.open(argv[2])) {
    std::fprintf(stderr, "norla-highlight: cannot read %s: %s\n", argv[2], failure->c_str());
    return 1;
  }
  const std::string_view text = input.bytes();

  // Tokens and markup go out a run at a time, so memory stays the size of a
  // run whatever the file's size.
  std::string out;
  bool written = true;
  const auto send = [&] {
    written = written && writeAll(out);
    out.clear();
  };
  bool lexed = false;
  if (tokensOnly) {
    lexed = lexer->tokeniseInRuns(text, [&](std::span<const norla::highlight::Token> run) {
      out += describeTokens(run);
      send();
    });
  } else {
    norla::highlight::HighlightedBlockStream block({}, out);
    lexed = lexer->tokeniseInRuns(text, [&](std::span<const norla::highlight::Token> run) {
      block.write(run, out);
      send();
    });
    if (lexed) {
      block.finish(out);
      send();
    }
  }
  if (!lexed) {
    std::fprintf(stderr, "norla-highlight: the %s lexer's rules cannot be prepared\n", argv[1]);
    return 1;
  }
  if (!written) {
    std::fprintf(stderr, "norla-highlight: cannot write output\n");
    return 1;
  }
  return 0;
}

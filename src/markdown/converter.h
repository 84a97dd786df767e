// The Markdown converter: CommonMark plus the optional extensions of the
// viewer's dialect, written straight to HTML. Linear in its input.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace norla::markdown {

// One named flag per extension; the plain CommonMark profile has all off.
struct Options {
  bool tables = false;
  bool strikethrough = false;
  bool extendedAutolinks = false;
  bool taskLists = false;
  bool typographer = false;
  bool headingIds = false;
};

// The viewer's dialect: every extension on. The viewer's converter
// (page::markdownConverter) adds the code highlighter; tests and benchmarks of
// the dialect use these options.
inline constexpr Options kViewerOptions{.tables = true,
                                        .strikethrough = true,
                                        .extendedAutolinks = true,
                                        .taskLists = true,
                                        .typographer = true,
                                        .headingIds = true};

// A fenced code block as handed to the fence renderer.
struct FencedCode {
  // The rest of the opening fence line after the fence characters, trimmed of
  // spaces, tabs, carriage returns and line feeds; empty when absent.
  std::string_view info;
  // The content lines joined, each with the fence indentation removed and each
  // ending in a line feed (the source's carriage returns are kept).
  std::string_view content;
};

// Appends the markup for one fenced code block to `out`.
using FenceRenderer = std::function<void(const FencedCode& block, std::string& out)>;

// A heading as the converter writes it. Views valid only during the call that hands it over.
struct Heading {
  int level = 0; // 1 to 6
  // What the reader sees of it: inline markup reduced to its text, references and escapes
  // resolved, typographic punctuation as its characters, line breaks as spaces.
  std::string_view text;
  std::string_view id; // empty when heading ids are off
};

struct ConvertError {
  std::string message;
};

struct Converter {
  Options options;
  // Without a renderer fenced blocks are written plain (writePlainCodeBlock).
  FenceRenderer renderFence;
  // Optional: handed the output between top-level blocks whenever it has grown
  // past 64 KiB; it may write the text elsewhere and clear it, so that a
  // caller streaming the HTML never holds all of it. An error stops the
  // conversion, and convert returns it.
  std::function<std::optional<ConvertError>(std::string& out)> drain;
  // Optional: told between top-level blocks how many leading bytes of the
  // input the conversion will not read again (a count that only grows), so
  // that a caller who owns the input can give that memory back while the rest
  // is converted. Top-level blocks follow one another in the source, so what
  // lies before the last line written is never needed again.
  std::function<void(size_t inputBytesDone)> inputDone;
  // Optional: told of each heading, in document order, as it is written, so that a caller can
  // list the headings without reading the HTML back.
  std::function<void(const Heading& heading)> headingWritten;

  // Appends the HTML fragment for `input` to `out`. Fails when the drain fails
  // (`out` then holds what was converted up to there) or when memory runs out.
  std::optional<ConvertError> convert(std::string_view input, std::string& out) const;
};

// The plain form of a fenced block: <pre><code class="language-WORD">, the
// escaped content, </code></pre> and a line feed. WORD is the info string up to
// its first space, with backslash escapes and character references resolved.
void writePlainCodeBlock(const FencedCode& block, std::string& out);

} // namespace norla::markdown

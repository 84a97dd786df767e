// Reads the CommonMark example file (node_modules/commonmark-spec/spec.txt):
// each example's Markdown input, expected HTML and section heading.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norla::conformance {

struct Example {
  int number = 0;       // 1-based, in file order
  int line = 0;         // line of the opening fence in the file, 1-based
  std::string section;  // text of the last heading before the example
  std::string markdown; // input, "→" turned back into a tab
  std::string html;     // expected output, "→" turned back into a tab
};

// Extracts the examples: each lies between a line of 32 backticks followed by
// " example" and a line of exactly 32 backticks, input and output separated by
// the first line holding only "."; headings outside examples name the sections;
// nothing after a line starting with "<!-- END TESTS -->" counts. Line endings
// CR LF and CR are read as LF.
std::vector<Example> extractExamples(std::string_view text);

struct FileContents {
  std::string bytes;
  std::optional<std::string> error; // why the file could not be read
};
FileContents readWholeFile(const std::filesystem::path& path);

// The example file: $NORLA_COMMONMARK_EXAMPLES when set, else the npm package's
// copy under the source tree.
std::filesystem::path examplesFilePath();

} // namespace norla::conformance

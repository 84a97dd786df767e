// norla-render: the viewer's rendering pipeline without a window. Converts one
// Markdown file (or standard input) and writes the complete page, or only the
// converted body, to standard output.
#include "platform/command_line.h"
#include "platform/input_bytes.h"
#include "render_command.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
  norla::platform::useBinaryStandardOutput(); // pages are written byte for byte everywhere
  const norla::render::Streams streams{
      [](std::string_view text) {
        return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
               std::fflush(stdout) == 0;
      },
      [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }};
  std::vector<std::string> words = norla::platform::commandLineWords(argc, argv);
  if (!words.empty()) words.erase(words.begin()); // the program's own name
  return norla::render::runRenderCommand(words, streams);
}

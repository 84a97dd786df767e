// norla-render's command apart from its process: the options, the input and the page written
// through two sinks, so that one process can run many commands and keep what each wrote.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace norla::render {

struct Streams {
  // Takes the next piece of output; false when it could not be written (errno says why).
  std::function<bool(std::string_view)> out;
  std::function<void(std::string_view)> err;
};

// Runs one command line, its words after the program's name, and returns the exit status the
// program has for it: 0; 1 when the input cannot be read or the output not written; 2 for a
// wrong option (after the usage on `err`).
int runRenderCommand(const std::vector<std::string>& words, const Streams& streams);

} // namespace norla::render

// A command-line tool's input: a file mapped into memory (no copy; the system brings its pages
// in bulk) or, for standard input and anything that cannot be mapped, read into memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace norla::platform {

class InputBytes {
public:
  InputBytes() = default;
  InputBytes(const InputBytes&) = delete;
  InputBytes& operator=(const InputBytes&) = delete;
  ~InputBytes();

  // Opens `file`, or standard input when it is empty or "-". Returns the system's reason when
  // that fails (a folder fails with the text for EISDIR or its Windows counterpart).
  std::optional<std::string> open(const std::string& file);
  std::string_view bytes() const;

private:
  const void* mapped_ = nullptr;
  size_t size_ = 0;
  std::string buffer_;
};

// Standard output takes the bytes as they are: no line-end translation on Windows.
void useBinaryStandardOutput();

} // namespace norla::platform

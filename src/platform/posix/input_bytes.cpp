// The tool's input with POSIX calls: mmap for a regular file, read for everything else.
#include "platform/input_bytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norla::platform {

namespace {

// Appends to `buffer` until end of file and then returns nothing; an error returns strerror's text
// and leaves whatever was read before it in `buffer`.
std::optional<std::string> readAll(int fd, std::string& buffer) {
  char chunk[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0) return std::nullopt;
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::string(std::strerror(errno));
    }
    buffer.append(chunk, static_cast<size_t>(got));
  }
}

} // namespace

InputBytes::~InputBytes() {
  // Only a mapping needs releasing; a read input lives in buffer_.
  if (mapped_ != nullptr) ::munmap(const_cast<void*>(mapped_), size_);
}

std::string_view InputBytes::bytes() const {
  // The view points into the mapping or buffer_, so it lasts only as long as this object does.
  return mapped_ != nullptr ? std::string_view(static_cast<const char*>(mapped_), size_)
                            : std::string_view(buffer_);
}

std::optional<std::string> InputBytes::open(const std::string& file) {
  // An empty name or "-" means standard input, which is always read rather than mapped.
  if (file.empty() || file == "-") return readAll(STDIN_FILENO, buffer_);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::string(std::strerror(errno));
  struct stat st {};
  std::optional<std::string> error;
  if (::fstat(fd, &st) != 0) {
    error = std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    error = std::strerror(EISDIR);
  } else if (S_ISREG(st.st_mode) && st.st_size > 0) {
    size_ = static_cast<size_t>(st.st_size);
    // MAP_POPULATE faults the pages in at once; the mapping stays valid after the descriptor is
    // closed below.
    void* p = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    // If mapping fails, reading takes over; size_ is already set but mapped_ stays null, so
    // bytes() uses buffer_.
    if (p == MAP_FAILED)
      error = readAll(fd, buffer_);
    else
      mapped_ = p;
  } else if (!S_ISREG(st.st_mode)) {
    // Pipes, terminals and other non-regular files have no usable size and are read to the end.
    error = readAll(fd, buffer_);
  }
  ::close(fd);
  return error;
}

void useBinaryStandardOutput() {} // POSIX streams never translate line ends

} // namespace norla::platform

// The tool's input with Win32 calls: a file mapping for a regular file, ReadFile otherwise.
#include "platform/input_bytes.h"

#include "platform/win32/windows_text.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace norla::platform {

namespace {

std::optional<std::string> readAll(HANDLE handle, std::string& buffer) {
  char chunk[1 << 16];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(handle, chunk, sizeof chunk, &got, nullptr)) {
      DWORD error = GetLastError();
      if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return std::nullopt;
      return win32::systemMessage(error);
    }
    if (got == 0) return std::nullopt;
    buffer.append(chunk, got);
  }
}

} // namespace

InputBytes::~InputBytes() {
  if (mapped_ != nullptr) UnmapViewOfFile(mapped_);
}

std::string_view InputBytes::bytes() const {
  return mapped_ != nullptr ? std::string_view(static_cast<const char*>(mapped_), size_)
                            : std::string_view(buffer_);
}

std::optional<std::string> InputBytes::open(const std::string& file) {
  if (file.empty() || file == "-") return readAll(GetStdHandle(STD_INPUT_HANDLE), buffer_);
  // FILE_FLAG_BACKUP_SEMANTICS opens a folder too, so that it is told apart below.
  HANDLE handle = CreateFileW(win32::widen(file).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return win32::systemMessage(GetLastError());
  std::optional<std::string> error;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) {
    error = win32::systemMessage(GetLastError());
  } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    error = win32::systemMessage(ERROR_DIRECTORY);
  } else if (GetFileType(handle) != FILE_TYPE_DISK) {
    error = readAll(handle, buffer_);
  } else {
    uint64_t size = (uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    if (size > 0) {
      // A mapping that cannot be made (a file too large for the address space) is read instead.
      HANDLE mapping = CreateFileMappingW(handle, nullptr, PAGE_READONLY, 0, 0, nullptr);
      const void* view =
          mapping != nullptr ? MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0) : nullptr;
      if (mapping != nullptr) CloseHandle(mapping); // the view keeps the mapping alive
      if (view != nullptr) {
        mapped_ = view;
        size_ = static_cast<size_t>(size);
      } else {
        error = readAll(handle, buffer_);
      }
    }
  }
  CloseHandle(handle);
  return error;
}

void useBinaryStandardOutput() {
  std::fflush(stdout);
  _setmode(_fileno(stdout), _O_BINARY);
}

} // namespace norla::platform

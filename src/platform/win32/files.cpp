// Whole-file reading and the atomic replace with Win32 calls.
#include "platform/files.h"

#include "platform/win32/windows_text.h"

#include <array>

namespace norla::platform {

using win32::systemMessage;
using win32::widen;

namespace {

// Creates the folder and its missing parents; failures show up when the file is written.
void makeFolders(const std::wstring& folder) {
  // Folders are created only past the separator at `start`; 0 for a relative or rooted path.
  size_t start = 0;
  // For \\server\share\a, `start` ends on the backslash after "share", so the first folder created
  // is \\server\share\a.
  if (folder.size() >= 2 && folder[0] == L'\\' && folder[1] == L'\\') {
    // \\server\share: the first two elements name the share, which cannot be created.
    start = folder.find(L'\\', 2);
    if (start != std::wstring::npos) start = folder.find(L'\\', start + 1);
    if (start == std::wstring::npos) return;
  } else if (folder.size() >= 2 && folder[1] == L':') {
    // For C:\a\b the drive is skipped and the loop creates C:\a, then C:\a\b.
    start = 2;
  }
  // Each prefix ending at a separator, and the whole folder, is tried in turn; a folder that
  // already exists just makes CreateDirectoryW fail.
  for (size_t i = start + 1; i <= folder.size(); ++i) {
    if (i == folder.size() || folder[i] == L'\\') {
      std::wstring prefix = folder.substr(0, i);
      if (!prefix.empty() && prefix.back() != L':') CreateDirectoryW(prefix.c_str(), nullptr);
    }
  }
}

} // namespace

FileContent readWholeFile(const std::string& path) {
  std::wstring wide = widen(path);
  // The share modes let others keep reading, writing or deleting the file while it is read.
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return {{}, "open " + path + ": " + systemMessage(GetLastError())};
  FileContent result;
  std::array<char, 65536> buffer{};
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) {
      result.error = "read " + path + ": " + systemMessage(GetLastError());
      break;
    }
    // A successful read of zero bytes is the end of the file.
    if (got == 0) break;
    // After a failed read, the bytes read so far stay in the result beside the error.
    result.bytes.append(buffer.data(), got);
  }
  CloseHandle(file);
  return result;
}

void replaceFileAtomically(const std::string& path, std::string_view content) {
  std::wstring target = widen(path);
  if (target.empty()) return;
  // Only a backslash separates folder from name; without one, the temporary file goes in the
  // working folder.
  size_t slash = target.find_last_of(L'\\');
  std::wstring folder = slash == std::wstring::npos ? L"." : target.substr(0, slash);
  std::wstring name = slash == std::wstring::npos ? target : target.substr(slash + 1);
  if (slash != std::wstring::npos) makeFolders(folder);

  // A read-only file stays as it is; a folder in its place cannot be replaced.
  DWORD attributes = GetFileAttributesW(target.c_str());
  // A read-only file or a folder at the path makes the call return without writing anything; every
  // failure here is silent.
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
    return;
  }

  // The counter is shared by every call in this process and, with the process id, keeps names
  // apart. CREATE_NEW refuses an existing name, so a collision tries the next number, up to 100
  // times; any other error gives up at once.
  static unsigned counter = 0;
  std::wstring temporary;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
    // E.g. a.txt in process 42 on the first try becomes \.a.txt.42.1.tmp in the same folder.
    temporary = folder + L"\\." + name + L"." + std::to_wstring(GetCurrentProcessId()) + L"." +
                std::to_wstring(++counter) + L".tmp";
    file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return;
  }
  if (file == INVALID_HANDLE_VALUE) return;

  bool ok = true;
  size_t done = 0;
  // WriteFile may write less than asked, so the loop continues from `done`; a write of zero bytes
  // counts as failure so the loop cannot spin.
  while (ok && done < content.size()) {
    DWORD wrote = 0;
    ok = WriteFile(file, content.data() + done, static_cast<DWORD>(content.size() - done), &wrote,
                   nullptr) != 0 &&
         wrote > 0;
    done += wrote;
  }
  // The data reaches the disk before the move, so the target is never replaced by a partly written
  // file.
  ok = ok && FlushFileBuffers(file) != 0;
  // The handle is closed even after a failure, since the close comes first in the expression.
  ok = CloseHandle(file) != 0 && ok;
  // The move replaces the target in one step; write-through returns only once the move is flushed.
  ok = ok && MoveFileExW(temporary.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  // On any failure the temporary file is removed and the target is left untouched.
  if (!ok) DeleteFileW(temporary.c_str());
}

} // namespace norla::platform

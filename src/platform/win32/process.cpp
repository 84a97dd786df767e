// The program search and the captured launch with Win32 calls.
#include "platform/process.h"

#include "platform/win32/windows_text.h"

#include <array>

namespace norla::platform {

using win32::environmentValue;
using win32::narrow;
using win32::widen;

namespace {

class Handle {
public:
  Handle() = default;
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { reset(); }
  void reset(HANDLE handle = nullptr) {
    if (valid()) CloseHandle(handle_);
    handle_ = handle;
  }
  bool valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

private:
  HANDLE handle_ = nullptr;
};

// PATH elements split at ';' outside double quotes, with the quotes removed.
std::vector<std::wstring> searchFolders(std::wstring_view path) {
  std::vector<std::wstring> folders;
  std::wstring current;
  bool quoted = false;
  for (wchar_t c : path) {
    if (c == L'"') {
      quoted = !quoted;
    } else if (c == L';' && !quoted) {
      folders.push_back(std::move(current));
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  folders.push_back(std::move(current));
  return folders;
}

// The extensions of PATHEXT, lower-cased and each with its dot, or the usual four.
std::vector<std::wstring> executableExtensions() {
  std::vector<std::wstring> extensions;
  std::wstring list = environmentValue(L"PATHEXT").value_or(L"");
  size_t start = 0;
  while (start <= list.size() && !list.empty()) {
    size_t end = list.find(L';', start);
    if (end == std::wstring::npos) end = list.size();
    std::wstring extension = list.substr(start, end - start);
    start = end + 1;
    if (extension.empty()) continue;
    for (wchar_t& c : extension) {
      if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    if (extension[0] != L'.') extension.insert(extension.begin(), L'.');
    extensions.push_back(std::move(extension));
  }
  if (extensions.empty()) extensions = {L".com", L".exe", L".bat", L".cmd"};
  return extensions;
}

std::optional<std::wstring> findExecutable(const std::wstring& base,
                                           const std::vector<std::wstring>& extensions) {
  for (const std::wstring& extension : extensions) {
    std::wstring candidate = base + extension;
    DWORD attributes = GetFileAttributesW(candidate.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      return candidate;
    }
  }
  return std::nullopt;
}

bool isSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

// C:\... or \\server\share\...; a path rooted without a drive or a drive without a root is
// relative to something that can change.
bool isAbsolute(const std::wstring& path) {
  if (path.size() >= 3 && path[1] == L':' && isSeparator(path[2])) return true;
  return path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]);
}

struct FileIdentity {
  DWORD volume = 0;
  DWORD indexHigh = 0;
  DWORD indexLow = 0;
  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const std::wstring& path) {
  Handle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid()) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
  return FileIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

// The first `name` on PATH; nothing when there is none or the first one is found through a
// relative PATH element (it would depend on the working directory).
std::optional<std::wstring> searchPath(const std::wstring& name,
                                       const std::vector<std::wstring>& extensions) {
  std::optional<std::wstring> path = environmentValue(L"PATH");
  if (!path) return std::nullopt;
  for (std::wstring folder : searchFolders(*path)) {
    if (folder.empty()) continue;
    if (!isSeparator(folder.back())) folder.push_back(L'\\');
    if (std::optional<std::wstring> found = findExecutable(folder + name, extensions)) {
      if (!isAbsolute(*found)) return std::nullopt;
      return found;
    }
  }
  return std::nullopt;
}

// One argument quoted so that the program's command-line parser gives it back unchanged:
// backslashes double only before a quote, and quotes are escaped.
void appendQuoted(std::wstring& line, const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line.append(argument);
    return;
  }
  line.push_back(L'"');
  size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    line.push_back(c);
  }
  line.append(backslashes * 2, L'\\');
  line.push_back(L'"');
}

// A pipe whose read end we wait on with overlapped reads and whose write end the program
// inherits.
bool makePipe(Handle& readEnd, Handle& writeEnd) {
  static unsigned counter = 0;
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::wstring name = L"\\\\.\\pipe\\norla-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                        std::to_wstring(++counter);
    readEnd.reset(CreateNamedPipeW(
        name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 0, 65536,
        0, nullptr));
    if (!readEnd.valid()) {
      if (GetLastError() == ERROR_ACCESS_DENIED || GetLastError() == ERROR_PIPE_BUSY) continue;
      return false;
    }
    writeEnd.reset(CreateFileW(name.c_str(), GENERIC_WRITE, 0, &inheritable, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    return writeEnd.valid();
  }
  return false;
}

struct PipeReader {
  HANDLE pipe = nullptr;
  Handle event;
  OVERLAPPED overlapped{};
  std::array<char, 4096> buffer{};
  std::string* sink = nullptr;
  bool open = true;
  bool pending = false;

  void start() {
    overlapped = OVERLAPPED{};
    overlapped.hEvent = event.get();
    // Completed or queued, the result arrives through the event either way.
    if (ReadFile(pipe, buffer.data(), static_cast<DWORD>(buffer.size()), nullptr, &overlapped) ||
        GetLastError() == ERROR_IO_PENDING) {
      pending = true;
    } else {
      open = false; // ERROR_BROKEN_PIPE: the program has closed its end
    }
  }

  void finish() {
    DWORD got = 0;
    pending = false;
    if (GetOverlappedResult(pipe, &overlapped, &got, FALSE)) {
      sink->append(buffer.data(), got);
    } else {
      open = false;
    }
  }

  void cancel() {
    if (!pending) return;
    DWORD got = 0;
    CancelIoEx(pipe, &overlapped);
    GetOverlappedResult(pipe, &overlapped, &got, TRUE);
    pending = false;
  }
};

// Reads both pipes until the program has closed them, without a thread: one overlapped read per
// pipe and a wait for whichever completes first.
void drain(HANDLE outPipe, std::string& out, HANDLE errPipe, std::string& err) {
  std::array<PipeReader, 2> readers;
  readers[0].pipe = outPipe;
  readers[0].sink = &out;
  readers[1].pipe = errPipe;
  readers[1].sink = &err;
  for (PipeReader& reader : readers) {
    reader.event.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!reader.event.valid()) return;
  }
  for (;;) {
    std::array<HANDLE, 2> events{};
    std::array<PipeReader*, 2> owners{};
    DWORD count = 0;
    for (PipeReader& reader : readers) {
      if (reader.open && !reader.pending) reader.start();
      if (reader.pending) {
        events[count] = reader.event.get();
        owners[count++] = &reader;
      }
    }
    if (count == 0) return;
    DWORD which = WaitForMultipleObjects(count, events.data(), FALSE, INFINITE);
    if (which >= WAIT_OBJECT_0 + count) {
      for (PipeReader& reader : readers) reader.cancel();
      return;
    }
    owners[which - WAIT_OBJECT_0]->finish();
  }
}

} // namespace

std::optional<std::string> findProgram(std::string_view name) {
  std::vector<std::wstring> extensions = executableExtensions();
  std::wstring wideName = widen(name);
  std::optional<std::wstring> onPath = searchPath(wideName, extensions);
  if (!environmentValue(L"NoDefaultCurrentDirectoryInExePath")) {
    // Windows itself would run a program from the working directory first: refuse unless it is
    // the very file the search path gives.
    if (std::optional<std::wstring> here = findExecutable(L".\\" + wideName, extensions)) {
      if (!onPath) return std::nullopt;
      std::optional<FileIdentity> hereId = identityOf(*here);
      std::optional<FileIdentity> pathId = identityOf(*onPath);
      if (!hereId || !pathId || !(*hereId == *pathId)) return std::nullopt;
    }
  }
  if (!onPath) return std::nullopt;
  return narrow(*onPath);
}

std::optional<ProgramOutcome> runCapturingOutput(const std::string& program,
                                                 const std::vector<std::string>& arguments) {
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  Handle nullInput(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               &inheritable, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  Handle outRead, outWrite, errRead, errWrite;
  if (!nullInput.valid() || !makePipe(outRead, outWrite) || !makePipe(errRead, errWrite)) {
    return std::nullopt;
  }

  std::wstring commandLine; // CreateProcessW may write into it
  for (const std::string& argument : arguments) {
    if (!commandLine.empty()) commandLine.push_back(L' ');
    appendQuoted(commandLine, widen(argument));
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullInput.get();
  startup.hStdOutput = outWrite.get();
  startup.hStdError = errWrite.get();
  PROCESS_INFORMATION process{};
  BOOL started = CreateProcessW(widen(program).c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                0, nullptr, nullptr, &startup, &process);
  // Only the program may hold the write ends, so that its exit ends the reads.
  nullInput.reset();
  outWrite.reset();
  errWrite.reset();
  if (!started) return std::nullopt;
  Handle processHandle(process.hProcess);
  CloseHandle(process.hThread);

  ProgramOutcome outcome;
  std::string errors;
  drain(outRead.get(), outcome.output, errRead.get(), errors);
  outRead.reset();
  errRead.reset();
  WaitForSingleObject(processHandle.get(), INFINITE);
  DWORD exitCode = 0;
  if (GetExitCodeProcess(processHandle.get(), &exitCode)) {
    outcome.exitStatus = static_cast<int>(exitCode);
  }
  return outcome;
}

} // namespace norla::platform

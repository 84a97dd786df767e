// The system-theme query: finds the registry tool `reg` the way Windows searches for a program,
// runs it with its output captured, and reads the answer. POSIX (posix_spawn, poll) here, Win32
// (CreateProcessW, overlapped pipes) under _WIN32; the POSIX form is tested with a stand-in tool.
#include "app/windows_theme.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <vector>
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace norla::app {

namespace {

// The value AppsUseLightTheme is 0 for the dark theme, and the tool prints it in hex.
constexpr std::string_view darkAnswer = "0x0";

struct ToolResult {
  bool exitedWithZero = false;
  std::string output; // standard output; standard error is drained and dropped
};

#ifdef _WIN32

// None of the arguments needs quoting; argv[0] is the bare name, as a shell would pass it.
constexpr const wchar_t* commandLine =
    L"reg query HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize /v "
    L"AppsUseLightTheme";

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

std::optional<std::wstring> environmentValue(const wchar_t* name) {
  SetLastError(ERROR_SUCCESS);
  DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) {
    if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return std::wstring(); // set but empty
  }
  std::wstring value(size, L'\0');
  DWORD written = GetEnvironmentVariableW(name, value.data(), size);
  if (written >= size) return std::nullopt;
  value.resize(written);
  return value;
}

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

// The first reg on PATH; nullopt when there is none or the first one is found through a
// relative PATH element (it would depend on the working directory).
std::optional<std::wstring> searchPathForTool(const std::vector<std::wstring>& extensions) {
  std::optional<std::wstring> path = environmentValue(L"PATH");
  if (!path) return std::nullopt;
  for (std::wstring folder : searchFolders(*path)) {
    if (folder.empty()) continue;
    if (!isSeparator(folder.back())) folder.push_back(L'\\');
    if (std::optional<std::wstring> found = findExecutable(folder + L"reg", extensions)) {
      if (!isAbsolute(*found)) return std::nullopt;
      return found;
    }
  }
  return std::nullopt;
}

std::optional<std::wstring> locateTool() {
  std::vector<std::wstring> extensions = executableExtensions();
  std::optional<std::wstring> onPath = searchPathForTool(extensions);
  if (!environmentValue(L"NoDefaultCurrentDirectoryInExePath")) {
    // Windows itself would run a reg from the working directory first: refuse unless it is the
    // very file the search path gives.
    if (std::optional<std::wstring> here = findExecutable(L".\\reg", extensions)) {
      if (!onPath) return std::nullopt;
      std::optional<FileIdentity> hereId = identityOf(*here);
      std::optional<FileIdentity> pathId = identityOf(*onPath);
      if (!hereId || !pathId || !(*hereId == *pathId)) return std::nullopt;
    }
  }
  return onPath;
}

// A pipe whose read end we wait on with overlapped reads and whose write end the tool inherits.
bool makePipe(Handle& readEnd, Handle& writeEnd) {
  static unsigned counter = 0;
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::wstring name = L"\\\\.\\pipe\\norla-reg-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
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
      open = false; // ERROR_BROKEN_PIPE: the tool has closed its end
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

// Reads both pipes until the tool has closed them, without a thread: one overlapped read per pipe
// and a wait for whichever completes first.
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

std::optional<ToolResult> runTool(const std::wstring& program) {
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  Handle nullInput(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               &inheritable, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  Handle outRead, outWrite, errRead, errWrite;
  if (!nullInput.valid() || !makePipe(outRead, outWrite) || !makePipe(errRead, errWrite)) {
    return std::nullopt;
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullInput.get();
  startup.hStdOutput = outWrite.get();
  startup.hStdError = errWrite.get();
  std::wstring mutableCommandLine = commandLine; // CreateProcessW may write into it
  PROCESS_INFORMATION process{};
  BOOL started = CreateProcessW(program.c_str(), mutableCommandLine.data(), nullptr, nullptr, TRUE,
                                0, nullptr, nullptr, &startup, &process);
  // Only the tool may hold the write ends, so that its exit ends the reads.
  nullInput.reset();
  outWrite.reset();
  errWrite.reset();
  if (!started) return std::nullopt;
  Handle processHandle(process.hProcess);
  CloseHandle(process.hThread);

  ToolResult result;
  std::string errors;
  drain(outRead.get(), result.output, errRead.get(), errors);
  outRead.reset();
  errRead.reset();
  WaitForSingleObject(processHandle.get(), INFINITE);
  DWORD exitCode = 1;
  result.exitedWithZero = GetExitCodeProcess(processHandle.get(), &exitCode) && exitCode == 0;
  return result;
}

#else // POSIX

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of a program at `path`: a regular file we may execute.
std::optional<FileIdentity> programAt(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if ((info.st_mode & 0111) == 0 || ::access(path.c_str(), X_OK) != 0) return std::nullopt;
  return FileIdentity{info.st_dev, info.st_ino};
}

// The first reg on PATH; nullopt when there is none or the first one is found through a
// relative PATH element (an empty element means the working directory).
std::optional<std::string> searchPathForTool() {
  const char* path = std::getenv("PATH");
  if (!path || path[0] == '\0') return std::nullopt;
  std::string_view rest(path);
  for (;;) {
    size_t colon = rest.find(':');
    std::string folder(rest.substr(0, colon));
    if (folder.empty()) folder.push_back('.');
    std::string candidate = folder + (folder.back() == '/' ? "reg" : "/reg");
    if (programAt(candidate)) {
      if (candidate.front() != '/') return std::nullopt;
      return candidate;
    }
    if (colon == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(colon + 1);
  }
}

std::optional<std::string> locateTool() {
  std::optional<std::string> onPath = searchPathForTool();
  if (!std::getenv("NoDefaultCurrentDirectoryInExePath")) {
    // A reg in the working directory is the one Windows would pick first: refuse unless it is
    // the very file the search path gives.
    if (std::optional<FileIdentity> here = programAt("reg")) {
      if (!onPath || !(programAt(*onPath) == here)) return std::nullopt;
    }
  }
  return onPath;
}

// A close-on-exec pipe whose ends are above the standard descriptors, so that moving the write
// end onto 1 or 2 in the child cannot clash with it.
bool makePipe(int fds[2]) {
  if (::pipe(fds) != 0) return false;
  for (int i = 0; i < 2; ++i) {
    if (fds[i] < 3) {
      int moved = ::fcntl(fds[i], F_DUPFD_CLOEXEC, 3);
      ::close(fds[i]);
      fds[i] = moved;
    } else {
      ::fcntl(fds[i], F_SETFD, FD_CLOEXEC);
    }
  }
  if (fds[0] >= 0 && fds[1] >= 0) return true;
  for (int i = 0; i < 2; ++i) {
    if (fds[i] >= 0) ::close(fds[i]);
  }
  return false;
}

std::optional<pid_t> spawnTool(const std::string& program, int outWrite, int errWrite) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  if (::posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
  if (::posix_spawnattr_init(&attributes) != 0) {
    ::posix_spawn_file_actions_destroy(&actions);
    return std::nullopt;
  }
  ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_adddup2(&actions, outWrite, 1);
  ::posix_spawn_file_actions_adddup2(&actions, errWrite, 2);
  // The tool starts with no blocked signals and the default SIGPIPE, whatever the viewer set.
  sigset_t noSignals;
  sigset_t pipeSignal;
  sigemptyset(&noSignals);
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  ::posix_spawnattr_setsigmask(&attributes, &noSignals);
  ::posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::array<char*, 6> argv{
      const_cast<char*>("reg"),
      const_cast<char*>("query"),
      const_cast<char*>("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
      const_cast<char*>("/v"),
      const_cast<char*>("AppsUseLightTheme"),
      nullptr,
  };
  pid_t pid = 0;
  int error = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::posix_spawnattr_destroy(&attributes);
  if (error != 0) return std::nullopt;
  return pid;
}

// Reads both pipes until the tool has closed them; poll keeps a full stderr pipe from stalling
// a tool while we wait on stdout, and the other way round.
void drain(int outRead, std::string& out, int errRead, std::string& err) {
  std::array<pollfd, 2> fds{{{outRead, POLLIN, 0}, {errRead, POLLIN, 0}}};
  std::array<std::string*, 2> sinks{&out, &err};
  std::array<char, 65536> buffer{};
  int open = 2;
  while (open > 0) {
    int ready = ::poll(fds.data(), fds.size(), -1);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      ssize_t got = ::read(fds[i].fd, buffer.data(), buffer.size());
      if (got > 0) {
        sinks[i]->append(buffer.data(), static_cast<size_t>(got));
      } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        fds[i].fd = -1; // poll skips negative descriptors; the caller closes them
        --open;
      }
    }
  }
}

std::optional<ToolResult> runTool(const std::string& program) {
  int outPipe[2];
  int errPipe[2];
  if (!makePipe(outPipe)) return std::nullopt;
  if (!makePipe(errPipe)) {
    ::close(outPipe[0]);
    ::close(outPipe[1]);
    return std::nullopt;
  }
  std::optional<pid_t> pid = spawnTool(program, outPipe[1], errPipe[1]);
  // Only the tool may hold the write ends, so that its exit ends the reads.
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  ToolResult result;
  if (pid) {
    std::string errors;
    drain(outPipe[0], result.output, errPipe[0], errors);
  }
  ::close(outPipe[0]);
  ::close(errPipe[0]);
  if (!pid) return std::nullopt;

  int status = 0;
  while (::waitpid(*pid, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  result.exitedWithZero = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

#endif

} // namespace

bool isWindowsDark() {
  auto tool = locateTool();
  if (!tool) return false;
  std::optional<ToolResult> result = runTool(*tool);
  return result && result->exitedWithZero && result->output.find(darkAnswer) != std::string::npos;
}

} // namespace norla::app

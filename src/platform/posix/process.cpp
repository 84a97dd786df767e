// The program search and the captured launch with POSIX calls. The search follows the Windows
// rules (see process.h) so that they are tested here with a stand-in program.
#include "platform/process.h"

#include <array>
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

namespace norla::platform {

namespace {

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

// The first `name` on PATH; nothing when there is none or the first one is found through a
// relative PATH element (an empty element means the working directory).
std::optional<std::string> searchPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  if (!path || path[0] == '\0') return std::nullopt;
  std::string_view rest(path);
  for (;;) {
    size_t colon = rest.find(':');
    std::string folder(rest.substr(0, colon));
    if (folder.empty()) folder.push_back('.');
    if (folder.back() != '/') folder.push_back('/');
    std::string candidate = folder + std::string(name);
    if (programAt(candidate)) {
      if (candidate.front() != '/') return std::nullopt;
      return candidate;
    }
    if (colon == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(colon + 1);
  }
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

std::optional<pid_t> spawn(const std::string& program, const std::vector<std::string>& arguments,
                           int outWrite, int errWrite) {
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
  // The program starts with no blocked signals and the default SIGPIPE, whatever the caller set.
  sigset_t noSignals;
  sigset_t pipeSignal;
  sigemptyset(&noSignals);
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  ::posix_spawnattr_setsigmask(&attributes, &noSignals);
  ::posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int error = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::posix_spawnattr_destroy(&attributes);
  if (error != 0) return std::nullopt;
  return pid;
}

// Reads both pipes until the program has closed them; poll keeps a full stderr pipe from
// stalling a program while we wait on stdout, and the other way round.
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

} // namespace

std::optional<std::string> findProgram(std::string_view name) {
  std::optional<std::string> onPath = searchPath(name);
  if (!std::getenv("NoDefaultCurrentDirectoryInExePath")) {
    // A program in the working directory is the one Windows would pick first: refuse unless it
    // is the very file the search path gives.
    if (std::optional<FileIdentity> here = programAt(std::string(name))) {
      if (!onPath || !(programAt(*onPath) == here)) return std::nullopt;
    }
  }
  return onPath;
}

std::optional<ProgramOutcome> runCapturingOutput(const std::string& program,
                                                 const std::vector<std::string>& arguments) {
  int outPipe[2];
  int errPipe[2];
  if (!makePipe(outPipe)) return std::nullopt;
  if (!makePipe(errPipe)) {
    ::close(outPipe[0]);
    ::close(outPipe[1]);
    return std::nullopt;
  }
  std::optional<pid_t> pid = spawn(program, arguments, outPipe[1], errPipe[1]);
  // Only the program may hold the write ends, so that its exit ends the reads.
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  ProgramOutcome outcome;
  if (pid) {
    std::string errors;
    drain(outPipe[0], outcome.output, errPipe[0], errors);
  }
  ::close(outPipe[0]);
  ::close(errPipe[0]);
  if (!pid) return std::nullopt;

  int status = 0;
  while (::waitpid(*pid, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
  return outcome;
}

} // namespace norla::platform

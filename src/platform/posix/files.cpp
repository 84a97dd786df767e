// Whole-file reading and the atomic replace, with POSIX calls.
#include "platform/files.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norla::platform {

namespace {

// strerror's text with a lower-case first letter, so it reads as the tail of a sentence.
std::string reason(int error) {
  std::string text = std::strerror(error);
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] + 32);
  return text;
}

// mkdir -p with requested mode 0755; failures show up when the file is written.
void makeFolders(const std::string& folder) {
  for (size_t i = 1; i <= folder.size(); ++i) {
    if (i == folder.size() || folder[i] == '/') {
      if (folder[i - 1] != '/') ::mkdir(folder.substr(0, i).c_str(), 0755);
    }
  }
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t wrote = ::write(fd, content.data(), content.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    content.remove_prefix(static_cast<size_t>(wrote));
  }
  return true;
}

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A save killed between creating its temporary file and renaming it leaves that file behind.
// Such files are removed by a later save once they are old enough that no other running program
// can still be writing them.
void removeStaleTemporaries(const std::string& folder, const std::string& name) {
  constexpr time_t kStaleSeconds = 60;
  const std::string prefix = "." + name + ".";
  DIR* listing = ::opendir(folder.c_str());
  if (!listing) return;
  time_t now = ::time(nullptr);
  while (const dirent* entry = ::readdir(listing)) {
    std::string_view entryName(entry->d_name);
    // mkstemp's names: the prefix and six characters.
    if (entryName.size() != prefix.size() + 6 || !entryName.starts_with(prefix)) continue;
    struct stat info {};
    if (::fstatat(::dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode) && now - info.st_mtime > kStaleSeconds) {
      ::unlinkat(::dirfd(listing), entry->d_name, 0);
    }
  }
  ::closedir(listing);
}

} // namespace

FileContent readWholeFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return {{}, "open " + path + ": " + reason(errno)};
  FileContent result;
  std::array<char, 65536> buffer{};
  for (;;) {
    ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.error = "read " + path + ": " + reason(errno); // EISDIR for a folder
      break;
    }
    if (got == 0) break;
    result.bytes.append(buffer.data(), static_cast<size_t>(got));
  }
  ::close(fd);
  return result;
}

void replaceFileAtomically(const std::string& path, std::string_view content) {
  makeFolders(folderOf(path));

  // A file that is a symbolic link is replaced where the link points, keeping the link.
  std::string target = path;
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return;
    target = resolved;
    std::free(resolved);
  }

  // rename ignores the target's own permissions: probe them, so a read-only file stays
  // read-only in effect. Opening without O_TRUNC changes nothing; O_NONBLOCK keeps a FIFO from
  // blocking. A folder in the way fails here with EISDIR.
  int probe = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (probe >= 0) {
    bool regular = ::fstat(probe, &info) == 0 && S_ISREG(info.st_mode);
    ::close(probe);
    if (!regular) return;
  } else if (errno != ENOENT) {
    return;
  }

  std::string folder = folderOf(target);
  std::string name =
      target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
  std::string temporary = folder + "/." + name + ".XXXXXX";
  int fd = ::mkstemp(temporary.data()); // O_EXCL, unique name
  if (fd < 0) return;
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);

  // mkstemp creates the file 0600; the file is 0644 whatever the umask.
  bool ok = ::fchmod(fd, 0644) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return;
  }
  // The rename itself reaches the disk only with the folder.
  int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  removeStaleTemporaries(folder, name);
}

} // namespace norla::platform

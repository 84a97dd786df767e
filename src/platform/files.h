// Whole-file access the settings store and the document loader share: reading a file whole, and
// replacing one so that a reader never sees it half-written. POSIX in posix/, Win32 in win32/.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace norla::platform {

struct FileContent {
  std::string bytes;                // what was read, possibly only a part when error is set
  std::optional<std::string> error; // "<operation> <path>: <reason>" when reading failed
};

// Reads the file at `path` whole. A folder fails (on POSIX with "read <path>: is a directory").
// The reason is the system's own text, lower-case first on POSIX so it reads as a sentence's tail.
FileContent readWholeFile(const std::string& path);

// Writes `content` to a temporary file beside `path` and renames it over `path`, creating the
// missing folders first, so that an interrupted save leaves the old file intact. A read-only file
// stays as it is; a folder or another non-regular file in the way is left alone. POSIX: a
// symbolic link is kept and its target replaced; the new file is 0644 whatever the umask; file
// and folder reach the disk before this returns; temporaries that a killed save left behind are
// removed once a minute old. Failures are dropped without a word.
void replaceFileAtomically(const std::string& path, std::string_view content);

} // namespace norla::platform

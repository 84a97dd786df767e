// The settings store: a strict reader for the settings JSON, its compact writer, the file's path
// and an atomic replace of the file (POSIX here, Win32 under _WIN32).
#include "app/config.h"

#include "app/json_scanner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <cerrno>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace norla::app {

namespace {

// ---------------------------------------------------------------------------------------------
// Reading. The whole text is one JSON value checked against the JSON grammar; no byte-order mark,
// comment or trailing text is allowed. Only the members of a top-level object are decoded, in
// order, so that the last occurrence of a field decides even across different letter cases.

enum class Field { None, Width, Height, Zoom };

char asciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  }
  return true;
}

Field fieldNamed(std::string_view name) {
  if (equalsIgnoringAsciiCase(name, "width")) return Field::Width;
  if (equalsIgnoringAsciiCase(name, "height")) return Field::Height;
  if (equalsIgnoringAsciiCase(name, "zoom")) return Field::Zoom;
  return Field::None;
}

class Reader {
public:
  explicit Reader(std::string_view text) : scan_(text) {}

  // The decoded record before validation, or nullopt on a syntax or decoding failure.
  std::optional<Config> read() {
    Config config{0, 0, 0};
    bool decoded = true;
    scan_.skipSpace();
    if (scan_.peek() == '{') {
      if (!readObject(config, decoded)) return std::nullopt;
    } else if (scan_.consumeWord("null")) {
      // null decodes to nothing: all fields stay zero
    } else {
      if (!scan_.skipValue()) return std::nullopt;
      decoded = false; // any other top-level kind cannot fill the record
    }
    scan_.skipSpace();
    if (!scan_.atEnd() || !decoded) return std::nullopt;
    return config;
  }

private:
  bool readObject(Config& config, bool& decoded) {
    scan_.consume('{');
    scan_.skipSpace();
    if (scan_.consume('}')) return true;
    std::string name;
    for (;;) {
      name.clear();
      if (!scan_.readString(&name)) return false;
      scan_.skipSpace();
      if (!scan_.consume(':')) return false;
      scan_.skipSpace();
      Field field = fieldNamed(name);
      if (field == Field::None) {
        if (!scan_.skipValue()) return false;
      } else if (!readMember(field, config, decoded)) {
        return false;
      }
      scan_.skipSpace();
      if (scan_.consume('}')) return true;
      if (!scan_.consume(',')) return false;
      scan_.skipSpace();
    }
  }

  // Syntax failures return false; a value of the wrong kind only clears `decoded`, because the
  // rest of the text must still pass the syntax check.
  bool readMember(Field field, Config& config, bool& decoded) {
    if (scan_.consumeWord("null")) return true; // null leaves the field as it is
    if (!scan_.nextIsNumber()) {
      if (!scan_.skipValue()) return false;
      decoded = false;
      return true;
    }
    std::string_view number;
    if (!scan_.scanNumber(number)) return false;
    // Width and height are whole numbers within int64; the zoom any number within a double's range.
    if (field == Field::Zoom) {
      std::optional<double> zoom = jsonDouble(number);
      if (zoom) config.Zoom = *zoom;
      decoded = decoded && zoom.has_value();
    } else {
      std::optional<int64_t> side = jsonInteger(number);
      if (side) (field == Field::Width ? config.Width : config.Height) = *side;
      decoded = decoded && side.has_value();
    }
    return true;
  }

  JsonScanner scan_;
};

Config validated(Config config) {
  if (config.Width < 200 || config.Height < 200) {
    config.Width = defaultConfig.Width;
    config.Height = defaultConfig.Height;
  }
  if (config.Zoom < 0.3 || config.Zoom > 5) config.Zoom = defaultConfig.Zoom;
  return config;
}

// ---------------------------------------------------------------------------------------------
// Writing.

// The shortest digits that read back as the same double, in plain notation for magnitudes in
// [1e-6, 1e21) and otherwise as d.ddde±N (lower-case e, exponent without leading zeros).
void appendNumber(std::string& out, double value) {
  std::array<char, 64> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::scientific);
  std::string_view scientific(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
  size_t e = scientific.find('e');
  std::string_view mantissa = scientific.substr(0, e);
  int exponent = 0;
  std::string_view exponentText = scientific.substr(e + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  if (mantissa.front() == '-') {
    out.push_back('-');
    mantissa.remove_prefix(1);
  }
  std::string digits;
  for (char c : mantissa) {
    if (c != '.') digits.push_back(c);
  }
  double magnitude = std::fabs(value);
  if (magnitude < 1e-6 || magnitude >= 1e21) {
    out.push_back(digits[0]);
    if (digits.size() > 1) {
      out.push_back('.');
      out.append(digits, 1);
    }
    out.push_back('e');
    out.push_back(exponent < 0 ? '-' : '+');
    out.append(std::to_string(exponent < 0 ? -exponent : exponent));
  } else if (exponent < 0) {
    out.append("0.");
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out.append(digits);
  } else if (digits.size() <= static_cast<size_t>(exponent) + 1) {
    out.append(digits);
    out.append(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
  } else {
    out.append(digits, 0, static_cast<size_t>(exponent) + 1);
    out.push_back('.');
    out.append(digits, static_cast<size_t>(exponent) + 1);
  }
}

// ---------------------------------------------------------------------------------------------
// Files.

#ifdef _WIN32

std::wstring widen(std::string_view text) {
  if (text.empty()) return {};
  int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (size <= 0) return {};
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

std::string narrow(std::wstring_view wide) {
  if (wide.empty()) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                 nullptr, nullptr);
  if (size <= 0) return {};
  std::string text(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size,
                      nullptr, nullptr);
  return text;
}

// The variable's value; empty when unset. Windows matches the name without regard to case.
std::string environmentValue(const wchar_t* name) {
  DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  DWORD written = GetEnvironmentVariableW(name, value.data(), size);
  if (written == 0 || written >= size) return {};
  value.resize(written);
  return narrow(value);
}

std::optional<std::string> readWholeFile(const std::string& path) {
  std::wstring wide = widen(path);
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string content;
  std::array<char, 4096> buffer{};
  bool ok = true;
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) {
      ok = false;
      break;
    }
    if (got == 0) break;
    content.append(buffer.data(), got);
  }
  CloseHandle(file);
  if (!ok) return std::nullopt;
  return content;
}

// Creates the folder and its missing parents; failures show up when the file is written.
void makeFolders(const std::wstring& folder) {
  size_t start = 0;
  if (folder.size() >= 2 && folder[0] == L'\\' && folder[1] == L'\\') {
    // \\server\share: the first two elements name the share, which cannot be created.
    start = folder.find(L'\\', 2);
    if (start != std::wstring::npos) start = folder.find(L'\\', start + 1);
    if (start == std::wstring::npos) return;
  } else if (folder.size() >= 2 && folder[1] == L':') {
    start = 2;
  }
  for (size_t i = start + 1; i <= folder.size(); ++i) {
    if (i == folder.size() || folder[i] == L'\\') {
      std::wstring prefix = folder.substr(0, i);
      if (!prefix.empty() && prefix.back() != L':') CreateDirectoryW(prefix.c_str(), nullptr);
    }
  }
}

void writeFileAtomically(const std::string& path, std::string_view content) {
  std::wstring target = widen(path);
  if (target.empty()) return;
  size_t slash = target.find_last_of(L'\\');
  std::wstring folder = slash == std::wstring::npos ? L"." : target.substr(0, slash);
  if (slash != std::wstring::npos) makeFolders(folder);

  // A read-only settings file stays as it is; a folder in its place cannot be replaced.
  DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
    return;
  }

  static unsigned counter = 0;
  std::wstring temporary;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = folder + L"\\.config.json." + std::to_wstring(GetCurrentProcessId()) + L"." +
                std::to_wstring(++counter) + L".tmp";
    file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return;
  }
  if (file == INVALID_HANDLE_VALUE) return;

  bool ok = true;
  size_t done = 0;
  while (ok && done < content.size()) {
    DWORD wrote = 0;
    ok = WriteFile(file, content.data() + done, static_cast<DWORD>(content.size() - done), &wrote,
                   nullptr) != 0 &&
         wrote > 0;
    done += wrote;
  }
  ok = ok && FlushFileBuffers(file) != 0;
  ok = CloseHandle(file) != 0 && ok;
  ok = ok && MoveFileExW(temporary.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  if (!ok) DeleteFileW(temporary.c_str());
}

#else // POSIX

std::optional<std::string> readWholeFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::string content;
  std::array<char, 4096> buffer{};
  bool ok = true;
  for (;;) {
    ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false; // EISDIR when the path names a folder
    if (got <= 0) break;
    content.append(buffer.data(), static_cast<size_t>(got));
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return content;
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
// Such files are removed by a later save once they are old enough that no other running viewer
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

// Writes a temporary file beside the target and renames it over the target, so that a reader
// never sees a half-written file and an interrupted save leaves the old one intact.
void writeFileAtomically(const std::string& path, std::string_view content) {
  makeFolders(folderOf(path));

  // A settings file that is a symbolic link is replaced where the link points, keeping the link.
  std::string target = path;
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return;
    target = resolved;
    std::free(resolved);
  }

  // rename ignores the target's own permissions: probe them, so a read-only settings file stays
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

  // mkstemp creates the file 0600; the settings file is 0644 whatever the umask.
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

// Joins a base folder and a relative path without doubling the separator.
std::string joinPath(std::string base, std::string_view rest) {
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  if (base.back() != '/') base.push_back('/');
  base.append(rest);
  return base;
}

#endif

} // namespace

std::string windowsConfigPath(std::string_view appData) {
  std::string joined(appData.empty() ? std::string_view(".") : appData);
  joined.append("\\norla\\config.json");
  for (char& c : joined) {
    if (c == '/') c = '\\';
  }

  std::string result;
  size_t i = 0;
  bool keepFirst = false;
  if (joined.size() > 2 && joined[0] == '\\' && joined[1] == '\\' && joined[2] != '\\') {
    // \\server\share\... or \\?\...: the doubled separator is part of the name.
    result = "\\\\";
    i = 2;
    keepFirst = true;
  } else if (!joined.empty() && joined[0] == '\\') {
    result = "\\";
  }
  bool first = true;
  while (i < joined.size()) {
    size_t end = joined.find('\\', i);
    if (end == std::string::npos) end = joined.size();
    std::string_view element(joined.data() + i, end - i);
    i = end + 1;
    if (element.empty() || (element == "." && !keepFirst)) continue;
    keepFirst = false;
    if (!first) result.push_back('\\');
    result.append(element);
    first = false;
  }
  return result;
}

std::string configPath() {
#ifdef _WIN32
  return windowsConfigPath(environmentValue(L"AppData"));
#else
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return joinPath(xdg, "norla/config.json");
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return joinPath(home, ".config/norla/config.json");
  return "norla/config.json";
#endif
}

Config configFromText(std::string_view text) {
  std::optional<Config> decoded = Reader(text).read();
  return decoded ? validated(*decoded) : defaultConfig;
}

std::string configToText(const Config& config) {
  std::string out = "{\"width\":";
  out.append(std::to_string(config.Width));
  out.append(",\"height\":");
  out.append(std::to_string(config.Height));
  if (config.Zoom != 0 && std::isfinite(config.Zoom)) {
    out.append(",\"zoom\":");
    appendNumber(out, config.Zoom);
  }
  out.push_back('}');
  return out;
}

Config loadConfig() {
  std::optional<std::string> content = readWholeFile(configPath());
  return content ? configFromText(*content) : defaultConfig;
}

void saveConfig(int64_t width, int64_t height, double zoom) {
  writeFileAtomically(configPath(), configToText(Config{width, height, zoom}));
}

} // namespace norla::app

// Loading the document: reading the file whole, the usage and read-error pages, the title from
// the path's base name, and the Windows-1252 fallback for documents that are not UTF-8.
#include "app/document.h"

#include "page/page.h"
#include "platform/display_name.h"
#include "platform/files.h"
#include "platform/memory_pages.h"

#include <array>
#include <optional>

namespace norla::app {

namespace {

constexpr std::string_view kProgramName = "norla";

bool isSeparator(char c) {
  return c == '/' || c == '\\';
}

// The length of a leading volume name: a drive letter with its colon, or \\server\share.
size_t volumeLength(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z'))) {
    return 2;
  }
  if (path.size() < 5 || !isSeparator(path[0]) || !isSeparator(path[1]) || isSeparator(path[2])) {
    return 0;
  }
  size_t server = 2;
  while (server < path.size() && !isSeparator(path[server])) ++server;
  if (server + 1 >= path.size() || isSeparator(path[server + 1])) return 0; // no share element
  size_t share = server + 1;
  while (share < path.size() && !isSeparator(path[share])) ++share;
  return share;
}

// Whether `text` is UTF-8 by the strict rules: shortest forms only, no surrogates, nothing beyond
// U+10FFFF.
bool isValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      ++i;
      continue;
    }
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (byte >= 0xC2 && byte <= 0xDF) {
      length = 2;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      length = 3;
      if (byte == 0xE0) low = 0xA0;  // overlong
      if (byte == 0xED) high = 0x9F; // surrogates
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4;
      if (byte == 0xF0) low = 0x90;  // overlong
      if (byte == 0xF4) high = 0x8F; // beyond U+10FFFF
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    auto second = static_cast<unsigned char>(text[i + 1]);
    if (second < low || second > high) return false;
    for (size_t k = 2; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if (next < 0x80 || next > 0xBF) return false;
    }
    i += length;
  }
  return true;
}

// Windows-1252 at 0x80-0x9F. The five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 controls of the same value.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string_view baseName(std::string_view path) {
  std::string_view rest = path;
  while (!rest.empty() && isSeparator(rest.back())) rest.remove_suffix(1);
  rest.remove_prefix(volumeLength(rest));
  size_t last = rest.find_last_of("/\\");
  if (last != std::string_view::npos) rest.remove_prefix(last + 1);
  // Only a path that is all separators or a bare volume has no element left; it names itself.
  return rest.empty() ? path : rest;
}

} // namespace

std::string documentTitle(std::string_view path) {
  return platform::displayName(baseName(path));
}

std::string documentText(std::string bytes) {
  if (isValidUtf8(bytes)) return bytes;
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 2);
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    char32_t decoded = byte >= 0x80 && byte <= 0x9F ? windows1252High[byte - 0x80] : byte;
    appendUtf8(decoded, text);
  }
  return text;
}

PageAndTitle loadDocument(const std::vector<std::string>& words) {
  if (words.size() < 2) {
    return {page::renderError("Usage: norla <file.md>"), std::string(kProgramName), {}};
  }
  const std::string& path = words[1];
  platform::FileContent read = platform::readWholeFile(path);
  if (read.error) {
    // The path and the system's text, which repeats it, are shown in the page: as the system
    // shows file names, since a name need not be UTF-8.
    return {page::renderError("Cannot read " + platform::displayName(path) + ": " +
                              platform::displayName(*read.error)),
            std::string(kProgramName),
            {}};
  }
  // The text is this function's own: the part the conversion has passed goes back to the system
  // while the page grows, so that the two are never both held whole.
  std::string text = documentText(std::move(read.bytes));
  std::vector<page::DocumentHeading> headings;
  std::string page = page::renderMarkdown(
      text, [&text](size_t done) { platform::releaseWholePages(text.data(), done); }, &headings);
  platform::Outline outline;
  outline.reserve(headings.size());
  for (page::DocumentHeading& heading : headings) {
    outline.push_back({heading.level, std::move(heading.text), std::move(heading.id)});
  }
  return {std::move(page), documentTitle(path), std::move(outline)};
}

} // namespace norla::app

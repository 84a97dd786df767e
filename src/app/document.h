// Loading the document named on the command line: the complete page that the window shows
// (the document, the usage page or the read-error page) and the window's title.
#pragma once

#include "platform/outline.h"

#include <string>
#include <string_view>
#include <vector>

namespace norla::app {

struct PageAndTitle {
  std::string page;          // a complete HTML page
  std::string title;         // the window caption
  platform::Outline outline; // the document's headings; none for the usage and error pages
};

// `words` is the command line, the program's name first. The second word names the file; further
// words are ignored. Never fails: a missing argument or an unreadable file gives an error page.
PageAndTitle loadDocument(const std::vector<std::string>& words);

// The window title for a path: its last element, with "/" and "\" both taken as separators,
// trailing separators and a volume name (C:, \\server\share) removed; the extension stays. The
// name is shown as the system shows file names: valid UTF-8 unchanged, other bytes replaced.
std::string documentTitle(std::string_view path);

// The document's bytes as UTF-8: valid UTF-8 passes unchanged, byte for byte; anything else is
// read as Windows-1252, the code page such documents are usually saved in.
std::string documentText(std::string bytes);

} // namespace norla::app

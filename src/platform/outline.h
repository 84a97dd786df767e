// The document's headings as the window's outline panel lists them.
#pragma once

#include <string>
#include <vector>

namespace norla::platform {

struct OutlineEntry {
  int level = 1;    // 1 to 6
  std::string text; // as the reader sees it; may be empty
  std::string id;   // the heading's id in the page
};

using Outline = std::vector<OutlineEntry>;

} // namespace norla::platform

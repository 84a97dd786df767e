// The normalisation of Windows paths, pure string work built on every system so that it is
// tested everywhere.
#include "platform/config_folder.h"

namespace norla::platform {

std::string windowsPathIn(std::string_view folder, std::string_view relative) {
  std::string joined(folder.empty() ? std::string_view(".") : folder);
  joined.push_back('\\');
  joined.append(relative);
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

} // namespace norla::platform

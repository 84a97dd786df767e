// File names and paths as text to show the reader (a window title, a message in the page). On
// Linux a name is bytes in the system's file-name encoding, which need not be UTF-8 (an old
// archive's Latin-1 names); everything the window and the page take is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace norla::platform {

// `name` as UTF-8 for display: the file-name encoding converted, bytes that do not convert
// replaced by U+FFFD. A name that is valid UTF-8, where names are UTF-8, comes back unchanged.
std::string displayName(std::string_view name);

} // namespace norla::platform

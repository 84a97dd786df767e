// Where per-user configuration lives: $XDG_CONFIG_HOME (or ~/.config) on POSIX systems,
// %AppData% on Windows.
#pragma once

#include <string>
#include <string_view>

namespace norla::platform {

// The path of `relative` (elements separated by '/') inside the per-user configuration folder,
// worked out afresh from the environment on every call. POSIX: under $XDG_CONFIG_HOME when that
// is an absolute path, else under $HOME/.config, else `relative` itself. Windows:
// windowsPathIn(%AppData%, relative).
std::string userConfigPath(std::string_view relative);

// `folder` and `relative` joined with backslashes and normalised: forward slashes become
// backslashes, repeated separators collapse (a leading \\ of a network path stays), "." elements
// drop out. An empty folder stands for "." and so gives a relative path. Pure string work, the
// same on every system.
std::string windowsPathIn(std::string_view folder, std::string_view relative);

} // namespace norla::platform

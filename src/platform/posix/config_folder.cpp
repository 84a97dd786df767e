// The per-user configuration folder of the XDG base-directory convention.
#include "platform/config_folder.h"

#include <cstdlib>

namespace norla::platform {

namespace {

// Joins a base folder and a relative path without doubling the separator.
std::string joinPath(std::string base, std::string_view rest) {
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  if (base.back() != '/') base.push_back('/');
  base.append(rest);
  return base;
}

} // namespace

std::string userConfigPath(std::string_view relative) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return joinPath(xdg, relative);
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return joinPath(home, ".config/" + std::string(relative));
  return std::string(relative);
}

} // namespace norla::platform

// The Linux system-theme query: the desktop portal's colour scheme over the session bus, else
// GNOME's interface setting, else light.
#pragma once

#include <functional>
#include <memory>

namespace norla::platform {

// True when the desktop prefers a dark colour scheme: the portal setting
// org.freedesktop.appearance color-scheme is 1, or, when no portal answers within half a second,
// the GSettings key org.gnome.desktop.interface color-scheme is "prefer-dark" (read only where
// that schema is installed). Every other outcome is light. Starts no process.
bool isLinuxDark();

// Calls `changed` with the new answer whenever the portal announces a new colour scheme or the
// GSettings key changes, from the main loop's thread, for as long as the returned handle lives.
// The handle is empty when there is nothing to watch.
class ThemeWatch;
struct ThemeWatchDeleter {
  void operator()(ThemeWatch* watch) const;
};
using ThemeWatchHandle = std::unique_ptr<ThemeWatch, ThemeWatchDeleter>;
ThemeWatchHandle watchLinuxDark(std::function<void(bool dark)> changed);

} // namespace norla::platform

// The system theme as the viewer asks for it once at start: Windows' AppsUseLightTheme through the
// registry tool (windows_theme.h) on Windows, the desktop's colour scheme on Linux.
#pragma once

namespace norla::platform {

// True when the system asks applications for a dark theme; every failure means light.
bool isSystemDark();

} // namespace norla::platform

// The system-theme query: asks the Windows registry tool whether applications use the dark theme.
#pragma once

namespace norla::platform {

// Runs `reg query HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize /v
// AppsUseLightTheme` and waits for it. True exactly when the tool was found and started, exited
// with status 0 and printed "0x0" on standard output; every failure means light (false). A `reg`
// in the working directory that is not the one the search path finds blocks the query, unless
// the variable NoDefaultCurrentDirectoryInExePath exists.
bool isWindowsDark();

} // namespace norla::platform

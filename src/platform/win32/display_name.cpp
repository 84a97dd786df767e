// Display names on Windows: names arrive as UTF-8 converted from the system's UTF-16, but a name
// may hold an unpaired surrogate, and an older system ignores the manifest's UTF-8 code page and
// passes the command line in the ANSI one. A round trip through UTF-16 replaces whatever is not
// UTF-8 by U+FFFD.
#include "platform/display_name.h"

#include "platform/win32/windows_text.h"

namespace norla::platform {

std::string displayName(std::string_view name) {
  return win32::narrow(win32::widen(name));
}

} // namespace norla::platform

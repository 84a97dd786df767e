/*
 * Answers whether the system is dark by asking isWindowsDark.
 */
#include "platform/system_theme.h"

#include "platform/windows_theme.h"

namespace norla::platform {

bool isSystemDark() {
  return isWindowsDark();
}

} // namespace norla::platform

// The per-user configuration folder: the roaming application-data folder, %AppData%.
#include "platform/config_folder.h"

#include "platform/win32/windows_text.h"

namespace norla::platform {

std::string userConfigPath(std::string_view relative) {
  return windowsPathIn(win32::narrow(win32::environmentValue(L"AppData").value_or(L"")), relative);
}

} // namespace norla::platform

// Display names through GLib, which knows the file-name encoding (G_FILENAME_ENCODING, else UTF-8).
#include "platform/display_name.h"

#include <glib.h>

namespace norla::platform {

std::string displayName(std::string_view name) {
  std::string bytes(name);
  gchar* shown = g_filename_display_name(bytes.c_str());
  std::string text(shown);
  g_free(shown);
  return text;
}

} // namespace norla::platform

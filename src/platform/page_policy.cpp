/*
 * Renders a PageColour as CSS hex text.
 */
#include "platform/page_policy.h"

#include <cstdio>

namespace norla::platform {

std::string cssColour(PageColour colour) {
  // Fits "#", six hex digits and the terminator; each byte is two digits, e.g. kDarkBackground
  // gives #0d1117.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

} // namespace norla::platform

// The page assets, embedded byte for byte at build time from src/page/assets/: the stylesheet and
// the two page scripts that every page carries.
#pragma once

#include <string_view>

namespace norla::page {

extern const std::string_view pageStyle;    // assets/style.css
extern const std::string_view zoomScript;   // assets/zoom.js
extern const std::string_view resizeScript; // assets/resize.js

} // namespace norla::page

// What the viewer allows the page it shows, the same on every system; each window applies it
// through its own engine. Besides what is below: the page functions answer the viewer's own page
// only (page_host.h), a download writes nothing unless the reader asked for it
// (reader_downloads.h), and no request for another window opens one.
#pragma once

#include <cstdint>
#include <string>

namespace norla::platform {

// What document script may not do in the window: send requests of its own (fetch, XHR, beacons,
// WebSocket, EventSource), submit forms, start workers or load plugins. Everything else, inline
// scripts and styles and images, media and fonts from anywhere, stays allowed.
inline constexpr const char* kContentSecurityPolicy =
    "connect-src 'none'; form-action 'none'; worker-src 'none'; object-src 'none'";

// The client area before the settings give a size, in logical pixels (96 DPI on Windows).
inline constexpr int kInitialWidth = 640;
inline constexpr int kInitialHeight = 480;

// The page's own background in each palette, which the window shows until the page first paints
// so that a dark page does not flash white.
struct PageColour {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};
inline constexpr PageColour kLightBackground = {0xff, 0xff, 0xff};
inline constexpr PageColour kDarkBackground = {0x0d, 0x11, 0x17};

inline constexpr PageColour pageBackground(bool dark) {
  return dark ? kDarkBackground : kLightBackground;
}

// The colour as CSS writes it: #rrggbb.
std::string cssColour(PageColour colour);

} // namespace norla::platform

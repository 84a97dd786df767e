// Window sizes between display densities: the stored size at 96 DPI on a denser display, and a
// window's client size when it moves between displays.
#include "platform/dpi_pixels.h"

#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace norla::platform {
namespace {

TEST(DpiPixels, ScalesWithTheFractionDropped) {
  struct Case {
    int64_t side;
    unsigned fromDpi;
    unsigned toDpi;
    int pixels;
  };
  const Case cases[] = {
      {1280, 96, 96, 1280},
      {1280, 96, 144, 1920},
      {720, 96, 144, 1080},
      {400, 96, 120, 500},
      // 401 * 120 / 96 is 501.25; 1001 * 144 / 120 is 1201.2; 1920 * 96 / 144 is exact.
      {401, 96, 120, 501},
      {1001, 120, 144, 1201},
      {1920, 144, 96, 1280},
      // Down and up again loses the dropped fractions.
      {1001, 144, 96, 667},
      {667, 96, 144, 1000},
      {0, 96, 192, 0},
      {-5, 96, 144, 0},
      // A DPI of 0 (none known) counts as 96.
      {1280, 0, 144, 1920},
      // Held at the largest 32-bit side, computed without overflow.
      {INT_MAX, 96, 192, INT_MAX},
      {int64_t{1} << 40, 96, 96, INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + " from " + std::to_string(c.fromDpi) + " to " +
                 std::to_string(c.toDpi));
    EXPECT_EQ(pixelsAtDpi(c.side, c.fromDpi, c.toDpi), c.pixels);
  }
}

} // namespace
} // namespace norla::platform

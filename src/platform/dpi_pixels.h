// Window sizes between display densities: the program's sizes are pixels at 96 DPI, a window's
// are device pixels at its display's DPI. Pure arithmetic, the same on every system.
#pragma once

#include <algorithm>
#include <cstdint>

namespace norla::platform {

inline constexpr unsigned kBaseDpi = 96;

// `side`, in pixels at `fromDpi`, in pixels at `toDpi`: integer arithmetic with the fraction
// dropped, held within 0 and the largest 32-bit side. A `fromDpi` of 0 counts as 96.
constexpr int pixelsAtDpi(int64_t side, unsigned fromDpi, unsigned toDpi) {
  if (fromDpi == 0) fromDpi = kBaseDpi;
  int64_t pixels = std::max<int64_t>(side, 0) * toDpi / fromDpi;
  return static_cast<int>(std::min<int64_t>(pixels, INT32_MAX));
}

} // namespace norla::platform

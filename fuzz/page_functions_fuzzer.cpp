// Fuzz target: the argument decoders of the two page functions. The input is the arguments'
// JSON text; each decoder gives either arguments or an error, and decoded values come back
// unchanged when written as arguments again.
#include "app/page_functions.h"
#include "fuzz_checks.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Fails unless a decoder result holds exactly one of arguments and error: for example, arguments
// present with an empty error gives true == false, which passes, while both present or both absent
// fails.
template <typename Arguments>
void checkOneOf(const norla::app::Decoded<Arguments>& decoded, std::string_view function) {
  if (decoded.arguments.has_value() == !decoded.error.empty()) {
    norla::fuzz::fail(std::string(function) + ": not exactly one of arguments and error");
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace norla::app;
  namespace fuzz = norla::fuzz;
  const std::string_view json(reinterpret_cast<const char*>(data), size);

  const auto sizeCall = decodeSaveSizeArguments(json);
  checkOneOf(sizeCall, "saveSize");
  if (sizeCall.arguments) {
    // Writes the decoded pair back as a JSON array, for example width 800 and height 600 become
    // "[800,600]", which must decode to the same two values.
    const std::string again = "[" + std::to_string(sizeCall.arguments->width) + "," +
                              std::to_string(sizeCall.arguments->height) + "]";
    const auto reread = decodeSaveSizeArguments(again);
    if (!reread.arguments || reread.arguments->width != sizeCall.arguments->width ||
        reread.arguments->height != sizeCall.arguments->height) {
      fuzz::fail("saveSize: " + again + " does not decode to itself");
    }
  }

  const auto zoomCall = decodeSaveZoomArguments(json);
  checkOneOf(zoomCall, "saveZoom");
  if (zoomCall.arguments) {
    const double zoom = zoomCall.arguments->zoom;
    // Infinities and NaN are rejected first, since NaN never compares equal to itself and neither
    // kind is a JSON number.
    if (!std::isfinite(zoom)) fuzz::fail("saveZoom: a zoom beyond the range of a double");
    std::array<char, 64> digits{};
    // Without a format, to_chars writes the shortest text that reads back to the same double, so
    // exact equality is expected; 64 characters hold any such text.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), zoom);
    const std::string again = "[" + std::string(digits.data(), written.ptr) + "]";
    const auto reread = decodeSaveZoomArguments(again);
    if (!reread.arguments || reread.arguments->zoom != zoom) {
      fuzz::fail("saveZoom: " + again + " does not decode to itself");
    }
  }
  return 0;
}

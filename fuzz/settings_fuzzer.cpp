// Fuzz target: the settings reader. The input is the settings file's content; what it reads
// must come back unchanged through the writer and the reader.
#include "app/config.h"
#include "fuzz_checks.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

std::string describe(const norla::app::Config& c) {
  return std::to_string(c.Width) + "x" + std::to_string(c.Height) + " zoom " +
         std::to_string(c.Zoom);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace norla::app;
  namespace fuzz = norla::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const Config read = configFromText(text);
  const std::string written = configToText(read);
  const Config back = configFromText(written);
  if (std::isfinite(read.Zoom) && read.Zoom != 0) {
    if (!(back == read)) {
      fuzz::fail("read " + describe(read) + ", wrote " + written + ", read back " + describe(back));
    }
  } else if (back.Width != read.Width || back.Height != read.Height || back.Zoom != 1) {
    // The zoom was left out of the file: it reads back as 1, the size as it was.
    fuzz::fail("zoom left out: read " + describe(read) + ", read back " + describe(back));
  }
  if (configToText(back) != written) fuzz::fail("writing the read-back settings changed them");
  return 0;
}

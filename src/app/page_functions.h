// The page functions __norla_saveSize and __norla_saveZoom: decoding their JSON arguments and the
// handlers that keep the reported values in the settings record and write the settings file.
#pragma once

#include "app/config.h"
#include "app/settings_writer.h"
#include "platform/window.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace norla::app {

struct SizeArguments {
  int64_t width = 0;
  int64_t height = 0;
};

struct ZoomArguments {
  double zoom = 0;
};

// The decoded arguments of one call, or the text that rejects it.
template <typename Arguments> struct Decoded {
  std::optional<Arguments> arguments;
  std::string error; // set when arguments is empty
};

// `argumentsJson` is the call's arguments as a JSON array. __norla_saveSize takes exactly two
// whole numbers that fit a signed 64-bit integer (no fraction, no exponent); __norla_saveZoom
// exactly one number within the range of a double. null decodes as 0.
Decoded<SizeArguments> decodeSaveSizeArguments(std::string_view argumentsJson);
Decoded<ZoomArguments> decodeSaveZoomArguments(std::string_view argumentsJson);

// Handlers that decode a call, store the values in the writer's record and have the writer write
// all three values. A rejected call changes nothing. `writer` must outlive the handlers.
platform::PageFunction makeSaveSizeHandler(SettingsWriter& writer);
platform::PageFunction makeSaveZoomHandler(SettingsWriter& writer);

} // namespace norla::app

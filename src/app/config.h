// The settings store: window size and page zoom kept between runs in a small JSON file
// (config.json in the folder norla of the per-user configuration directory).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace norla::app {

struct Config {
  int64_t Width;
  int64_t Height;
  double Zoom;

  friend bool operator==(const Config&, const Config&) = default;
};

// Used whenever nothing usable is stored.
inline constexpr Config kDefaultConfig{900, 1100, 1};

// The settings file's path, worked out afresh on every call. Linux: $XDG_CONFIG_HOME/norla
// (when set to an absolute path), else $HOME/.config/norla, else the relative folder norla.
// Windows: windowsConfigPath of %AppData%.
std::string configPath();

// %AppData%\norla\config.json, normalised: forward slashes become backslashes, repeated
// separators collapse (a leading \\ of a network path stays), "." elements drop out. An empty
// appData stands for "." and so gives the relative path norla\config.json.
std::string windowsConfigPath(std::string_view appData);

// The stored settings after validation, or kDefaultConfig. Never fails.
Config loadConfig();

// Replaces the settings file with these values; creates its folder when missing. Failures are
// dropped without a word.
void saveConfig(int64_t width, int64_t height, double zoom);

// The file content to record: the stored values after validation, or kDefaultConfig when the text
// is not valid settings JSON. This is loadConfig without the file.
Config configFromText(std::string_view text);

// The exact bytes saveConfig writes, e.g. {"width":900,"height":1100,"zoom":1.1}. The zoom member
// is left out when the zoom is zero, and also when it is not finite (JSON has no literal for it;
// the file then reads back with zoom 1 and the size kept).
std::string configToText(const Config& config);

} // namespace norla::app

// The settings store: a strict reader for the settings JSON, its compact writer and the file's
// path; the platform reads and replaces the file.
#include "app/config.h"

#include "app/json_scanner.h"
#include "platform/config_folder.h"
#include "platform/files.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

namespace norla::app {

namespace {

// The settings file inside the per-user configuration folder.
constexpr std::string_view kSettingsFile = "norla/config.json";

// ---------------------------------------------------------------------------------------------
// Reading. The whole text is one JSON value checked against the JSON grammar; no byte-order mark,
// comment or trailing text is allowed. Only the members of a top-level object are decoded, in
// order, so that the last occurrence of a field decides even across different letter cases.

enum class Field { None, Width, Height, Zoom };

char asciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  }
  return true;
}

Field fieldNamed(std::string_view name) {
  if (equalsIgnoringAsciiCase(name, "width")) return Field::Width;
  if (equalsIgnoringAsciiCase(name, "height")) return Field::Height;
  if (equalsIgnoringAsciiCase(name, "zoom")) return Field::Zoom;
  return Field::None;
}

class Reader {
public:
  explicit Reader(std::string_view text) : scan_(text) {}

  // The decoded record before validation, or nullopt on a syntax or decoding failure.
  std::optional<Config> read() {
    Config config{0, 0, 0};
    bool decoded = true;
    scan_.skipSpace();
    if (scan_.peek() == '{') {
      if (!readObject(config, decoded)) return std::nullopt;
    } else if (scan_.consumeWord("null")) {
      // null decodes to nothing: all fields stay zero
    } else {
      if (!scan_.skipValue()) return std::nullopt;
      decoded = false; // any other top-level kind cannot fill the record
    }
    scan_.skipSpace();
    if (!scan_.atEnd() || !decoded) return std::nullopt;
    return config;
  }

private:
  bool readObject(Config& config, bool& decoded) {
    scan_.consume('{');
    scan_.skipSpace();
    if (scan_.consume('}')) return true;
    std::string name;
    for (;;) {
      name.clear();
      if (!scan_.readString(&name)) return false;
      scan_.skipSpace();
      if (!scan_.consume(':')) return false;
      scan_.skipSpace();
      Field field = fieldNamed(name);
      if (field == Field::None) {
        if (!scan_.skipValue()) return false;
      } else if (!readMember(field, config, decoded)) {
        return false;
      }
      scan_.skipSpace();
      if (scan_.consume('}')) return true;
      if (!scan_.consume(',')) return false;
      scan_.skipSpace();
    }
  }

  // Syntax failures return false; a value of the wrong kind only clears `decoded`, because the
  // rest of the text must still pass the syntax check.
  bool readMember(Field field, Config& config, bool& decoded) {
    if (scan_.consumeWord("null")) return true; // null leaves the field as it is
    if (!scan_.nextIsNumber()) {
      if (!scan_.skipValue()) return false;
      decoded = false;
      return true;
    }
    std::string_view number;
    if (!scan_.scanNumber(number)) return false;
    // Width and height are whole numbers within int64; the zoom any number within a double's range.
    if (field == Field::Zoom) {
      std::optional<double> zoom = jsonDouble(number);
      if (zoom) config.Zoom = *zoom;
      decoded = decoded && zoom.has_value();
    } else {
      std::optional<int64_t> side = jsonInteger(number);
      if (side) (field == Field::Width ? config.Width : config.Height) = *side;
      decoded = decoded && side.has_value();
    }
    return true;
  }

  JsonScanner scan_;
};

Config validated(Config config) {
  if (config.Width < 200 || config.Height < 200) {
    config.Width = kDefaultConfig.Width;
    config.Height = kDefaultConfig.Height;
  }
  if (config.Zoom < 0.3 || config.Zoom > 5) config.Zoom = kDefaultConfig.Zoom;
  return config;
}

// ---------------------------------------------------------------------------------------------
// Writing.

// The shortest digits that read back as the same double, in plain notation for magnitudes in
// [1e-6, 1e21) and otherwise as d.ddde±N (lower-case e, exponent without leading zeros).
void appendNumber(std::string& out, double value) {
  std::array<char, 64> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::scientific);
  std::string_view scientific(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
  size_t e = scientific.find('e');
  std::string_view mantissa = scientific.substr(0, e);
  int exponent = 0;
  std::string_view exponentText = scientific.substr(e + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  if (mantissa.front() == '-') {
    out.push_back('-');
    mantissa.remove_prefix(1);
  }
  std::string digits;
  for (char c : mantissa) {
    if (c != '.') digits.push_back(c);
  }
  double magnitude = std::fabs(value);
  if (magnitude < 1e-6 || magnitude >= 1e21) {
    out.push_back(digits[0]);
    if (digits.size() > 1) {
      out.push_back('.');
      out.append(digits, 1);
    }
    out.push_back('e');
    out.push_back(exponent < 0 ? '-' : '+');
    out.append(std::to_string(exponent < 0 ? -exponent : exponent));
  } else if (exponent < 0) {
    out.append("0.");
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out.append(digits);
  } else if (digits.size() <= static_cast<size_t>(exponent) + 1) {
    out.append(digits);
    out.append(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
  } else {
    out.append(digits, 0, static_cast<size_t>(exponent) + 1);
    out.push_back('.');
    out.append(digits, static_cast<size_t>(exponent) + 1);
  }
}

} // namespace

std::string windowsConfigPath(std::string_view appData) {
  return platform::windowsPathIn(appData, kSettingsFile);
}

std::string configPath() {
  return platform::userConfigPath(kSettingsFile);
}

Config configFromText(std::string_view text) {
  std::optional<Config> decoded = Reader(text).read();
  return decoded ? validated(*decoded) : kDefaultConfig;
}

std::string configToText(const Config& config) {
  std::string out = "{\"width\":";
  out.append(std::to_string(config.Width));
  out.append(",\"height\":");
  out.append(std::to_string(config.Height));
  if (config.Zoom != 0 && std::isfinite(config.Zoom)) {
    out.append(",\"zoom\":");
    appendNumber(out, config.Zoom);
  }
  out.push_back('}');
  return out;
}

Config loadConfig() {
  platform::FileContent content = platform::readWholeFile(configPath());
  return content.error ? kDefaultConfig : configFromText(content.bytes);
}

void saveConfig(int64_t width, int64_t height, double zoom) {
  platform::replaceFileAtomically(configPath(), configToText(Config{width, height, zoom}));
}

} // namespace norla::app

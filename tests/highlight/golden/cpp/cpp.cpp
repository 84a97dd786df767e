// settings.cpp - reads and writes the viewer's settings.
#include <filesystem>
#include <optional>
#include "app/settings.h"

namespace norla::app {

using namespace std::literals;
namespace fs = std::filesystem;

// Numeric admits only arithmetic types, so clamp below accepts just those.
template <typename T>
concept Numeric = std::is_arithmetic_v<T>;

enum class Theme : std::uint8_t { Light, Dark };

class Store final : public Base {
public:
  explicit Store(fs::path path) : path_(std::move(path)) {}
  ~Store() override = default;

  [[nodiscard]] std::optional<Config> load() const noexcept;
  bool operator==(const Store&) const = default;

private:
  fs::path path_;
  // 250ms is a chrono milliseconds literal, available through the using-directive for
  // std::literals.
  static constexpr auto kTimeout = 250ms;
};

// Returns nullopt when readFile yields nothing or an empty text. Otherwise it starts from 800 by
// 600 at zoom 1.0 and changes only Zoom, and only from a "zoom" key whose value is a number. If
// parse yields that key more than once, the last one wins.
std::optional<Config> Store::load() const noexcept {
  auto text = readFile(path_);
  if (!text || text->empty()) return std::nullopt;
  const auto* raw = R"json({"zoom": 1.0})json";
  Config config{.Width = 800, .Height = 600, .Zoom = 1.0f};
  for (const auto& [key, value] : parse(*text)) {
    if (key == "zoom"sv and value.is_number()) config.Zoom = static_cast<double>(value);
  }
  return config;
}

Store::~Store() {}

// Returns lo below the range and hi above it: with 0 and 10, an input of 15 gives 10 and -3 gives
// 0.
template <Numeric T> T clamp(T v, T lo, T hi) { return v < lo ? lo : (v > hi ? hi : v); }

} // namespace norla::app

// The Linux system-theme query and its change watch, over GIO: the desktop portal's Settings
// interface on the session bus first, GNOME's GSettings key second.
#include "platform/linux/system_theme.h"

#include "platform/system_theme.h"

#include <cstdlib>
#include <gio/gio.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace norla::platform {
namespace {

constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kSettingsInterface = "org.freedesktop.portal.Settings";
constexpr const char* kAppearanceNamespace = "org.freedesktop.appearance";
constexpr const char* kColorSchemeKey = "color-scheme";
constexpr const char* kGnomeInterfaceSchema = "org.gnome.desktop.interface";

// A portal that is installed but cannot start (no backend) would otherwise hold start-up for the
// bus's default of 25 seconds.
constexpr int kPortalTimeoutMs = 500;

// The portal's color-scheme values: 0 no preference, 1 prefer dark, 2 prefer light.
constexpr guint32 kPreferDark = 1;

template <typename T, void (*Free)(T*)> struct GFree {
  void operator()(T* p) const {
    if (p) Free(p);
  }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GFree<void, g_object_unref>>;
using VariantPtr = std::unique_ptr<GVariant, GFree<GVariant, g_variant_unref>>;
using ErrorPtr = std::unique_ptr<GError, GFree<GError, g_error_free>>;
using SchemaPtr = std::unique_ptr<GSettingsSchema, GFree<GSettingsSchema, g_settings_schema_unref>>;

// The session bus, but only when its address is known: without one GIO would run dbus-launch to
// start a bus, and the query starts no process.
GDBusConnection* sessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  bool known = address != nullptr && address[0] != '\0';
  if (!known) {
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    struct stat info {};
    known = runtimeDir != nullptr && runtimeDir[0] != '\0' &&
            ::stat((std::string(runtimeDir) + "/bus").c_str(), &info) == 0 &&
            S_ISSOCK(info.st_mode);
  }
  if (!known) return nullptr;
  return g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
}

// The colour-scheme number inside a portal answer, which Read wraps in one more variant than
// ReadOne does.
std::optional<guint32> colorSchemeOf(GVariant* value) {
  VariantPtr current(g_variant_ref(value));
  while (g_variant_is_of_type(current.get(), G_VARIANT_TYPE_VARIANT)) {
    current.reset(g_variant_get_variant(current.get()));
  }
  if (!g_variant_is_of_type(current.get(), G_VARIANT_TYPE_UINT32)) return std::nullopt;
  return g_variant_get_uint32(current.get());
}

std::optional<guint32> callPortal(GDBusConnection* bus, const char* method, GError** error) {
  VariantPtr reply(g_dbus_connection_call_sync(
      bus, kPortalName, kPortalPath, kSettingsInterface, method,
      g_variant_new("(ss)", kAppearanceNamespace, kColorSchemeKey), G_VARIANT_TYPE("(v)"),
      G_DBUS_CALL_FLAGS_NONE, kPortalTimeoutMs, nullptr, error));
  if (!reply) return std::nullopt;
  VariantPtr value(g_variant_get_child_value(reply.get(), 0));
  return colorSchemeOf(value.get());
}

// The portal's answer, or nothing when no portal answers with a colour scheme.
std::optional<bool> portalDark(GDBusConnection* bus) {
  GError* rawError = nullptr;
  std::optional<guint32> scheme = callPortal(bus, "ReadOne", &rawError);
  ErrorPtr error(rawError);
  // Portals before version 2 offer only Read.
  if (error && g_error_matches(error.get(), G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD)) {
    scheme = callPortal(bus, "Read", nullptr);
  }
  if (!scheme) return std::nullopt;
  return *scheme == kPreferDark;
}

// GNOME's interface schema, when it is installed and has the string key color-scheme. Looked up
// first because GSettings aborts the process on a schema or key that does not exist.
SchemaPtr gnomeInterface() {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  if (source == nullptr) return nullptr;
  SchemaPtr schema(g_settings_schema_source_lookup(source, kGnomeInterfaceSchema, TRUE));
  if (!schema || !g_settings_schema_has_key(schema.get(), kColorSchemeKey)) return nullptr;
  GSettingsSchemaKey* key = g_settings_schema_get_key(schema.get(), kColorSchemeKey);
  bool isString =
      g_variant_type_equal(g_settings_schema_key_get_value_type(key), G_VARIANT_TYPE_STRING);
  g_settings_schema_key_unref(key);
  return isString ? std::move(schema) : nullptr;
}

bool gsettingsDark(GSettings* settings) {
  gchar* value = g_settings_get_string(settings, kColorSchemeKey);
  bool dark = g_strcmp0(value, "prefer-dark") == 0;
  g_free(value);
  return dark;
}

} // namespace

bool isLinuxDark() {
  if (GObjectPtr<GDBusConnection> bus{sessionBus()}) {
    if (std::optional<bool> dark = portalDark(bus.get())) return *dark;
  }
  SchemaPtr schema = gnomeInterface();
  if (!schema) return false;
  GObjectPtr<GSettings> settings{g_settings_new_full(schema.get(), nullptr, nullptr)};
  return gsettingsDark(settings.get());
}

class ThemeWatch {
public:
  explicit ThemeWatch(std::function<void(bool)> changed) : changed_(std::move(changed)) {}
  ThemeWatch(const ThemeWatch&) = delete;
  ThemeWatch& operator=(const ThemeWatch&) = delete;
  ~ThemeWatch() {
    if (bus_ && subscription_ != 0) g_dbus_connection_signal_unsubscribe(bus_.get(), subscription_);
    if (settings_ && changedHandler_ != 0) {
      g_signal_handler_disconnect(settings_.get(), changedHandler_);
    }
  }

  // Subscribes to what there is to watch; false when there is nothing.
  bool start() {
    bus_.reset(sessionBus());
    if (bus_) {
      subscription_ = g_dbus_connection_signal_subscribe(
          bus_.get(), kPortalName, kSettingsInterface, "SettingChanged", kPortalPath,
          kAppearanceNamespace, G_DBUS_SIGNAL_FLAGS_NONE, &ThemeWatch::onPortalSignal, this,
          nullptr);
    }
    if (SchemaPtr schema = gnomeInterface()) {
      settings_.reset(g_settings_new_full(schema.get(), nullptr, nullptr));
      changedHandler_ = g_signal_connect(settings_.get(), "changed::color-scheme",
                                         G_CALLBACK(&ThemeWatch::onSettingsChanged), this);
      // GSettings announces changes only of keys that were read since the handler was connected.
      gsettingsDark(settings_.get());
    }
    return subscription_ != 0 || changedHandler_ != 0;
  }

private:
  static void onPortalSignal(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                             const gchar*, GVariant* parameters, gpointer self) {
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ssv)"))) return;
    const gchar* key = nullptr;
    GVariant* rawValue = nullptr;
    g_variant_get(parameters, "(&s&sv)", nullptr, &key, &rawValue);
    VariantPtr value(rawValue);
    if (g_strcmp0(key, kColorSchemeKey) != 0) return;
    std::optional<guint32> scheme = colorSchemeOf(value.get());
    static_cast<ThemeWatch*>(self)->changed_(scheme && *scheme == kPreferDark);
  }

  // The portal, where there is one, speaks for the desktop; ask again rather than trust the key.
  static void onSettingsChanged(GSettings*, const gchar*, gpointer self) {
    static_cast<ThemeWatch*>(self)->changed_(isLinuxDark());
  }

  std::function<void(bool)> changed_;
  GObjectPtr<GDBusConnection> bus_;
  guint subscription_ = 0;
  GObjectPtr<GSettings> settings_;
  gulong changedHandler_ = 0;
};

void ThemeWatchDeleter::operator()(ThemeWatch* watch) const {
  delete watch;
}

ThemeWatchHandle watchLinuxDark(std::function<void(bool dark)> changed) {
  ThemeWatchHandle watch(new ThemeWatch(std::move(changed)));
  if (!watch->start()) watch.reset();
  return watch;
}

bool isSystemDark() {
  return isLinuxDark();
}

} // namespace norla::platform

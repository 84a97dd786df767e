// A stand-in desktop portal for the tests: owns org.freedesktop.portal.Desktop on the session bus
// and answers the Settings interface's Read and ReadOne for org.freedesktop.appearance
// color-scheme. Prints "ready" once the name is owned (it waits in the queue while an earlier
// stand-in still holds it); each line "set N" on standard input
// changes the scheme and announces it with SettingChanged; end of input ends the program.
//
//   stand_in_portal [--scheme N] [--string] [--version1] [--silent]
//     --scheme N   the colour scheme to answer (default 0)
//     --string     answer with a string instead of a uint32 (a malformed portal)
//     --version1   offer only Read, as portals before version 2 do
//     --silent     take calls and never answer them (a portal that hangs)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gio/gio.h>
#include <string>
#include <vector>

namespace {

struct Options {
  guint32 scheme = 0;
  bool asString = false;
  bool version1 = false;
  bool silent = false;
};

struct State {
  Options options;
  GDBusConnection* bus = nullptr;
  GMainLoop* loop = nullptr;
  std::vector<GDBusMethodInvocation*> unanswered;
  bool owned = false;
};

constexpr const char* introspection = R"(
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <method name="ReadOne">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>)";

GVariant* schemeValue(const Options& options) {
  if (options.asString) return g_variant_new_string(std::to_string(options.scheme).c_str());
  return g_variant_new_uint32(options.scheme);
}

void onMethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                  GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
  auto* state = static_cast<State*>(data);
  if (state->options.silent) {
    state->unanswered.push_back(invocation);
    return;
  }
  bool readOne = std::strcmp(method, "ReadOne") == 0;
  if (readOne && state->options.version1) {
    g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD,
                                          "No such method “ReadOne”");
    return;
  }
  const gchar* space = nullptr;
  const gchar* key = nullptr;
  g_variant_get(parameters, "(&s&s)", &space, &key);
  if (std::strcmp(space, "org.freedesktop.appearance") != 0 ||
      std::strcmp(key, "color-scheme") != 0) {
    g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.portal.Error.NotFound",
                                               "Requested setting not found");
    return;
  }
  GVariant* value = schemeValue(state->options);
  // Read wraps the value in one more variant than ReadOne.
  if (!readOne) value = g_variant_new_variant(value);
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(v)", value));
}

GVariant* onGetProperty(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                        GError**, gpointer data) {
  return g_variant_new_uint32(static_cast<State*>(data)->options.version1 ? 1 : 2);
}

void onNameAcquired(GDBusConnection*, const gchar*, gpointer data) {
  static_cast<State*>(data)->owned = true;
  std::printf("ready\n");
  std::fflush(stdout);
}

// Also called when the bus goes away at the end of a test, which needs no word.
void onNameLost(GDBusConnection*, const gchar* name, gpointer data) {
  auto* state = static_cast<State*>(data);
  if (!state->owned) std::fprintf(stderr, "stand_in_portal: could not own %s\n", name);
  g_main_loop_quit(state->loop);
}

gboolean onInput(GIOChannel* channel, GIOCondition, gpointer data) {
  auto* state = static_cast<State*>(data);
  gchar* line = nullptr;
  GIOStatus status = g_io_channel_read_line(channel, &line, nullptr, nullptr, nullptr);
  if (status != G_IO_STATUS_NORMAL) {
    g_free(line);
    g_main_loop_quit(state->loop);
    return G_SOURCE_REMOVE;
  }
  unsigned scheme = 0;
  if (std::sscanf(line, "set %u", &scheme) == 1) {
    state->options.scheme = scheme;
    g_dbus_connection_emit_signal(state->bus, nullptr, "/org/freedesktop/portal/desktop",
                                  "org.freedesktop.portal.Settings", "SettingChanged",
                                  g_variant_new("(ssv)", "org.freedesktop.appearance",
                                                "color-scheme", schemeValue(state->options)),
                                  nullptr);
    g_dbus_connection_flush_sync(state->bus, nullptr, nullptr);
  }
  g_free(line);
  return G_SOURCE_CONTINUE;
}

} // namespace

int main(int argc, char** argv) {
  State state;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--scheme" && i + 1 < argc) {
      state.options.scheme = static_cast<guint32>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--string") {
      state.options.asString = true;
    } else if (arg == "--version1") {
      state.options.version1 = true;
    } else if (arg == "--silent") {
      state.options.silent = true;
    } else {
      std::fprintf(stderr, "stand_in_portal: unknown argument %s\n", argv[i]);
      return 2;
    }
  }

  GError* error = nullptr;
  state.bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (state.bus == nullptr) {
    std::fprintf(stderr, "stand_in_portal: no session bus: %s\n", error->message);
    return 1;
  }
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(introspection, nullptr);
  static const GDBusInterfaceVTable vtable = {onMethodCall, onGetProperty, nullptr, {}};
  g_dbus_connection_register_object(state.bus, "/org/freedesktop/portal/desktop",
                                    node->interfaces[0], &vtable, &state, nullptr, nullptr);
  state.loop = g_main_loop_new(nullptr, FALSE);
  g_bus_own_name_on_connection(state.bus, "org.freedesktop.portal.Desktop",
                               G_BUS_NAME_OWNER_FLAGS_NONE, onNameAcquired, onNameLost, &state,
                               nullptr);
  GIOChannel* input = g_io_channel_unix_new(0);
  g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), onInput, &state);
  g_main_loop_run(state.loop);
  return 0;
}

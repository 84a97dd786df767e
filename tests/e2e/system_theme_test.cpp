// Tests of the Linux theme query and its watch against a private session bus (a real
// dbus-daemon), the stand-in portal, and GSettings' keyfile backend with a schema compiled for the
// test: which source answers, the fallbacks, a hanging or malformed portal, no bus at all, and the
// change announcements. GIO keeps the session bus, the schema list and the settings backend for
// the life of a process, so each test runs in a process of its own (as ctest runs them).
#include "app_test_support.h"
#include "platform/linux/system_theme.h"

#include <filesystem>
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace norla::platform {
namespace {

using app::testing::ScopedEnv;
using app::testing::TempDir;
using app::testing::writeFile;

// A real child process with pipes to its standard input and output.
class Child {
public:
  explicit Child(const std::vector<std::string>& argv) {
    std::vector<const char*> args;
    for (const std::string& arg : argv) args.push_back(arg.c_str());
    args.push_back(nullptr);
    GError* error = nullptr;
    process_ = g_subprocess_newv(args.data(),
                                 static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDIN_PIPE |
                                                               G_SUBPROCESS_FLAGS_STDOUT_PIPE),
                                 &error);
    if (process_ == nullptr) {
      ADD_FAILURE() << "cannot start " << argv[0] << ": " << error->message;
      g_error_free(error);
      return;
    }
    output_ = g_data_input_stream_new(g_subprocess_get_stdout_pipe(process_));
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    if (process_ == nullptr) return;
    g_subprocess_force_exit(process_);
    g_subprocess_wait(process_, nullptr, nullptr);
    g_object_unref(output_);
    g_object_unref(process_);
  }

  // The next line of output, or nothing at its end.
  std::optional<std::string> readLine() {
    if (process_ == nullptr) return std::nullopt;
    char* line = g_data_input_stream_read_line(output_, nullptr, nullptr, nullptr);
    if (line == nullptr) return std::nullopt;
    std::string text(line);
    g_free(line);
    return text;
  }

  void writeLine(const std::string& text) {
    std::string line = text + "\n";
    g_output_stream_write_all(g_subprocess_get_stdin_pipe(process_), line.data(), line.size(),
                              nullptr, nullptr, nullptr);
  }

private:
  GSubprocess* process_ = nullptr;
  GDataInputStream* output_ = nullptr;
};

// GNOME's interface schema, reduced to what the query reads; or, for schemas from before the
// colour-scheme setting, without that key.
constexpr const char* interfaceSchema = R"(<schemalist>
  <enum id="org.gnome.desktop.interface.color-scheme">
    <value nick="default" value="0"/>
    <value nick="prefer-dark" value="1"/>
    <value nick="prefer-light" value="2"/>
  </enum>
  <schema id="org.gnome.desktop.interface" path="/org/gnome/desktop/interface/">
    <key name="color-scheme" enum="org.gnome.desktop.interface.color-scheme">
      <default>'default'</default>
    </key>
  </schema>
</schemalist>
)";
constexpr const char* interfaceSchemaWithoutScheme = R"(<schemalist>
  <schema id="org.gnome.desktop.interface" path="/org/gnome/desktop/interface/">
    <key name="gtk-theme" type="s"><default>'Adwaita'</default></key>
  </schema>
</schemalist>
)";

enum class Schema { None, WithoutColorScheme, WithColorScheme };

class SystemThemeTest : public ::testing::Test {
protected:
  SystemThemeTest()
      : busAddress_("DBUS_SESSION_BUS_ADDRESS", std::nullopt),
        runtimeDir_("XDG_RUNTIME_DIR", std::nullopt),
        configHome_("XDG_CONFIG_HOME", temp_ / "config"),
        dataDirs_("XDG_DATA_DIRS", temp_ / "data"), dataHome_("XDG_DATA_HOME", temp_ / "data"),
        schemaDir_("GSETTINGS_SCHEMA_DIR", std::nullopt), backend_("GSETTINGS_BACKEND", "keyfile") {
    std::filesystem::create_directories(temp_ / "data");
    // The keyfile backend writes here but does not create the folder.
    std::filesystem::create_directories(temp_ / "config/glib-2.0/settings");
  }

  // Starts a dbus-daemon listening on `socketPath` that activates nothing, and returns its
  // address.
  std::string startBus(const std::string& socketPath) {
    std::string config = temp_ / "bus.conf";
    writeFile(config, "<busconfig><type>session</type><listen>unix:path=" + socketPath +
                          "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                          "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                          "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
    bus_ = std::make_unique<Child>(std::vector<std::string>{
        "dbus-daemon", "--nofork", "--print-address=1", "--config-file=" + config});
    std::optional<std::string> address = bus_->readLine();
    EXPECT_TRUE(address) << "dbus-daemon printed no address";
    return address.value_or("");
  }

  void useBus() { ::setenv("DBUS_SESSION_BUS_ADDRESS", startBus(temp_ / "bus").c_str(), 1); }

  void startPortal(const std::vector<std::string>& options) {
    portal_.reset();
    std::vector<std::string> argv{NORLA_STAND_IN_PORTAL};
    argv.insert(argv.end(), options.begin(), options.end());
    portal_ = std::make_unique<Child>(argv);
    ASSERT_EQ(portal_->readLine(), "ready");
  }

  void installSchema(Schema schema) {
    if (schema == Schema::None) return;
    std::string dir = temp_ / "schemas";
    std::filesystem::create_directories(dir);
    writeFile(dir + "/org.gnome.desktop.interface.gschema.xml",
              schema == Schema::WithColorScheme ? interfaceSchema : interfaceSchemaWithoutScheme);
    std::string command = "glib-compile-schemas " + dir;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    ::setenv("GSETTINGS_SCHEMA_DIR", dir.c_str(), 1);
  }

  // Sets the GNOME colour scheme through the same keyfile backend the query reads.
  static void setGnomeScheme(const char* value) {
    GSettings* settings = g_settings_new("org.gnome.desktop.interface");
    g_settings_set_string(settings, "color-scheme", value);
    g_settings_sync();
    g_object_unref(settings);
  }

  TempDir temp_;
  std::unique_ptr<Child> bus_;
  std::unique_ptr<Child> portal_;

private:
  ScopedEnv busAddress_;
  ScopedEnv runtimeDir_;
  ScopedEnv configHome_;
  ScopedEnv dataDirs_;
  ScopedEnv dataHome_;
  ScopedEnv schemaDir_;
  ScopedEnv backend_;
};

// Iterates the main context until `done` holds, for at most ten seconds.
template <typename Predicate> bool iterateUntil(Predicate done) {
  gint64 deadline = g_get_monotonic_time() + 10 * G_USEC_PER_SEC;
  while (!done() && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, FALSE);
  return done();
}

struct PortalCase {
  std::string name;
  std::vector<std::string> portal;
  const char* gnomeScheme; // the GSettings value beside the portal
  bool dark;
};

TEST_F(SystemThemeTest, PortalAnswerDecidesWhenThereIsOne) {
  useBus();
  installSchema(Schema::WithColorScheme);
  // GSettings always says the opposite of a portal that answers, so the answer shows its source.
  const std::vector<PortalCase> cases = {
      {"prefer dark", {"--scheme", "1"}, "default", true},
      {"no preference", {"--scheme", "0"}, "prefer-dark", false},
      {"prefer light", {"--scheme", "2"}, "prefer-dark", false},
      {"unknown value", {"--scheme", "7"}, "prefer-dark", false},
      {"version 1, Read only: dark", {"--version1", "--scheme", "1"}, "default", true},
      {"version 1, Read only: light", {"--version1", "--scheme", "2"}, "prefer-dark", false},
      // A portal that does not answer with a number, or not at all, leaves it to GSettings.
      {"string value, GSettings dark", {"--string", "--scheme", "1"}, "prefer-dark", true},
      {"string value, GSettings default", {"--string", "--scheme", "1"}, "default", false},
      {"hanging portal, GSettings dark", {"--silent"}, "prefer-dark", true},
      {"hanging portal, GSettings light", {"--silent"}, "prefer-light", false},
  };
  for (const PortalCase& c : cases) {
    SCOPED_TRACE(c.name);
    startPortal(c.portal);
    setGnomeScheme(c.gnomeScheme);
    EXPECT_EQ(isLinuxDark(), c.dark);
  }
}

struct GnomeCase {
  std::string name;
  Schema schema;
  const char* value; // nullptr: the schema's default
  bool dark;
};

TEST_F(SystemThemeTest, WithoutPortalGnomeSettingDecides) {
  useBus();
  const std::vector<GnomeCase> cases = {
      {"prefer-dark", Schema::WithColorScheme, "prefer-dark", true},
      {"prefer-light", Schema::WithColorScheme, "prefer-light", false},
      {"default value", Schema::WithColorScheme, nullptr, false},
  };
  installSchema(Schema::WithColorScheme);
  for (const GnomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.value != nullptr) setGnomeScheme(c.value);
    EXPECT_EQ(isLinuxDark(), c.dark);
  }
}

// GSettings aborts on a schema or key that does not exist, so these also show that the query
// looks before it reads.
TEST_F(SystemThemeTest, MissingSchemaMeansLight) {
  useBus();
  EXPECT_FALSE(isLinuxDark());
}

TEST_F(SystemThemeTest, SchemaWithoutColorSchemeMeansLight) {
  useBus();
  installSchema(Schema::WithoutColorScheme);
  EXPECT_FALSE(isLinuxDark());
}

// Without a bus address GIO would launch a bus with dbus-launch; a stand-in of that name on PATH
// records whether anything tried.
TEST_F(SystemThemeTest, NoSessionBusStartsNoProcess) {
  std::string bin = temp_ / "bin";
  std::filesystem::create_directories(bin);
  std::string record = temp_ / "dbus-launch-ran";
  writeFile(bin + "/dbus-launch", "#!/bin/sh\ntouch '" + record + "'\nexit 1\n");
  ::chmod((bin + "/dbus-launch").c_str(), 0755);
  ScopedEnv path("PATH", bin + ":/usr/bin:/bin");
  ScopedEnv display("DISPLAY", ":99");

  installSchema(Schema::WithColorScheme);
  setGnomeScheme("prefer-dark");
  EXPECT_TRUE(isLinuxDark()) << "GSettings still answers without a bus";
  EXPECT_FALSE(std::filesystem::exists(record)) << "dbus-launch was run";
  EXPECT_TRUE(watchLinuxDark([](bool) {})) << "the GSettings key is still watched";

  // The stand-in does catch an attempt: GIO's own bus lookup runs it here.
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  EXPECT_EQ(bus, nullptr);
  EXPECT_TRUE(std::filesystem::exists(record)) << "the stand-in dbus-launch was not reached";
}

TEST_F(SystemThemeTest, BusInRuntimeDirectoryIsFound) {
  std::string runtimeDir = temp_ / "runtime";
  std::filesystem::create_directories(runtimeDir);
  startBus(runtimeDir + "/bus");
  ::setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
  // The portal finds the bus through the address; the query must find it through the folder.
  {
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtimeDir + "/bus");
    startPortal({"--scheme", "1"});
  }
  EXPECT_TRUE(isLinuxDark());
}

TEST_F(SystemThemeTest, WatchFollowsPortalAnnouncements) {
  useBus();
  startPortal({"--scheme", "0"});
  std::vector<bool> seen;
  ThemeWatchHandle watch = watchLinuxDark([&seen](bool dark) { seen.push_back(dark); });
  ASSERT_TRUE(watch);
  // The subscription reaches the bus before the announcement: a round trip on the same
  // connection after it.
  EXPECT_FALSE(isLinuxDark());

  portal_->writeLine("set 1");
  ASSERT_TRUE(iterateUntil([&] { return seen.size() == 1; }));
  portal_->writeLine("set 2");
  ASSERT_TRUE(iterateUntil([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));

  // After the handle is gone nothing more is heard.
  watch.reset();
  portal_->writeLine("set 1");
  EXPECT_TRUE(isLinuxDark());
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(SystemThemeTest, WatchFollowsGnomeSetting) {
  useBus();
  installSchema(Schema::WithColorScheme);
  std::vector<bool> seen;
  ThemeWatchHandle watch = watchLinuxDark([&seen](bool dark) { seen.push_back(dark); });
  ASSERT_TRUE(watch);
  setGnomeScheme("prefer-dark");
  ASSERT_TRUE(iterateUntil([&] { return seen.size() == 1; }));
  setGnomeScheme("default");
  ASSERT_TRUE(iterateUntil([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(SystemThemeTest, NothingToWatchGivesEmptyHandle) {
  EXPECT_FALSE(watchLinuxDark([](bool) {}));
}

} // namespace
} // namespace norla::platform

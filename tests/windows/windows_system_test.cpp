// The Windows side of the application shell on a real Windows system: isWindowsDark against the
// registry through the system's own `reg`, the settings file under %AppData%, and the platform's
// file reading, atomic replace and captured launch.
#include "app/config.h"
#include "platform/config_folder.h"
#include "platform/display_name.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/win32/windows_text.h"
#include "platform/windows_theme.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace norla {
namespace {

namespace fs = std::filesystem;

constexpr const char* kThemeKey =
    "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// Runs the system's reg with these arguments and says whether it exited with 0.
bool reg(std::vector<std::string> arguments) {
  std::optional<std::string> tool = platform::findProgram("reg");
  if (!tool) return false;
  arguments.insert(arguments.begin(), "reg");
  std::optional<platform::ProgramOutcome> outcome = platform::runCapturingOutput(*tool, arguments);
  return outcome && outcome->exitStatus == 0;
}

// Leaves AppsUseLightTheme removed whatever a test stored.
class ThemeValue : public ::testing::Test {
protected:
  void TearDown() override { reg({"delete", kThemeKey, "/v", "AppsUseLightTheme", "/f"}); }
};

TEST_F(ThemeValue, DarkExactlyForTheDwordZero) {
  ASSERT_TRUE(platform::findProgram("reg")) << "reg.exe is not on PATH";
  struct Case {
    const char* what;
    std::vector<std::string> store; // empty: the value is removed
    bool dark;
  };
  const Case cases[] = {
      {"DWORD 0",
       {"add", kThemeKey, "/v", "AppsUseLightTheme", "/t", "REG_DWORD", "/d", "0", "/f"},
       true},
      {"DWORD 1",
       {"add", kThemeKey, "/v", "AppsUseLightTheme", "/t", "REG_DWORD", "/d", "1", "/f"},
       false},
      {"missing", {}, false},
      {"string 0",
       {"add", kThemeKey, "/v", "AppsUseLightTheme", "/t", "REG_SZ", "/d", "0", "/f"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reg({"delete", kThemeKey, "/v", "AppsUseLightTheme", "/f"});
    if (!c.store.empty()) {
      ASSERT_TRUE(reg(c.store));
    }
    EXPECT_EQ(platform::isWindowsDark(), c.dark);
  }
}

TEST(WindowsSettings, LiveUnderAppDataAndReadBackToTheByte) {
  const char* appData = std::getenv("APPDATA");
  ASSERT_NE(appData, nullptr);
  const fs::path file = fs::path(appData) / "norla" / "config.json";
  std::error_code ignored;
  fs::remove_all(file.parent_path(), ignored);

  EXPECT_EQ(app::configPath(), app::windowsConfigPath(appData));
  EXPECT_EQ(fs::path(app::configPath()), file);
  EXPECT_EQ(app::loadConfig(), app::kDefaultConfig);

  app::saveConfig(1234, 987, 1.25);
  platform::FileContent written = platform::readWholeFile(file.string());
  ASSERT_FALSE(written.error) << *written.error;
  EXPECT_EQ(written.bytes, R"({"width":1234,"height":987,"zoom":1.25})");
  EXPECT_EQ(app::loadConfig(), (app::Config{1234, 987, 1.25}));

  // A second save replaces the file whole and leaves no temporary file beside it.
  app::saveConfig(640, 480, 2);
  EXPECT_EQ(platform::readWholeFile(file.string()).bytes, R"({"width":640,"height":480,"zoom":2})");
  size_t entries = 0;
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1u);

  // A read-only settings file stays as it is.
  fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  app::saveConfig(800, 600, 1);
  EXPECT_EQ(platform::readWholeFile(file.string()).bytes, R"({"width":640,"height":480,"zoom":2})");
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  fs::remove_all(file.parent_path(), ignored);
}

// A profile folder named outside the ANSI code page (a user with a Japanese name, say): the
// settings still live under it, found through the system's UTF-16 environment.
TEST(WindowsSettings, LiveUnderAnAppDataWithCharactersOutsideTheCodePage) {
  std::optional<std::wstring> original = platform::win32::environmentValue(L"APPDATA");
  ASSERT_TRUE(original);
  const fs::path appData = fs::temp_directory_path() / L"Donn\u00e9es \u65e5\u672c \U0001F600";
  std::error_code ignored;
  fs::remove_all(appData, ignored);
  ASSERT_TRUE(SetEnvironmentVariableW(L"APPDATA", appData.wstring().c_str()));

  EXPECT_EQ(app::configPath(),
            platform::win32::narrow((appData / L"norla" / L"config.json").wstring()));
  app::saveConfig(1234, 987, 1.25);
  EXPECT_TRUE(fs::is_regular_file(appData / L"norla" / L"config.json"));
  EXPECT_EQ(app::loadConfig(), (app::Config{1234, 987, 1.25}));

  SetEnvironmentVariableW(L"APPDATA", original->c_str());
  fs::remove_all(appData, ignored);
}

TEST(WindowsFiles, ReadingFailsWithTheOperationPathAndReason) {
  const fs::path folder = fs::temp_directory_path() / "norla-windows-files";
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  fs::create_directories(folder);
  const std::string missing = (folder / "missing.md").string();

  platform::FileContent absent = platform::readWholeFile(missing);
  ASSERT_TRUE(absent.error);
  EXPECT_EQ(absent.error->rfind("open " + missing + ": ", 0), 0u) << *absent.error;
  EXPECT_GT(absent.error->size(), ("open " + missing + ": ").size());

  platform::FileContent onFolder = platform::readWholeFile(folder.string());
  EXPECT_TRUE(onFolder.error);

  // Bytes come back as they are: no line-end translation, NUL and high bytes kept.
  const std::string bytes("a\r\nb\n\0\xff", 7);
  platform::replaceFileAtomically((folder / "nested" / "file.bin").string(), bytes);
  platform::FileContent read = platform::readWholeFile((folder / "nested" / "file.bin").string());
  EXPECT_FALSE(read.error);
  EXPECT_EQ(read.bytes, bytes);
  fs::remove_all(folder, ignored);
}

TEST(WindowsProcess, CapturesOutputAndExitStatus) {
  std::optional<std::string> cmd = platform::findProgram("cmd");
  ASSERT_TRUE(cmd);
  std::optional<platform::ProgramOutcome> said =
      platform::runCapturingOutput(*cmd, {"cmd", "/c", "echo", "norla", "said"});
  ASSERT_TRUE(said);
  EXPECT_EQ(said->exitStatus, 0);
  EXPECT_NE(said->output.find("norla said"), std::string::npos) << said->output;

  std::optional<platform::ProgramOutcome> failed =
      platform::runCapturingOutput(*cmd, {"cmd", "/c", "exit 7"});
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->exitStatus, 7);

  EXPECT_FALSE(platform::runCapturingOutput("C:\\no\\such\\program.exe", {"program"}));
  EXPECT_FALSE(platform::findProgram("no-such-program-anywhere"));
}

// Names reach the title as UTF-8 converted from the system's UTF-16; bytes that are not UTF-8 (an
// ANSI command line on an older system) must not reach the window as they are.
TEST(WindowsDisplayName, ValidNamesStayAndOtherBytesAreReplaced) {
  struct Case {
    std::string name;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"notes.md", "notes.md"},
      {"caf\u00e9 \u65e5\u672c \U0001F600.md", "caf\u00e9 \u65e5\u672c \U0001F600.md"},
      {"caf\xe9.md", "caf\uFFFD.md"},
      {"caf\xc3.md", "caf\uFFFD.md"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::displayName(c.name), c.shown);
  }
}

} // namespace
} // namespace norla

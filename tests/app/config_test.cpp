// Tests of the settings store against real files in a temporary configuration directory: the
// reading rules, the exact written bytes, round trips, folder and file modes, failed saves and
// the choice of the file's path.
#include "app/config.h"
#include "app_test_support.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace norla::app {

// Found by GoogleTest through the argument type's namespace.
void PrintTo(const Config& config, std::ostream* out) {
  *out << "{" << config.Width << ", " << config.Height << ", " << config.Zoom << "}";
}

namespace {

using testing::giveToTestUser;
using testing::listFolder;
using testing::modeOf;
using testing::readFile;
using testing::runAsTestUser;
using testing::ScopedCwd;
using testing::ScopedEnv;
using testing::ScopedUmask;
using testing::TempDir;
using testing::writeFile;

constexpr int64_t int64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t int64Min = std::numeric_limits<int64_t>::min();

// Each test gets its own configuration directory through XDG_CONFIG_HOME.
class SettingsTest : public ::testing::Test {
protected:
  SettingsTest() : configHome_("XDG_CONFIG_HOME", temp_ / "config") {}

  std::string folder() const { return temp_ / "config/norla"; }
  std::string file() const { return folder() + "/config.json"; }

  void store(std::string_view text) const {
    std::filesystem::create_directories(folder());
    writeFile(file(), text);
  }

  TempDir temp_;

private:
  ScopedEnv configHome_;
};

struct ReadCase {
  std::string name;
  std::string text;
  Config expected;
};

std::string deepArray(size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

TEST_F(SettingsTest, ReadsStoredTextByTheReadingRules) {
  const Config defaults = kDefaultConfig;
  const std::vector<ReadCase> cases = {
      // Range checks: size and zoom are judged apart; both ends of the zoom range stand.
      {"valid record", R"({"width":1200,"height":1000,"zoom":2})", {1200, 1000, 2}},
      {"small width", R"({"width":150,"height":800,"zoom":2})", {900, 1100, 2}},
      {"no zoom", R"({"width":1200,"height":1000})", {1200, 1000, 1}},
      {"only zoom", R"({"zoom":0.3})", {900, 1100, 0.3}},
      {"zoom 5", R"({"width":1200,"height":1000,"zoom":5})", {1200, 1000, 5}},
      {"zoom above 5", R"({"width":1200,"height":1000,"zoom":5.0001})", {1200, 1000, 1}},
      {"zoom below 0.3", R"({"width":1200,"height":1000,"zoom":0.29})", {1200, 1000, 1}},
      {"zoom zero", R"({"width":1200,"height":1000,"zoom":0})", {1200, 1000, 1}},
      {"zoom negative zero", R"({"width":1200,"height":1000,"zoom":-0.0})", {1200, 1000, 1}},
      {"zoom negative", R"({"width":1200,"height":1000,"zoom":-2})", {1200, 1000, 1}},
      {"size 200 stands", R"({"width":200,"height":200})", {200, 200, 1}},
      {"width 199", R"({"width":199,"height":1000,"zoom":2})", {900, 1100, 2}},
      {"height 199", R"({"width":1200,"height":199})", {900, 1100, 1}},
      {"negative width", R"({"width":-1200,"height":1000})", {900, 1100, 1}},
      {"width minus zero", R"({"width":-0,"height":1000})", {900, 1100, 1}},
      {"largest width", R"({"width":9223372036854775807,"height":1000})", {int64Max, 1000, 1}},
      {"smallest width",
       R"({"width":-9223372036854775808,"height":1000,"zoom":2})",
       {900, 1100, 2}},
      {"zoom with exponent", R"({"width":1200,"height":1000,"zoom":25E-1})", {1200, 1000, 2.5}},
      {"zoom as integer", R"({"width":1200,"height":1000,"zoom":2})", {1200, 1000, 2}},
      {"zoom too small for a double",
       R"({"width":1200,"height":1000,"zoom":1e-400})",
       {1200, 1000, 1}},
      {"largest double zoom",
       R"({"width":1200,"height":1000,"zoom":1.7976931348623157e308})",
       {1200, 1000, 1}},

      // Member names: any ASCII letter case, escapes decoded, last occurrence decides.
      {"names in other cases",
       R"({"Width":1200,"HEIGHT":1000,"Zoom":2,"maximized":true})",
       {1200, 1000, 2}},
      {"width twice", R"({"width":1200,"width":1300,"height":1000})", {1300, 1000, 1}},
      {"last casing decides",
       R"({"width":1,"WIDTH":2000,"wIdTh":1300,"height":1000})",
       {1300, 1000, 1}},
      {"escaped name", R"({"w\u0069dth":1200,"h\u0045ight":1000})", {1200, 1000, 1}},
      {"non-ASCII look-alike name",
       "{\"w\xC4\xB1"
       "dth\":1200,\"height\":1000}",
       defaults},
      {"name with a space", R"({"width ":1200,"height":1000})", defaults},

      // null: at the top all defaults, as a member it leaves the field as it is.
      {"top-level null", "null", defaults},
      {"top-level null with spaces", " \r\n\tnull\n", defaults},
      {"null zoom", R"({"width":1200,"height":1000,"zoom":null})", {1200, 1000, 1}},
      {"null height", R"({"width":1200,"height":null})", defaults},
      {"null after a value", R"({"width":1200,"width":null,"height":1000})", {1200, 1000, 1}},

      // Unknown members are skipped whatever their value.
      {"unknown nested values",
       R"({"x":{"a":[1,{"b":null}],"c":"}]"},"width":1200,"y":[[],{}],"height":1000,"z":-0.5e+3})",
       {1200, 1000, 1}},
      {"unknown number beyond a double",
       R"({"width":1200,"height":1000,"big":1e400})",
       {1200, 1000, 1}},
      {"unknown lone surrogate", R"({"s":"\ud800","width":1200,"height":1000})", {1200, 1000, 1}},
      {"unknown deep nesting",
       "{\"x\":" + deepArray(100000) + ",\"width\":1200,\"height\":1000}",
       {1200, 1000, 1}},
      {"whitespace everywhere",
       " \t\r\n{ \"width\" : 1200 ,\n\t\"height\"\r\n:1000 } \n",
       {1200, 1000, 1}},
      {"empty object", "{}", defaults},

      // Decoding failures: the whole record is dropped.
      {"fractional width", R"({"width":1200.5,"height":1000,"zoom":2})", defaults},
      {"width 900.0", R"({"width":900.0,"height":1000,"zoom":2})", defaults},
      {"width 9e2", R"({"width":9e2,"height":1000,"zoom":2})", defaults},
      {"width beyond int64", R"({"width":9223372036854775808,"height":1000,"zoom":2})", defaults},
      {"width below int64", R"({"width":-9223372036854775809,"height":1000,"zoom":2})", defaults},
      {"width as string", R"({"width":"1200","height":1000,"zoom":2})", defaults},
      {"width true", R"({"width":true,"height":1000,"zoom":2})", defaults},
      {"height as object", R"({"width":1200,"height":{},"zoom":2})", defaults},
      {"zoom as string", R"({"width":1200,"height":1000,"zoom":"2"})", defaults},
      {"zoom as array", R"({"width":1200,"height":1000,"zoom":[2]})", defaults},
      {"zoom beyond a double", R"({"width":1200,"height":1000,"zoom":1e400})", defaults},
      {"negative zoom beyond a double", R"({"width":1200,"height":1000,"zoom":-1e400})", defaults},
      {"failing member first", R"({"zoom":false,"width":1200,"height":1000})", defaults},
      {"top-level array", R"([{"width":1200,"height":1000}])", defaults},
      {"top-level string", R"("{\"width\":1200}")", defaults},
      {"top-level number", "1200", defaults},
      {"top-level true", "true", defaults},

      // Syntax failures: the whole text must be one JSON value.
      {"empty file", "", defaults},
      {"only whitespace", " \n", defaults},
      {"byte-order mark", "\xEF\xBB\xBF{\"width\":1200,\"height\":1000}", defaults},
      {"line comment", "{\"width\":1200,\"height\":1000} // size", defaults},
      {"block comment", "/*size*/{\"width\":1200,\"height\":1000}", defaults},
      {"second value", R"({"width":1200,"height":1000}{})", defaults},
      {"trailing text", R"({"width":1200,"height":1000} x)", defaults},
      {"trailing null byte", std::string("{\"width\":1200,\"height\":1000}\0", 29), defaults},
      {"form feed is not whitespace", "\f{\"width\":1200,\"height\":1000}", defaults},
      {"unterminated object", R"({"width":1200,"height":1000)", defaults},
      {"trailing comma", R"({"width":1200,"height":1000,})", defaults},
      {"single quotes", R"({'width':1200,'height':1000})", defaults},
      {"bare name", R"({width:1200,"height":1000})", defaults},
      {"leading zero", R"({"width":01200,"height":1000})", defaults},
      {"plus sign", R"({"width":+1200,"height":1000})", defaults},
      {"fraction without digits", R"({"width":1200,"height":1000,"zoom":1.})", defaults},
      {"fraction without integer", R"({"width":1200,"height":1000,"zoom":.5})", defaults},
      {"exponent without digits", R"({"width":1200,"height":1000,"zoom":1e})", defaults},
      {"capitalised null", R"({"width":1200,"height":1000,"zoom":Null})", defaults},
      {"NaN literal", R"({"width":1200,"height":1000,"zoom":NaN})", defaults},
      {"tab inside a string", "{\"a\tb\":1,\"width\":1200,\"height\":1000}", defaults},
      {"unknown escape", R"({"a\x":1,"width":1200,"height":1000})", defaults},
      {"short unicode escape", R"({"a\u12":1,"width":1200,"height":1000})", defaults},
      {"unbalanced nesting", "{\"x\":" + std::string(1000, '[') + ",\"width\":1200}", defaults},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    store(c.text);
    EXPECT_EQ(loadConfig(), c.expected);
  }
}

TEST_F(SettingsTest, UnreadableSettingsGiveDefaults) {
  // No file at all.
  EXPECT_EQ(loadConfig(), kDefaultConfig);

  // A folder where the file should be.
  std::filesystem::create_directories(file());
  EXPECT_EQ(loadConfig(), kDefaultConfig);
  std::filesystem::remove(file());

  // A file without read permission (checked as an unprivileged user).
  store(R"({"width":1200,"height":1000,"zoom":2})");
  ::chmod(file().c_str(), 0);
  giveToTestUser(file());
  EXPECT_EQ(runAsTestUser([] { return loadConfig() == kDefaultConfig ? 0 : 1; }), 0);
}

struct WriteCase {
  std::string name;
  Config record;
  std::string bytes;
};

TEST_F(SettingsTest, WritesTheCompactForm) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const std::vector<WriteCase> cases = {
      {"usual record", {900, 1100, 1.1}, R"({"width":900,"height":1100,"zoom":1.1})"},
      {"zoom zero", {900, 1100, 0}, R"({"width":900,"height":1100})"},
      {"zoom negative zero", {900, 1100, -0.0}, R"({"width":900,"height":1100})"},
      {"zoom one", {900, 1100, 1}, R"({"width":900,"height":1100,"zoom":1})"},
      {"zoom squared",
       {900, 1100, 1.1 * 1.1},
       R"({"width":900,"height":1100,"zoom":1.2100000000000002})"},
      {"zoom 0.3", {1200, 1000, 0.3}, R"({"width":1200,"height":1000,"zoom":0.3})"},
      {"negative zoom", {1200, 1000, -1.5}, R"({"width":1200,"height":1000,"zoom":-1.5})"},
      {"small width kept", {150, 800, 2}, R"({"width":150,"height":800,"zoom":2})"},
      {"negative and zero size", {-5, 0, 2}, R"({"width":-5,"height":0,"zoom":2})"},
      {"int64 ends",
       {int64Min, int64Max, 2},
       R"({"width":-9223372036854775808,"height":9223372036854775807,"zoom":2})"},
      {"large plain zoom", {1, 1, 1e20}, R"({"width":1,"height":1,"zoom":100000000000000000000})"},
      {"zoom with many digits",
       {1, 1, 123456789.125},
       R"({"width":1,"height":1,"zoom":123456789.125})"},
      {"zoom 1e21", {1, 1, 1e21}, R"({"width":1,"height":1,"zoom":1e+21})"},
      {"largest double",
       {1, 1, 1.7976931348623157e308},
       R"({"width":1,"height":1,"zoom":1.7976931348623157e+308})"},
      {"zoom 1e-6", {1, 1, 1e-6}, R"({"width":1,"height":1,"zoom":0.000001})"},
      {"small plain zoom", {1, 1, 0.000123}, R"({"width":1,"height":1,"zoom":0.000123})"},
      {"zoom 1e-7", {1, 1, 1e-7}, R"({"width":1,"height":1,"zoom":1e-7})"},
      {"zoom -1.5e-7", {1, 1, -1.5e-7}, R"({"width":1,"height":1,"zoom":-1.5e-7})"},
      {"smallest double", {1, 1, 5e-324}, R"({"width":1,"height":1,"zoom":5e-324})"},
      // JSON cannot carry these; leaving the member out keeps the size readable.
      {"zoom NaN", {900, 1100, nan}, R"({"width":900,"height":1100})"},
      {"zoom infinite", {900, 1100, -infinity}, R"({"width":900,"height":1100})"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(configToText(c.record), c.bytes);
    saveConfig(c.record.Width, c.record.Height, c.record.Zoom);
    EXPECT_EQ(readFile(file()), c.bytes);
  }
  EXPECT_EQ(configToText({900, 1100, 1.1}).size(), 38u);
  EXPECT_EQ(configToText({900, 1100, 0}).size(), 27u);
}

TEST_F(SettingsTest, SavedValuesReadBack) {
  std::vector<double> zooms = {
      1, 1.1, 1.1 * 1.1, 0.3, 5, 1.0 / 3, std::nextafter(0.3, 1.0), std::nextafter(5.0, 0.0)};
  // Repeated zoom steps give long digit strings.
  for (double zoom = 0.3; zoom <= 5; zoom *= 1.1) zooms.push_back(zoom);
  for (double zoom : zooms) {
    SCOPED_TRACE(zoom);
    saveConfig(1200, 1000, zoom);
    Config loaded = loadConfig();
    EXPECT_EQ(loaded.Width, 1200);
    EXPECT_EQ(loaded.Height, 1000);
    EXPECT_EQ(loaded.Zoom, zoom); // bit-exact, not approximately
  }

  // Saving writes what it is given; the next read applies the limits.
  saveConfig(150, 800, 2);
  EXPECT_EQ(loadConfig(), (Config{900, 1100, 2}));
  saveConfig(900, 1100, 0);
  EXPECT_EQ(loadConfig(), (Config{900, 1100, 1}));
  saveConfig(1200, 1000, 7);
  EXPECT_EQ(loadConfig(), (Config{1200, 1000, 1}));
}

TEST_F(SettingsTest, FirstSaveCreatesFoldersAndFile) {
  ScopedUmask umask(022);
  ScopedEnv configHome("XDG_CONFIG_HOME", temp_ / "a/b");
  EXPECT_EQ(loadConfig(), kDefaultConfig);
  saveConfig(900, 1100, 1.1);
  EXPECT_EQ(readFile(temp_ / "a/b/norla/config.json"), R"({"width":900,"height":1100,"zoom":1.1})");
  for (const char* folder : {"a", "a/b", "a/b/norla"}) {
    SCOPED_TRACE(folder);
    EXPECT_EQ(modeOf(temp_ / folder), 0755);
  }
  EXPECT_EQ(modeOf(temp_ / "a/b/norla/config.json"), 0644);
  EXPECT_EQ(listFolder(temp_ / "a/b/norla"), "config.json"); // no temporary file left
}

TEST_F(SettingsTest, FileModeIsFixedWhateverTheUmask) {
  ScopedUmask umask(077);
  saveConfig(900, 1100, 1.1);
  EXPECT_EQ(modeOf(file()), 0644);
  // Folders are created with the requested mode 0755, which the umask narrows.
  EXPECT_EQ(modeOf(folder()), 0700);

  // A replaced file gets 0644 too.
  ::chmod(file().c_str(), 0600);
  saveConfig(1200, 1000, 2);
  EXPECT_EQ(modeOf(file()), 0644);
  EXPECT_EQ(loadConfig(), (Config{1200, 1000, 2}));
}

// Saves that cannot go through, each in the process that meets the failure: a folder or a file
// the reader may not write, and a full disk (a file-size limit; past it a write fails with EFBIG
// instead of the signal ending the process). The old file stays whole, nothing is left beside it,
// and once the way is clear again the next save goes through.
TEST_F(SettingsTest, FailedSavesKeepTheOldFile) {
  const std::string old = R"({"width":1200,"height":1000,"zoom":2})";
  auto asTestUser = [this](mode_t folderMode, mode_t fileMode) {
    giveToTestUser(folder());
    giveToTestUser(file());
    ::chmod(folder().c_str(), folderMode);
    ::chmod(file().c_str(), fileMode);
    return runAsTestUser([] {
      // Reading is not writing: a file the reader may only read is still read.
      if (loadConfig() != Config{1200, 1000, 2}) return 1;
      saveConfig(1300, 1000, 3);
      saveConfig(1400, 1000, 4);
      return 0;
    });
  };
  auto withFileSizeLimit = [](rlim_t limit) {
    pid_t child = ::fork();
    if (child == 0) {
      ::signal(SIGXFSZ, SIG_IGN);
      rlimit fileSize{limit, limit};
      if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) ::_exit(125);
      saveConfig(1300, 1000, 3);
      ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  };
  struct Case {
    std::string name;
    std::function<int()> save; // the failing saves; the exit status of the process that ran them
  };
  const std::vector<Case> cases = {
      {"a read-only folder", [&] { return asTestUser(0555, 0644); }},
      {"a read-only file", [&] { return asTestUser(0755, 0444); }},
      {"a full disk, no byte", [&] { return withFileSizeLimit(0); }},
      {"a full disk, one byte", [&] { return withFileSizeLimit(1); }},
      {"a full disk, part of the file", [&] { return withFileSizeLimit(20); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store(old);
    EXPECT_EQ(c.save(), 0);
    EXPECT_EQ(readFile(file()), old);
    EXPECT_EQ(listFolder(folder()), "config.json");
    ::chmod(folder().c_str(), 0755);
    ::chmod(file().c_str(), 0644);
    saveConfig(1300, 1000, 3);
    EXPECT_EQ(loadConfig(), (Config{1300, 1000, 3}));
  }
}

TEST_F(SettingsTest, FailedSavesLeaveNothingBehind) {
  // A folder in the way of the file.
  std::filesystem::create_directories(file());
  saveConfig(1200, 1000, 2);
  EXPECT_TRUE(std::filesystem::is_directory(file()));
  EXPECT_EQ(listFolder(folder()), "config.json");
  EXPECT_EQ(loadConfig(), kDefaultConfig);

  // A regular file in the way of the folder.
  writeFile(temp_ / "plain", "x");
  ScopedEnv configHome("XDG_CONFIG_HOME", temp_ / "plain/sub");
  saveConfig(1200, 1000, 2);
  EXPECT_EQ(readFile(temp_ / "plain"), "x");
  EXPECT_EQ(loadConfig(), kDefaultConfig);
}

// A save killed at any moment leaves either the old file or the new one, never a file that reads
// back as defaults. The child saves in a loop and says so once its first save is done; it is then
// killed after a varying delay, many times.
TEST_F(SettingsTest, SaveKilledAtAnyMomentLeavesAGoodFile) {
  saveConfig(1000, 1000, 2);
  std::mt19937 random(7);
  constexpr int kRounds = 300;
  for (int round = 0; round < kRounds; ++round) {
    int saving[2];
    ASSERT_EQ(::pipe(saving), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(saving[0]);
      saveConfig(1001, 1000, 2);
      if (::write(saving[1], "s", 1) != 1) ::_exit(1);
      for (int64_t width = 1002;; ++width) saveConfig(width, 1000, 2);
    }
    ::close(saving[1]);
    char said = 0;
    ASSERT_EQ(::read(saving[0], &said, 1), 1) << "round " << round << ": the child never saved";
    ::close(saving[0]);
    // Up to 3 ms: long enough for several saves, short enough to land inside one.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    Config read = loadConfig();
    ASSERT_GE(read.Width, 1001) << "round " << round << ": " << readFile(file()).value_or("");
    EXPECT_EQ(read.Height, 1000);
    EXPECT_EQ(read.Zoom, 2);
  }
  // A kill between creating the temporary file and renaming it leaves that file behind; it never
  // takes the settings file's place. A later save removes such files once they are a minute old,
  // and only those. Two more are made here as a killed save leaves them, one old and one fresh,
  // so that the clean-up is checked whether or not a kill above landed in that moment.
  std::vector<std::string> leftovers;
  for (const auto& entry : std::filesystem::directory_iterator(folder())) {
    if (entry.path().filename() != "config.json") leftovers.push_back(entry.path());
  }
  std::printf("kills that left a temporary file: %zu of %d\n", leftovers.size(), kRounds);
  const auto twoMinutesAgo =
      std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
  writeFile(folder() + "/.config.json.old123", "{\"width\":1");
  leftovers.push_back(folder() + "/.config.json.old123");
  for (const std::string& leftover : leftovers) {
    std::filesystem::last_write_time(leftover, twoMinutesAgo);
  }
  writeFile(folder() + "/.config.json.new456", "{\"width\":1");
  writeFile(folder() + "/.config.json.unrel", "not ours: other name length");
  std::filesystem::last_write_time(folder() + "/.config.json.unrel", twoMinutesAgo);
  saveConfig(1000, 1000, 2);
  EXPECT_EQ(listFolder(folder()), ".config.json.new456 .config.json.unrel config.json");
}

TEST_F(SettingsTest, SymlinkedFileIsReplacedWhereItPoints) {
  writeFile(temp_ / "kept.json", "{}");
  std::filesystem::create_directories(folder());
  std::filesystem::create_symlink(temp_ / "kept.json", file());
  saveConfig(1200, 1000, 2);
  EXPECT_TRUE(std::filesystem::is_symlink(file()));
  EXPECT_EQ(readFile(temp_ / "kept.json"), R"({"width":1200,"height":1000,"zoom":2})");
  EXPECT_EQ(loadConfig(), (Config{1200, 1000, 2}));
}

TEST_F(SettingsTest, WithoutConfigDirectoryUsesWorkingDirectory) {
  ScopedEnv noConfigHome("XDG_CONFIG_HOME", std::nullopt);
  ScopedEnv noHome("HOME", std::nullopt);
  ScopedCwd cwd(temp_.path());
  EXPECT_EQ(configPath(), "norla/config.json");
  saveConfig(1200, 1000, 2);
  EXPECT_EQ(readFile(temp_ / "norla/config.json"), R"({"width":1200,"height":1000,"zoom":2})");
  EXPECT_EQ(loadConfig(), (Config{1200, 1000, 2}));
}

struct PathCase {
  std::optional<std::string> xdgConfigHome;
  std::optional<std::string> home;
  std::string expected;
};

TEST(ConfigPathTest, ChosenFromTheEnvironment) {
  const std::vector<PathCase> cases = {
      {"/x/conf", "/home/u", "/x/conf/norla/config.json"},
      {"/x/conf/", "/home/u", "/x/conf/norla/config.json"},
      {"/", "/home/u", "/norla/config.json"},
      {"", "/home/u", "/home/u/.config/norla/config.json"},
      {"relative/conf", "/home/u", "/home/u/.config/norla/config.json"},
      {std::nullopt, "/home/u/", "/home/u/.config/norla/config.json"},
      {std::nullopt, "", "norla/config.json"},
      {std::nullopt, std::nullopt, "norla/config.json"},
      {"", "", "norla/config.json"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.xdgConfigHome.value_or("(unset)") + " " + c.home.value_or("(unset)"));
    ScopedEnv xdg("XDG_CONFIG_HOME", c.xdgConfigHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(configPath(), c.expected);
  }
}

TEST(ConfigPathTest, WindowsPathIsNormalised) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"(C:\Users\a\AppData\Roaming)", R"(C:\Users\a\AppData\Roaming\norla\config.json)"},
      {R"(C:\Users\a\AppData\Roaming\)", R"(C:\Users\a\AppData\Roaming\norla\config.json)"},
      {R"(C:/Users//a/./AppData\\Roaming/.)", R"(C:\Users\a\AppData\Roaming\norla\config.json)"},
      {"", R"(norla\config.json)"},
      {".", R"(norla\config.json)"},
      {R"(.\sub)", R"(sub\norla\config.json)"},
      {R"(\\server\share\profile)", R"(\\server\share\profile\norla\config.json)"},
      {"//server/share/./profile/", R"(\\server\share\profile\norla\config.json)"},
      {R"(\\?\C:\Users\a)", R"(\\?\C:\Users\a\norla\config.json)"},
      {R"(\\\Users)", R"(\Users\norla\config.json)"},
      {R"(C:\a\..\b)", R"(C:\a\..\b\norla\config.json)"},
  };
  for (const auto& [appData, expected] : cases) {
    SCOPED_TRACE(appData);
    EXPECT_EQ(windowsConfigPath(appData), expected);
  }
}

} // namespace
} // namespace norla::app

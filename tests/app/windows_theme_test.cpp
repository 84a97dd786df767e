// Tests of the theme query with stand-in `reg` shell scripts on a temporary PATH: the answer
// from exit status and output, how the tool is found, the arguments and input it gets, and
// draining large output on both streams.
#include "app_test_support.h"
#include "platform/windows_theme.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace norla::app {
namespace {

using platform::isWindowsDark;
using testing::readFile;
using testing::ScopedCwd;
using testing::ScopedEnv;
using testing::TempDir;
using testing::writeFile;

constexpr const char* expectedArguments =
    "4\nquery\nHKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize\n/v\n"
    "AppsUseLightTheme\n";

class ThemeQueryTest : public ::testing::Test {
protected:
  ThemeQueryTest()
      : path_("PATH", std::nullopt),
        noCurrentDirectory_("NoDefaultCurrentDirectoryInExePath", std::nullopt) {}

  // Writes an executable stand-in `reg` into `folder` (under the temporary folder). It records
  // its arguments and what its standard input is, then runs `body`.
  std::string writeTool(const std::string& folder, const std::string& body, int mode = 0755) {
    std::string dir = temp_ / folder;
    std::filesystem::create_directories(dir);
    std::string tool = dir + "/reg";
    std::string script = "#!/bin/sh\nPATH=/usr/bin:/bin\n";
    script += "printf '%s\\n' \"$#\" \"$@\" > '" + record("arguments") + "'\n";
    script += "readlink /proc/$$/fd/0 > '" + record("stdin") + "'\n";
    script += body + "\n";
    writeFile(tool, script);
    ::chmod(tool.c_str(), static_cast<mode_t>(mode));
    return tool;
  }

  std::string record(const std::string& name) const { return temp_ / name; }

  void usePath(const std::string& value) { ::setenv("PATH", value.c_str(), 1); }

  TempDir temp_;

private:
  ScopedEnv path_;
  ScopedEnv noCurrentDirectory_;
};

struct AnswerCase {
  std::string name;
  std::string body;
  bool dark;
};

TEST_F(ThemeQueryTest, AnswerComesFromExitStatusAndOutput) {
  const std::vector<AnswerCase> cases = {
      {"dark",
       "printf '\\nHKEY_CURRENT_USER\\\\...\\n    AppsUseLightTheme    REG_DWORD    0x0\\n'", true},
      {"light", "echo '    AppsUseLightTheme    REG_DWORD    0x1'", false},
      {"dark value but failed", "echo 0x0; exit 1", false},
      {"value missing",
       "echo 'ERROR: The system was unable to find the specified value' >&2; "
       "exit 1",
       false},
      {"no output", "exit 0", false},
      {"upper-case X", "echo 0X0", false},
      {"answer only on stderr", "echo 0x0 >&2", false},
      {"answer without line end", "printf 0x0", true},
      {"killed by a signal", "echo 0x0; kill -9 $$", false},
  };
  usePath(temp_ / "bin");
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    writeTool("bin", c.body);
    std::filesystem::remove(record("arguments"));
    EXPECT_EQ(isWindowsDark(), c.dark);
    EXPECT_EQ(readFile(record("arguments")), expectedArguments);
    EXPECT_EQ(readFile(record("stdin")), "/dev/null\n");
  }
}

TEST_F(ThemeQueryTest, ToolIsFoundOnThePath) {
  const std::string answerDark = "echo 0x0";

  // Nothing on PATH, or no PATH at all.
  usePath(temp_ / "empty");
  EXPECT_FALSE(isWindowsDark());
  ::unsetenv("PATH");
  EXPECT_FALSE(isWindowsDark());

  // The first folder holding a program decides; a file without execute permission, or a folder
  // named reg, is not a program and the search goes on.
  writeTool("first", "echo 0x1");
  writeTool("second", answerDark);
  usePath(temp_ / "first:" + temp_ / "second");
  EXPECT_FALSE(isWindowsDark());
  usePath(temp_ / "second:" + temp_ / "first");
  EXPECT_TRUE(isWindowsDark());
  writeTool("plain", "echo 0x1", 0644);
  std::filesystem::create_directories(temp_ / "folder/reg");
  usePath(temp_ / "plain:" + temp_ / "folder:" + temp_ / "second");
  EXPECT_TRUE(isWindowsDark());

  // A program that cannot be started (no interpreter line) counts as light.
  std::filesystem::create_directories(temp_ / "broken");
  writeFile(temp_ / "broken/reg", "echo 0x0\n");
  ::chmod((temp_ / "broken/reg").c_str(), 0755);
  usePath(temp_ / "broken");
  EXPECT_FALSE(isWindowsDark());
}

TEST_F(ThemeQueryTest, RelativePathEntriesAreRefused) {
  writeTool("bin", "echo 0x0");
  ScopedEnv noCurrentDirectory("NoDefaultCurrentDirectoryInExePath", "");
  ScopedCwd cwd(temp_.path());
  usePath("bin");
  EXPECT_FALSE(isWindowsDark());
  ScopedCwd inBin(temp_ / "bin");
  usePath(":" + temp_ / "bin"); // the empty element stands for the working directory
  EXPECT_FALSE(isWindowsDark());
  usePath(temp_ / "bin");
  EXPECT_TRUE(isWindowsDark());
}

TEST_F(ThemeQueryTest, ProgramInWorkingDirectoryBlocksTheQuery) {
  writeTool("bin", "echo 0x0");
  usePath(temp_ / "bin");
  writeTool("here", "echo 0x0");
  ScopedCwd cwd(temp_ / "here");

  std::filesystem::remove(record("arguments"));
  EXPECT_FALSE(isWindowsDark());
  EXPECT_FALSE(std::filesystem::exists(record("arguments"))); // nothing was run

  {
    ScopedEnv noCurrentDirectory("NoDefaultCurrentDirectoryInExePath", "");
    EXPECT_TRUE(isWindowsDark());
  }

  // The very file the search finds is fine: the working directory on PATH, or a hard link.
  usePath(temp_ / "here");
  EXPECT_TRUE(isWindowsDark());
  std::filesystem::remove(temp_ / "here/reg");
  std::filesystem::create_hard_link(temp_ / "bin/reg", temp_ / "here/reg");
  usePath(temp_ / "bin");
  EXPECT_TRUE(isWindowsDark());

  // A file there that is not a program does not count.
  std::filesystem::remove(temp_ / "here/reg");
  writeFile(temp_ / "here/reg", "not a program");
  ::chmod((temp_ / "here/reg").c_str(), 0644);
  EXPECT_TRUE(isWindowsDark());

  // Without a tool on PATH any program there blocks, with the variable it is never looked at.
  writeTool("here", "echo 0x0");
  usePath(temp_ / "empty");
  EXPECT_FALSE(isWindowsDark());
}

TEST_F(ThemeQueryTest, LargeOutputOnBothStreamsIsDrained) {
  // 1 MiB on each stream, alternating, so that a reader of one stream at a time would stall the
  // tool on the other's full pipe; the answer comes last.
  writeTool("bin", "head -c 1048576 /dev/zero | tr '\\0' e >&2\n"
                   "head -c 1048576 /dev/zero | tr '\\0' o\n"
                   "head -c 1048576 /dev/zero | tr '\\0' e >&2\n"
                   "echo 0x0");
  usePath(temp_ / "bin");
  EXPECT_TRUE(isWindowsDark());
}

} // namespace
} // namespace norla::app

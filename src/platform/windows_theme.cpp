// The system-theme query: runs the Windows registry tool `reg`, found the way Windows searches
// for a program, and reads its answer. The search and the launch are the platform's; on POSIX
// systems the tests drive them with a stand-in tool.
#include "platform/windows_theme.h"

#include "platform/process.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norla::platform {

namespace {

// The value AppsUseLightTheme is 0 for the dark theme, and the tool prints it in hex.
constexpr std::string_view kDarkAnswer = "0x0";

} // namespace

bool isWindowsDark() {
  std::optional<std::string> tool = findProgram("reg");
  if (!tool) return false;
  // argv[0] is the bare name, as a shell would pass it.
  std::optional<ProgramOutcome> outcome = runCapturingOutput(
      *tool,
      {"reg", "query", "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
       "/v", "AppsUseLightTheme"});
  return outcome && outcome->exitStatus == 0 &&
         outcome->output.find(kDarkAnswer) != std::string::npos;
}

} // namespace norla::platform

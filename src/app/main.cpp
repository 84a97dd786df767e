// The viewer's entry: reads the system theme and the settings, builds the page for the file named
// on the command line, and shows it in one window until the reader closes it.
#include "app/config.h"
#include "app/document.h"
#include "app/page_functions.h"
#include "app/settings_writer.h"
#include "page/page.h"
#include "platform/command_line.h"
#include "platform/system_theme.h"
#include "platform/window.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The window takes 32-bit sizes; a stored size beyond that range is held at its edge.
int windowSide(int64_t side) {
  return static_cast<int>(std::clamp<int64_t>(side, 0, INT_MAX));
}

} // namespace

int main(int argc, char** argv) {
  using namespace norla;

#ifdef SIGXFSZ
  // Beyond a file-size limit a write then fails like one on a full disk, which saving the
  // settings survives, instead of the signal ending the viewer.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  // Asked once: the page's palette and the window's first paint follow the same answer.
  page::darkMode = platform::isSystemDark();
  app::Config settings = app::loadConfig();
  page::pageZoom = settings.Zoom;
  app::PageAndTitle document = app::loadDocument(platform::commandLineWords(argc, argv));

  platform::WindowResult created =
      platform::createWindow({.devTools = false, .dark = page::darkMode});
  if (!created.window) {
    platform::reportFailure(created.error);
    return 1;
  }
  // The unique_ptr destroys the window on every way out from here on.
  platform::Window& window = *created.window;
  window.setTitle(document.title);
  window.setSize(400, 300, platform::SizeHint::Min);
  window.setSize(windowSide(settings.Width), windowSide(settings.Height), platform::SizeHint::None);
  // The page's reports reach the file at most once per quiet time; what is still waiting when the
  // window has closed is written then, so the file ends with the last values the page sent.
  app::SettingsWriter writer(
      settings, [&window](std::chrono::milliseconds delay, std::function<void()> task) {
        window.after(delay, std::move(task));
      });
  window.bind("__norla_saveSize", app::makeSaveSizeHandler(writer));
  window.bind("__norla_saveZoom", app::makeSaveZoomHandler(writer));
  window.setOutline(std::move(document.outline));
  window.setPage(document.page);
  std::optional<std::string> failure = window.run();
  writer.flush();
  if (failure) {
    platform::reportFailure(*failure);
    return 1;
  }
  return 0;
}

// The native window that hosts the web engine, as the program sees it. One
// implementation per platform (GTK 4 + WebKitGTK on Linux, Win32 + WebView2 on Windows).
#pragma once

#include "platform/outline.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace norla::platform {

enum class SizeHint { None, Min };

// Handles one call of a page function. `argumentsJson` is the call's arguments
// as a JSON array. Returns nothing to resolve the page's promise with null, or
// a text that rejects it.
using PageFunction = std::function<std::optional<std::string>(std::string_view argumentsJson)>;

class Window {
public:
  virtual ~Window() = default;
  virtual void setTitle(std::string_view title) = 0;
  // Min: the smallest size of the whole window. None: the content size in
  // logical pixels.
  virtual void setSize(int width, int height, SizeHint hint) = 0;
  // Makes `name` a global function of the viewer's own page, defined before the
  // page's scripts run; must be called before setPage.
  virtual void bind(const std::string& name, PageFunction handler) = 0;
  // The headings of the page about to be shown, for the outline panel (F9), in document order;
  // called before setPage.
  virtual void setOutline(Outline headings) = 0;
  // Shows the page, loaded from the text itself with no base address.
  virtual void setPage(std::string_view html) = 0;
  // Runs `task` once on the event loop, `delay` from now. Tasks still waiting when the window
  // closes are dropped.
  virtual void after(std::chrono::milliseconds delay, std::function<void()> task) = 0;
  // Runs the event loop until the user closes the window, and then returns
  // nothing; or, when the web engine fails while the window is open, closes the
  // window and returns one line saying why.
  virtual std::optional<std::string> run() = 0;
};

struct WindowResult {
  std::unique_ptr<Window> window; // set on success
  std::string error;              // one line saying why the window could not come up
};

struct WindowOptions {
  bool devTools = false;
  // The system's theme as the program read it at start: the window's first paint and title bar
  // follow it until the system announces a change.
  bool dark = false;
};

WindowResult createWindow(const WindowOptions& options);

// Tells the user why the window could not come up or had to close: on standard error on Linux, in
// one message box on Windows, where a GUI program has no console.
void reportFailure(std::string_view line);

} // namespace norla::platform

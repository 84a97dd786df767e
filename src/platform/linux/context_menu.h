// The page's context menu in the window: the engine's items that do something here (Copy, Select
// All, Copy Link Address, editing items in a text field, the download items as the download guard
// shapes them), and after them the window's own commands, the same actions its keys start.
#pragma once

#include "platform/linux/window_actions.h"

#include <functional>
#include <gtk/gtk.h>
#include <vector>
#include <webkit/webkit.h>

namespace norla::platform {

// One item of the window's part of the menu: a command of the window and its label, or a
// separator where `command` is null.
struct ContextMenuRow {
  const char* command;
  const char* label;
};

// Reshapes the engine's items of one menu before the window's own are added.
using ContextMenuShaper =
    std::function<void(WebKitWebView*, WebKitContextMenu*, WebKitHitTestResult*)>;

class ContextMenu {
public:
  // `actions` and the rows' labels must outlive the menu.
  ContextMenu(const WindowActions& actions, std::vector<ContextMenuRow> rows,
              ContextMenuShaper shapeDownloads);
  ContextMenu(const ContextMenu&) = delete;
  ContextMenu& operator=(const ContextMenu&) = delete;
  ~ContextMenu();

  // Shapes the context menus of `view` until it is forgotten.
  void watch(WebKitWebView* view);
  void forget(WebKitWebView* view);

private:
  static gboolean onContextMenu(WebKitWebView* view, WebKitContextMenu* menu,
                                WebKitHitTestResult* hit, gpointer self);

  const WindowActions& actions_;
  std::vector<ContextMenuRow> rows_;
  ContextMenuShaper shapeDownloads_;
  std::vector<WebKitWebView*> views_;
};

} // namespace norla::platform

// The page's context menu in the window: the engine's items that do something here (Copy, Select
// All, Copy Link Address, the guarded download items, editing items in a text field), and on every
// menu Back, Forward, Find… and Print…, which act on the window as its keys do.
#pragma once

#include <functional>
#include <gtk/gtk.h>
#include <webkit/webkit.h>

namespace norla::platform {

struct ContextMenuActions {
  std::function<bool()> canGoBack;
  std::function<bool()> canGoForward;
  std::function<void()> goBack;
  std::function<void()> goForward;
  std::function<void()> find;
  std::function<void()> print;
};

class ContextMenu {
public:
  explicit ContextMenu(ContextMenuActions actions);
  ContextMenu(const ContextMenu&) = delete;
  ContextMenu& operator=(const ContextMenu&) = delete;
  ~ContextMenu();

  // Shapes the context menus of `view` until it is forgotten.
  void watch(WebKitWebView* view);
  void forget(WebKitWebView* view);

private:
  static void onAction(GSimpleAction* action, GVariant*, gpointer self);
  static gboolean onContextMenu(WebKitWebView*, WebKitContextMenu* menu, WebKitHitTestResult* hit,
                                gpointer self);

  ContextMenuActions actions_;
  GSimpleAction* back_;
  GSimpleAction* forward_;
  GSimpleAction* find_;
  GSimpleAction* print_;
};

} // namespace norla::platform

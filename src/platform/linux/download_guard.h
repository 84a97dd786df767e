// Downloads in the window: the reader's own (a clicked link, a context-menu download) ask where to
// save with a save dialog; every other download, started by a document on its own, is cancelled
// before it writes anything.
#pragma once

#include <gtk/gtk.h>
#include <memory>

typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitContextMenu WebKitContextMenu;
typedef struct _WebKitHitTestResult WebKitHitTestResult;

namespace norla::platform {

class DownloadGuard {
public:
  // Watches `view`'s downloads; `parent` is the window that save dialogs belong to. Both must
  // outlive the guard.
  static std::unique_ptr<DownloadGuard> watch(WebKitWebView* view, GtkWindow* parent);
  virtual ~DownloadGuard() = default;
  // Watches one more view of the same network session, until it is forgotten.
  virtual void watchToo(WebKitWebView* view) = 0;
  virtual void forget(WebKitWebView* view) = 0;
  // The next load of `view`, redirects included, is the reader's own: the window moved a link the
  // reader clicked elsewhere into it.
  virtual void vouchFor(WebKitWebView* view) = 0;
  // The engine's own download items in a context menu of `view` save without asking: they give
  // way to items that start the same download as the reader's.
  virtual void shapeContextMenu(WebKitWebView* view, WebKitContextMenu* menu,
                                WebKitHitTestResult* hit) = 0;
};

} // namespace norla::platform

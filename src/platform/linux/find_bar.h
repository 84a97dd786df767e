// Find in page: a search bar over the top right corner of the page, driving the
// engine's find controller, so that finding adds nothing to the page. Incremental, ignores case,
// wraps around, and shows "n of m" or "not found".
#pragma once

#include <functional>
#include <gtk/gtk.h>
#include <string>
#include <webkit/webkit.h>

namespace norla::platform {

class FindBar {
public:
  // The bar lies over `overlay`'s child; `shownView` names the view it searches.
  FindBar(GtkOverlay* overlay, std::function<WebKitWebView*()> shownView);
  FindBar(const FindBar&) = delete;
  FindBar& operator=(const FindBar&) = delete;
  ~FindBar();

  bool isOpen() const;
  // Shows the bar with the keyboard in its entry, the text there selected.
  void open();
  // Hides the bar, ends the search and gives the keyboard back to the page.
  void close();
  void next();
  void previous();

private:
  void search();
  void step(bool forward);
  void showCount();
  void disconnectView();

  static void onChanged(GtkSearchEntry*, gpointer self);
  static void onActivate(GtkSearchEntry*, gpointer self);
  static void onShownOrHidden(GObject*, GParamSpec*, gpointer self);
  static void onNextMatch(GtkSearchEntry*, gpointer self);
  static void onPreviousMatch(GtkSearchEntry*, gpointer self);
  static gboolean onEntryKey(GtkEventControllerKey*, guint key, guint, GdkModifierType state,
                             gpointer self);
  static void onFound(WebKitFindController*, guint, gpointer self);
  static void onCounted(WebKitFindController*, guint count, gpointer self);
  static void onNotFound(WebKitFindController*, gpointer self);

  std::function<WebKitWebView*()> shownView_;
  GtkWidget* bar_;
  GtkWidget* entry_;
  GtkWidget* count_;
  // The view whose find controller the bar drives while it is open.
  WebKitWebView* view_ = nullptr;
  // The position of the selected match among `total_`, counted by the bar: the engine reports
  // the number of matches but not which one is selected.
  unsigned current_ = 0;
  unsigned total_ = 0;
  // Where the step now under way moves the selection: +1, -1, or 0 for a new search.
  int pending_ = 0;
};

} // namespace norla::platform

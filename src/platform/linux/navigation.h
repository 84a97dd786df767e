// Back and forward in the window. The document keeps a view of its own for the whole run; a page
// the reader reaches by leaving it opens in a second view that takes its place. Going back from
// there shows the document's view again exactly as it was left (scroll position, zoom, page
// functions), which the engine's own history cannot promise for a page loaded from a string.
#pragma once

#include <functional>
#include <gtk/gtk.h>
#include <string>
#include <utility>
#include <vector>
#include <webkit/webkit.h>

namespace norla::platform {

class Navigation {
public:
  // Makes a view for pages away from the document and returns a reference the caller owns;
  // `readerAsked` when the departure is a link the reader clicked.
  using ViewMaker = std::function<WebKitWebView*(bool readerAsked)>;
  // Told when a view is dropped, before it goes.
  using ViewDropped = std::function<void(WebKitWebView*)>;

  // `document` is already a child of `stack`; every view here must outlive nothing but this.
  Navigation(WebKitWebView* document, GtkStack* stack, ViewMaker makeAwayView, ViewDropped dropped);
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;
  ~Navigation();

  // Loads the document into its view; a load that the document starts later leaves it instead.
  void showDocument(GBytes* page);

  // `changed` is called whenever canGoBack or canGoForward may have changed.
  void onHistoryChanged(std::function<void()> changed) { historyChanged_ = std::move(changed); }

  WebKitWebView* shownView() const;
  bool documentShown() const { return !awayShown_; }
  bool canGoBack() const;
  bool canGoForward() const;
  void goBack();
  void goForward();
  // Brings the element with this id to the top of the document's view, as an in-page link
  // does: a new place in the history. From a page away from the document, returns to it first.
  void jumpTo(const std::string& id);

private:
  void leaveFor(const std::string& address, bool readerAsked);
  void show(WebKitWebView* view);
  void dropAway();
  void openInPlace(WebKitWebView* from, const std::string& address);

  static void onDocumentLoad(WebKitWebView*, WebKitLoadEvent event, gpointer self);
  static gboolean onDocumentLoadFailed(WebKitWebView*, WebKitLoadEvent, char* address,
                                       GError* error, gpointer self);
  static void onAwayLoad(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  static gboolean onAwayLoadFailed(WebKitWebView*, WebKitLoadEvent, char*, GError* error,
                                   gpointer self);
  static gboolean onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer self);
  void jumped();
  void changed();
  static void onAwayHistory(WebKitBackForwardList*, WebKitBackForwardListItem*, gpointer,
                            gpointer self);
  void moveTo(size_t to);
  static void onPlaceRead(GObject* view, GAsyncResult* result, gpointer data);
  static void onLinkRead(GObject* view, GAsyncResult* result, gpointer data);

  // A place in the document: where the page was scrolled to.
  struct Place {
    long long x = 0;
    long long y = 0;
  };
  struct LinkRequest {
    Navigation* navigation;
    WebKitPolicyDecision* decision;
    std::string address;
  };
  struct PlaceRequest {
    Navigation* navigation;
    size_t index;
    unsigned generation;
  };

  WebKitWebView* document_;
  GtkStack* stack_;
  ViewMaker makeAwayView_;
  ViewDropped dropped_;
  std::function<void()> historyChanged_;
  WebKitWebView* away_ = nullptr;
  // Ends the window's scripts still under way when the navigation goes.
  GCancellable* cancellable_ = g_cancellable_new();
  bool awayShown_ = false;
  // The document's own load from a string is under way; any other load leaves the document.
  bool loadingDocument_ = false;
  // A load of the document's view was stopped so that its address opens in the away view.
  bool stoppedToLeave_ = false;
  // The away view waits for its first page before it takes the document's place.
  bool awaitingAway_ = false;
  // The address of the link the reader clicked last in the document.
  std::string readerClicked_;
  // The document's own history: the places that in-page links led to, `at_` the current one.
  std::vector<Place> places_{Place{}};
  size_t at_ = 0;
  // Counts the jumps, so that a place read after the history changed under it is dropped.
  unsigned generation_ = 0;
  // The away pages lie ahead of the document's place `leftAt_` until the reader jumps elsewhere in
  // the document, which drops them as a browser would.
  bool awayAhead_ = false;
  size_t leftAt_ = 0;
};

} // namespace norla::platform

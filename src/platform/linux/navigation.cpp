#include "platform/linux/navigation.h"

#include "platform/page_bridge.h"

#include <cstdio>
#include <string_view>
#include <utility>

namespace norla::platform {
namespace {

// The address the engine gives the document, loaded from a string without a base address.
constexpr std::string_view kDocumentAddress = "about:blank";

// The script world of the window's own scripts, apart from the page's.
constexpr const char* kNavigationWorld = "norla-navigation";

// Moves the page to a place and answers where it was, as "x,y" in whole pixels (whole numbers
// read and write alike in every locale).
std::string scrollScript(long long x, long long y) {
  return "(() => { const here = Math.round(scrollX) + ',' + Math.round(scrollY); scrollTo(" +
         std::to_string(x) + ", " + std::to_string(y) + "); return here; })()";
}

// Runs in the window's own script world of the document's top frame. It keeps where the page
// was at each click and key press, the moments before a jump, and which link of the top frame
// that leads the top frame away the reader clicked last: the engine asks about every frame's
// navigation alike, and only this tells a link of the document from a link in one of its frames.
constexpr const char* kDocumentWatcher = R"((() => {
  let place = "0,0";
  let link = null;
  const keep = () => { place = Math.round(scrollX) + "," + Math.round(scrollY); };
  const topFrameTargets = ["", "_self", "_top", "_parent"];
  addEventListener("click", (event) => {
    keep();
    const anchor = event.target instanceof Element ? event.target.closest("a[href], area[href]")
                                                   : null;
    const base = document.querySelector("base[target]");
    const target = anchor ? (anchor.getAttribute("target") ?? (base ? base.target : "")) : "";
    // A link with the download attribute saves its target instead of leaving.
    link = anchor && typeof anchor.href === "string" && !anchor.hasAttribute("download") &&
        topFrameTargets.includes(target.toLowerCase()) ? anchor.href : null;
  }, true);
  addEventListener("keydown", keep, true);
  // A jump the window asks for starts where the page is now, wherever the reader clicked last.
  // Assigning the whole address scrolls again even when the fragment is already the current one.
  globalThis.__norlaJumpTo = (id) => {
    keep();
    location.href = "about:blank#" + id;
  };
  globalThis.__norlaPlaceBeforeJump = () => place;
  globalThis.__norlaTakeClickedLink = () => {
    const taken = link;
    link = null;
    return taken;
  };
})();)";

} // namespace

Navigation::Navigation(WebKitWebView* document, GtkStack* stack, ViewMaker makeAwayView,
                       ViewDropped dropped)
    : document_(document), stack_(stack), makeAwayView_(std::move(makeAwayView)),
      dropped_(std::move(dropped)) {
  WebKitUserScript* watcher = webkit_user_script_new_for_world(
      kDocumentWatcher, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kNavigationWorld, nullptr, nullptr);
  webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(document_),
                                         watcher);
  webkit_user_script_unref(watcher);
  g_signal_connect(document_, "load-changed", G_CALLBACK(&onDocumentLoad), this);
  g_signal_connect(document_, "load-failed", G_CALLBACK(&onDocumentLoadFailed), this);
  g_signal_connect(document_, "decide-policy", G_CALLBACK(&onDecidePolicy), this);
}

Navigation::~Navigation() {
  historyChanged_ = nullptr;
  g_cancellable_cancel(cancellable_);
  g_object_unref(cancellable_);
  g_signal_handlers_disconnect_by_data(document_, this);
  dropAway();
}

void Navigation::showDocument(GBytes* page) {
  loadingDocument_ = true;
  webkit_web_view_load_bytes(document_, page, "text/html", "UTF-8", nullptr);
}

WebKitWebView* Navigation::shownView() const {
  return awayShown_ ? away_ : document_;
}

bool Navigation::canGoBack() const {
  return awayShown_ || at_ > 0;
}

bool Navigation::canGoForward() const {
  if (awayShown_) return webkit_web_view_can_go_forward(away_);
  return (awayAhead_ && at_ == leftAt_) || at_ + 1 < places_.size();
}

void Navigation::goBack() {
  if (awayShown_) {
    if (webkit_web_view_can_go_back(away_)) {
      webkit_web_view_go_back(away_);
    } else {
      show(document_);
    }
  } else if (at_ > 0) {
    moveTo(at_ - 1);
  }
}

void Navigation::goForward() {
  if (awayShown_) {
    if (webkit_web_view_can_go_forward(away_)) webkit_web_view_go_forward(away_);
  } else if (awayAhead_ && at_ == leftAt_) {
    show(away_);
  } else if (at_ + 1 < places_.size()) {
    moveTo(at_ + 1);
  }
}

void Navigation::jumpTo(const std::string& id) {
  if (awayShown_) show(document_);
  const std::string script = "__norlaJumpTo(" + jsonStringLiteral(id) + ")";
  webkit_web_view_evaluate_javascript(document_, script.c_str(), -1, kNavigationWorld, nullptr,
                                      cancellable_, nullptr, nullptr);
}

// The place being left is read as the page moves, so that coming back finds it.
void Navigation::moveTo(size_t to) {
  size_t from = at_;
  at_ = to;
  const Place& place = places_[to];
  auto* request = new PlaceRequest{this, from, generation_};
  webkit_web_view_evaluate_javascript(document_, scrollScript(place.x, place.y).c_str(), -1,
                                      kNavigationWorld, nullptr, cancellable_, &onPlaceRead,
                                      request);
  changed();
}

void Navigation::onPlaceRead(GObject* view, GAsyncResult* result, gpointer data) {
  auto* request = static_cast<PlaceRequest*>(data);
  JSCValue* value =
      webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
  Navigation* navigation = request->navigation;
  // After a cancel (the window is going) the value is null and the navigation is gone.
  if (value != nullptr && navigation->generation_ == request->generation &&
      request->index < navigation->places_.size() && jsc_value_is_string(value)) {
    char* text = jsc_value_to_string(value);
    long long x = 0;
    long long y = 0;
    if (std::sscanf(text, "%lld,%lld", &x, &y) == 2) navigation->places_[request->index] = {x, y};
    g_free(text);
  }
  if (value != nullptr) g_object_unref(value);
  delete request;
}

// A fresh away view for each departure: the pages of an earlier visit no longer lie ahead.
void Navigation::leaveFor(const std::string& address, bool readerAsked) {
  dropAway();
  away_ = makeAwayView_(readerAsked);
  g_signal_connect(away_, "decide-policy", G_CALLBACK(&onDecidePolicy), this);
  gtk_stack_add_child(stack_, GTK_WIDGET(away_));
  leftAt_ = at_;
  awayAhead_ = true;
  awaitingAway_ = true;
  g_signal_connect(away_, "load-changed", G_CALLBACK(&onAwayLoad), this);
  g_signal_connect(away_, "load-failed", G_CALLBACK(&onAwayLoadFailed), this);
  g_signal_connect(webkit_web_view_get_back_forward_list(away_), "changed",
                   G_CALLBACK(&onAwayHistory), this);
  webkit_web_view_load_uri(away_, address.c_str());
  changed();
}

void Navigation::onAwayHistory(WebKitBackForwardList*, WebKitBackForwardListItem*, gpointer,
                               gpointer self) {
  static_cast<Navigation*>(self)->changed();
}

void Navigation::changed() {
  if (historyChanged_) historyChanged_();
}

// The away view takes the document's place once its first page (or the engine's error page)
// has arrived, so that a link that turns into a download leaves the document in view.
void Navigation::onAwayLoad(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
  auto* navigation = static_cast<Navigation*>(self);
  if (event != WEBKIT_LOAD_COMMITTED || !navigation->awaitingAway_) return;
  navigation->awaitingAway_ = false;
  navigation->show(view);
}

gboolean Navigation::onAwayLoadFailed(WebKitWebView*, WebKitLoadEvent, char*, GError* error,
                                      gpointer self) {
  auto* navigation = static_cast<Navigation*>(self);
  if (navigation->awaitingAway_ &&
      g_error_matches(error, WEBKIT_POLICY_ERROR,
                      WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE)) {
    // A download: nothing lies ahead of the document; the view goes with the next departure.
    navigation->awaitingAway_ = false;
    navigation->awayAhead_ = false;
    navigation->changed();
  }
  return FALSE;
}

void Navigation::show(WebKitWebView* view) {
  awayShown_ = view == away_;
  gtk_stack_set_visible_child(stack_, GTK_WIDGET(view));
  gtk_widget_grab_focus(GTK_WIDGET(view));
  changed();
}

void Navigation::dropAway() {
  awayAhead_ = false;
  awaitingAway_ = false;
  if (away_ == nullptr) return;
  dropped_(away_);
  g_signal_handlers_disconnect_by_data(away_, this);
  g_signal_handlers_disconnect_by_data(webkit_web_view_get_back_forward_list(away_), this);
  // After the window has gone its stack holds no views any more.
  if (gtk_widget_get_parent(GTK_WIDGET(away_)) == GTK_WIDGET(stack_)) {
    if (awayShown_) show(document_);
    gtk_stack_remove(stack_, GTK_WIDGET(away_));
  }
  awayShown_ = false;
  g_object_unref(away_);
  away_ = nullptr;
  changed();
}

void Navigation::openInPlace(WebKitWebView* from, const std::string& address) {
  if (from == document_) {
    leaveFor(address, true);
  } else {
    webkit_web_view_load_uri(from, address.c_str());
  }
}

// Every load of the document's view but its own first one leaves the document: the load is
// stopped before anything replaces the page, and the failure that the stop causes names the
// address, which then opens in the away view (the view's address is still the document's when the
// load starts). A load of the document's own address (a reload) would only blank the page and
// is dropped.
void Navigation::onDocumentLoad(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
  auto* navigation = static_cast<Navigation*>(self);
  if (event != WEBKIT_LOAD_STARTED) return;
  if (navigation->loadingDocument_) {
    navigation->loadingDocument_ = false;
    return;
  }
  navigation->stoppedToLeave_ = true;
  webkit_web_view_stop_loading(view);
}

// The document's view never shows the engine's error page in place of the document: a failed
// load, like a stopped one, opens its address in the away view, which shows the error there and
// where Back returns to the document. A download that a link turned into stays with the guard.
gboolean Navigation::onDocumentLoadFailed(WebKitWebView*, WebKitLoadEvent, char* address,
                                          GError* error, gpointer self) {
  auto* navigation = static_cast<Navigation*>(self);
  navigation->loadingDocument_ = false;
  bool stopped = std::exchange(navigation->stoppedToLeave_, false);
  bool cancelled = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED);
  bool download = g_error_matches(error, WEBKIT_POLICY_ERROR,
                                  WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
  if ((stopped || (!cancelled && !download)) && address != nullptr &&
      std::string_view(address) != kDocumentAddress) {
    bool readerAsked = std::exchange(navigation->readerClicked_, std::string()) == address;
    navigation->leaveFor(address, readerAsked);
  }
  return TRUE;
}

// In the document's view: an in-page link is a jump, and a link the reader clicked waits for the
// watcher to tell whether it leads the document away. In both views: a link that asks for a new
// window opens in place when the reader clicked it, as the window has no second window to offer;
// other new-window requests go to the engine, which opens nothing.
gboolean Navigation::onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                    WebKitPolicyDecisionType type, gpointer self) {
  auto* navigation = static_cast<Navigation*>(self);
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && view == navigation->document_) {
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    std::string_view address = uri != nullptr ? uri : "";
    if (address.size() > kDocumentAddress.size() &&
        address.substr(0, kDocumentAddress.size()) == kDocumentAddress &&
        address[kDocumentAddress.size()] == '#') {
      navigation->jumped();
      return FALSE;
    }
    if (webkit_navigation_action_is_user_gesture(action) &&
        webkit_navigation_action_get_navigation_type(action) ==
            WEBKIT_NAVIGATION_TYPE_LINK_CLICKED) {
      // Decided once the watcher has said whether the link was the document's own.
      navigation->readerClicked_ = address;
      auto* request = new LinkRequest{navigation, WEBKIT_POLICY_DECISION(g_object_ref(decision)),
                                      std::string(address)};
      webkit_web_view_evaluate_javascript(view, "__norlaTakeClickedLink()", -1, kNavigationWorld,
                                          nullptr, navigation->cancellable_, &onLinkRead, request);
      return TRUE;
    }
    return FALSE;
  }
  if (type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) return FALSE;
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  if (!webkit_navigation_action_is_user_gesture(action)) return FALSE;
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (uri == nullptr) return FALSE;
  std::string address = uri;
  webkit_policy_decision_ignore(decision);
  navigation->openInPlace(view, address);
  return TRUE;
}

// A link of the document that the reader clicked leaves the document before anything of the
// document's view has changed; a link in one of its frames loads in its frame.
void Navigation::onLinkRead(GObject* view, GAsyncResult* result, gpointer data) {
  auto* request = static_cast<LinkRequest*>(data);
  JSCValue* value =
      webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
  bool documentLink = false;
  if (value != nullptr && jsc_value_is_string(value)) {
    char* href = jsc_value_to_string(value);
    documentLink = request->address == href;
    g_free(href);
  }
  if (value != nullptr) g_object_unref(value);
  if (documentLink) {
    webkit_policy_decision_ignore(request->decision);
    request->navigation->leaveFor(request->address, true);
  } else {
    webkit_policy_decision_use(request->decision);
  }
  g_object_unref(request->decision);
  delete request;
}

// A jump within the document (an in-page link) is a new place in its history: what lay ahead,
// other places or pages away, is dropped as a browser drops it. The engine's own history keeps
// no places of a page loaded from a string, and the page has moved by the time the jump is
// announced: the place left is the one the watcher kept at the reader's last click or key.
void Navigation::jumped() {
  if (awayAhead_ && !awayShown_) dropAway();
  places_.resize(at_ + 1);
  places_.push_back({});
  ++generation_;
  auto* request = new PlaceRequest{this, at_, generation_};
  ++at_;
  webkit_web_view_evaluate_javascript(document_, "__norlaPlaceBeforeJump()", -1, kNavigationWorld,
                                      nullptr, cancellable_, &onPlaceRead, request);
  changed();
}

} // namespace norla::platform

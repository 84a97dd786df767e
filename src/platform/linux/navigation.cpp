#include "platform/linux/navigation.h"

#include <string_view>
#include <utility>

namespace norla::platform {
namespace {

// The address the engine gives the document, loaded from a string without a base address.
constexpr std::string_view kDocumentAddress = "about:blank";

WebKitBackForwardListItem* currentItem(WebKitWebView* view) {
  return webkit_back_forward_list_get_current_item(webkit_web_view_get_back_forward_list(view));
}

} // namespace

Navigation::Navigation(WebKitWebView* document, GtkStack* stack, ViewMaker makeAwayView,
                       ViewDropped dropped)
    : document_(document), stack_(stack), makeAwayView_(std::move(makeAwayView)),
      dropped_(std::move(dropped)) {
  g_signal_connect(document_, "load-changed", G_CALLBACK(&onDocumentLoad), this);
  g_signal_connect(document_, "load-failed", G_CALLBACK(&onDocumentLoadFailed), this);
  g_signal_connect(document_, "decide-policy", G_CALLBACK(&onDecidePolicy), this);
  g_signal_connect(webkit_web_view_get_back_forward_list(document_), "changed",
                   G_CALLBACK(&onDocumentHistoryChanged), this);
}

Navigation::~Navigation() {
  g_signal_handlers_disconnect_by_data(document_, this);
  g_signal_handlers_disconnect_by_data(webkit_web_view_get_back_forward_list(document_), this);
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
  return awayShown_ || webkit_web_view_can_go_back(document_);
}

bool Navigation::canGoForward() const {
  if (awayShown_) return webkit_web_view_can_go_forward(away_);
  return (awayAhead_ && currentItem(document_) == leftFrom_) ||
         webkit_web_view_can_go_forward(document_);
}

void Navigation::goBack() {
  if (awayShown_) {
    if (webkit_web_view_can_go_back(away_)) {
      webkit_web_view_go_back(away_);
    } else {
      show(document_);
    }
  } else if (webkit_web_view_can_go_back(document_)) {
    webkit_web_view_go_back(document_);
  }
}

void Navigation::goForward() {
  if (awayShown_) {
    if (webkit_web_view_can_go_forward(away_)) webkit_web_view_go_forward(away_);
  } else if (awayAhead_ && currentItem(document_) == leftFrom_) {
    show(away_);
  } else if (webkit_web_view_can_go_forward(document_)) {
    webkit_web_view_go_forward(document_);
  }
}

// A fresh away view for each departure: the pages of an earlier visit no longer lie ahead.
void Navigation::leaveFor(const std::string& address) {
  dropAway();
  away_ = makeAwayView_();
  g_signal_connect(away_, "decide-policy", G_CALLBACK(&onDecidePolicy), this);
  gtk_stack_add_child(stack_, GTK_WIDGET(away_));
  leftFrom_ = currentItem(document_);
  if (leftFrom_ != nullptr) g_object_ref(leftFrom_);
  awayAhead_ = true;
  webkit_web_view_load_uri(away_, address.c_str());
  show(away_);
}

void Navigation::show(WebKitWebView* view) {
  awayShown_ = view == away_;
  gtk_stack_set_visible_child(stack_, GTK_WIDGET(view));
  gtk_widget_grab_focus(GTK_WIDGET(view));
}

void Navigation::dropAway() {
  if (leftFrom_ != nullptr) {
    g_object_unref(leftFrom_);
    leftFrom_ = nullptr;
  }
  awayAhead_ = false;
  if (away_ == nullptr) return;
  dropped_(away_);
  g_signal_handlers_disconnect_by_data(away_, this);
  // After the window has gone its stack holds no views any more.
  if (gtk_widget_get_parent(GTK_WIDGET(away_)) == GTK_WIDGET(stack_)) {
    if (awayShown_) show(document_);
    gtk_stack_remove(stack_, GTK_WIDGET(away_));
  }
  awayShown_ = false;
  g_object_unref(away_);
  away_ = nullptr;
}

void Navigation::openInPlace(WebKitWebView* from, const std::string& address) {
  if (from == document_) {
    leaveFor(address);
  } else {
    webkit_web_view_load_uri(from, address.c_str());
  }
}

// Every load of the document's view but its own first one leaves the document: the load is
// stopped before anything replaces the page, and its address opens in the away view. A load of the
// document's own address (a reload) would only blank the page and is dropped.
void Navigation::onDocumentLoad(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
  auto* navigation = static_cast<Navigation*>(self);
  if (event != WEBKIT_LOAD_STARTED) return;
  if (navigation->loadingDocument_) {
    navigation->loadingDocument_ = false;
    return;
  }
  const char* uri = webkit_web_view_get_uri(view);
  std::string address = uri != nullptr ? uri : "";
  webkit_web_view_stop_loading(view);
  if (address.empty() || address == kDocumentAddress) return;
  navigation->leaveFor(address);
}

// The document's view never shows the engine's error page in place of the document. A failure
// that came before the load could be moved away (an address the engine cannot show) is shown in
// the away view instead, where Back returns to the document.
gboolean Navigation::onDocumentLoadFailed(WebKitWebView*, WebKitLoadEvent, char* address,
                                          GError* error, gpointer self) {
  auto* navigation = static_cast<Navigation*>(self);
  navigation->loadingDocument_ = false;
  bool stopped = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
                 g_error_matches(error, WEBKIT_POLICY_ERROR,
                                 WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
  if (!stopped && address != nullptr && std::string_view(address) != kDocumentAddress) {
    navigation->leaveFor(address);
  }
  return TRUE;
}

// A link that asks for a new window opens in place when the reader clicked it; the window has no
// second window to offer. Other new-window requests go to the engine, which opens nothing.
gboolean Navigation::onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                    WebKitPolicyDecisionType type, gpointer self) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) return FALSE;
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  if (!webkit_navigation_action_is_user_gesture(action)) return FALSE;
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (uri == nullptr) return FALSE;
  std::string address = uri;
  webkit_policy_decision_ignore(decision);
  static_cast<Navigation*>(self)->openInPlace(view, address);
  return TRUE;
}

// A new entry in the document's own history (an in-page link) replaces whatever lay ahead.
void Navigation::onDocumentHistoryChanged(WebKitBackForwardList*, WebKitBackForwardListItem* added,
                                          gpointer, gpointer self) {
  auto* navigation = static_cast<Navigation*>(self);
  if (added != nullptr && !navigation->awayShown_ && navigation->awayAhead_) {
    navigation->dropAway();
  }
}

} // namespace norla::platform

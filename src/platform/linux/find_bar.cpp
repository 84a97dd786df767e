#include "platform/linux/find_bar.h"

#include <string_view>
#include <utility>

namespace norla::platform {
namespace {

// Matches counted at most; more show as "n of 1000+".
constexpr guint kMostMatches = 1000;

constexpr guint32 kFindOptions =
    WEBKIT_FIND_OPTIONS_CASE_INSENSITIVE | WEBKIT_FIND_OPTIONS_WRAP_AROUND;

// The script world the bar's own script runs in, apart from the page's scripts.
constexpr const char* kFindWorld = "norla-find";

// A button that shows only an icon: a screen reader names it by `name`.
GtkWidget* iconButton(const char* icon, const char* name, const char* tooltip) {
  GtkWidget* button = gtk_button_new_from_icon_name(icon);
  gtk_widget_set_tooltip_text(button, tooltip);
  gtk_accessible_update_property(GTK_ACCESSIBLE(button), GTK_ACCESSIBLE_PROPERTY_LABEL, name, -1);
  gtk_widget_set_focus_on_click(button, FALSE);
  gtk_button_set_has_frame(GTK_BUTTON(button), FALSE);
  return button;
}

// The search bar's own close button shows only an icon too; it is the one button of the bar
// that is not ours.
void nameCloseButton(GtkWidget* widget) {
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child != nullptr;
       child = gtk_widget_get_next_sibling(child)) {
    if (GTK_IS_BUTTON(child) && gtk_button_get_icon_name(GTK_BUTTON(child)) != nullptr &&
        std::string_view(gtk_button_get_icon_name(GTK_BUTTON(child))) == "window-close-symbolic") {
      gtk_accessible_update_property(GTK_ACCESSIBLE(child), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                     "Close find", -1);
      return;
    }
    nameCloseButton(child);
  }
}

} // namespace

FindBar::FindBar(GtkOverlay* overlay, std::function<WebKitWebView*()> shownView)
    : shownView_(std::move(shownView)) {
  // The search bar brings its reveal, its close button and Esc in the entry; it lies over the
  // page's top right corner, so that opening it neither moves nor covers the page's text.
  bar_ = gtk_search_bar_new();
  gtk_search_bar_set_show_close_button(GTK_SEARCH_BAR(bar_), TRUE);
  gtk_widget_set_halign(bar_, GTK_ALIGN_END);
  gtk_widget_set_valign(bar_, GTK_ALIGN_START);
  gtk_widget_set_margin_end(bar_, 16);
  gtk_widget_set_margin_top(bar_, 8);
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);

  entry_ = gtk_search_entry_new();
  gtk_widget_set_size_request(entry_, 200, -1);
  count_ = gtk_label_new("");
  gtk_label_set_width_chars(GTK_LABEL(count_), 10);
  gtk_accessible_update_property(GTK_ACCESSIBLE(entry_), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                 "Find in page", -1);
  gtk_accessible_update_property(GTK_ACCESSIBLE(bar_), GTK_ACCESSIBLE_PROPERTY_LABEL, "Find", -1);
  GtkWidget* up = iconButton("go-up-symbolic", "Previous match", "Previous match (Shift+Enter)");
  GtkWidget* down = iconButton("go-down-symbolic", "Next match", "Next match (Enter)");
  gtk_box_append(GTK_BOX(box), entry_);
  gtk_box_append(GTK_BOX(box), count_);
  gtk_box_append(GTK_BOX(box), up);
  gtk_box_append(GTK_BOX(box), down);
  gtk_search_bar_set_child(GTK_SEARCH_BAR(bar_), box);
  gtk_search_bar_connect_entry(GTK_SEARCH_BAR(bar_), GTK_EDITABLE(entry_));
  nameCloseButton(bar_);
  gtk_overlay_add_overlay(overlay, bar_);
  // Held, so that the handlers can be disconnected even after the window has gone.
  g_object_ref(bar_);
  g_object_ref(entry_);

  g_signal_connect(bar_, "notify::search-mode-enabled", G_CALLBACK(&onShownOrHidden), this);
  g_signal_connect(entry_, "search-changed", G_CALLBACK(&onChanged), this);
  g_signal_connect(entry_, "activate", G_CALLBACK(&onActivate), this);
  g_signal_connect(entry_, "next-match", G_CALLBACK(&onNextMatch), this);
  g_signal_connect(entry_, "previous-match", G_CALLBACK(&onPreviousMatch), this);
  g_signal_connect_swapped(up, "clicked", G_CALLBACK(+[](FindBar* bar) { bar->previous(); }), this);
  g_signal_connect_swapped(down, "clicked", G_CALLBACK(+[](FindBar* bar) { bar->next(); }), this);
  // Shift+Enter steps back; the entry's own Enter steps forward.
  GtkEventController* keys = gtk_event_controller_key_new();
  gtk_event_controller_set_propagation_phase(keys, GTK_PHASE_CAPTURE);
  g_signal_connect(keys, "key-pressed", G_CALLBACK(&onEntryKey), this);
  gtk_widget_add_controller(entry_, keys);
}

FindBar::~FindBar() {
  g_signal_handlers_disconnect_by_data(bar_, this);
  g_signal_handlers_disconnect_by_data(entry_, this);
  g_object_unref(entry_);
  g_object_unref(bar_);
  disconnectView();
}

bool FindBar::isOpen() const {
  return gtk_search_bar_get_search_mode(GTK_SEARCH_BAR(bar_));
}

void FindBar::open() {
  WebKitWebView* view = shownView_();
  if (view != view_) {
    disconnectView();
    view_ = WEBKIT_WEB_VIEW(g_object_ref(view));
    WebKitFindController* finder = webkit_web_view_get_find_controller(view_);
    g_signal_connect(finder, "found-text", G_CALLBACK(&onFound), this);
    g_signal_connect(finder, "counted-matches", G_CALLBACK(&onCounted), this);
    g_signal_connect(finder, "failed-to-find-text", G_CALLBACK(&onNotFound), this);
  }
  bool wasOpen = isOpen();
  gtk_search_bar_set_search_mode(GTK_SEARCH_BAR(bar_), TRUE);
  gtk_widget_grab_focus(entry_);
  gtk_editable_select_region(GTK_EDITABLE(entry_), 0, -1);
  if (!wasOpen) search();
}

void FindBar::close() {
  gtk_search_bar_set_search_mode(GTK_SEARCH_BAR(bar_), FALSE);
}

// However the bar closes (its button, Esc, the window), the search ends and the keyboard goes back
// to the page.
void FindBar::onShownOrHidden(GObject*, GParamSpec*, gpointer self) {
  auto* bar = static_cast<FindBar*>(self);
  if (bar->isOpen() || bar->view_ == nullptr) return;
  webkit_find_controller_search_finish(webkit_web_view_get_find_controller(bar->view_));
  gtk_widget_grab_focus(GTK_WIDGET(bar->view_));
}

void FindBar::next() {
  step(true);
}
void FindBar::previous() {
  step(false);
}

// A new search starts at the top of the page: the selection is cleared first (in a script world
// of the bar's own), so the first match found is the page's first and the count starts at 1.
void FindBar::search() {
  if (view_ == nullptr) return;
  WebKitFindController* finder = webkit_web_view_get_find_controller(view_);
  std::string text = gtk_editable_get_text(GTK_EDITABLE(entry_));
  total_ = 0;
  current_ = 0;
  if (text.empty()) {
    webkit_find_controller_search_finish(finder);
    gtk_label_set_text(GTK_LABEL(count_), "");
    return;
  }
  webkit_web_view_evaluate_javascript(view_, "getSelection().removeAllRanges()", -1, kFindWorld,
                                      nullptr, nullptr, nullptr, nullptr);
  pending_ = 0;
  // The engine's count after a step is no count of the page's matches; this one is. Counted
  // first, as counting takes away the marks that the search puts on every match.
  webkit_find_controller_count_matches(finder, text.c_str(), kFindOptions, kMostMatches);
  webkit_find_controller_search(finder, text.c_str(), kFindOptions, kMostMatches);
}

void FindBar::step(bool forward) {
  if (view_ == nullptr || !isOpen()) return;
  if (current_ == 0) {
    search();
    return;
  }
  WebKitFindController* finder = webkit_web_view_get_find_controller(view_);
  pending_ = forward ? 1 : -1;
  if (forward) {
    webkit_find_controller_search_next(finder);
  } else {
    webkit_find_controller_search_previous(finder);
  }
}

void FindBar::showCount() {
  if (total_ == 0 || current_ == 0) return;
  std::string text = std::to_string(current_) + " of " + std::to_string(total_);
  if (total_ >= kMostMatches) text += "+";
  gtk_label_set_text(GTK_LABEL(count_), text.c_str());
}

void FindBar::disconnectView() {
  if (view_ == nullptr) return;
  g_signal_handlers_disconnect_by_data(webkit_web_view_get_find_controller(view_), this);
  g_object_unref(view_);
  view_ = nullptr;
}

void FindBar::onChanged(GtkSearchEntry*, gpointer self) {
  static_cast<FindBar*>(self)->search();
}

void FindBar::onActivate(GtkSearchEntry*, gpointer self) {
  static_cast<FindBar*>(self)->next();
}

void FindBar::onNextMatch(GtkSearchEntry*, gpointer self) {
  static_cast<FindBar*>(self)->next();
}

void FindBar::onPreviousMatch(GtkSearchEntry*, gpointer self) {
  static_cast<FindBar*>(self)->previous();
}

gboolean FindBar::onEntryKey(GtkEventControllerKey*, guint key, guint, GdkModifierType state,
                             gpointer self) {
  if ((key == GDK_KEY_Return || key == GDK_KEY_KP_Enter) && (state & GDK_SHIFT_MASK) != 0) {
    static_cast<FindBar*>(self)->previous();
    return TRUE;
  }
  return FALSE;
}

void FindBar::onFound(WebKitFindController*, guint, gpointer self) {
  auto* bar = static_cast<FindBar*>(self);
  if (!bar->isOpen()) return;
  const unsigned total = bar->total_;
  if (bar->pending_ == 0 || bar->current_ == 0 || total == 0) {
    bar->current_ = 1;
  } else if (bar->pending_ > 0) {
    bar->current_ = bar->current_ % total + 1;
  } else {
    bar->current_ = bar->current_ > 1 ? bar->current_ - 1 : total;
  }
  bar->showCount();
}

void FindBar::onCounted(WebKitFindController*, guint count, gpointer self) {
  auto* bar = static_cast<FindBar*>(self);
  if (!bar->isOpen() || count == 0) return;
  bar->total_ = count;
  if (bar->current_ > count) bar->current_ = count;
  bar->showCount();
}

void FindBar::onNotFound(WebKitFindController*, gpointer self) {
  auto* bar = static_cast<FindBar*>(self);
  if (!bar->isOpen()) return;
  bar->total_ = 0;
  bar->current_ = 0;
  gtk_label_set_text(GTK_LABEL(bar->count_), "not found");
}

} // namespace norla::platform

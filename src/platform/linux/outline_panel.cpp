/*
 * Builds the outline panel: a box holding a title and a stack that shows either a list of headings
 * or a label saying there are none. The string list `rows_` mirrors the text of `outline_` and
 * sits under a single selection that the list view draws through a signal factory. Each bound
 * label records its row's position, which is how clicks and keyboard focus find their row. Enter,
 * a click and type-ahead all go through `jumpToRow` or `focusRow`. Only `jumpToRow` calls `jump_`
 * with the heading's id, while `markSection` follows the page's scrolling by selecting a row
 * without jumping.
 */
#include "platform/linux/outline_panel.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace norla::platform {
namespace {

// Each level below the first sets its rows in by this much.
constexpr int kIndentPerLevel = 16;
// The panel is never narrower than this, so that a row keeps a few words.
constexpr int kNarrowest = 160;
// Letters typed further apart than this start a new search.
constexpr int64_t kTypeAheadPause = 1000000; // microseconds

// Where a row's label keeps its row's position in the list, plus one (0: none bound).
constexpr const char* kRowKey = "norla-outline-row";

// An unbound label stores null, so 0 - 1 wraps to GTK_INVALID_LIST_POSITION, which every caller
// treats as no row.
guint rowOf(GtkWidget* label) {
  return GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(label), kRowKey)) - 1;
}

// What a screen reader says for a row: the heading's text and its level; an empty heading has
// its level alone, as its row shows no text.
std::string spokenName(const OutlineEntry& entry) {
  // For example, level 2 "Setup" gives "Setup, level 2", and an empty level-2 heading gives "Empty
  // heading, level 2".
  const std::string level = "level " + std::to_string(entry.level);
  return entry.text.empty() ? "Empty heading, " + level : entry.text + ", " + level;
}

// Type-ahead compares both the typed letters and the headings in this folded form, so "S" finds
// "setup". The folded copy from GLib is freed once copied.
std::string caseFolded(std::string_view text) {
  char* folded = g_utf8_casefold(text.data(), static_cast<gssize>(text.size()));
  std::string result = folded;
  g_free(folded);
  return result;
}

} // namespace

OutlinePanel::OutlinePanel(std::function<void(const std::string& id)> jump,
                           std::function<void()> focusPage)
    : jump_(std::move(jump)), focusPage_(std::move(focusPage)) {
  // Sinking the floating reference gives the panel its own hold on the box, kept until the
  // destructor drops it.
  root_ = GTK_WIDGET(g_object_ref_sink(gtk_box_new(GTK_ORIENTATION_VERTICAL, 0)));
  gtk_widget_set_size_request(root_, kNarrowest, -1);
  gtk_accessible_update_property(GTK_ACCESSIBLE(root_), GTK_ACCESSIBLE_PROPERTY_LABEL, "Outline",
                                 -1);
  GtkWidget* title = gtk_label_new("Outline");
  gtk_widget_add_css_class(title, "heading");
  gtk_label_set_xalign(GTK_LABEL(title), 0);
  gtk_widget_set_margin_start(title, 12);
  gtk_widget_set_margin_top(title, 8);
  gtk_widget_set_margin_bottom(title, 8);
  gtk_box_append(GTK_BOX(root_), title);

  rows_ = gtk_string_list_new(nullptr);
  // The selection takes a reference to the rows while the panel keeps its own, which the
  // destructor drops; the list view at 179 does the same with the selection.
  selection_ = gtk_single_selection_new(G_LIST_MODEL(g_object_ref(rows_)));
  // With no autoselect and unselecting allowed, the list can have no row selected, as
  // `markSection` needs before the first heading.
  gtk_single_selection_set_autoselect(selection_, FALSE);
  gtk_single_selection_set_can_unselect(selection_, TRUE);
  gtk_single_selection_set_selected(selection_, GTK_INVALID_LIST_POSITION);
  GtkListItemFactory* factory = gtk_signal_list_item_factory_new();
  g_signal_connect(factory, "setup", G_CALLBACK(&onSetup), this);
  g_signal_connect(factory, "bind", G_CALLBACK(&onBind), this);
  g_signal_connect(factory, "unbind", G_CALLBACK(&onUnbind), this);
  list_ = gtk_list_view_new(GTK_SELECTION_MODEL(g_object_ref(selection_)), factory);
  gtk_widget_add_css_class(list_, "navigation-sidebar");
  gtk_accessible_update_property(GTK_ACCESSIBLE(list_), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                 "Headings of the document", -1);
  // "activate" is how Enter on a row reaches `jumpToRow`.
  g_signal_connect(list_, "activate", G_CALLBACK(&onActivate), this);
  GtkEventController* keys = gtk_event_controller_key_new();
  g_signal_connect(keys, "key-pressed", G_CALLBACK(&onKey), this);
  gtk_widget_add_controller(list_, keys);

  GtkWidget* scrolled = gtk_scrolled_window_new();
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER,
                                 GTK_POLICY_AUTOMATIC);
  gtk_scrolled_window_set_child(GTK_SCROLLED_WINDOW(scrolled), list_);
  GtkWidget* empty = gtk_label_new("This document has no headings.");
  gtk_label_set_wrap(GTK_LABEL(empty), TRUE);
  gtk_widget_add_css_class(empty, "dim-label");
  gtk_widget_set_valign(empty, GTK_ALIGN_START);
  gtk_widget_set_margin_start(empty, 12);
  gtk_widget_set_margin_end(empty, 12);
  content_ = gtk_stack_new();
  gtk_widget_set_vexpand(content_, TRUE);
  gtk_stack_add_named(GTK_STACK(content_), scrolled, "list");
  gtk_stack_add_named(GTK_STACK(content_), empty, "empty");
  gtk_stack_set_visible_child_name(GTK_STACK(content_), "empty");
  gtk_box_append(GTK_BOX(root_), content_);
  gtk_widget_set_visible(root_, FALSE);
}

OutlinePanel::~OutlinePanel() {
  // Handlers carrying `this` are cut off so that the list or factory, which may outlive the panel
  // through its parent, never calls into a destroyed panel.
  g_signal_handlers_disconnect_by_data(list_, this);
  g_signal_handlers_disconnect_by_data(gtk_list_view_get_factory(GTK_LIST_VIEW(list_)), this);
  g_object_unref(selection_);
  g_object_unref(rows_);
  g_object_unref(root_);
}

void OutlinePanel::setOutline(Outline headings) {
  // `outline_` is replaced before the splice because binding rows during the splice reads from it;
  // the text pointers also point into it.
  outline_ = std::move(headings);
  std::vector<const char*> texts;
  texts.reserve(outline_.size() + 1);
  for (const OutlineEntry& entry : outline_) texts.push_back(entry.text.c_str());
  texts.push_back(nullptr);
  // Swaps every old row for the new texts in one splice; the trailing null ends the array.
  gtk_string_list_splice(rows_, 0, g_list_model_get_n_items(G_LIST_MODEL(rows_)), texts.data());
  gtk_stack_set_visible_child_name(GTK_STACK(content_), outline_.empty() ? "empty" : "list");
}

bool OutlinePanel::isShown() const {
  return gtk_widget_get_visible(root_);
}

void OutlinePanel::toggle() {
  if (isShown()) {
    // If the keyboard is inside the panel, hiding it would strand the focus, so the page takes it
    // back; focus held elsewhere is left alone.
    GtkWidget* focus = gtk_root_get_focus(gtk_widget_get_root(root_));
    const bool hadKeys = focus != nullptr && gtk_widget_is_ancestor(focus, root_);
    gtk_widget_set_visible(root_, FALSE);
    if (hadKeys) focusPage_();
    return;
  }
  gtk_widget_set_visible(root_, TRUE);
  if (outline_.empty()) return;
  // On showing, the keyboard goes to the selected row, or to the first row when none is selected.
  const guint selected = gtk_single_selection_get_selected(selection_);
  focusRow(selected == GTK_INVALID_LIST_POSITION ? 0 : selected);
}

void OutlinePanel::markSection(size_t index) {
  if (index >= outline_.size()) {
    gtk_single_selection_set_selected(selection_, GTK_INVALID_LIST_POSITION);
    return;
  }
  const auto position = static_cast<guint>(index);
  // The page reports its section repeatedly while scrolling; returning early avoids scrolling the
  // list again to the same row.
  if (gtk_single_selection_get_selected(selection_) == position) return;
  gtk_single_selection_set_selected(selection_, position);
  gtk_widget_activate_action(list_, "list.scroll-to-item", "u", position);
}

void OutlinePanel::jumpToRow(guint position) {
  // Rejects the invalid position that `rowOf` gives for an unbound label.
  if (position >= outline_.size()) return;
  gtk_single_selection_set_selected(selection_, position);
  jump_(outline_[position].id);
}

// The keyboard goes to the row's widget, which a row far from view gets only once the list has
// scrolled there: then the binding hands it over.
void OutlinePanel::focusRow(guint position) {
  gtk_single_selection_set_selected(selection_, position);
  gtk_widget_activate_action(list_, "list.scroll-to-item", "u", position);
  // Only rows near the view have widgets, each with its label as first child. If none is bound to
  // `position`, `onBind` grabs the focus once scrolling binds it.
  for (GtkWidget* row = gtk_widget_get_first_child(list_); row != nullptr;
       row = gtk_widget_get_next_sibling(row)) {
    GtkWidget* label = gtk_widget_get_first_child(row);
    if (label != nullptr && GTK_IS_LABEL(label) && rowOf(label) == position) {
      pendingFocus_ = GTK_INVALID_LIST_POSITION;
      gtk_widget_grab_focus(row);
      return;
    }
  }
  pendingFocus_ = position;
}

// Finds the next heading whose text starts with the letters typed in a short burst; one letter
// typed again and again steps through the headings that start with it.
bool OutlinePanel::typeAhead(guint key) {
  const gunichar character = gdk_keyval_to_unicode(key);
  // Arrows, Enter and other non-printing keys return false and go to the list's own handling.
  if (character == 0 || !g_unichar_isprint(character)) return false;
  const int64_t now = g_get_monotonic_time();
  // A gap over 1,000,000 µs, one second, starts a new search.
  if (now - lastTyped_ > kTypeAheadPause) typed_.clear();
  // A leading space is left to the list, while a space inside a search such as "my t" is matched.
  if (character == ' ' && typed_.empty()) return false;
  lastTyped_ = now;
  // Six bytes hold any character that g_unichar_to_utf8 writes.
  std::array<char, 6> bytes{};
  const auto length = static_cast<size_t>(g_unichar_to_utf8(character, bytes.data()));
  const std::string_view letter(bytes.data(), length);
  // Evaluated before the append, so the first letter of a burst counts as the same letter. Typing
  // "a" after a row is selected therefore starts past that row, while "ab" starts on the selected
  // row.
  const bool sameLetter = typed_.empty() || typed_.find_first_not_of(letter) == std::string::npos;
  typed_.append(letter);
  // A new search may stay on the selected row; the same letter again moves past it.
  const std::string prefix = caseFolded(sameLetter ? letter : std::string_view(typed_));
  const guint selected = gtk_single_selection_get_selected(selection_);
  size_t start = 0;
  if (selected != GTK_INVALID_LIST_POSITION) start = sameLetter ? selected + 1 : selected;
  const size_t count = outline_.size();
  // Wraps past the end so each row is tried once. With no headings the loop does not run, yet the
  // key is still consumed.
  for (size_t step = 0; step < count; ++step) {
    const size_t row = (start + step) % count;
    if (caseFolded(outline_[row].text).starts_with(prefix)) {
      focusRow(static_cast<guint>(row));
      break;
    }
  }
  return true;
}

void OutlinePanel::onSetup(GtkSignalListItemFactory*, GtkListItem* item, gpointer self) {
  GtkWidget* label = gtk_label_new("");
  gtk_label_set_xalign(GTK_LABEL(label), 0);
  gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
  gtk_widget_set_hexpand(label, TRUE);
  // A click jumps at once; the list's own click would only select, and a double click would
  // jump twice.
  GtkGesture* click = gtk_gesture_click_new();
  // Only the primary button jumps.
  gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(click), GDK_BUTTON_PRIMARY);
  g_signal_connect(click, "pressed", G_CALLBACK(&onRowPressed), self);
  gtk_widget_add_controller(label, GTK_EVENT_CONTROLLER(click));
  gtk_list_item_set_child(item, label);
}

void OutlinePanel::onBind(GtkSignalListItemFactory*, GtkListItem* item, gpointer self) {
  auto* panel = static_cast<OutlinePanel*>(self);
  const guint position = gtk_list_item_get_position(item);
  if (position >= panel->outline_.size()) return;
  const OutlineEntry& entry = panel->outline_[position];
  GtkWidget* label = gtk_list_item_get_child(item);
  gtk_label_set_text(GTK_LABEL(label), entry.text.c_str());
  // Level 1 has no indent; level 3 is set in 2 × 16 = 32 pixels.
  gtk_widget_set_margin_start(label, (entry.level - 1) * kIndentPerLevel);
  // Stored plus one, so that 0 can mean no row bound.
  g_object_set_data(G_OBJECT(label), kRowKey, GUINT_TO_POINTER(position + 1));
  // The row, not its label, is what a screen reader lands on.
  GtkWidget* row = gtk_widget_get_parent(label);
  if (row != nullptr) {
    const std::string name = spokenName(entry);
    gtk_accessible_update_property(GTK_ACCESSIBLE(row), GTK_ACCESSIBLE_PROPERTY_LABEL, name.c_str(),
                                   -1);
    // Completes a `focusRow` that found no widget for this row earlier.
    if (position == panel->pendingFocus_) {
      panel->pendingFocus_ = GTK_INVALID_LIST_POSITION;
      gtk_widget_grab_focus(row);
    }
  }
}

void OutlinePanel::onUnbind(GtkSignalListItemFactory*, GtkListItem* item, gpointer) {
  // A recycled label must not keep claiming its old row; `rowOf` then reports none.
  g_object_set_data(G_OBJECT(gtk_list_item_get_child(item)), kRowKey, nullptr);
}

void OutlinePanel::onActivate(GtkListView*, guint position, gpointer self) {
  static_cast<OutlinePanel*>(self)->jumpToRow(position);
}

void OutlinePanel::onRowPressed(GtkGestureClick* gesture, int presses, double, double,
                                gpointer self) {
  // Claiming the press keeps the list's own click handling from acting on it. Ignoring the second
  // press of a double click makes it jump only once.
  gtk_gesture_set_state(GTK_GESTURE(gesture), GTK_EVENT_SEQUENCE_CLAIMED);
  if (presses != 1) return;
  GtkWidget* label = gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(gesture));
  auto* panel = static_cast<OutlinePanel*>(self);
  const guint position = rowOf(label);
  // The keyboard moves to the clicked row before the jump, so later type-ahead and Enter continue
  // from it.
  if (GtkWidget* row = gtk_widget_get_parent(label)) gtk_widget_grab_focus(row);
  panel->jumpToRow(position);
}

gboolean OutlinePanel::onKey(GtkEventControllerKey*, guint key, guint, GdkModifierType state,
                             gpointer self) {
  auto* panel = static_cast<OutlinePanel*>(self);
  constexpr auto kCommandModifiers =
      static_cast<GdkModifierType>(GDK_CONTROL_MASK | GDK_ALT_MASK | GDK_SUPER_MASK);
  // Keys with Control, Alt or Super pass through to the window's shortcuts.
  if ((state & kCommandModifiers) != 0) return FALSE;
  if (key == GDK_KEY_Escape) {
    panel->focusPage_();
    return TRUE;
  }
  // Unused keys return FALSE and reach the list's own bindings.
  return panel->typeAhead(key) ? TRUE : FALSE;
}

} // namespace norla::platform

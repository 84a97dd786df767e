// The outline panel: the document's headings in a list beside the page, indented by level, to
// jump by. Enter or a click on a row jumps to its heading; letters typed in the list find a
// heading by its first letters; Escape gives the keyboard back to the page. The heading whose
// section is at the top of the page is selected as the page scrolls.
#pragma once

#include "platform/outline.h"

#include <cstdint>
#include <functional>
#include <gtk/gtk.h>
#include <string>

namespace norla::platform {

class OutlinePanel {
public:
  // `jump` is told the id of the heading the reader picked; `focusPage` gives the page the keys.
  OutlinePanel(std::function<void(const std::string& id)> jump, std::function<void()> focusPage);
  OutlinePanel(const OutlinePanel&) = delete;
  OutlinePanel& operator=(const OutlinePanel&) = delete;
  ~OutlinePanel();

  // The panel, hidden until shown; its owner places it.
  GtkWidget* widget() const { return root_; }
  void setOutline(Outline headings);
  const Outline& outline() const { return outline_; }

  bool isShown() const;
  // Shows the panel with the keyboard in its list, or hides it and gives the page the keyboard.
  void toggle();
  // Selects the row of the heading whose section the page shows (none when `index` is past the
  // end, as before the first heading) and scrolls it into view.
  void markSection(size_t index);

private:
  void jumpToRow(guint position);
  void focusRow(guint position);
  bool typeAhead(guint key);

  static void onSetup(GtkSignalListItemFactory*, GtkListItem* item, gpointer self);
  static void onBind(GtkSignalListItemFactory*, GtkListItem* item, gpointer self);
  static void onUnbind(GtkSignalListItemFactory*, GtkListItem* item, gpointer self);
  static void onActivate(GtkListView*, guint position, gpointer self);
  static void onRowPressed(GtkGestureClick* gesture, int presses, double, double, gpointer self);
  static gboolean onKey(GtkEventControllerKey*, guint key, guint, GdkModifierType state,
                        gpointer self);

  std::function<void(const std::string&)> jump_;
  std::function<void()> focusPage_;
  Outline outline_;
  GtkWidget* root_;
  GtkWidget* content_; // the list, or the words saying there is nothing to list
  GtkWidget* list_;
  GtkStringList* rows_;
  GtkSingleSelection* selection_;
  // The row to take the keyboard once it has a widget: rows far from view have none until
  // the list has scrolled to them.
  guint pendingFocus_ = GTK_INVALID_LIST_POSITION;
  // Type-ahead: the letters typed so far and when the last came, in microseconds.
  std::string typed_;
  int64_t lastTyped_ = 0;
};

} // namespace norla::platform

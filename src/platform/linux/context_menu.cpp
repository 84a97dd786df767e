#include "platform/linux/context_menu.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace norla::platform {
namespace {

// The engine's items that do nothing in this window, or nothing good: its history items act on
// the engine's own history, which does not hold the document (the window's own Back and Forward
// take their place); Stop and Reload would blank a page loaded from a string; there is no second
// window to open anything in.
constexpr WebKitContextMenuAction kDropped[] = {
    WEBKIT_CONTEXT_MENU_ACTION_GO_BACK,
    WEBKIT_CONTEXT_MENU_ACTION_GO_FORWARD,
    WEBKIT_CONTEXT_MENU_ACTION_STOP,
    WEBKIT_CONTEXT_MENU_ACTION_RELOAD,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT,
};

bool dropped(WebKitContextMenuAction action) {
  return std::find(std::begin(kDropped), std::end(kDropped), action) != std::end(kDropped);
}

bool holds(WebKitContextMenu* menu, WebKitContextMenuAction action) {
  for (GList* entry = webkit_context_menu_get_items(menu); entry != nullptr; entry = entry->next) {
    auto* item = static_cast<WebKitContextMenuItem*>(entry->data);
    if (webkit_context_menu_item_get_stock_action(item) == action) return true;
  }
  return false;
}

} // namespace

ContextMenu::ContextMenu(const WindowActions& actions, std::vector<ContextMenuRow> rows,
                         ContextMenuShaper shapeDownloads)
    : actions_(actions), rows_(std::move(rows)), shapeDownloads_(std::move(shapeDownloads)) {}

ContextMenu::~ContextMenu() {
  for (WebKitWebView* view : views_) g_signal_handlers_disconnect_by_data(view, this);
}

void ContextMenu::watch(WebKitWebView* view) {
  views_.push_back(view);
  g_signal_connect(view, "context-menu", G_CALLBACK(&onContextMenu), this);
}

void ContextMenu::forget(WebKitWebView* view) {
  auto found = std::find(views_.begin(), views_.end(), view);
  if (found == views_.end()) return;
  views_.erase(found);
  g_signal_handlers_disconnect_by_data(view, this);
}

gboolean ContextMenu::onContextMenu(WebKitWebView* view, WebKitContextMenu* menu,
                                    WebKitHitTestResult* hit, gpointer self) {
  auto* shaper = static_cast<ContextMenu*>(self);
  shaper->shapeDownloads_(view, menu, hit);
  GList* items = g_list_copy(webkit_context_menu_get_items(menu));
  int position = 0;
  for (GList* entry = items; entry != nullptr; entry = entry->next, ++position) {
    auto* item = static_cast<WebKitContextMenuItem*>(entry->data);
    WebKitContextMenuAction action = webkit_context_menu_item_get_stock_action(item);
    GAction* gaction = webkit_context_menu_item_get_gaction(item);
    // The engine greys out items it cannot carry out here; an item that does nothing goes.
    bool disabled = !webkit_context_menu_item_is_separator(item) && gaction != nullptr &&
                    !g_action_get_enabled(gaction);
    if (dropped(action) || disabled) {
      webkit_context_menu_remove(menu, item);
      --position;
    } else if (action == WEBKIT_CONTEXT_MENU_ACTION_COPY_LINK_TO_CLIPBOARD) {
      // Named as other browsers name it.
      webkit_context_menu_remove(menu, item);
      webkit_context_menu_insert(
          menu,
          webkit_context_menu_item_new_from_stock_action_with_label(action, "Copy Link Add_ress"),
          position);
    }
  }
  g_list_free(items);
  // Separators left at either end or next to each other by the removals go too.
  bool lastWasSeparator = true;
  items = g_list_copy(webkit_context_menu_get_items(menu));
  for (GList* entry = items; entry != nullptr; entry = entry->next) {
    auto* item = static_cast<WebKitContextMenuItem*>(entry->data);
    bool separator = webkit_context_menu_item_is_separator(item);
    if (separator && (lastWasSeparator || entry->next == nullptr)) {
      webkit_context_menu_remove(menu, item);
    } else {
      lastWasSeparator = separator;
    }
  }
  g_list_free(items);

  if (webkit_hit_test_result_context_is_selection(hit) &&
      !webkit_hit_test_result_context_is_editable(hit)) {
    if (!holds(menu, WEBKIT_CONTEXT_MENU_ACTION_COPY)) {
      webkit_context_menu_append(
          menu, webkit_context_menu_item_new_from_stock_action(WEBKIT_CONTEXT_MENU_ACTION_COPY));
    }
    if (!holds(menu, WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL)) {
      webkit_context_menu_append(menu, webkit_context_menu_item_new_from_stock_action(
                                           WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL));
    }
  }

  if (webkit_context_menu_get_n_items(menu) > 0) {
    webkit_context_menu_append(menu, webkit_context_menu_item_new_separator());
  }
  for (const ContextMenuRow& row : shaper->rows_) {
    webkit_context_menu_append(
        menu, row.command == nullptr
                  ? webkit_context_menu_item_new_separator()
                  : webkit_context_menu_item_new_from_gaction(shaper->actions_.action(row.command),
                                                              row.label, nullptr));
  }
  return FALSE;
}

} // namespace norla::platform

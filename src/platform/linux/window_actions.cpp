#include "platform/linux/window_actions.h"

#include <string_view>
#include <utility>

namespace norla::platform {

WindowActions::WindowActions(GtkWindow* window, const std::vector<WindowCommand>& commands,
                             const std::vector<WindowAccelerator>& accelerators)
    : window_(GTK_WIDGET(window)), keys_(gtk_shortcut_controller_new()) {
  g_object_add_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));
  for (const WindowCommand& command : commands) {
    GSimpleAction* action = g_simple_action_new(command.name, nullptr);
    g_signal_connect(action, "activate", G_CALLBACK(&onActivate), this);
    g_action_map_add_action(G_ACTION_MAP(group_), G_ACTION(action));
    commands_.emplace_back(action, command.run);
  }
  gtk_widget_insert_action_group(window_, "win", G_ACTION_GROUP(group_));

  // Capture phase: the window's keys come before the page's. A window key is the window's even
  // while its command can do nothing (Alt+Left with no history), so that the engine never acts
  // on it by its own rules.
  const bool rightToLeft = gtk_widget_get_default_direction() == GTK_TEXT_DIR_RTL;
  gtk_event_controller_set_propagation_phase(keys_, GTK_PHASE_CAPTURE);
  for (const WindowAccelerator& accelerator : accelerators) {
    std::string_view command = accelerator.command;
    if (rightToLeft && command == "back") {
      command = "forward";
    } else if (rightToLeft && command == "forward") {
      command = "back";
    }
    GtkShortcut* shortcut = gtk_shortcut_new(gtk_shortcut_trigger_parse_string(accelerator.trigger),
                                             gtk_callback_action_new(&onShortcut, this, nullptr));
    gtk_shortcut_set_arguments(shortcut, g_variant_new_string(std::string(command).c_str()));
    gtk_shortcut_controller_add_shortcut(GTK_SHORTCUT_CONTROLLER(keys_), shortcut);
  }
  g_object_ref(keys_);
  gtk_widget_add_controller(window_, keys_);
}

// The menu's items and the window's widgets may hold the actions for a while after this goes.
WindowActions::~WindowActions() {
  if (window_ != nullptr) {
    g_object_remove_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));
    gtk_widget_remove_controller(window_, keys_);
    gtk_widget_insert_action_group(window_, "win", nullptr);
  }
  g_object_unref(keys_);
  for (auto& [action, run] : commands_) {
    g_signal_handlers_disconnect_by_data(action, this);
    g_object_unref(action);
  }
  g_object_unref(group_);
}

void WindowActions::setEnabled(const char* command, bool enabled) {
  GAction* found = action(command);
  if (found != nullptr) g_simple_action_set_enabled(G_SIMPLE_ACTION(found), enabled ? TRUE : FALSE);
}

GAction* WindowActions::action(const char* command) const {
  return g_action_map_lookup_action(G_ACTION_MAP(group_), command);
}

void WindowActions::activate(const char* command) {
  g_action_group_activate_action(G_ACTION_GROUP(group_), command, nullptr);
}

void WindowActions::onActivate(GSimpleAction* action, GVariant*, gpointer self) {
  for (auto& [known, run] : static_cast<WindowActions*>(self)->commands_) {
    if (known == action) {
      run();
      return;
    }
  }
}

gboolean WindowActions::onShortcut(GtkWidget*, GVariant* command, gpointer self) {
  // A disabled action ignores its activation.
  static_cast<WindowActions*>(self)->activate(g_variant_get_string(command, nullptr));
  return TRUE;
}

} // namespace norla::platform

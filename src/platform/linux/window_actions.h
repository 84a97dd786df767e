// The window's commands as one action group, "win", on the toplevel, started by the keys of one
// accelerator table. The context menu shows the same actions, so a command has one name, one
// enabled state and one piece of code, whatever starts it.
#pragma once

#include <functional>
#include <gtk/gtk.h>
#include <string>
#include <vector>

namespace norla::platform {

struct WindowCommand {
  const char* name; // the action's name in the "win" group
  std::function<void()> run;
};

// A key that starts a command: a trigger in GTK's accelerator notation ("<Control>f").
struct WindowAccelerator {
  const char* trigger;
  const char* command;
};

class WindowActions {
public:
  // Installs the commands on `window` and its keys before the page sees them. In a right-to-left
  // layout the keys of "back" and "forward" trade places, as the arrows point the other way there.
  WindowActions(GtkWindow* window, const std::vector<WindowCommand>& commands,
                const std::vector<WindowAccelerator>& accelerators);
  WindowActions(const WindowActions&) = delete;
  WindowActions& operator=(const WindowActions&) = delete;
  ~WindowActions();

  void setEnabled(const char* command, bool enabled);
  GAction* action(const char* command) const;
  // Runs the command as its keys do: nothing while it is disabled.
  void activate(const char* command);

private:
  static void onActivate(GSimpleAction* action, GVariant*, gpointer self);
  static gboolean onShortcut(GtkWidget*, GVariant* command, gpointer self);

  // Cleared by GTK when the window goes first.
  GtkWidget* window_;
  GtkEventController* keys_;
  GSimpleActionGroup* group_ = g_simple_action_group_new();
  std::vector<std::pair<GSimpleAction*, std::function<void()>>> commands_;
};

} // namespace norla::platform

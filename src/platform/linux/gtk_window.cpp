// The Linux window: a GTK 4 toplevel filled by a WebKitGTK 6.0 web view, with page functions
// carried over the engine's script-message channel. Sizes are in GTK's logical pixels; the window
// is shown when the event loop starts, already at its size and with its page loading.
#include "platform/linux/system_theme.h"
#include "platform/window.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <gtk/gtk.h>
#include <list>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utility>
#include <webkit/webkit.h>

namespace norla::platform {
namespace {

// The client area before setSize is called: 640 x 480 as on the other platforms.
constexpr int initialWidth = 640;
constexpr int initialHeight = 480;

// X11 carries window sides in 16 bits; a stored size beyond that is held at the limit (the window
// manager then fits the window to the screen).
constexpr int largestSide = 32767;

// The address the engine gives a page loaded from a string without a base address.
constexpr std::string_view ownPageAddress = "about:blank";

// True while the view shows the viewer's own page: its address is about:blank, or about:blank
// with a fragment after an in-page link to a heading. A page reached by following a link out of
// the document has another address and cannot call the page functions.
bool isOwnPage(WebKitWebView* view) {
  const char* uri = webkit_web_view_get_uri(view);
  if (uri == nullptr) return false;
  std::string_view address(uri);
  if (address.substr(0, ownPageAddress.size()) != ownPageAddress) return false;
  return address.size() == ownPageAddress.size() || address[ownPageAddress.size()] == '#';
}

// A JavaScript string literal for a page-function name.
std::string quoted(std::string_view text) {
  std::string literal = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') literal.push_back('\\');
    literal.push_back(c);
  }
  literal.push_back('"');
  return literal;
}

// Defines the global function `name` at document start in the top frame of the viewer's own page.
// The message handler is taken at once, so a document that later replaces window.webkit or JSON
// cannot redirect the calls; arguments that cannot become JSON reject the promise.
std::string pageFunctionScript(const std::string& name) {
  std::string key = quoted(name);
  return "(() => {\n"
         "  if (location.href !== \"about:blank\") return;\n"
         "  const channel = window.webkit.messageHandlers[" +
         key +
         "];\n"
         "  const toJson = JSON.stringify;\n"
         "  window[" +
         key +
         "] = (...args) => {\n"
         "    try {\n"
         "      return channel.postMessage(toJson(args));\n"
         "    } catch (error) {\n"
         "      return Promise.reject(error);\n"
         "    }\n"
         "  };\n"
         "})();\n";
}

class GtkWebWindow;

struct Binding {
  GtkWebWindow* owner;
  std::string name;
  PageFunction handler;
};

class GtkWebWindow final : public Window {
public:
  explicit GtkWebWindow(bool devTools) {
    WebKitNetworkSession* session = webkit_network_session_new_ephemeral();
    content_ = webkit_user_content_manager_new();
    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_enable_developer_extras(settings, devTools ? TRUE : FALSE);
    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "network-session", session,
                                         "user-content-manager", content_, "settings", settings,
                                         nullptr));
    g_object_unref(settings);
    g_object_unref(session);
    // The window disposes of its child before it announces its own end; this reference keeps the
    // view valid until the destructor.
    g_object_ref_sink(view_);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(&onEngineEnded), this);

    // GTK owns the toplevel; the destroy handler tells when it is gone.
    window_ = GTK_WINDOW(gtk_window_new());
    gtk_window_set_title(window_, "");
    gtk_window_set_default_size(window_, initialWidth, initialHeight);
    gtk_window_set_child(window_, GTK_WIDGET(view_));
    g_signal_connect(window_, "destroy", G_CALLBACK(&onDestroyed), this);
    g_signal_connect(window_, "notify::is-active", G_CALLBACK(&onActiveChanged), this);

    setDarkTitleBar(isLinuxDark());
    themeWatch_ = watchLinuxDark([](bool dark) { setDarkTitleBar(dark); });

    loop_ = g_main_loop_new(nullptr, FALSE);
  }

  GtkWebWindow(const GtkWebWindow&) = delete;
  GtkWebWindow& operator=(const GtkWebWindow&) = delete;

  ~GtkWebWindow() override {
    themeWatch_.reset();
    if (!destroyed_) gtk_window_destroy(window_);
    g_object_unref(view_);
    g_object_unref(content_);
    g_main_loop_unref(loop_);
  }

  void setTitle(std::string_view title) override {
    gtk_window_set_title(window_, std::string(title).c_str());
  }

  // The minimum goes on the web view: GTK 4 has no size hint for the whole window, and the
  // toplevel's smallest size then follows from its only child. So the content area (logical
  // pixels) is never smaller than asked, and the whole window, frame included, is larger still.
  void setSize(int width, int height, SizeHint hint) override {
    width = std::clamp(width, 1, largestSide);
    height = std::clamp(height, 1, largestSide);
    if (hint == SizeHint::Min) {
      gtk_widget_set_size_request(GTK_WIDGET(view_), width, height);
    } else {
      gtk_window_set_default_size(window_, width, height);
    }
  }

  void bind(const std::string& name, PageFunction handler) override {
    Binding& binding = bindings_.emplace_back(Binding{this, name, std::move(handler)});
    std::string signal = "script-message-with-reply-received::" + name;
    // Connected before registering, so that no message can arrive unheard.
    g_signal_connect(content_, signal.c_str(), G_CALLBACK(&onMessage), &binding);
    webkit_user_content_manager_register_script_message_handler_with_reply(content_, name.c_str(),
                                                                           nullptr);
    WebKitUserScript* script = webkit_user_script_new(
        pageFunctionScript(name).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content_, script);
    webkit_user_script_unref(script);
  }

  // Loaded from bytes with their length, so that no byte of the page cuts it short; with no base
  // address the engine gives the page the address about:blank.
  void setPage(std::string_view html) override {
    GBytes* bytes = g_bytes_new(html.data(), html.size());
    webkit_web_view_load_bytes(view_, bytes, "text/html", "UTF-8", nullptr);
    g_bytes_unref(bytes);
  }

  std::optional<std::string> run() override {
    if (!destroyed_) {
      gtk_window_present(window_);
      g_main_loop_run(loop_);
    }
    return engineFailure_;
  }

private:
  static void setDarkTitleBar(bool dark) {
    g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme",
                 dark ? TRUE : FALSE, nullptr);
  }

  static void onDestroyed(GtkWidget*, gpointer self) {
    auto* window = static_cast<GtkWebWindow*>(self);
    window->destroyed_ = true;
    // The engine's process ends with the view; that is no failure.
    g_signal_handlers_disconnect_by_data(window->view_, window);
    g_main_loop_quit(window->loop_);
  }

  // Keyboard focus goes into the page whenever the window is activated, so that the page's
  // shortcuts work without a click.
  static void onActiveChanged(GObject*, GParamSpec*, gpointer self) {
    auto* window = static_cast<GtkWebWindow*>(self);
    if (gtk_window_is_active(window->window_)) gtk_widget_grab_focus(GTK_WIDGET(window->view_));
  }

  static void onEngineEnded(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                            gpointer self) {
    auto* window = static_cast<GtkWebWindow*>(self);
    if (window->destroyed_ || reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
    switch (reason) {
    case WEBKIT_WEB_PROCESS_CRASHED: window->engineFailure_ = "the web engine crashed"; break;
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
      window->engineFailure_ = "the web engine ran out of memory";
      break;
    default: window->engineFailure_ = "the web engine stopped"; break;
    }
    gtk_window_destroy(window->window_);
  }

  // Runs a page function on the main loop's thread and settles the page's promise before
  // returning: null after the handler ran, or the handler's refusal as the rejection's message.
  static gboolean onMessage(WebKitUserContentManager*, JSCValue* message,
                            WebKitScriptMessageReply* reply, gpointer data) {
    auto* binding = static_cast<Binding*>(data);
    if (!isOwnPage(binding->owner->view_)) {
      webkit_script_message_reply_return_error_message(
          reply, (binding->name + " is offered only to the viewer's own page").c_str());
      return TRUE;
    }
    if (!jsc_value_is_string(message)) {
      webkit_script_message_reply_return_error_message(
          reply, (binding->name + " expects its arguments as a JSON array text").c_str());
      return TRUE;
    }
    char* text = jsc_value_to_string(message);
    std::optional<std::string> refusal;
    try {
      refusal = binding->handler(text);
    } catch (const std::exception& error) {
      refusal = binding->name + " failed: " + error.what();
    }
    g_free(text);
    if (refusal) {
      webkit_script_message_reply_return_error_message(reply, refusal->c_str());
    } else {
      JSCValue* null = jsc_value_new_null(jsc_value_get_context(message));
      webkit_script_message_reply_return_value(reply, null);
      g_object_unref(null);
    }
    return TRUE;
  }

  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  WebKitUserContentManager* content_ = nullptr;
  GMainLoop* loop_ = nullptr;
  // A list, so that the addresses handed to the signal handlers stay put.
  std::list<Binding> bindings_;
  ThemeWatchHandle themeWatch_;
  bool destroyed_ = false;
  std::optional<std::string> engineFailure_;
};

#ifdef NORLA_ICON_NAME
// The window's icon comes by name from the icon theme, where installing puts it. The build tree
// holds the same icon in a theme folder of its own, which only the build tree's binary adds, so
// that an installed copy shows what was installed.
void useAppIcon() {
  struct stat self {};
  struct stat built {};
  if (stat("/proc/self/exe", &self) == 0 && stat(NORLA_BUILD_TREE_BINARY, &built) == 0 &&
      self.st_dev == built.st_dev && self.st_ino == built.st_ino) {
    gtk_icon_theme_add_search_path(gtk_icon_theme_get_for_display(gdk_display_get_default()),
                                   NORLA_BUILD_TREE_ICON_DIR);
  }
  gtk_window_set_default_icon_name(NORLA_ICON_NAME);
}
#endif

} // namespace

WindowResult createWindow(bool devTools) {
  // Without it the window's class is empty and window managers cannot group or match it.
  if (g_get_prgname() == nullptr) g_set_prgname("norla");
  if (!gtk_init_check()) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string where;
    if (wayland != nullptr && wayland[0] != '\0') {
      where = std::string(" (WAYLAND_DISPLAY=") + wayland + ")";
    } else if (display != nullptr && display[0] != '\0') {
      where = std::string(" (DISPLAY=") + display + ")";
    } else {
      where = " (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    }
    return {nullptr, "cannot open a display" + where};
  }
#ifdef NORLA_ICON_NAME
  useAppIcon();
#endif
  return {std::make_unique<GtkWebWindow>(devTools), {}};
}

} // namespace norla::platform

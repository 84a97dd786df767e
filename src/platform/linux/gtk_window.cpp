// The Linux window: a GTK 4 toplevel filled by a WebKitGTK 6.0 web view, with page functions
// carried over the engine's script-message channel. Sizes are in GTK's logical pixels; the window
// is shown when the event loop starts, already at its size and with its page loading. The window
// gives the reader the keys of a browser window: find, print, back and forward, close; and the
// outline of the document's headings at the left of the page.
#include "platform/linux/context_menu.h"
#include "platform/linux/download_guard.h"
#include "platform/linux/find_bar.h"
#include "platform/linux/navigation.h"
#include "platform/linux/outline_panel.h"
#include "platform/linux/printing.h"
#include "platform/linux/section_watch.h"
#include "platform/linux/system_theme.h"
#include "platform/linux/window_actions.h"
#include "platform/page_bridge.h"
#include "platform/page_host.h"
#include "platform/page_policy.h"
#include "platform/window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/x11/gdkx.h>
#endif
#include <list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utility>
#include <vector>
#include <webkit/webkit.h>

namespace norla::platform {
namespace {

// The outline panel's width when first shown; the reader can drag it wider or narrower.
constexpr int kOutlineWidth = 240;

// X11 carries window sides in 16 bits; a stored size beyond that is held at the limit (the window
// manager then fits the window to the screen).
constexpr int kLargestSide = 32767;

// The page's own background in each palette (page_policy.h): the view shows it before the page
// first paints.
constexpr GdkRGBA viewColour(PageColour colour) {
  return {colour.red / 255.0F, colour.green / 255.0F, colour.blue / 255.0F, 1.0F};
}
constexpr GdkRGBA kLightBackground = viewColour(pageBackground(false));
constexpr GdkRGBA kDarkBackground = viewColour(pageBackground(true));

// The address the engine gives a page loaded from a string without a base address.
constexpr std::string_view kOwnPageAddress = "about:blank";

// The address the view shows. The viewer's own page is about:blank, or about:blank with a
// fragment after an in-page link to a heading; a page reached by following a link out of the
// document has another address and cannot call the page functions.
std::string_view shownAddress(WebKitWebView* view) {
  const char* uri = webkit_web_view_get_uri(view);
  return uri == nullptr ? std::string_view() : std::string_view(uri);
}

// Defines the global function `name` at document start in the top frame of the viewer's own page.
// The channel is taken at once, so a document that later replaces window.webkit or JSON cannot
// redirect the calls; arguments that cannot become JSON reject the promise at once.
//
// One message at a time is on its way to the host: calls made meanwhile wait in the page and go
// together in the next message (at most kBridgeCallsPerMessage calls), so a page that calls in a
// flood keeps the host's event loop free for the window (resizes, input) instead of queueing one
// message per call. A message is of the page host's form (page_bridge.h): the secret, the name, an
// id, then each call's arguments as a JSON array text, one per line. The host answers with a JSON
// array of one entry per call: null, or the text that rejects it. The secret lives only in this
// closure.
std::string pageFunctionScript(const std::string& name, const std::string& secret) {
  std::string script = R"((() => {
  if (location.href !== "about:blank") return;
  const channel = window.webkit.messageHandlers[NAME];
  const post = channel.postMessage.bind(channel);
  const toJson = JSON.stringify;
  const fromJson = JSON.parse;
  const secret = SECRET;
  let waiting = [];
  let sending = false;
  let nextId = 1;
  const send = () => {
    const calls = waiting.splice(0, LIMIT);
    let message = secret + "\n" + NAME + "\n" + String(nextId++);
    for (const call of calls) message += "\n" + call.args;
    sending = true;
    post(message).then(
      (answer) => {
        const results = fromJson(answer);
        calls.forEach((call, i) =>
          results[i] === null ? call.resolve(null) : call.reject(new Error(results[i])));
      },
      (error) => calls.forEach((call) => call.reject(error)),
    ).finally(() => {
      sending = false;
      if (waiting.length > 0) send();
    });
  };
  window[NAME] = (...args) => {
    let text;
    try {
      text = toJson(args);
    } catch (error) {
      return Promise.reject(error);
    }
    return new Promise((resolve, reject) => {
      waiting.push({args: text, resolve, reject});
      if (!sending) send();
    });
  };
})();
)";
  return fillPlaceholders(std::move(script), {{"NAME", jsonStringLiteral(name)},
                                              {"SECRET", jsonStringLiteral(secret)},
                                              {"LIMIT", std::to_string(kBridgeCallsPerMessage)}});
}

// The keys of the window's commands. The page's own keys (zoom among them) pass untouched.
const std::vector<WindowAccelerator> kAccelerators = {
    {"<Control>w", "close"},
    {"<Control>q", "close"},
    {"<Control>f", "find"},
    {"F3", "find-next"},
    {"<Control>g", "find-next"},
    {"<Shift>F3", "find-previous"},
    {"<Control><Shift>g", "find-previous"},
    {"<Control>p", "print"},
    {"F9", "outline"},
    {"<Alt>Left", "back"},
    {"<Alt>Right", "forward"},
};

// The window's part of every context menu.
const std::vector<ContextMenuRow> kMenuRows = {
    {"back", "_Back"},  {"forward", "_Forward"}, {nullptr, nullptr},
    {"find", "F_ind…"}, {"outline", "_Outline"}, {"print", "_Print…"},
};

class GtkWebWindow;

struct Binding {
  GtkWebWindow* owner;
  std::string name;
};

class GtkWebWindow final : public Window {
public:
  explicit GtkWebWindow(const WindowOptions& options)
      : session_(webkit_network_session_new_ephemeral()), settings_(webkit_settings_new()),
        content_(webkit_user_content_manager_new()), dark_(options.dark) {
    webkit_settings_set_enable_developer_extras(settings_, options.devTools ? TRUE : FALSE);
    view_ = makeView(content_);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(&onEngineEnded), this);

    // GTK owns the toplevel; the destroy handler tells when it is gone. The document's view and
    // the view of pages away from it take turns in the stack; the find bar lies over both.
    window_ = GTK_WINDOW(gtk_window_new());
    gtk_window_set_title(window_, "");
    gtk_window_set_default_size(window_, kInitialWidth, kInitialHeight);
    stack_ = GTK_STACK(g_object_ref_sink(gtk_stack_new()));
    gtk_stack_add_child(stack_, GTK_WIDGET(view_));
    GtkWidget* overlay = gtk_overlay_new();
    gtk_overlay_set_child(GTK_OVERLAY(overlay), GTK_WIDGET(stack_));
    outline_ = std::make_unique<OutlinePanel>(
        [this](const std::string& id) {
          if (findBar_->isOpen()) findBar_->close();
          navigation_->jumpTo(id);
        },
        [this] { gtk_widget_grab_focus(GTK_WIDGET(navigation_->shownView())); });
    gtk_window_set_child(window_, besideOutline(outline_->widget(), overlay));
    sectionWatch_ = std::make_unique<SectionWatch>(
        content_, [this](size_t heading) { outline_->markSection(heading); });
    g_signal_connect(window_, "destroy", G_CALLBACK(&onDestroyed), this);
    g_signal_connect(window_, "realize", G_CALLBACK(&onRealized), this);
    gtk_widget_add_css_class(GTK_WIDGET(window_), "norla-page");
    gtk_style_context_add_provider_for_display(gdk_display_get_default(),
                                               GTK_STYLE_PROVIDER(background_),
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    paintBackground();
    g_signal_connect(window_, "notify::is-active", G_CALLBACK(&onActiveChanged), this);

    downloads_ = DownloadGuard::watch(view_, window_);
    navigation_ = std::make_unique<Navigation>(
        view_, stack_,
        [this](bool readerAsked) {
          // Pages away from the document get no page functions: a content manager of their own.
          WebKitUserContentManager* content = webkit_user_content_manager_new();
          WebKitWebView* away = makeView(content);
          g_object_unref(content);
          downloads_->watchToo(away);
          if (readerAsked) downloads_->vouchFor(away);
          contextMenu_->watch(away);
          return away;
        },
        [this](WebKitWebView* away) {
          // After the window has gone, its widgets have gone too.
          if (!destroyed_ && findBar_->isOpen()) findBar_->close();
          downloads_->forget(away);
          contextMenu_->forget(away);
        });
    findBar_ = std::make_unique<FindBar>(GTK_OVERLAY(overlay),
                                         [this] { return navigation_->shownView(); });
    actions_ = std::make_unique<WindowActions>(window_, commands(), kAccelerators);
    navigation_->onHistoryChanged([this] { historyChanged(); });
    historyChanged();
    contextMenu_ = std::make_unique<ContextMenu>(
        *actions_, kMenuRows,
        [this](WebKitWebView* view, WebKitContextMenu* menu, WebKitHitTestResult* hit) {
          downloads_->shapeContextMenu(view, menu, hit);
        });
    contextMenu_->watch(view_);

    // The mouse's back and forward buttons (8 and 9).
    buttons_ = gtk_gesture_click_new();
    GtkGesture* buttons = buttons_;
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(buttons), 0);
    gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(buttons), GTK_PHASE_CAPTURE);
    g_signal_connect(buttons, "pressed", G_CALLBACK(&onButton), this);
    gtk_widget_add_controller(GTK_WIDGET(window_), GTK_EVENT_CONTROLLER(buttons));

    setDarkTitleBar(dark_);
    themeWatch_ = watchLinuxDark([this](bool dark) {
      setDarkTitleBar(dark);
      dark_ = dark;
      for (WebKitWebView* view : {view_, navigation_->shownView()}) {
        webkit_web_view_set_background_color(view, dark ? &kDarkBackground : &kLightBackground);
      }
      paintBackground();
    });

    loop_ = g_main_loop_new(nullptr, FALSE);
  }

  GtkWebWindow(const GtkWebWindow&) = delete;
  GtkWebWindow& operator=(const GtkWebWindow&) = delete;

  ~GtkWebWindow() override {
    if (!destroyed_) {
      // The window goes below, after the parts its handlers use.
      g_signal_handlers_disconnect_by_data(window_, this);
      g_signal_handlers_disconnect_by_data(view_, this);
      g_signal_handlers_disconnect_by_data(buttons_, this);
    }
    for (Binding& binding : bindings_) g_signal_handlers_disconnect_by_data(content_, &binding);
    themeWatch_.reset();
    for (Timer* timer : timers_) {
      g_source_remove(timer->source);
      delete timer;
    }
    navigation_.reset();
    sectionWatch_.reset();
    outline_.reset();
    findBar_.reset();
    contextMenu_.reset();
    actions_.reset();
    downloads_.reset();
    if (!destroyed_) gtk_window_destroy(window_);
    g_object_unref(stack_);
    g_object_unref(view_);
    g_object_unref(content_);
    g_object_unref(settings_);
    g_object_unref(session_);
    gtk_style_context_remove_provider_for_display(gdk_display_get_default(),
                                                  GTK_STYLE_PROVIDER(background_));
    g_object_unref(background_);
    g_main_loop_unref(loop_);
  }

  void setTitle(std::string_view title) override {
    gtk_window_set_title(window_, std::string(title).c_str());
  }

  // The minimum goes on the window's content: GTK 4 has no size hint for the whole window, and the
  // toplevel's smallest size then follows from its only child. So the content area (logical
  // pixels) is never smaller than asked, and the whole window, frame included, is larger still.
  void setSize(int width, int height, SizeHint hint) override {
    width = std::clamp(width, 1, kLargestSide);
    height = std::clamp(height, 1, kLargestSide);
    if (hint == SizeHint::Min) {
      // The page and the outline beside it share it: showing the outline narrows the page
      // instead of widening the window.
      gtk_widget_set_size_request(gtk_window_get_child(window_), width, height);
    } else {
      gtk_window_set_default_size(window_, width, height);
    }
  }

  void bind(const std::string& name, PageFunction handler) override {
    pages_.bind(name, std::move(handler));
    Binding& binding = bindings_.emplace_back(Binding{this, name});
    std::string signal = "script-message-with-reply-received::" + name;
    // Connected before registering, so that no message can arrive unheard.
    g_signal_connect(content_, signal.c_str(), G_CALLBACK(&onMessage), &binding);
    webkit_user_content_manager_register_script_message_handler_with_reply(content_, name.c_str(),
                                                                           nullptr);
    WebKitUserScript* script = webkit_user_script_new(
        pageFunctionScript(name, pages_.callSecret()).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content_, script);
    webkit_user_script_unref(script);
  }

  void setOutline(Outline headings) override {
    sectionWatch_->watch(headings);
    outline_->setOutline(std::move(headings));
  }

  // Loaded from bytes with their length, so that no byte of the page cuts it short; with no base
  // address the engine gives the page the address about:blank.
  void setPage(std::string_view html) override {
    GBytes* bytes = g_bytes_new(html.data(), html.size());
    navigation_->showDocument(bytes);
    g_bytes_unref(bytes);
  }

  void after(std::chrono::milliseconds delay, std::function<void()> task) override {
    auto* timer = new Timer{this, std::move(task), 0};
    timer->source = g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(delay.count()),
                                       &onTimer, timer, nullptr);
    timers_.insert(timer);
  }

  std::optional<std::string> run() override {
    if (!destroyed_) {
      gtk_window_present(window_);
      g_main_loop_run(loop_);
    }
    return engineFailure_;
  }

private:
  struct Timer {
    GtkWebWindow* owner;
    std::function<void()> task;
    guint source;
  };

  // A web view of the window's session and settings, under the window's content security policy
  // (applied to every page the view shows, as if each page's response had carried it), showing the
  // page's background until the page paints; the caller owns the reference.
  WebKitWebView* makeView(WebKitUserContentManager* content) {
    auto* view = WEBKIT_WEB_VIEW(g_object_new(
        WEBKIT_TYPE_WEB_VIEW, "network-session", session_, "user-content-manager", content,
        "settings", settings_, "default-content-security-policy", kContentSecurityPolicy, nullptr));
    g_object_ref_sink(view);
    webkit_web_view_set_background_color(view, dark_ ? &kDarkBackground : &kLightBackground);
    return view;
  }

  // The outline panel at the left of the page, hidden until asked for; a handle between the two
  // sets its width, and the page keeps the rest of the window.
  static GtkWidget* besideOutline(GtkWidget* outline, GtkWidget* page) {
    GtkWidget* paned = gtk_paned_new(GTK_ORIENTATION_HORIZONTAL);
    gtk_paned_set_start_child(GTK_PANED(paned), outline);
    gtk_paned_set_resize_start_child(GTK_PANED(paned), FALSE);
    gtk_paned_set_shrink_start_child(GTK_PANED(paned), FALSE);
    gtk_paned_set_end_child(GTK_PANED(paned), page);
    gtk_paned_set_shrink_end_child(GTK_PANED(paned), FALSE);
    gtk_paned_set_position(GTK_PANED(paned), kOutlineWidth);
    return paned;
  }

  // Until the page paints, the window shows the page's background: the view draws nothing
  // before its first frame, and the window's own theme colour would show through.
  void paintBackground() {
    std::string css =
        "window.norla-page { background-color: " + cssColour(pageBackground(dark_)) + "; }";
    gtk_css_provider_load_from_data(background_, css.c_str(), -1);
  }

  // Before GTK's first frame the X server shows the window's own background, black unless set.
  static void onRealized(GtkWidget* widget, gpointer self) {
#ifdef GDK_WINDOWING_X11
    auto* window = static_cast<GtkWebWindow*>(self);
    GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(widget));
    if (surface == nullptr || !GDK_IS_X11_SURFACE(surface)) return;
    Display* display = GDK_SURFACE_XDISPLAY(surface);
    PageColour colour = pageBackground(window->dark_);
    XSetWindowBackground(display, gdk_x11_surface_get_xid(surface),
                         (static_cast<unsigned long>(colour.red) << 16) |
                             (static_cast<unsigned long>(colour.green) << 8) | colour.blue);
#else
    (void)widget;
    (void)self;
#endif
  }

  void print() {
    printPage(navigation_->shownView(), window_, navigation_->documentShown());
  }

  void goBack() {
    if (findBar_->isOpen()) findBar_->close();
    navigation_->goBack();
  }

  void goForward() {
    if (findBar_->isOpen()) findBar_->close();
    navigation_->goForward();
  }

  // The window's commands, the actions that its keys and its context menu start.
  std::vector<WindowCommand> commands() {
    return {
        {"close", [this] { gtk_window_close(window_); }},
        {"find", [this] { findBar_->open(); }},
        {"find-next", [this] { findBar_->isOpen() ? findBar_->next() : findBar_->open(); }},
        {"find-previous", [this] { findBar_->isOpen() ? findBar_->previous() : findBar_->open(); }},
        {"print", [this] { print(); }},
        {"outline", [this] { outline_->toggle(); }},
        {"back", [this] { goBack(); }},
        {"forward", [this] { goForward(); }},
    };
  }

  void historyChanged() {
    actions_->setEnabled("back", navigation_->canGoBack());
    actions_->setEnabled("forward", navigation_->canGoForward());
  }

  static void onButton(GtkGestureClick* gesture, int, double, double, gpointer self) {
    auto* window = static_cast<GtkWebWindow*>(self);
    guint button = gtk_gesture_single_get_current_button(GTK_GESTURE_SINGLE(gesture));
    if (button != 8 && button != 9) {
      gtk_gesture_set_state(GTK_GESTURE(gesture), GTK_EVENT_SEQUENCE_DENIED);
      return;
    }
    gtk_gesture_set_state(GTK_GESTURE(gesture), GTK_EVENT_SEQUENCE_CLAIMED);
    window->actions_->activate(button == 8 ? "back" : "forward");
  }

  static gboolean onTimer(gpointer data) {
    auto* timer = static_cast<Timer*>(data);
    timer->owner->timers_.erase(timer);
    std::function<void()> task = std::move(timer->task);
    delete timer;
    task();
    return G_SOURCE_REMOVE;
  }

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
    if (gtk_window_is_active(window->window_) && !window->findBar_->isOpen()) {
      gtk_widget_grab_focus(GTK_WIDGET(window->navigation_->shownView()));
    }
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

  // Runs the calls of one message through the page host, in order, on the main loop's thread,
  // and settles the message before returning: a JSON array with one entry per call, null after
  // the handler ran or the handler's refusal. A stranger's message (page_host.h: posted by
  // anything but the own page's wrappers, or from a page reached by navigation) runs nothing and
  // is refused with the one text that names no function; the channel settles every message.
  static gboolean onMessage(WebKitUserContentManager*, JSCValue* message,
                            WebKitScriptMessageReply* reply, gpointer data) {
    auto* binding = static_cast<Binding*>(data);
    std::string text;
    if (jsc_value_is_string(message)) {
      char* chars = jsc_value_to_string(message);
      text = chars;
      g_free(chars);
    }
    const PageHost& pages = binding->owner->pages_;
    std::optional<BridgeMessage> calls =
        pages.read(shownAddress(binding->owner->view_), kOwnPageAddress, text);
    if (!calls || calls->name != binding->name) {
      webkit_script_message_reply_return_error_message(reply,
                                                       std::string(kStrangerRefusal).c_str());
      return TRUE;
    }
    std::string results = callResultsJson(pages.run(*calls));
    JSCValue* answer = jsc_value_new_string(jsc_value_get_context(message), results.c_str());
    webkit_script_message_reply_return_value(reply, answer);
    g_object_unref(answer);
    return TRUE;
  }

  WebKitNetworkSession* session_;
  WebKitSettings* settings_;
  WebKitUserContentManager* content_;
  bool dark_;
  GtkCssProvider* background_ = gtk_css_provider_new();
  GtkWindow* window_ = nullptr;
  // The document's view.
  WebKitWebView* view_ = nullptr;
  GtkStack* stack_ = nullptr;
  // The mouse's back and forward buttons; the window owns it.
  GtkGesture* buttons_ = nullptr;
  GMainLoop* loop_ = nullptr;
  // A list, so that the addresses handed to the signal handlers stay put.
  std::list<Binding> bindings_;
  // The page functions and their secret: the injected wrappers send it with every call, and only
  // they know it, so the host can tell calls through the wrappers of the viewer's own main frame
  // from messages that other frames post to the same channel.
  PageHost pages_;
  // Tasks waiting for their time; the destructor drops what is left.
  std::set<Timer*> timers_;
  ThemeWatchHandle themeWatch_;
  std::unique_ptr<DownloadGuard> downloads_;
  std::unique_ptr<WindowActions> actions_;
  std::unique_ptr<ContextMenu> contextMenu_;
  std::unique_ptr<FindBar> findBar_;
  std::unique_ptr<OutlinePanel> outline_;
  std::unique_ptr<SectionWatch> sectionWatch_;
  std::unique_ptr<Navigation> navigation_;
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

WindowResult createWindow(const WindowOptions& options) {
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
  return {std::make_unique<GtkWebWindow>(options), {}};
}

void reportFailure(std::string_view line) {
  std::fprintf(stderr, "norla: %.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace norla::platform

#include "platform/linux/download_guard.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>
#include <webkit/webkit.h>

namespace norla::platform {
namespace {

// Addresses the reader asked for and whose download has not started yet. A handful is plenty: the
// oldest gives way when a reader clicks through many links that never become downloads.
constexpr std::size_t kRememberedRequests = 16;

// Marks a download as the reader's, on the download object itself.
constexpr const char* kReaderKey = "norla-reader-download";

// The context menu's download items, and what each of them downloads.
struct MenuDownload {
  WebKitContextMenuAction action;
  const char* label;
  const char* (*address)(WebKitHitTestResult*);
};

constexpr MenuDownload menuDownloads[] = {
    {WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK, "_Download Linked File",
     &webkit_hit_test_result_get_link_uri},
    {WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK, "Save _Image As",
     &webkit_hit_test_result_get_image_uri},
    {WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_VIDEO_TO_DISK, "_Download Video",
     &webkit_hit_test_result_get_media_uri},
    {WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_AUDIO_TO_DISK, "_Download Audio",
     &webkit_hit_test_result_get_media_uri},
};

class WebDownloadGuard;

// One open save dialog and the download that waits for its answer.
struct SaveQuestion {
  WebDownloadGuard* guard;
  WebKitDownload* download;
  GtkFileChooserNative* dialog;
};

class WebDownloadGuard final : public DownloadGuard {
public:
  WebDownloadGuard(WebKitWebView* view, GtkWindow* parent)
      : parent_(parent),
        session_(WEBKIT_NETWORK_SESSION(g_object_ref(webkit_web_view_get_network_session(view)))),
        menuAction_(g_simple_action_new("download", G_VARIANT_TYPE_STRING)) {
    watchToo(view);
    g_signal_connect(session_, "download-started", G_CALLBACK(&onDownloadStarted), this);
    g_signal_connect(menuAction_, "activate", G_CALLBACK(&onMenuDownload), this);
  }

  WebDownloadGuard(const WebDownloadGuard&) = delete;
  WebDownloadGuard& operator=(const WebDownloadGuard&) = delete;

  void watchToo(WebKitWebView* view) override {
    views_.insert(view);
    g_signal_connect(view, "decide-policy", G_CALLBACK(&onDecidePolicy), this);
    g_signal_connect(view, "load-changed", G_CALLBACK(&onLoadChanged), this);
  }

  // A vouched load ends its vouching once its page arrives or it ends (as a download, too).
  static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
    if (event == WEBKIT_LOAD_COMMITTED || event == WEBKIT_LOAD_FINISHED) {
      static_cast<WebDownloadGuard*>(self)->vouched_.erase(view);
    }
  }

  void vouchFor(WebKitWebView* view) override { vouched_.insert(view); }

  void forget(WebKitWebView* view) override {
    vouched_.erase(view);
    if (views_.erase(view) != 0) g_signal_handlers_disconnect_by_data(view, this);
    if (menuView_ == view) menuView_ = nullptr;
  }

  ~WebDownloadGuard() override {
    for (WebKitWebView* view : views_) g_signal_handlers_disconnect_by_data(view, this);
    g_signal_handlers_disconnect_by_data(session_, this);
    g_signal_handlers_disconnect_by_data(menuAction_, this);
    // Downloads that still wait for the reader's answer end with the window.
    std::set<SaveQuestion*> open = questions_;
    for (SaveQuestion* question : open) {
      g_signal_handlers_disconnect_by_data(question->dialog, question);
      gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(question->dialog));
      forget(question, /*cancel=*/true);
    }
    for (WebKitDownload* download : downloads_) {
      g_signal_handlers_disconnect_by_data(download, this);
      g_object_unref(download);
    }
    g_object_unref(menuAction_);
    g_object_unref(session_);
  }

  // The engine's own download items save without asking.
  void shapeContextMenu(WebKitWebView* view, WebKitContextMenu* menu,
                        WebKitHitTestResult* hit) override {
    menuView_ = view;
    GList* items = g_list_copy(webkit_context_menu_get_items(menu));
    int position = 0;
    for (GList* entry = items; entry != nullptr; entry = entry->next, ++position) {
      auto* item = static_cast<WebKitContextMenuItem*>(entry->data);
      WebKitContextMenuAction action = webkit_context_menu_item_get_stock_action(item);
      for (const MenuDownload& download : menuDownloads) {
        if (download.action != action) continue;
        const char* address = download.address(hit);
        webkit_context_menu_remove(menu, item);
        if (address != nullptr) {
          WebKitContextMenuItem* replacement = webkit_context_menu_item_new_from_gaction(
              G_ACTION(menuAction_), download.label, g_variant_new_string(address));
          webkit_context_menu_insert(menu, replacement, position);
        } else {
          --position;
        }
        break;
      }
    }
    g_list_free(items);
  }

private:
  void remember(const char* address) {
    if (address == nullptr) return;
    if (requests_.size() == kRememberedRequests) requests_.erase(requests_.begin());
    requests_.emplace_back(address);
  }

  // True, once, for an address the reader asked for.
  bool takeRequest(const char* address) {
    if (address == nullptr) return false;
    auto found = std::find(requests_.begin(), requests_.end(), address);
    if (found == requests_.end()) return false;
    requests_.erase(found);
    return true;
  }

  // A link that the reader clicked may turn out to be a download: its address is remembered. A
  // script's navigation, a refresh, a frame's load or a synthetic click without the reader's
  // gesture is not remembered. The engine goes on deciding as usual.
  static gboolean onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer self) {
    auto* guard = static_cast<WebDownloadGuard*>(self);
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
      return FALSE;
    }
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    bool vouched =
        type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && guard->vouched_.count(view) != 0;
    if (vouched || (webkit_navigation_action_is_user_gesture(action) &&
                    webkit_navigation_action_get_navigation_type(action) ==
                        WEBKIT_NAVIGATION_TYPE_LINK_CLICKED)) {
      guard->remember(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
    }
    return FALSE;
  }

  static void onMenuDownload(GSimpleAction*, GVariant* address, gpointer self) {
    auto* guard = static_cast<WebDownloadGuard*>(self);
    const char* uri = g_variant_get_string(address, nullptr);
    if (guard->menuView_ == nullptr) return;
    guard->remember(uri);
    WebKitDownload* download = webkit_web_view_download_uri(guard->menuView_, uri);
    if (download != nullptr) g_object_unref(download);
  }

  // Every download of the view's session passes here first. Not the reader's: cancelled at once,
  // before it has a destination. The reader's: it waits for the save dialog's answer.
  static void onDownloadStarted(WebKitNetworkSession*, WebKitDownload* download, gpointer self) {
    auto* guard = static_cast<WebDownloadGuard*>(self);
    const char* address = webkit_uri_request_get_uri(webkit_download_get_request(download));
    bool reader = guard->views_.count(webkit_download_get_web_view(download)) != 0 &&
                  guard->takeRequest(address);
    g_object_set_data(G_OBJECT(download), kReaderKey, GINT_TO_POINTER(reader ? 1 : 0));
    // Asked again when the destination is due, so that no download gets one without the reader.
    guard->downloads_.insert(WEBKIT_DOWNLOAD(g_object_ref(download)));
    g_signal_connect(download, "decide-destination", G_CALLBACK(&onDecideDestination), guard);
    g_signal_connect(download, "finished", G_CALLBACK(&onDownloadEnded), guard);
    g_signal_connect(download, "failed", G_CALLBACK(&onDownloadFailed), guard);
    if (!reader) webkit_download_cancel(download);
  }

  static gboolean onDecideDestination(WebKitDownload* download, char* suggested, gpointer self) {
    auto* guard = static_cast<WebDownloadGuard*>(self);
    if (g_object_get_data(G_OBJECT(download), kReaderKey) == nullptr) {
      webkit_download_cancel(download);
      return TRUE;
    }
    guard->ask(download, suggested);
    return TRUE; // the destination follows the dialog's answer
  }

  static void onDownloadFailed(WebKitDownload* download, GError*, gpointer self) {
    onDownloadEnded(download, self);
  }

  static void onDownloadEnded(WebKitDownload* download, gpointer self) {
    auto* guard = static_cast<WebDownloadGuard*>(self);
    auto found = guard->downloads_.find(download);
    if (found == guard->downloads_.end()) return;
    guard->downloads_.erase(found);
    g_signal_handlers_disconnect_by_data(download, guard);
    g_object_unref(download);
  }

  void ask(WebKitDownload* download, const char* suggested) {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
        "Save File", parent_, GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel");
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
    if (suggested != nullptr && suggested[0] != '\0') {
      gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), suggested);
    }
    G_GNUC_END_IGNORE_DEPRECATIONS
    auto* question = new SaveQuestion{this, WEBKIT_DOWNLOAD(g_object_ref(download)), dialog};
    questions_.insert(question);
    g_signal_connect(dialog, "response", G_CALLBACK(&onAnswer), question);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
  }

  // The reader chose a file (the dialog has asked about replacing one that exists), or cancelled.
  static void onAnswer(GtkNativeDialog* dialog, int response, gpointer data) {
    auto* question = static_cast<SaveQuestion*>(data);
    char* path = nullptr;
    if (response == GTK_RESPONSE_ACCEPT) {
      G_GNUC_BEGIN_IGNORE_DEPRECATIONS
      GFile* file = gtk_file_chooser_get_file(GTK_FILE_CHOOSER(dialog));
      G_GNUC_END_IGNORE_DEPRECATIONS
      if (file != nullptr) {
        path = g_file_get_path(file);
        g_object_unref(file);
      }
    }
    bool chosen = path != nullptr;
    if (chosen) {
      webkit_download_set_allow_overwrite(question->download, TRUE);
      webkit_download_set_destination(question->download, path);
      g_free(path);
    }
    g_signal_handlers_disconnect_by_data(dialog, question);
    question->guard->forget(question, /*cancel=*/!chosen);
  }

  void forget(SaveQuestion* question, bool cancel) {
    questions_.erase(question);
    if (cancel) webkit_download_cancel(question->download);
    g_object_unref(question->download);
    g_object_unref(question->dialog);
    delete question;
  }

  std::set<WebKitWebView*> views_;
  std::set<WebKitWebView*> vouched_;
  // The view whose context menu was opened last: its download items start their download there.
  WebKitWebView* menuView_ = nullptr;
  GtkWindow* parent_;
  WebKitNetworkSession* session_;
  GSimpleAction* menuAction_;
  std::vector<std::string> requests_;
  std::set<WebKitDownload*> downloads_;
  std::set<SaveQuestion*> questions_;
};

} // namespace

std::unique_ptr<DownloadGuard> DownloadGuard::watch(WebKitWebView* view, GtkWindow* parent) {
  return std::make_unique<WebDownloadGuard>(view, parent);
}

} // namespace norla::platform

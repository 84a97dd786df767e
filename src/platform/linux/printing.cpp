#include "platform/linux/printing.h"

namespace norla::platform {
namespace {

// The script world that the print scripts run in, apart from the page's scripts.
constexpr const char* kPrintWorld = "norla-print";

// The dark palette hangs on the body's class "dark"; while printing the body goes without it and
// gets it back afterwards. The mark on the body tells the second script whether to give it back.
constexpr const char* kLightForPrint =
    R"(if (document.body && document.body.classList.contains("dark")) {
  document.body.classList.remove("dark");
  document.body.setAttribute("data-norla-printing", "");
})";

constexpr const char* kBackFromPrint =
    R"(if (document.body && document.body.hasAttribute("data-norla-printing")) {
  document.body.removeAttribute("data-norla-printing");
  document.body.classList.add("dark");
})";

void runInPrintWorld(WebKitWebView* view, const char* script) {
  webkit_web_view_evaluate_javascript(view, script, -1, kPrintWorld, nullptr, nullptr, nullptr,
                                      nullptr);
}

// Also after a failure: "failed" is always followed by "finished".
void onPrinted(WebKitPrintOperation* operation, gpointer data) {
  auto* view = static_cast<WebKitWebView*>(data);
  runInPrintWorld(view, kBackFromPrint);
  g_object_unref(view);
  g_object_unref(operation);
}

} // namespace

void printPage(WebKitWebView* view, GtkWindow* parent) {
  WebKitPrintOperation* operation = webkit_print_operation_new(view);
  runInPrintWorld(view, kLightForPrint);
  g_signal_connect(operation, "finished", G_CALLBACK(&onPrinted), g_object_ref(view));
  if (webkit_print_operation_run_dialog(operation, parent) !=
      WEBKIT_PRINT_OPERATION_RESPONSE_PRINT) {
    runInPrintWorld(view, kBackFromPrint);
    g_object_unref(view);
    g_object_unref(operation);
  }
}

} // namespace norla::platform

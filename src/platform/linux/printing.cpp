#include "platform/linux/printing.h"

#include <gtk/gtkunixprint.h>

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

// One print from the dialog's opening to the end of the printing.
struct PrintJob {
  WebKitWebView* view; // held
  bool document;

  void end() {
    if (document) runInPrintWorld(view, kBackFromPrint);
    g_object_unref(view);
    delete this;
  }
};

// Also after a failure: "failed" is always followed by "finished".
void onPrinted(WebKitPrintOperation* operation, gpointer data) {
  static_cast<PrintJob*>(data)->end();
  g_object_unref(operation);
}

// The dialog's answer: print with the printer, settings and page setup chosen, or nothing.
void onAnswer(GtkDialog* dialog, int response, gpointer data) {
  auto* job = static_cast<PrintJob*>(data);
  auto* chooser = GTK_PRINT_UNIX_DIALOG(dialog);
  GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(chooser);
  if (response == GTK_RESPONSE_OK && printer != nullptr) {
    WebKitPrintOperation* operation = webkit_print_operation_new(job->view);
    GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(chooser);
    gtk_print_settings_set_printer(settings, gtk_printer_get_name(printer));
    webkit_print_operation_set_print_settings(operation, settings);
    webkit_print_operation_set_page_setup(operation, gtk_print_unix_dialog_get_page_setup(chooser));
    g_object_unref(settings);
    g_signal_connect(operation, "finished", G_CALLBACK(&onPrinted), job);
    webkit_print_operation_print(operation);
  } else {
    job->end();
  }
  gtk_window_destroy(GTK_WINDOW(dialog));
}

} // namespace

// The dialog is the window's own, answered on the event loop, so that no loop runs inside a key
// press while it is open.
void printPage(WebKitWebView* view, GtkWindow* parent, bool document) {
  // Only the document's palette hangs on the body's class; a web page's class is its own.
  if (document) runInPrintWorld(view, kLightForPrint);
  GtkWidget* dialog = gtk_print_unix_dialog_new("Print", parent);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  gtk_print_unix_dialog_set_manual_capabilities(
      GTK_PRINT_UNIX_DIALOG(dialog),
      static_cast<GtkPrintCapabilities>(GTK_PRINT_CAPABILITY_GENERATE_PDF |
                                        GTK_PRINT_CAPABILITY_PAGE_SET |
                                        GTK_PRINT_CAPABILITY_COPIES | GTK_PRINT_CAPABILITY_SCALE));
  gtk_print_unix_dialog_set_embed_page_setup(GTK_PRINT_UNIX_DIALOG(dialog), TRUE);
  auto* job = new PrintJob{WEBKIT_WEB_VIEW(g_object_ref(view)), document};
  g_signal_connect(dialog, "response", G_CALLBACK(&onAnswer), job);
  gtk_window_present(GTK_WINDOW(dialog));
}

} // namespace norla::platform

// Printing the page shown in the window: the system's print dialog (printers, or a PDF file), and
// the document printed in its light palette whatever the palette on screen.
#pragma once

#include <gtk/gtk.h>
#include <webkit/webkit.h>

namespace norla::platform {

// Opens the print dialog for `view` over `parent` and returns at once; the page prints, in the
// background, when the reader answers the dialog with Print.
// `document` tells that the view shows the viewer's own page, whose palette is switched.
void printPage(WebKitWebView* view, GtkWindow* parent, bool document);

} // namespace norla::platform

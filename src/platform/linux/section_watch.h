// Which heading's section the document's view shows: a script of the window's own, apart from
// the page's scripts, reports the last heading whose top has reached the top of the view, each
// time that changes as the page scrolls or resizes. Nothing of it is in the page's bytes.
#pragma once

#include "platform/outline.h"

#include <functional>
#include <webkit/webkit.h>

namespace norla::platform {

class SectionWatch {
public:
  // `shown` is told the heading's position in the outline, or the outline's size while the view
  // is above the first heading.
  SectionWatch(WebKitUserContentManager* content, std::function<void(size_t)> shown);
  SectionWatch(const SectionWatch&) = delete;
  SectionWatch& operator=(const SectionWatch&) = delete;
  ~SectionWatch();

  // Watches these headings in the pages loaded from now on.
  void watch(const Outline& headings);

private:
  static void onReport(WebKitUserContentManager*, JSCValue* value, gpointer self);

  WebKitUserContentManager* content_;
  std::function<void(size_t)> shown_;
  size_t headings_ = 0;
  WebKitUserScript* script_ = nullptr;
};

} // namespace norla::platform

#include "platform/linux/section_watch.h"

#include "platform/page_bridge.h"

#include <string>
#include <utility>

namespace norla::platform {
namespace {

// The script world of the watch and the channel it reports on, which only that world has.
constexpr const char* kWatchWorld = "norla-outline";
constexpr const char* kChannel = "norlaSection";

// Runs in the top frame. A heading counts as reached when its top is within a few pixels of the
// view's top, where a jump to it puts it. The headings come in document order, so the last one
// reached is found by bisection: a few layout reads per frame, however long the document. Ids the
// page does not hold (yet) count as not reached.
constexpr const char* kWatchScript = R"((() => {
  const ids = IDS;
  const channel = window.webkit.messageHandlers[CHANNEL];
  const post = channel.postMessage.bind(channel);
  const reachedWithin = 4;
  let shown = -1;
  let waiting = false;
  const reached = (i) => {
    const heading = document.getElementById(ids[i]);
    return heading !== null && heading.getBoundingClientRect().top <= reachedWithin;
  };
  const report = () => {
    waiting = false;
    let low = 0;
    let high = ids.length;
    while (low < high) {
      const middle = (low + high) >> 1;
      if (reached(middle)) low = middle + 1; else high = middle;
    }
    const now = low === 0 ? ids.length : low - 1;
    if (now !== shown) {
      shown = now;
      post(now);
    }
  };
  const soon = () => {
    if (!waiting) {
      waiting = true;
      requestAnimationFrame(report);
    }
  };
  addEventListener("scroll", soon, {capture: true, passive: true});
  addEventListener("resize", soon);
  addEventListener("load", soon);
  addEventListener("DOMContentLoaded", soon);
})();)";

} // namespace

SectionWatch::SectionWatch(WebKitUserContentManager* content, std::function<void(size_t)> shown)
    : content_(WEBKIT_USER_CONTENT_MANAGER(g_object_ref(content))), shown_(std::move(shown)) {
  const std::string signal = std::string("script-message-received::") + kChannel;
  g_signal_connect(content_, signal.c_str(), G_CALLBACK(&onReport), this);
  webkit_user_content_manager_register_script_message_handler(content_, kChannel, kWatchWorld);
}

SectionWatch::~SectionWatch() {
  g_signal_handlers_disconnect_by_data(content_, this);
  webkit_user_content_manager_unregister_script_message_handler(content_, kChannel, kWatchWorld);
  if (script_ != nullptr) {
    webkit_user_content_manager_remove_script(content_, script_);
    webkit_user_script_unref(script_);
  }
  g_object_unref(content_);
}

void SectionWatch::watch(const Outline& headings) {
  if (script_ != nullptr) {
    webkit_user_content_manager_remove_script(content_, script_);
    webkit_user_script_unref(script_);
    script_ = nullptr;
  }
  headings_ = headings.size();
  if (headings.empty()) return;
  std::string ids = "[";
  for (const OutlineEntry& entry : headings) {
    if (ids.size() > 1) ids.push_back(',');
    ids += jsonStringLiteral(entry.id);
  }
  ids.push_back(']');
  std::string source = kWatchScript;
  source.replace(source.find("IDS"), 3, ids);
  const std::string channel = jsonStringLiteral(kChannel);
  source.replace(source.find("CHANNEL"), 7, channel);
  script_ = webkit_user_script_new_for_world(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
                                             kWatchWorld, nullptr, nullptr);
  webkit_user_content_manager_add_script(content_, script_);
}

// Only the watch's own world can post here; a number out of range is ignored all the same.
void SectionWatch::onReport(WebKitUserContentManager*, JSCValue* value, gpointer self) {
  auto* watch = static_cast<SectionWatch*>(self);
  if (!jsc_value_is_number(value)) return;
  const double index = jsc_value_to_double(value);
  if (!(index >= 0) || index > static_cast<double>(watch->headings_)) return;
  watch->shown_(static_cast<size_t>(index));
}

} // namespace norla::platform

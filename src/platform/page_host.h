// The host side of the page functions, the same on every system: which messages are the viewer's
// own page's calls, and running them. Each window carries the messages over its engine's channel:
// the page's wrappers (defined at document start in the own page's top frame only) send the call
// secret, the function's name, a message id and each call's arguments (page_bridge.h).
//
// A message from anything else (another page, a frame, a script without the secret, a name never
// bound) is a stranger's: nothing of it runs, and it learns nothing of the functions. Where the
// engine's channel must settle every message (Linux), it is refused with kStrangerRefusal, which
// names no function; where the channel carries no answer (Windows), the only way to answer would
// be to run script in whatever page is shown, so nothing is sent.
#pragma once

#include "platform/page_bridge.h"
#include "platform/window.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norla::platform {

inline constexpr std::string_view kStrangerRefusal =
    "page functions are offered only to the viewer's own page";

class PageHost {
public:
  void bind(const std::string& name, PageFunction handler);
  std::vector<std::string> names() const;

  // A fresh secret per run, known only to the host and the wrappers it puts in the page.
  const std::string& callSecret() const { return callSecret_; }
  // The page's function through which a reply script settles calls; its name carries a secret of
  // its own, so that learning it tells a document nothing about the call secret.
  const std::string& replyFunction() const { return replyFunction_; }

  // The calls of `message`, posted by the page at `address` while the viewer's own page is at
  // `ownAddress`; nothing for a stranger's message.
  std::optional<BridgeMessage> read(std::string_view address, std::string_view ownAddress,
                                    std::string_view message) const;

  // Runs the message's calls in order: one entry per call, nothing once the handler ran, or the
  // handler's refusal (an exception it throws becomes one).
  std::vector<std::optional<std::string>> run(const BridgeMessage& message) const;

private:
  std::map<std::string, PageFunction> bindings_;
  const std::string callSecret_ = makeBridgeSecret();
  const std::string replyFunction_ = "__norla_reply_" + makeBridgeSecret();
};

// The calls' outcomes as a JSON array: null, or the refusal's text.
std::string callResultsJson(const std::vector<std::optional<std::string>>& refusals);

} // namespace norla::platform

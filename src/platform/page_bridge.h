// The page-function bridge: the form of a message of calls and its reading, the same on every
// system (the page host, page_host.h, reads them), and, for a web engine whose only channel is a
// one-way message from the page (WebView2's postMessage) and a script that the host runs in the
// page, the script that defines the page functions and the script that carries the answer. Pure
// text work.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace norla::platform {

// The most calls that travel in one message; more wait for the next.
inline constexpr int kBridgeCallsPerMessage = 10000;

// A fresh random text of 32 hex digits.
std::string makeBridgeSecret();

// True when `address` is the viewer's own page: `ownAddress` itself, or with a fragment after an
// in-page link.
bool isOwnPageAddress(std::string_view address, std::string_view ownAddress);

// The script to run at document start. In the top frame of the page at `ownAddress` it defines
// each of `names` as a global function that returns a promise, and the hidden, unchangeable
// global `replyFunction` through which the host settles them. Anywhere else it does nothing.
//
// One message per name is on its way to the host at a time; calls made meanwhile wait and go
// together in the next. A message is `callSecret`, the name, the message's id and then each
// call's arguments as a JSON array text, each on a line of its own (JSON from JSON.stringify never
// holds a raw line break). The secret lives only inside the script's closure, so the host can tell
// these messages from anything else the page posts.
std::string pageBridgeScript(const std::vector<std::string>& names, std::string_view ownAddress,
                             std::string_view callSecret, std::string_view replyFunction);

struct BridgeMessage {
  std::string name;
  std::string id;                     // decimal digits
  std::vector<std::string> arguments; // one JSON array text per call
};

// Reads a message of pageBridgeScript's form. Nothing when it does not start with the secret or
// is not of that form.
std::optional<BridgeMessage> readBridgeMessage(std::string_view message,
                                               std::string_view callSecret);

// The script that settles the calls of `message`: one entry per call, nothing to resolve the
// call's promise with null or the text that rejects it.
std::string bridgeReplyScript(std::string_view replyFunction, const BridgeMessage& message,
                              const std::vector<std::optional<std::string>>& refusals);

// `script` with every occurrence of each placeholder replaced by its text, which is never searched
// again: the page scripts are written with their values as placeholders.
std::string
fillPlaceholders(std::string script,
                 std::initializer_list<std::pair<std::string_view, std::string>> placeholders);

// A JSON (and JavaScript) string literal of UTF-8 text.
std::string jsonStringLiteral(std::string_view text);

} // namespace norla::platform

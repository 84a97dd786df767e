/*
 * Binds named handlers, filters an incoming message down to a call from the viewer's own page to a
 * bound name, and runs it. The flow is read, then run, then callResultsJson on what run returns.
 * read checks the posting address, then the call secret through readBridgeMessage, then that the
 * name is bound. run gives one entry per argument string.
 */
#include "platform/page_host.h"

#include <exception>
#include <utility>

namespace norla::platform {

void PageHost::bind(const std::string& name, PageFunction handler) {
  // Binding a name again replaces its earlier handler.
  bindings_[name] = std::move(handler);
}

std::vector<std::string> PageHost::names() const {
  std::vector<std::string> names;
  // The names come out in the map's sorted order.
  for (const auto& [name, handler] : bindings_) names.push_back(name);
  return names;
}

std::optional<BridgeMessage> PageHost::read(std::string_view address, std::string_view ownAddress,
                                            std::string_view message) const {
  if (!isOwnPageAddress(address, ownAddress)) return std::nullopt;
  std::optional<BridgeMessage> read = readBridgeMessage(message, callSecret_);
  if (!read || bindings_.count(read->name) == 0) return std::nullopt;
  return read;
}

std::vector<std::optional<std::string>> PageHost::run(const BridgeMessage& message) const {
  std::vector<std::optional<std::string>> refusals;
  // The lookup is done once; an unbound name gives kStrangerRefusal for every call, so there is
  // still one entry per call.
  auto binding = bindings_.find(message.name);
  for (const std::string& arguments : message.arguments) {
    if (binding == bindings_.end()) {
      refusals.emplace_back(std::string(kStrangerRefusal));
      continue;
    }
    try {
      refusals.push_back(binding->second(arguments));
    } catch (const std::exception& error) {
      refusals.push_back(message.name + " failed: " + error.what());
    }
  }
  return refusals;
}

std::string callResultsJson(const std::vector<std::optional<std::string>>& refusals) {
  std::string results = "[";
  for (const std::optional<std::string>& refusal : refusals) {
    // A size above 1 means an entry already follows "[", so commas fall only between entries: a
    // null then a refusal gives [null,…] with one comma.
    if (results.size() > 1) results.push_back(',');
    results += refusal ? jsonStringLiteral(*refusal) : "null";
  }
  results.push_back(']');
  return results;
}

} // namespace norla::platform

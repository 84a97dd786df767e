/*
 * Builds and reads the text of the page-function bridge. makeBridgeSecret gives the secret that
 * pageBridgeScript bakes into the page script and that readBridgeMessage expects at the head of
 * every posted message. The host answers through bridgeReplyScript, which calls the reply function
 * named in that script with the message's id. jsonStringLiteral quotes the address, secret, reply
 * name and each function name, and fillPlaceholders drops them into the script. No state is kept
 * between calls.
 */
#include "platform/page_bridge.h"

#include "platform/page_host.h"

#include <algorithm>
#include <random>

namespace norla::platform {

std::string makeBridgeSecret() {
  std::random_device source;
  std::string secret;
  constexpr char kDigits[] = "0123456789abcdef";
  for (int word = 0; word < 4; ++word) {
    // Each draw gives eight hex digits from its low 32 bits, lowest nibble first, so four draws
    // make the 32 digits.
    unsigned bits = source();
    for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4) secret.push_back(kDigits[bits & 15]);
  }
  return secret;
}

bool isOwnPageAddress(std::string_view address, std::string_view ownAddress) {
  // With ownAddress "a/b", both "a/b" and "a/b#top" pass, while "a/bc" and "a/b?x" fail. A shorter
  // address fails here, so the index on the next line is always in range.
  if (address.substr(0, ownAddress.size()) != ownAddress) return false;
  return address.size() == ownAddress.size() || address[ownAddress.size()] == '#';
}

std::string
fillPlaceholders(std::string script,
                 std::initializer_list<std::pair<std::string_view, std::string>> placeholders) {
  for (const auto& [placeholder, value] : placeholders) {
    // The search resumes just past the inserted value, so a value that contains its own
    // placeholder is not replaced again and the loop ends.
    for (size_t at = script.find(placeholder); at != std::string::npos;
         at = script.find(placeholder, at + value.size())) {
      script.replace(at, placeholder.size(), value);
    }
  }
  return script;
}

std::string jsonStringLiteral(std::string_view text) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string literal = "\"";
  for (size_t at = 0; at < text.size(); ++at) {
    char c = text[at];
    auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass through untouched, so UTF-8 text stays as it is, apart from the two
    // line separators handled below.
    if (c == '"' || c == '\\') {
      literal.push_back('\\');
      literal.push_back(c);
    } else if (byte < 0x20) {
      literal += "\\u00";
      literal.push_back(kDigits[byte >> 4]);
      literal.push_back(kDigits[byte & 15]);
    } else if (byte == 0xe2 && at + 2 < text.size() && text[at + 1] == '\x80' &&
               (text[at + 2] == '\xa8' || text[at + 2] == '\xa9')) {
      // U+2028 and U+2029 end a line in older JavaScript, not in JSON.
      literal += text[at + 2] == '\xa8' ? "\\u2028" : "\\u2029";
      // Together with the loop's own step, this skips all three bytes of the sequence E2 80 A8 or
      // E2 80 A9.
      at += 2;
    } else {
      literal.push_back(c);
    }
  }
  literal.push_back('"');
  return literal;
}

std::string pageBridgeScript(const std::vector<std::string>& names, std::string_view ownAddress,
                             std::string_view callSecret, std::string_view replyFunction) {
  std::string nameList = "[";
  for (const std::string& name : names) {
    if (nameList.size() > 1) nameList.push_back(',');
    nameList += jsonStringLiteral(name);
  }
  nameList.push_back(']');
  // Each name keeps its own queue. send takes at most LIMIT waiting calls into one message and
  // marks the queue busy until settle arrives with that id. settle resolves a call on null and
  // rejects it on any other entry, then sends whatever has piled up meanwhile. A post that throws
  // rejects its calls and frees the queue.
  std::string script = R"((() => {
  if (window.top !== window) return;
  const own = OWN;
  const href = location.href;
  if (href !== own && href.slice(0, own.length + 1) !== own + "#") return;
  const webview = window.chrome && window.chrome.webview;
  if (!webview) return;
  const post = webview.postMessage.bind(webview);
  const toJson = JSON.stringify;
  const PromiseType = Promise;
  const ErrorType = Error;
  const secret = SECRET;
  const inFlight = Object.create(null);
  let nextId = 1;
  const send = (name, queue) => {
    const calls = queue.waiting.splice(0, LIMIT);
    const id = String(nextId++);
    let message = secret + "\n" + name + "\n" + id;
    for (const call of calls) message += "\n" + call.args;
    queue.sending = true;
    inFlight[id] = {name, queue, calls};
    try {
      post(message);
    } catch (error) {
      delete inFlight[id];
      queue.sending = false;
      for (const call of calls) call.reject(error);
    }
  };
  const settle = (id, results) => {
    const entry = inFlight[String(id)];
    if (entry === undefined) return;
    delete inFlight[String(id)];
    entry.calls.forEach((call, i) => {
      const result = results[i];
      if (result === null) call.resolve(null);
      else call.reject(new ErrorType(String(result)));
    });
    entry.queue.sending = false;
    if (entry.queue.waiting.length > 0) send(entry.name, entry.queue);
  };
  Object.defineProperty(window, REPLY, {value: settle, enumerable: false, writable: false,
                                        configurable: false});
  for (const name of NAMES) {
    const queue = {waiting: [], sending: false};
    window[name] = (...args) => {
      let text;
      try {
        text = toJson(args);
      } catch (error) {
        return PromiseType.reject(error);
      }
      return new PromiseType((resolve, reject) => {
        queue.waiting.push({args: text, resolve, reject});
        if (!queue.sending) send(name, queue);
      });
    };
  }
})();
)";
  script = fillPlaceholders(std::move(script), {{"OWN", jsonStringLiteral(ownAddress)},
                                                {"SECRET", jsonStringLiteral(callSecret)},
                                                {"REPLY", jsonStringLiteral(replyFunction)},
                                                {"NAMES", nameList},
                                                {"LIMIT", std::to_string(kBridgeCallsPerMessage)}});
  return script;
}

std::optional<BridgeMessage> readBridgeMessage(std::string_view message,
                                               std::string_view callSecret) {
  // An empty secret is refused, since every message would start with it.
  if (callSecret.empty() || message.substr(0, callSecret.size()) != callSecret) {
    return std::nullopt;
  }
  message.remove_prefix(callSecret.size());
  std::vector<std::string_view> lines;
  while (!message.empty()) {
    // Each line after the secret must begin with a newline. With secret "s", the message
    // "s\nopen\n7\n[1]" reads as name "open", id "7" and one argument "[1]". A trailing newline
    // adds an empty argument.
    if (message.front() != '\n') return std::nullopt;
    message.remove_prefix(1);
    size_t end = std::min(message.find('\n'), message.size());
    lines.push_back(message.substr(0, end));
    message.remove_prefix(end);
  }
  // Only the name and the id are checked; argument lines are kept as they are, not parsed as JSON.
  if (lines.size() < 2 || lines[0].empty() || lines[1].empty()) return std::nullopt;
  for (char c : lines[1]) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  BridgeMessage read{std::string(lines[0]), std::string(lines[1]), {}};
  for (size_t at = 2; at < lines.size(); ++at) read.arguments.emplace_back(lines[at]);
  return read;
}

std::string bridgeReplyScript(std::string_view replyFunction, const BridgeMessage& message,
                              const std::vector<std::optional<std::string>>& refusals) {
  // The id goes in as a quoted string, which matches the String(id) key that settle looks up.
  return "window[" + jsonStringLiteral(replyFunction) + "](" + jsonStringLiteral(message.id) + "," +
         callResultsJson(refusals) + ");";
}

} // namespace norla::platform

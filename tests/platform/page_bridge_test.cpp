// The page-function bridge of the Windows window: the host's reading of the page's messages, the
// reply script, and (on Linux, where Node.js runs it) the page script itself against a channel
// that records what the page posts.
#include "platform/page_bridge.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace norla::platform {
namespace {

// A fixed 32-digit lowercase hex secret, the same shape makeBridgeSecret yields (checked in
// SecretsAreFreshHexDigits), so messages built from it look like real ones.
constexpr std::string_view kSecret = "0123456789abcdef0123456789abcdef";

// A message is lines: the secret, the function name, the call id, then one line per call holding
// that call's JSON argument array; the test expects each part back as text.
TEST(PageBridgeMessage, ReadsNameIdAndEachCall) {
  // One well-formed message and the name, id and per-call argument lines it should read back as.
  struct Case {
    std::string message;
    std::string name;
    std::string id;
    std::vector<std::string> arguments;
  };
  // A std::string copy of the view, so the cases can build messages with operator+.
  const std::string s(kSecret);
  const Case cases[] = {
      {s + "\n__norla_saveSize\n1\n[1280,720]", "__norla_saveSize", "1", {"[1280,720]"}},
      {s + "\n__norla_saveZoom\n42\n[1.1]\n[null]\n[]",
       "__norla_saveZoom",
       "42",
       {"[1.1]", "[null]", "[]"}},
      // A message with no calls is of the form, and asks for nothing.
      {s + "\nf\n7", "f", "7", {}},
      // Arguments are passed on as they came; their decoding is the handler's.
      {s + "\nf\n8\n[\"a\\nb\",{\"k\":[1]}]", "f", "8", {"[\"a\\nb\",{\"k\":[1]}]"}},
  };
  // Each case is traced by its message text, so a failure names the input that broke.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // An empty optional means the message was refused; every case here must be accepted.
    std::optional<BridgeMessage> read = readBridgeMessage(c.message, kSecret);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->name, c.name);
    EXPECT_EQ(read->id, c.id);
    // Arguments compare as whole lines in order; for the "f\n7" case both sides are empty vectors.
    EXPECT_EQ(read->arguments, c.arguments);
  }
}

// Each refused message breaks one rule: no secret, a secret that differs or is cut short, extra
// text after the secret, no name or id line, an empty name or id, or an id that is not all digits.
TEST(PageBridgeMessage, RefusesMessagesWithoutTheSecretOrOutOfForm) {
  const std::string s(kSecret);
  // The "-1" case shows a sign is not a digit; "1a" shows digits must fill the whole id line.
  const std::string refused[] = {
      "",
      "[1280,720]",
      // Another secret, one digit off, and the secret cut short.
      "1123456789abcdef0123456789abcdef\nf\n1\n[]",
      s.substr(0, 31) + "\nf\n1\n[]",
      // The secret followed by more text on its line.
      s + "0\nf\n1\n[]",
      s,
      s + "\nf",
      s + "\n\n1\n[]",
      s + "\nf\n\n[]",
      s + "\nf\n1a\n[]",
      s + "\nf\n-1\n[]",
  };
  // Every entry must be refused, whatever rule it breaks.
  for (const std::string& message : refused) {
    SCOPED_TRACE(message);
    EXPECT_FALSE(readBridgeMessage(message, kSecret).has_value());
  }
  // An empty secret would let anything through.
  EXPECT_FALSE(readBridgeMessage("\nf\n1\n[]", "").has_value());
}

// bridgeReplyScript turns one refusal entry per call into a call of the page's reply function with
// the message id; nullopt becomes null, text becomes a JSON string literal.
TEST(PageBridgeReply, SettlesEachCallInOrder) {
  // Three calls with id "12"; the refusals passed below are given by the test and are not derived
  // from these arguments.
  BridgeMessage message{"__norla_saveSize", "12", {"[1]", "[1,2]", "[3,4]"}};
  EXPECT_EQ(bridgeReplyScript("__norla_reply_x", message,
                              {std::string("expected 2 arguments, got 1"), std::nullopt,
                               std::string("say \"no\"\n\\")}),
            "window[\"__norla_reply_x\"](\"12\",[\"expected 2 arguments, got 1\",null,"
            "\"say \\\"no\\\"\\u000a\\\\\"]);");
  // With no calls the results array is empty, [], and the id still comes through as a string.
  EXPECT_EQ(bridgeReplyScript("r", BridgeMessage{"f", "3", {}}, {}), "window[\"r\"](\"3\",[]);");
}

// jsonStringLiteral wraps text in quotes and escapes it so it can be pasted into script text.
TEST(PageBridgeText, JsonStringLiterals) {
  struct Case {
    std::string text;
    std::string literal;
  };
  const Case cases[] = {
      {"", "\"\""},
      {"plain", "\"plain\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {std::string("\x01\t\r\n\x1f", 5), "\"\\u0001\\u0009\\u000d\\u000a\\u001f\""},
      // UTF-8 passes unchanged, except the two separators that end a line in script text.
      {"Grüße \xe2\x80\xa8 \xe2\x80\xa9 \xe2\x80\xa7", "\"Grüße \\u2028 \\u2029 \xe2\x80\xa7\""},
      // A cut-off sequence at the end stays as it is.
      {"\xe2\x80", "\"\xe2\x80\""},
  };
  // Traced by the input text; some inputs hold control bytes, so the trace may print them raw.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(jsonStringLiteral(c.text), c.literal);
  }
}

// An address is the own page when it equals the own address exactly or is it followed by a "#"
// fragment; a query, any other suffix or an empty address is refused.
TEST(PageBridgeText, OwnPageAddresses) {
  struct Case {
    std::string_view address;
    std::string_view own;
    bool isOwn;
  };
  // The last case shows the test is against the given own address, not against about:blank in
  // general.
  const Case cases[] = {
      {"about:blank", "about:blank", true},
      {"about:blank#intro", "about:blank", true},
      {"about:blank#", "about:blank", true},
      {"about:blankx", "about:blank", false},
      {"about:blank?x", "about:blank", false},
      {"about:srcdoc", "about:blank", false},
      {"https://example.com/", "about:blank", false},
      {"", "about:blank", false},
      {"https://page.norla.invalid/", "https://page.norla.invalid/", true},
      {"https://page.norla.invalid/#notes", "https://page.norla.invalid/", true},
      {"https://page.norla.invalid/other", "https://page.norla.invalid/", false},
      {"about:blank", "https://page.norla.invalid/", false},
  };
  // The trace names both the address and the own address it was checked against.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.address) + " as " + std::string(c.own));
    EXPECT_EQ(isOwnPageAddress(c.address, c.own), c.isOwn);
  }
}

// Two secrets made one after the other must differ and be 32 lowercase hex digits each.
TEST(PageBridgeText, SecretsAreFreshHexDigits) {
  std::string first = makeBridgeSecret();
  std::string second = makeBridgeSecret();
  // The size is checked on the first secret only; the second is used only for the inequality.
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  // Equal secrets here would mean makeBridgeSecret returned a repeated value across two calls.
  EXPECT_NE(first, second);
}

#if defined(NORLA_NODE)
// The page script in a real JavaScript engine. The page's global object, its address and the
// engine's message channel are set up the way WebView2 offers them: window.chrome.webview with a
// postMessage that the harness records; the reply comes the way the host sends it, by running
// bridgeReplyScript's text.
std::string harness() {
  // A Node.js program whose uppercase names SCRIPT, SECRET, REPLY, REPLY_1 and REPLY_3 are
  // placeholders the test below swaps for JSON string literals. run evaluates the page script
  // inside with (window) on a fake page whose postMessage pushes into posted, and top lets a case
  // pose as a frame; reply runs a host reply script with that page as window. Ids count across
  // names: saveSize gets 1, saveZoom 2, the batch 3. It prints ok only when every assert passes,
  // else prints the failure and exits 1.
  return R"JS(
const assert = (condition, what) => { if (!condition) throw new Error("failed: " + what); };
const run = (script, href, top) => {
  const posted = [];
  const page = {location: {href}, chrome: {webview: {postMessage: (m) => posted.push(m)}}};
  page.window = page;
  page.top = top === undefined ? page : top;
  new Function("window", "location", "chrome", "JSON", "Promise", "Error", "Object", "String",
               "with (window) {" + script + "}")(page, page.location, page.chrome, JSON, Promise,
                                                  Error, Object, String);
  return {page, posted};
};
const reply = (page, text) => new Function("window", text)(page);
(async () => {
  const {page, posted} = run(SCRIPT, "about:blank");
  assert(typeof page.__norla_saveSize === "function", "saveSize is defined");
  assert(typeof page.__norla_saveZoom === "function", "saveZoom is defined");
  assert(!Object.keys(page).includes(REPLY), "the reply function is hidden");

  // A call posts at once; calls made while it is on its way wait and go together.
  const first = page.__norla_saveSize(1280, 720);
  const second = page.__norla_saveSize(1, 2);
  const third = page.__norla_saveSize(3);
  const zoom = page.__norla_saveZoom(1.1);
  assert(posted.length === 2, "one message per name on its way: " + posted.length);
  assert(posted[0] === SECRET + "\n__norla_saveSize\n1\n[1280,720]", "first message " + posted[0]);
  assert(posted[1] === SECRET + "\n__norla_saveZoom\n2\n[1.1]", "zoom message " + posted[1]);

  let settled = [];
  first.then((v) => settled.push(["first", v]));
  second.then((v) => settled.push(["second", v]), (e) => settled.push(["second!", e.message]));
  third.then((v) => settled.push(["third", v]), (e) => settled.push(["third!", e.message]));
  zoom.then((v) => settled.push(["zoom", v]));

  reply(page, REPLY_1);
  await null; await null;
  assert(posted.length === 3, "the waiting calls go once the first is answered");
  assert(posted[2] === SECRET + "\n__norla_saveSize\n3\n[1,2]\n[3]", "batch " + posted[2]);
  reply(page, REPLY_3);
  // An answer that nothing waits for, or a second answer to the same id, changes nothing.
  reply(page, REPLY_1);
  await new Promise((r) => setTimeout(r, 0));
  const text = JSON.stringify(settled);
  assert(text === '[["first",null],["second",null],["third!","expected 2 arguments, got 1"]]',
         "settled " + text);

  // The reply function cannot be replaced.
  try { page[REPLY] = () => {}; } catch (e) {}
  assert(typeof page[REPLY] === "function" && page[REPLY].length === 2, "reply stays");

  // Arguments that cannot become JSON reject at once and post nothing.
  const before = posted.length;
  let refused = false;
  await page.__norla_saveZoom(10n).catch(() => { refused = true; });
  assert(refused && posted.length === before, "a BigInt argument rejects without a message");

  // A page reached by a link, and a frame, get no functions.
  const away = run(SCRIPT, "https://example.com/");
  assert(away.page.__norla_saveSize === undefined, "no functions away from the own page");
  const inPage = run(SCRIPT, "about:blank#section");
  assert(typeof inPage.page.__norla_saveSize === "function", "functions after an in-page link");
  const frame = run(SCRIPT, "about:blank", {});
  assert(frame.page.__norla_saveSize === undefined, "no functions in a frame");
  console.log("ok");
})().catch((e) => { console.log(e.message); process.exit(1); });
)JS";
}

TEST(PageBridgeScript, DefinesBatchesAndSettlesInAJavaScriptEngine) {
  // The reply function's name, passed both to the page script and to every reply script so they
  // meet on the same window property.
  const std::string reply = "__norla_reply_feedfeed";
  // The page script is made for two function names, about:blank as the own address, the test
  // secret and the reply name.
  std::string script =
      pageBridgeScript({"__norla_saveSize", "__norla_saveZoom"}, "about:blank", kSecret, reply);
  std::string test = harness();
  // Replaces every occurrence of a placeholder, resuming the search after the inserted value so a
  // value that contains the placeholder is not rewritten again.
  auto put = [&test](std::string_view placeholder, const std::string& value) {
    size_t at = test.find(placeholder);
    while (at != std::string::npos) {
      test.replace(at, placeholder.size(), value);
      at = test.find(placeholder, at + value.size());
    }
  };
  // The harness's first saveSize call, id 1 with [1280,720]; REPLY_1 answers it with one null, so
  // it resolves.
  BridgeMessage firstMessage{"__norla_saveSize", "1", {"[1280,720]"}};
  // The batch the harness expects as id 3: the waiting calls [1,2] and [3]; its reply resolves the
  // first and refuses the second with the given text.
  BridgeMessage thirdMessage{"__norla_saveSize", "3", {"[1,2]", "[3]"}};
  // Longer placeholders first: REPLY_1 and REPLY_3 contain REPLY.
  put("REPLY_1", jsonStringLiteral(bridgeReplyScript(reply, firstMessage, {std::nullopt})));
  // Turned into a string literal, the reply script becomes a JavaScript string that reply() runs
  // through new Function.
  put("REPLY_3",
      jsonStringLiteral(bridgeReplyScript(
          reply, thirdMessage, {std::nullopt, std::string("expected 2 arguments, got 1")})));
  // The secret as a literal, so the harness can build the exact messages it expects to see posted.
  put("SECRET", jsonStringLiteral(kSecret));
  // Put after REPLY_1 and REPLY_3, so by now REPLY occurs only as its own placeholder.
  put("REPLY", jsonStringLiteral(reply));
  // SCRIPT goes in last, so no later replacement can rewrite anything inside the page script's own
  // text.
  put("SCRIPT", jsonStringLiteral(script));

  // A fresh secret in the file name keeps concurrent or repeated runs from sharing one temporary
  // file.
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("norla-bridge-" + makeBridgeSecret() + ".js");
  {
    // Binary keeps the text byte for byte; the inner block closes the file so it is complete
    // before Node.js reads it.
    std::ofstream out(file, std::ios::binary);
    out << test;
  }
  // NORLA_NODE is the Node.js command given to the build; 2>&1 brings Node's own errors into the
  // output shown on failure.
  std::string command = std::string(NORLA_NODE) + " " + file.string() + " 2>&1";
  // popen runs the command through the shell and gives its combined output as a readable stream.
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  // All output is gathered before pclose, since the harness may print either ok or a failure
  // message.
  std::string output;
  char buffer[4096];
  while (size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
  // pclose waits for Node.js and gives its exit status, which is non-zero when the harness calls
  // process.exit(1).
  int status = pclose(pipe);
  // The file is removed before the checks, so an expectation failing does not skip the removal.
  std::filesystem::remove(file);
  // The output is attached to the message, so a failing assert's text shows in the test log.
  EXPECT_EQ(status, 0) << output;
  // Exactly ok and a newline: any extra console output from the page script fails the test too.
  EXPECT_EQ(output, "ok\n");
}
#endif

} // namespace
} // namespace norla::platform

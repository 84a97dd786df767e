// The page host: which messages are the viewer's own page's calls, how they run, and what their
// answer says; and the page policy's colours as CSS writes them.
#include "platform/page_host.h"
#include "platform/page_policy.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace norla::platform {
namespace {

// The own page address the viewer uses unless a case gives another.
constexpr std::string_view kOwn = "about:blank";

// A PageHost with two bound handlers that record each call's argument text in calls, so tests can
// see what ran and in which order.
struct Recorded {
  // The host under test; it holds the secret that message() puts at the head of each message.
  PageHost host;
  // One entry per handler call, in call order; saveSize entries carry a "size " prefix to tell
  // them apart.
  std::vector<std::string> calls;
  // The handlers capture this, so they record into the calls of the Recorded they were bound in.
  Recorded() {
    // Returns nullopt for an accepted call, text for a refusal, and throws on "[]" to show how a
    // thrown error is reported.
    host.bind("__norla_saveZoom", [this](std::string_view arguments) -> std::optional<std::string> {
      calls.emplace_back(arguments);
      // The returned text is passed to the page as that call's refusal, unchanged.
      if (arguments == "[\"x\"]") return "zoom must be a number";
      // RunsEachCallInOrderAndAnswersEach expects this to turn into "__norla_saveZoom failed: no
      // arguments".
      if (arguments == "[]") throw std::runtime_error("no arguments");
      return std::nullopt;
    });
    // Always accepts; the prefix marks its entries in calls.
    host.bind("__norla_saveSize", [this](std::string_view arguments) -> std::optional<std::string> {
      calls.emplace_back("size " + std::string(arguments));
      return std::nullopt;
    });
  }
  // Builds a message with this host's own secret, so only the name and the rest (id and call
  // lines) vary per case.
  std::string message(std::string_view name, std::string_view rest) const {
    // Secret, name and rest are joined by newlines, the line layout readBridgeMessage expects.
    return host.callSecret() + "\n" + std::string(name) + "\n" + std::string(rest);
  }
};

// read accepts a message only when the page address is the own address (or it plus a fragment),
// the secret matches, the name is bound and the id is digits.
TEST(PageHost, TellsTheOwnPagesCallsFromStrangers) {
  Recorded page;
  // Id 1 with one call; valid in every way, so the cases vary only the address.
  const std::string zoom = page.message("__norla_saveZoom", "1\n[1.5]");
  struct Case {
    std::string address;
    std::string message;
    bool own;
  };
  // The unknown-name case shows read refuses names that were never bound, not only malformed
  // messages.
  const Case cases[] = {
      {"about:blank", zoom, true},
      {"about:blank#heading", zoom, true}, // after an in-page link
      {"about:blankx", zoom, false},
      {"https://example.com/", zoom, false},
      {"", zoom, false},
      {"about:blank", "not-the-secret\n__norla_saveZoom\n1\n[1.5]", false},
      {"about:blank", page.message("__norla_unknown", "1\n[1]"), false},
      {"about:blank", page.message("__norla_saveZoom", "x\n[1]"), false}, // the id is digits
      {"about:blank", "", false},
  };
  // Traced by address and message together, since either may be what differs.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address + " | " + c.message);
    // kOwn is about:blank in these cases, so the address alone decides the first five.
    EXPECT_EQ(page.host.read(c.address, kOwn, c.message).has_value(), c.own);
  }
  // The own address is the page shown: a served page has another.
  EXPECT_TRUE(page.host.read("https://page.norla.invalid/", "https://page.norla.invalid/", zoom));
  // A message from about:blank is refused when the own page is the served address.
  EXPECT_FALSE(page.host.read("about:blank", "https://page.norla.invalid/", zoom));
  // read only checks; none of the handlers ran during this test.
  EXPECT_TRUE(page.calls.empty()); // reading runs nothing
}

// run calls the bound handler once per call line, in order, and returns one entry per call:
// nullopt when accepted, text when refused or thrown.
TEST(PageHost, RunsEachCallInOrderAndAnswersEach) {
  Recorded page;
  // Id 7 carries four calls: accepted, refused, throwing and accepted again.
  std::optional<BridgeMessage> message =
      page.host.read(kOwn, kOwn, page.message("__norla_saveZoom", "7\n[1.1]\n[\"x\"]\n[]\n[2]"));
  // ASSERT stops the test here, since dereferencing an empty message would be undefined.
  ASSERT_TRUE(message);
  // The refusals line up with the call lines one for one.
  std::vector<std::optional<std::string>> refusals = page.host.run(*message);
  // All four ran: a refusal or a throw in one call does not stop the calls after it.
  EXPECT_EQ(page.calls, (std::vector<std::string>{"[1.1]", "[\"x\"]", "[]", "[2]"}));
  // A thrown error becomes "<name> failed: <what()>", and the results are written as a JSON array.
  EXPECT_EQ(callResultsJson(refusals),
            "[null,\"zoom must be a number\",\"__norla_saveZoom failed: no arguments\",null]");
  // The reply carries id 7 and the same array, called on this host's reply function.
  EXPECT_EQ(bridgeReplyScript(page.host.replyFunction(), *message, refusals),
            "window[\"" + page.host.replyFunction() +
                "\"](\"7\",[null,\"zoom must be a number\",\"__norla_saveZoom failed: no "
                "arguments\",null]);");
  // A second message to the same host, for the other bound name.
  std::optional<BridgeMessage> size =
      page.host.read(kOwn, kOwn, page.message("__norla_saveSize", "8\n[900,700]"));
  ASSERT_TRUE(size);
  // One accepted call gives [null].
  EXPECT_EQ(callResultsJson(page.host.run(*size)), "[null]");
  // back() is the newest entry, after the four zoom calls above.
  EXPECT_EQ(page.calls.back(), "size [900,700]");
  // No results give an empty JSON array, not null.
  EXPECT_EQ(callResultsJson({}), "[]");
}

// Each PageHost makes its own call secret and reply function name.
TEST(PageHost, SecretsAreFreshAndApart) {
  PageHost first;
  PageHost second;
  // 32 characters, the size makeBridgeSecret gives.
  EXPECT_EQ(first.callSecret().size(), 32U);
  // Two hosts made one after the other must not share a secret.
  EXPECT_NE(first.callSecret(), second.callSecret());
  // The reply function's name goes into script text run in the page (see bridgeReplyScript), so it
  // is checked not to contain the call secret.
  EXPECT_EQ(first.replyFunction().find(first.callSecret()), std::string::npos);
  // rfind with position 0 can only match at the start, so this is a starts-with test.
  EXPECT_EQ(first.replyFunction().rfind("__norla_reply_", 0), 0U);
  // The refusal text sent to strangers is checked to contain no "__norla" name.
  EXPECT_EQ(std::string(kStrangerRefusal).find("__norla"), std::string::npos);
}

// pageBackground's colour for a light and a dark page, written as lowercase six-digit CSS hex.
TEST(PagePolicy, BackgroundsAsCss) {
  EXPECT_EQ(cssColour(pageBackground(false)), "#ffffff");
  EXPECT_EQ(cssColour(pageBackground(true)), "#0d1117");
}

} // namespace
} // namespace norla::platform

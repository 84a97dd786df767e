// Tests of the page functions: the strict decoding of their JSON arguments, and the handlers
// writing the real settings file in a temporary configuration directory.
#include "app/config.h"
#include "app/page_functions.h"
#include "app/settings_writer.h"
#include "app_test_support.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace norla::app {
namespace {

using testing::readFile;
using testing::ScopedEnv;
using testing::TempDir;
using testing::writeFile;

// The extremes of int64_t, which the size decoder must accept exactly.
constexpr int64_t int64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t int64Min = std::numeric_limits<int64_t>::min();

// A JSON argument array and the width and height it must decode to.
struct SizeCase {
  std::string json;
  int64_t width;
  int64_t height;
};

TEST(DecodeSaveSize, AcceptsTwoWholeNumbersAndNull) {
  // null decodes to 0 and "-0" to 0; whitespace around tokens is allowed, and the int64 extremes
  // come back exact, so integers are not rounded through a double.
  const std::vector<SizeCase> cases = {
      {"[1280,720]", 1280, 720}, {" \t\r\n[ 1280 ,\n720 ] ", 1280, 720},
      {"[null,null]", 0, 0},     {"[null,720]", 0, 720},
      {"[-0,-150]", 0, -150},    {"[9223372036854775807,-9223372036854775808]", int64Max, int64Min},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.json);
    Decoded<SizeArguments> decoded = decodeSaveSizeArguments(c.json);
    // ASSERT so the dereferences below never run on empty arguments, and a failure prints the
    // decoder's error.
    ASSERT_TRUE(decoded.arguments) << decoded.error;
    EXPECT_EQ(decoded.arguments->width, c.width);
    EXPECT_EQ(decoded.arguments->height, c.height);
  }
}

// An input the decoder must reject, and the exact error it must give.
struct RejectCase {
  std::string json;
  std::string error;
};

TEST(DecodeSaveSize, RejectsAWrongCountOrTypeNamingTheFault) {
  // Any input that is not a well-formed JSON array gets this one message, whatever the fault.
  const std::string notArray = "__norla_saveSize: the arguments are not a JSON array";
  // A well-formed array of the wrong length names the expected and actual counts; a wrong element
  // names its 1-based position and quotes its source, so "720.0" and "9e2" fail as non-integers
  // even though their values are whole, and "01280", "+1280" or a trailing comma break the JSON
  // grammar.
  const std::vector<RejectCase> cases = {
      {"[1280]", "__norla_saveSize expects 2 arguments, got 1"},
      {"[]", "__norla_saveSize expects 2 arguments, got 0"},
      {"[1280,720,1]", "__norla_saveSize expects 2 arguments, got 3"},
      {"[1280.5,720]", "argument 1: 1280.5 is not a 64-bit integer"},
      {"[1280,720.0]", "argument 2: 720.0 is not a 64-bit integer"},
      {"[9e2,720]", "argument 1: 9e2 is not a 64-bit integer"},
      {"[1280,\"720\"]", "argument 2: \"720\" is not a 64-bit integer"},
      {"[true,720]", "argument 1: true is not a 64-bit integer"},
      {"[1280,[720]]", "argument 2: [720] is not a 64-bit integer"},
      {"[{\"w\":1},2]", "argument 1: {\"w\":1} is not a 64-bit integer"},
      {"[9223372036854775808,720]", "argument 1: 9223372036854775808 is not a 64-bit integer"},
      {"[1280,-9223372036854775809]", "argument 2: -9223372036854775809 is not a 64-bit integer"},
      // The count is checked before the types.
      {"[\"a\"]", "__norla_saveSize expects 2 arguments, got 1"},
      {"", notArray},
      {"1280,720", notArray},
      {"{\"width\":1280}", notArray},
      {"[1280,720", notArray},
      {"[1280,720]]", notArray},
      {"[1280,720] x", notArray},
      {"[1280,,720]", notArray},
      {"[1280,720,]", notArray},
      {"[01280,720]", notArray},
      {"[+1280,720]", notArray},
      {"[1280.,720]", notArray},
      {"[NaN,720]", notArray},
      {"[undefined,720]", notArray},
      {"[\"unterminated,720]", notArray},
      {"[\"bad \\x escape\",720]", notArray},
      {"[[1,2,720]", notArray},
  };
  for (const RejectCase& c : cases) {
    SCOPED_TRACE(c.json);
    Decoded<SizeArguments> decoded = decodeSaveSizeArguments(c.json);
    // A rejected call yields no arguments, only the error.
    EXPECT_FALSE(decoded.arguments);
    EXPECT_EQ(decoded.error, c.error);
  }
}

TEST(DecodeSaveZoom, AcceptsOneNumberInTheRangeOfADouble) {
  struct Case {
    std::string json;
    double zoom;
  };
  // Any JSON number within double range is accepted; "1e-400" underflows to 0, and the 30-digit
  // integer rounds to the nearest double.
  const std::vector<Case> cases = {
      {"[1.1]", 1.1},
      {"[1.2100000000000002]", 1.2100000000000002},
      {"[1]", 1},
      {"[null]", 0},
      {"[ -2.5E+1 ]", -25},
      {"[1.7976931348623157e308]", std::numeric_limits<double>::max()},
      {"[4.9e-324]", std::numeric_limits<double>::denorm_min()},
      {"[1e-400]", 0}, // too small to represent: zero, as the settings file reads it
      {"[123456789012345678901234567890]", 1.2345678901234568e29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Decoded<ZoomArguments> decoded = decodeSaveZoomArguments(c.json);
    ASSERT_TRUE(decoded.arguments) << decoded.error;
    EXPECT_EQ(decoded.arguments->zoom, c.zoom);
  }
  // An underflow from the negative side keeps its sign, giving -0.
  Decoded<ZoomArguments> negativeZero = decodeSaveZoomArguments("[-1e-400]");
  ASSERT_TRUE(negativeZero.arguments);
  EXPECT_TRUE(std::signbit(negativeZero.arguments->zoom));
}

TEST(DecodeSaveZoom, RejectsAWrongCountOrTypeNamingTheFault) {
  // A quoted argument is cut to its first 40 characters, here the quote and 39 letters, and then
  // followed by "...".
  const std::string longText(60, 'a');
  // "1e309" is valid JSON but overflows a double, so it gets the range message, while "Infinity"
  // is not JSON at all and is rejected as a malformed array.
  const std::vector<RejectCase> cases = {
      {"[]", "__norla_saveZoom expects 1 argument, got 0"},
      {"[1.1,2]", "__norla_saveZoom expects 1 argument, got 2"},
      {"[\"1.1\"]", "argument 1: \"1.1\" is not a number"},
      {"[false]", "argument 1: false is not a number"},
      {"[{}]", "argument 1: {} is not a number"},
      {"[1e309]", "argument 1: 1e309 is out of the range of a 64-bit float"},
      {"[-1.8e308]", "argument 1: -1.8e308 is out of the range of a 64-bit float"},
      {"[\"" + longText + "\"]", "argument 1: \"" + longText.substr(0, 39) + "... is not a number"},
      {"[Infinity]", "__norla_saveZoom: the arguments are not a JSON array"},
      {"1.1", "__norla_saveZoom: the arguments are not a JSON array"},
  };
  for (const RejectCase& c : cases) {
    SCOPED_TRACE(c.json);
    Decoded<ZoomArguments> decoded = decodeSaveZoomArguments(c.json);
    EXPECT_FALSE(decoded.arguments);
    EXPECT_EQ(decoded.error, c.error);
  }
}

TEST(DecodeArguments, DeepNestingIsRejectedWithoutExhaustingTheStack) {
  // 200,002 levels of nesting: the decoder must reach the type check on argument 1 and not crash,
  // and its quote is cut to 40 brackets.
  std::string deep = "[" + std::string(200000, '[') + std::string(200000, ']') + "]";
  Decoded<ZoomArguments> decoded = decodeSaveZoomArguments(deep);
  EXPECT_FALSE(decoded.arguments);
  EXPECT_EQ(decoded.error, "argument 1: " + std::string(40, '[') + "... is not a number");
}

// Each test gets its own configuration directory through XDG_CONFIG_HOME.
// The handlers with a writer on a clock that the test moves: time passes only where a test says
// so, by at least the quiet time, so that each of those calls writes at once.
class HandlerTest : public ::testing::Test {
protected:
  // temp_ is declared before configHome_, so the temporary folder exists before XDG_CONFIG_HOME is
  // pointed into it.
  HandlerTest() : configHome_("XDG_CONFIG_HOME", temp_ / "config") {}

  // The settings file that saveConfig writes under the XDG configuration directory.
  std::string file() const { return temp_ / "config/norla/config.json"; }

  SettingsWriter& writerFor(Config& settings) {
    // The scheduler drops every deferred callback, so only writes made during a handler call reach
    // the file; saving passes all three fields of the record to saveConfig, and the clock reads
    // now_. Each call replaces the previous writer.
    writer_ = std::make_unique<SettingsWriter>(
        settings, [](std::chrono::milliseconds, std::function<void()>) {},
        [](const Config& record) { saveConfig(record.Width, record.Height, record.Zoom); },
        [this] { return now_; });
    return *writer_;
  }

  // Moves the test clock without sleeping; the writer sees it through the clock lambda.
  void quietTimePasses() { now_ += SettingsWriter::kQuietTime; }

  TempDir temp_;
  // Value-initialized, so the clock starts at its epoch.
  SettingsWriter::Clock::time_point now_{};
  std::unique_ptr<SettingsWriter> writer_;

private:
  ScopedEnv configHome_;
};

TEST_F(HandlerTest, SizeCallStoresTheSizeAndWritesAllThreeValues) {
  Config settings{900, 1100, 1.1};
  platform::PageFunction saveSize = makeSaveSizeHandler(writerFor(settings));
  // nullopt means the call was accepted; a string would be the rejection message.
  EXPECT_EQ(saveSize("[1280,720]"), std::nullopt);
  EXPECT_EQ(settings, (Config{1280, 720, 1.1}));
  // The file holds all three fields in the order width, height, zoom, with the zoom printed as
  // 1.1.
  EXPECT_EQ(readFile(file()), R"({"width":1280,"height":720,"zoom":1.1})");
  // Reading the file back gives the same record.
  EXPECT_EQ(loadConfig(), (Config{1280, 720, 1.1}));
}

TEST_F(HandlerTest, ZoomCallStoresTheExactFactorAndWritesAllThreeValues) {
  Config settings{1280, 720, 1};
  platform::PageFunction saveZoom = makeSaveZoomHandler(writerFor(settings));
  // The zoom is written with every digit it needs to read back as the same double, not rounded to
  // 1.21.
  EXPECT_EQ(saveZoom("[1.2100000000000002]"), std::nullopt);
  EXPECT_EQ(settings, (Config{1280, 720, 1.2100000000000002}));
  EXPECT_EQ(readFile(file()), R"({"width":1280,"height":720,"zoom":1.2100000000000002})");
}

TEST_F(HandlerTest, BothHandlersShareOneRecord) {
  Config settings = kDefaultConfig;
  SettingsWriter& writer = writerFor(settings);
  platform::PageFunction saveSize = makeSaveSizeHandler(writer);
  platform::PageFunction saveZoom = makeSaveZoomHandler(writer);
  // The first call writes at once, and every later write carries the other handler's last value,
  // because both handlers update the same Config.
  EXPECT_EQ(saveZoom("[0.3]"), std::nullopt);
  EXPECT_EQ(readFile(file()), R"({"width":900,"height":1100,"zoom":0.3})");
  quietTimePasses();
  EXPECT_EQ(saveSize("[640,480]"), std::nullopt);
  EXPECT_EQ(readFile(file()), R"({"width":640,"height":480,"zoom":0.3})");
  quietTimePasses();
  EXPECT_EQ(saveZoom("[5]"), std::nullopt);
  EXPECT_EQ(readFile(file()), R"({"width":640,"height":480,"zoom":5})");
  EXPECT_EQ(settings, (Config{640, 480, 5}));
}

TEST_F(HandlerTest, NullStoresZeroWhichTheNextStartReplaces) {
  Config settings{1280, 720, 1.5};
  SettingsWriter& writer = writerFor(settings);
  // A null zoom stores 0, and the written file then leaves out the zoom key entirely.
  EXPECT_EQ(makeSaveZoomHandler(writer)("[null]"), std::nullopt);
  EXPECT_EQ(settings.Zoom, 0);
  EXPECT_EQ(readFile(file()), R"({"width":1280,"height":720})");
  // loadConfig fills in the missing zoom with 1.
  EXPECT_EQ(loadConfig(), (Config{1280, 720, 1}));
  // No range check on the way in: a small size is written as reported.
  quietTimePasses();
  EXPECT_EQ(makeSaveSizeHandler(writer)("[150,null]"), std::nullopt);
  // The height of 0 is left out of the file, while the small width of 150 is kept.
  EXPECT_EQ(readFile(file()), R"({"width":150,"height":0})");
}

TEST_F(HandlerTest, RejectedCallsChangeNeitherTheRecordNorTheFile) {
  Config settings{1280, 720, 1.1};
  SettingsWriter& writer = writerFor(settings);
  platform::PageFunction saveSize = makeSaveSizeHandler(writer);
  platform::PageFunction saveZoom = makeSaveZoomHandler(writer);

  // No file yet: a rejected call does not create one.
  EXPECT_EQ(saveSize("[1280]"), "__norla_saveSize expects 2 arguments, got 1");
  EXPECT_EQ(saveSize("[1280.5,720]"), "argument 1: 1280.5 is not a 64-bit integer");
  // Rejected calls made not even the configuration folder.
  EXPECT_FALSE(std::filesystem::exists(temp_ / "config"));

  std::filesystem::create_directories(temp_ / "config/norla");
  const std::string stored = R"({"width":1000,"height":800,"zoom":2})";
  writeFile(file(), stored);
  // Each input fails by count, type or syntax.
  for (const char* json : {"[1280]", "[1280.5,720]", "[1,\"2\"]", "[1,2", "[]"}) {
    SCOPED_TRACE(json);
    EXPECT_TRUE(saveSize(json).has_value());
  }
  for (const char* json : {"[]", "[1,2]", "[\"1.1\"]", "[1e999]"}) {
    SCOPED_TRACE(json);
    EXPECT_TRUE(saveZoom(json).has_value());
  }
  EXPECT_EQ(settings, (Config{1280, 720, 1.1}));
  // No write was queued by any rejected call.
  EXPECT_FALSE(writer.pending());
  EXPECT_EQ(readFile(file()), stored);
}

TEST_F(HandlerTest, AFailedWriteStillResolvesAndKeepsTheNewValues) {
  // A file where the settings folder should be: the folder cannot be made, the write fails.
  std::filesystem::create_directories(temp_ / "config");
  writeFile(temp_ / "config/norla", "not a folder");
  Config settings = kDefaultConfig;
  SettingsWriter& writer = writerFor(settings);
  // The handler still returns nullopt although saving fails, because the folder path is taken by a
  // file.
  EXPECT_EQ(makeSaveSizeHandler(writer)("[1280,720]"), std::nullopt);
  quietTimePasses();
  EXPECT_EQ(makeSaveZoomHandler(writer)("[2]"), std::nullopt);
  // The in-memory record keeps both new values despite the failed writes.
  EXPECT_EQ(settings, (Config{1280, 720, 2}));
  // The file in the folder's place is left untouched.
  EXPECT_EQ(readFile(temp_ / "config/norla"), "not a folder");
}

} // namespace
} // namespace norla::app

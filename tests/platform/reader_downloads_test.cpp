// Which downloads may ask the reader where to save: only those of addresses the reader asked for,
// each once, and only the last ones asked for.
#include "platform/reader_downloads.h"

#include <gtest/gtest.h>
#include <string>

namespace norla::platform {
namespace {

TEST(ReaderDownloads, OnlyWhatTheReaderAskedForOnce) {
  ReaderDownloads downloads;
  EXPECT_FALSE(downloads.take("https://example.com/a.zip")); // nothing asked yet
  downloads.remember("https://example.com/a.zip");
  downloads.remember("https://example.com/b.zip");
  EXPECT_FALSE(downloads.take("https://example.com/c.zip"));
  EXPECT_FALSE(downloads.take("https://example.com/a.zip#part")); // another address
  EXPECT_TRUE(downloads.take("https://example.com/b.zip"));
  EXPECT_TRUE(downloads.take("https://example.com/a.zip"));
  // A second download of the same address needs a second request.
  EXPECT_FALSE(downloads.take("https://example.com/a.zip"));
  downloads.remember("https://example.com/a.zip");
  downloads.remember("https://example.com/a.zip");
  EXPECT_TRUE(downloads.take("https://example.com/a.zip"));
  EXPECT_TRUE(downloads.take("https://example.com/a.zip"));
  EXPECT_FALSE(downloads.take("https://example.com/a.zip"));
  // Nothing is no address.
  downloads.remember("");
  EXPECT_FALSE(downloads.take(""));
}

TEST(ReaderDownloads, TheOldestRequestGivesWay) {
  ReaderDownloads downloads;
  for (size_t at = 0; at <= ReaderDownloads::kRemembered; ++at) {
    downloads.remember("https://example.com/" + std::to_string(at));
  }
  EXPECT_FALSE(downloads.take("https://example.com/0"));
  for (size_t at = 1; at <= ReaderDownloads::kRemembered; ++at) {
    EXPECT_TRUE(downloads.take("https://example.com/" + std::to_string(at))) << at;
  }
}

} // namespace
} // namespace norla::platform

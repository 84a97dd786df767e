// Tests of the settings writer: at most one write per quiet time, the newest values written when
// that time is over and at close, nothing lost. The clock and the event loop are the test's.
#include "app/config.h"
#include "app/settings_writer.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace norla::app {
namespace {

using std::chrono::milliseconds;

class SettingsWriterTest : public ::testing::Test {
protected:
  SettingsWriterTest()
      : writer_(
            settings_,
            [this](milliseconds delay, std::function<void()> task) {
              scheduled_.push_back({now_ + delay, std::move(task)});
            },
            [this](const Config& record) { written_.push_back(record); }, [this] { return now_; }) {
  }

  // Moves the clock on and runs the tasks that fall due, as the event loop would.
  void pass(milliseconds time) {
    now_ += time;
    for (size_t i = 0; i < scheduled_.size();) {
      if (scheduled_[i].due <= now_) {
        std::function<void()> task = std::move(scheduled_[i].task);
        scheduled_.erase(scheduled_.begin() + static_cast<std::ptrdiff_t>(i));
        task();
      } else {
        ++i;
      }
    }
  }

  void report(double zoom) {
    settings_.Zoom = zoom;
    writer_.changed();
  }

  struct Scheduled {
    SettingsWriter::Clock::time_point due;
    std::function<void()> task;
  };

  Config settings_{900, 1100, 1};
  SettingsWriter::Clock::time_point now_{};
  std::vector<Scheduled> scheduled_;
  std::vector<Config> written_;
  SettingsWriter writer_;
};

TEST_F(SettingsWriterTest, AReportAfterQuietIsWrittenAtOnce) {
  report(1.1);
  EXPECT_EQ(written_, (std::vector<Config>{{900, 1100, 1.1}}));
  EXPECT_TRUE(scheduled_.empty());
  pass(SettingsWriter::kQuietTime);
  report(1.2);
  EXPECT_EQ(written_.size(), 2u);
  EXPECT_EQ(written_.back(), (Config{900, 1100, 1.2}));
  EXPECT_FALSE(writer_.pending());
}

TEST_F(SettingsWriterTest, AFloodIsWrittenOncePerQuietTimeWithTheNewestValues) {
  // 10,000 reports, one per millisecond: ten seconds of flood.
  for (int call = 1; call <= 10000; ++call) {
    settings_.Width = 1000 + call;
    report(1 + call / 100000.0);
    pass(milliseconds(1));
  }
  // One write per quiet time, and never two within it.
  const int64_t quiet = SettingsWriter::kQuietTime.count();
  EXPECT_LE(written_.size(), static_cast<size_t>(10000 / quiet + 1));
  EXPECT_GE(written_.size(), static_cast<size_t>(10000 / quiet - 1));
  EXPECT_LE(scheduled_.size(), 1u);
  // The last values wait for their time, and are written then.
  pass(SettingsWriter::kQuietTime);
  EXPECT_FALSE(writer_.pending());
  EXPECT_EQ(written_.back(), (Config{11000, 1100, 1.1}));
}

TEST_F(SettingsWriterTest, WhatIsStillWaitingIsWrittenAtClose) {
  report(1.1);
  report(1.2);
  report(1.3);
  EXPECT_EQ(written_.size(), 1u);
  EXPECT_TRUE(writer_.pending());
  writer_.flush();
  EXPECT_EQ(written_.back(), (Config{900, 1100, 1.3}));
  // Nothing more to write: neither the close nor the timer writes again.
  writer_.flush();
  pass(SettingsWriter::kQuietTime);
  EXPECT_EQ(written_.size(), 2u);
}

TEST_F(SettingsWriterTest, NothingReportedNothingWritten) {
  writer_.flush();
  pass(SettingsWriter::kQuietTime * 4);
  EXPECT_TRUE(written_.empty());
}

} // namespace
} // namespace norla::app

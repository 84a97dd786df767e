// Writes the settings record to the settings file on behalf of the page functions, at most once
// per quiet time: a page that reports in a flood costs one write per quiet time, not one per call.
#pragma once

#include "app/config.h"

#include <chrono>
#include <functional>

namespace norla::app {

class SettingsWriter {
public:
  using Clock = std::chrono::steady_clock;
  // Runs a task once on the event loop after a delay.
  using Schedule = std::function<void(std::chrono::milliseconds, std::function<void()>)>;
  using Save = std::function<void(const Config&)>;

  // The shortest time between two writes of the file.
  static constexpr std::chrono::milliseconds kQuietTime{250};

  // `settings` must outlive the writer, and the writer every task it schedules. `save` writes the
  // record (saveConfig unless a test says otherwise); `now` tells the time.
  SettingsWriter(Config& settings, Schedule schedule, Save save = saveRecord,
                 std::function<Clock::time_point()> now = Clock::now);

  SettingsWriter(const SettingsWriter&) = delete;
  SettingsWriter& operator=(const SettingsWriter&) = delete;

  Config& settings() { return settings_; }

  // The record holds new values: written now when the last write is at least the quiet time ago,
  // otherwise once that time is over, with whatever the record holds then.
  void changed();

  // Writes values that are still waiting, now (the window is closing).
  void flush();

  bool pending() const { return pending_; }

private:
  static void saveRecord(const Config& settings);
  void write();

  Config& settings_;
  Schedule schedule_;
  Save save_;
  std::function<Clock::time_point()> now_;
  bool written_ = false; // lastWrite_ holds a time
  Clock::time_point lastWrite_{};
  bool pending_ = false;
  bool scheduled_ = false;
};

} // namespace norla::app

/*
 * Throttles settings writes: changed() marks the record pending, then writes at once or schedules
 * one delayed write; write() saves, clears pending and stamps the time, and flush() saves anything
 * still pending.
 */
#include "app/settings_writer.h"

#include <utility>

namespace norla::app {

SettingsWriter::SettingsWriter(Config& settings, Schedule schedule, Save save,
                               std::function<Clock::time_point()> now)
    : settings_(settings), schedule_(std::move(schedule)), save_(std::move(save)),
      now_(std::move(now)) {}

void SettingsWriter::saveRecord(const Config& settings) {
  saveConfig(settings.Width, settings.Height, settings.Zoom);
}

void SettingsWriter::changed() {
  pending_ = true;
  if (scheduled_) return; // the scheduled write takes these values along
  Clock::time_point now = now_();
  if (!written_ || now - lastWrite_ >= kQuietTime) {
    write();
    return;
  }
  scheduled_ = true;
  // Rounded up so the task never runs early: a last write 100.4 ms ago gives a 150 ms wait.
  auto wait = std::chrono::ceil<std::chrono::milliseconds>(lastWrite_ + kQuietTime - now);
  schedule_(wait, [this] {
    scheduled_ = false;
    // flush() may have written in the meantime, leaving nothing to do.
    if (pending_) write();
  });
}

void SettingsWriter::flush() {
  if (pending_) write();
}

void SettingsWriter::write() {
  save_(settings_);
  pending_ = false;
  written_ = true;
  lastWrite_ = now_();
}

} // namespace norla::app

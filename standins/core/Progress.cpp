/*
 * Plays a transfer's bytes against the clock and tells the session's client how far it has come.
 * The constructor sends the startup report, Move advances by one file, and the destructor sends
 * the shutdown report, so the object's lifetime frames the whole transfer. Report derives the
 * percentage and the times from the byte count. A stop by the client shows in report_, which Move
 * checks between its steps.
 */
#include "standins/core/Progress.h"

#include <algorithm>
#include <cmath>

#include "platform/Types.h"
#include "platform/system/Global.h"
#include "platform/windows/Timers.h"
#include "standins/TestAids.h"
#include "standins/core/Session.h"

namespace standins {
namespace {

// How often a slow transfer reports: often enough for a progress window to answer its clicks.
constexpr double kReportInterval = 0.1;

uint64_t& Speed() { return platform::Global<uint64_t, platform::kKeptForEver, struct Speed>(); }

uint32_t Milliseconds(double seconds) { return Truncate<uint32_t>(seconds * 1000.0); }

}  // namespace

Transfer::Transfer(Session& session, std::u16string title, uint64_t total_bytes)
    : session_(session),
      total_bytes_(total_bytes),
      started_at_(platform::GetCurrentEventTime()),
      last_advance_at_(started_at_) {
  report_.title = std::move(title);
  report_.is_startup = true;
  Report(0);
  report_.is_startup = false;
}

Transfer::~Transfer() {
  report_.is_shutdown = true;
  Report(moved_bytes_);
}

bool Transfer::Move(std::u16string_view name, uint64_t bytes) {
  report_.message = report_.title + u" " + std::u16string(name);
  const uint64_t speed = Speed();
  const uint64_t before = moved_bytes_;
  if (IsStopped()) return false;
  // With no speed set, or for an empty file, one report covers the whole file without a wait.
  if (speed == 0 || bytes == 0) {
    Report(before + bytes);
    return !IsStopped();
  }
  const double file_started_at = platform::GetCurrentEventTime();
  uint64_t moved = 0;
  while (moved < bytes && !IsStopped()) {
    const double remaining = static_cast<double>(bytes - moved) / static_cast<double>(speed);
    const double wait = std::min(kReportInterval, remaining);
    platform::Delay(std::max<uint32_t>(1, platform::EventTimeToTicks(wait)));
    // Measured from the file's start and not summed from the waits, so late wake-ups do not add
    // up. At 1000 bytes a second, 250 bytes are reported at about 100, 200 and 250.
    const double elapsed = platform::GetCurrentEventTime() - file_started_at;
    moved = std::min(bytes, Truncate<uint64_t>(elapsed * static_cast<double>(speed)));
    Report(before + moved);
  }
  return moved == bytes && !IsStopped();
}

void Transfer::Report(uint64_t moved) {
  const double now = platform::GetCurrentEventTime();
  // The stall time runs from the last change of the count, so repeating a count lets it grow.
  if (moved != moved_bytes_) last_advance_at_ = now;
  moved_bytes_ = moved;
  report_.up_time = Milliseconds(now - started_at_);
  report_.stall_time = Milliseconds(now - last_advance_at_);
  // A total of zero counts as done and is never divided by; 50 of 200 bytes give 25.
  report_.percent_done = static_cast<int16_t>(
      total_bytes_ ? std::min<uint64_t>(100, moved_bytes_ * 100 / total_bytes_) : 100);
  RaiseProgress(HandleOf(&session_), report_);
}

void SetTransferSpeedForTests(uint64_t bytes_per_second) { Speed() = bytes_per_second; }

}  // namespace standins

// The moving of a download's, an upload's or a check-in's bytes, which the client's progress
// callbacks watch and may stop. Bytes move at the speed that tests set, on the platform's clock;
// by default they move at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "standins/core/Requests.h"

namespace standins {

struct Session;

class Transfer {
 public:
  // Tells the client that a transfer of so many bytes starts.
  Transfer(Session& session, std::u16string title, uint64_t total_bytes);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // Tells the client that it has ended.
  ~Transfer();

  // Moves the bytes of one file, reporting as they go. False once the client has stopped the
  // transfer: the file's bytes have not all arrived.
  bool Move(std::u16string_view name, uint64_t bytes);
  bool IsStopped() const { return report_.is_stopped; }

 private:
  void Report(uint64_t moved);

  Session& session_;
  ProgressReport report_;
  uint64_t total_bytes_;
  uint64_t moved_bytes_ = 0;
  double started_at_;
  double last_advance_at_;
};

}  // namespace standins

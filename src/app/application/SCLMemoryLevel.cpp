/*
 * Turns the free memory into a level, relative to a baseline taken at the start, and reacts when
 * that level rises. Each check first tries to regain the reserve, then measures and stores the
 * level, and may warn the user or send a broadcast.
 */
#include "app/application/SCLMemoryLevel.h"

#include <algorithm>
#include <utility>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLAlertWindow.h"
#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLBroadcast.h"
#include "foundation/system/SCLMemory.h"
#include "platform/system/Gestalt.h"
#include "platform/system/Global.h"

namespace {

constexpr int32_t kHighestLevel = 6;
// What must be free beyond the reserve before that is taken back.
constexpr int64_t kReserveHeadroom = 500000;

constexpr char kLowMemoryWarning[] =
    "$$$/Memory is getting low. Some functions are not available anymore!="
    "Memory is getting low. Some functions are not available anymore!";

int32_t& Baseline() {
  return platform::Global<int32_t, platform::kKeptForEver, struct BaselineTag>();
}
int32_t& MemoryLevel() {
  return platform::Global<int32_t, platform::kKeptForEver, struct MemoryLevelTag>();
}

int32_t MeasureLevel() {
  if (Baseline() <= 0) return 0;
  // While the reserve is given up its bytes show as free, so they are taken off again. With a
  // baseline of 1200000, 300000 free and the reserve held, used is 0.75 and the level (0.75 - 0.5)
  // * 12 = 3.
  const int64_t owed = SCLHasMemoryReserve() ? 0 : SCLGetMemoryReserveSize();
  const float used =
      1.0F - static_cast<float>(platform::FreeMem() - owed) / static_cast<float>(Baseline());
  return std::max(0, Truncate((static_cast<double>(used) - 0.5) * 2 * kHighestLevel));
}

}  // namespace

void SCLRecordMemoryBaseline() {
  Baseline() = platform::FreeMem();
  MemoryLevel() = 0;
}

void SCLCheckMemory() {
  const int32_t reserve_size = SCLGetMemoryReserveSize();
  // For a reserve of 1024 bytes, more than 501024 must be free. The margin keeps the reserve from
  // being taken back as soon as it was given up.
  if (!SCLHasMemoryReserve() && reserve_size + kReserveHeadroom < platform::FreeMem()) {
    SCLSetMemoryReserve(reserve_size);
  }

  const int32_t level = MeasureLevel();
  // The new level is stored even when it falls, so a later rise counts again. It is stored before
  // the reactions, so a check made during the alert compares with it.
  if (level <= std::exchange(MemoryLevel(), level)) return;
  if (level == kMemoryLevelCritical) {
    SCLAlertWindow::CautionMessage(LocalizeZString(SCLString(kLowMemoryWarning)));
  } else if (level == kMemoryLevelLow) {
    SCLBroadcast::GetInstance()->Broadcast(kBroadcastLowMemory, SCLApplication::Get());
  }
}

bool SCLMemoryLevelBelow(int32_t level) {
  SCLCheckMemory();
  return MemoryLevel() < level;
}

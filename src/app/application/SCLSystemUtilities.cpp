#include "app/application/SCLSystemUtilities.h"

#include "app/application/SCLApplication.h"
#include "foundation/system/SCLEventMessage.h"
#include "platform/system/DateStrings.h"
#include "platform/system/Dates.h"
#include "platform/system/Global.h"
#include "platform/system/UserNames.h"
#include "platform/widgets/Menus.h"
#include "platform/windows/Events.h"
#include "platform/windows/Notifications.h"

namespace {

constexpr int32_t kMaxNotificationLength = 255;

// The clicks that have followed each other so far.
struct ClickRun {
  static constexpr float kSlop = 1;

  int32_t count = 0;
  uint32_t deadline = 0;
  uint32_t menus = 0;  // A context menu since the last click ends the run.
  SCLRect area = {0, 0, 2 * kSlop + 1, 2 * kSlop + 1};
};

ClickRun& Clicks() { return platform::Global<ClickRun, platform::kKeptForEver>(); }

SCLString GetTodayString(platform::DateForm form) {
  return SCLString(SCLWString(platform::DateString(platform::GetDateTime(), form)));
}

}  // namespace

void SCLSysBeep() { platform::SysBeep(); }

uint32_t SCLTickCount() { return platform::TickCount(); }

uint32_t SCLGetDoubleClickTime() { return platform::GetDblTime(); }

bool SCLIsModifierKeyDown(int32_t key_code) {
  if (key_code < kCommandKeyCode || key_code > kControlKeyCode) return false;
  // The modifier bits stand in the order of the key codes.
  return platform::GetCurrentKeyModifiers() & (platform::kCmdKey << (key_code - kCommandKeyCode));
}

bool SCLIsControlClick() {
  return platform::ModifiersAre(platform::GetCurrentKeyModifiers(), platform::kControlKey);
}

char SCLGetKeyCharCode(const SCLEventMessage& message) {
  return message.GetEventRecord().CharCode();
}

int32_t SCLGetClickCount(const SCLPoint* point, uint32_t ticks) {
  if (!point) return Clicks().count;
  if (ticks == 0) ticks = SCLTickCount();

  const uint32_t menus = platform::CountContextualMenus();
  if (ticks >= Clicks().deadline || !SCLPointInRect(*point, Clicks().area) ||
      menus != Clicks().menus) {
    Clicks().count = 0;
    Clicks().menus = menus;
    Clicks().area.x = point->x - ClickRun::kSlop;
    Clicks().area.y = point->y - ClickRun::kSlop;
  }
  Clicks().deadline = ticks + SCLGetDoubleClickTime();
  return ++Clicks().count;
}

void SCLEndClickRun() {
  Clicks().count = 0;
  Clicks().deadline = 0;
}

SCLWString SCLGetUserName() { return platform::CSCopyUserName(/*short_name=*/false); }

SCLWString SCLGetMachineName() { return platform::CSCopyMachineName(); }

SCLString SCLGetShortDateString() { return GetTodayString(platform::DateForm::kShort); }

SCLString SCLGetLongDateString() { return GetTodayString(platform::DateForm::kLong); }

bool SCLPostBackgroundNotification(const SCLWString& text) {
  SCLRemoveBackgroundNotification();
  if (SCLApplication::IsFrontProcess()) return false;
  return platform::NMInstall(text.Left(kMaxNotificationLength)) == platform::kNoErr;
}

bool SCLRemoveBackgroundNotification() {
  platform::NMRemove();
  return true;
}

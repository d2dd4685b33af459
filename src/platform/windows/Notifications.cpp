/*
 * Keeps the program's single request for attention in two global values: whether one stands, and
 * the id of its desktop notice. NMInstall sets both and NMRemove undoes them.
 */
#include "platform/windows/Notifications.h"

#include <utility>

#include "platform/system/Bundles.h"
#include "platform/system/DesktopNotices.h"
#include "platform/system/Global.h"
#include "platform/system/Unicode.h"
#include "platform/windows/DisplayConnection.h"
#include "platform/windows/Windows.h"

namespace platform {
namespace {

bool& IsInstalled() { return Global<bool, kKeptForEver, struct IsInstalledTag>(); }
uint32_t& NoticeId() { return Global<uint32_t, kKeptForEver, struct NoticeIdTag>(); }

}  // namespace

OSErr NMInstall(std::u16string_view text) {
  // Comes before the display check, so the old request ends even when the new one fails.
  NMRemove();
  if (!GetDisplay()) return kNoDisplayErr;
  IsInstalled() = true;
  RequestUserAttention(true);
  if (text.empty()) return kNoErr;
  const std::u16string name =
      CFBundleGetValueForInfoDictionaryKey(CFBundleGetMainBundle(), kCFBundleExecutableKey);
  NoticeId() = internal::ShowDesktopNotice(UTF16ToUTF8(name), UTF16ToUTF8(text));
  return kNoErr;
}

void NMRemove() {
  if (!std::exchange(IsInstalled(), false)) return;
  RequestUserAttention(false);
  // An id of 0 means no notice, as after a request without text.
  if (NoticeId() != 0) internal::CloseDesktopNotice(std::exchange(NoticeId(), 0));
}

}  // namespace platform

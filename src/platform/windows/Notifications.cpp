#include "platform/windows/Notifications.h"

#include <utility>

#include "platform/system/Bundles.h"
#include "platform/system/DesktopNotices.h"
#include "platform/system/Unicode.h"
#include "platform/windows/DisplayConnection.h"
#include "platform/windows/Windows.h"

namespace platform {
namespace {

bool installed = false;
uint32_t notice_id = 0;

}  // namespace

OSErr NMInstall(std::u16string_view text) {
  NMRemove();
  if (!GetDisplay()) return kNoDisplayErr;
  installed = true;
  RequestUserAttention(true);
  if (text.empty()) return kNoErr;
  const std::u16string name =
      CFBundleGetValueForInfoDictionaryKey(CFBundleGetMainBundle(), kCFBundleExecutableKey);
  notice_id = internal::ShowDesktopNotice(UTF16ToUTF8(name), UTF16ToUTF8(text));
  return kNoErr;
}

void NMRemove() {
  if (!std::exchange(installed, false)) return;
  RequestUserAttention(false);
  if (notice_id != 0) internal::CloseDesktopNotice(std::exchange(notice_id, 0));
}

}  // namespace platform

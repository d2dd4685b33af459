// Where a file dialog opens: where the user last left one of its kind, fitted to the main screen.
#include <array>

#include "entry/UIDataInternalMac.h"
#include "platform/windows/Screens.h"
#include "platform/windows/Windows.h"
#include "projects/CUIQSettings.h"

namespace ostrel::ktl {
namespace {

using platform::MakeRect;
using platform::ToCoordinate;
using Rect = UIDataInternal::Rect;

constexpr Rect kDefaultRect = {.top = 0, .left = 0, .bottom = 500, .right = 700};
constexpr int kLeastSaveWidth = 520;
constexpr int kSaveHeightAboveCustomArea = 500;

q::QString PositionKey() { return q::QString::NewString("position"); }

q::QString PreferenceGroup(const UIDataInternal& dialog) {
  UIDataInternal::String key;
  dialog.GetPreferenceKey(key);
  return q::QString::NewUniString(std::u16string(key.View()));
}

bool Overlaps(int low, int high, int other_low, int other_high) {
  return low < other_high && other_low < high;
}

}  // namespace

void UIDataInternal::GetPreferenceKey(String& key) const {
  const char16_t* suffix = kind_ == kSave           ? u"-save"
                           : kind_ == kChooseFolder ? u"-folder"
                                                    : u"-open";
  key = String(std::u16string(u"dialog") + suffix);
}

void UIDataInternal::LoadWindowPosition() {
  const q::QString group = PreferenceGroup(*this);
  const std::optional<std::vector<int32_t>> values =
      CUIQUtilities::GetSettingsIntArray(group, PositionKey(), 4);
  if (values && values->size() == 4) {
    const std::vector<int32_t>& v = *values;
    saved_rect_ = MakeRect(v[0], v[1], v[0] + v[2], v[1] + v[3]);
    return;
  }
  saved_rect_ = {};
  CUIQUtilities::SetSettingsIntArray(group, PositionKey(), {});
}

void UIDataInternal::SaveWindowPosition() {
  const std::array<int32_t, 4> values = {saved_rect_.left, saved_rect_.top, saved_rect_.Width(),
                                         saved_rect_.Height()};
  CUIQUtilities::SetSettingsIntArray(PreferenceGroup(*this), PositionKey(), values);
}

void UIDataInternal::CenterSavedRect(const Rect& bounds, const Rect& rect) {
  const int left = (bounds.Width() - rect.Width()) / 2;
  const int top = (bounds.Height() - rect.Height()) / 2;
  saved_rect_ = MakeRect(left, top, left + rect.Width(), top + rect.Height());
}

bool UIDataInternal::FitSavedRect(const Rect& bounds, const Rect& window, const Rect& default_rect,
                                  bool start) {
  const bool is_save = kind_ == kSave;
  const bool has_saved = saved_rect_.right != 0;
  const bool window_empty = window.Width() <= 0 || window.Height() <= 0;
  const bool bounds_empty = bounds.Width() <= 0 || bounds.Height() <= 0;
  const bool fits =
      !bounds_empty && window.Width() <= bounds.Width() && window.Height() <= bounds.Height();
  const bool meets = Overlaps(window.left, window.right, bounds.left, bounds.right) &&
                     Overlaps(window.top, window.bottom, bounds.top, bounds.bottom);
  // Whether a dialog with nowhere of its own to go is placed at all.
  const bool places = has_saved || !start || is_save;

  if (!window_empty && fits && meets) {
    if (!has_saved) {
      if (start && !is_save) return false;
      CenterSavedRect(bounds, window);
      return true;
    }
    Rect& r = saved_rect_;
    if (is_save) {
      const auto* backend = static_cast<const UIDataInternalMac*>(this);
      if (r.Width() < kLeastSaveWidth) r.right = ToCoordinate(r.left + kLeastSaveWidth);
      const int least_height = backend->GetCustomAreaRect().Height() + kSaveHeightAboveCustomArea;
      if (r.Height() < least_height) r.bottom = ToCoordinate(r.top + least_height);
    }
    const auto shift = [&r](int dh, int dv) {
      r = MakeRect(r.left + dh, r.top + dv, r.right + dh, r.bottom + dv);
    };
    if (bounds.left - r.left > 0) shift(bounds.left - r.left, 0);
    if (bounds.top - r.top > 0) shift(0, bounds.top - r.top);
    if (r.right - bounds.right > 0) shift(bounds.right - r.right, 0);
    if (r.bottom - bounds.bottom > 0) shift(0, bounds.bottom - r.bottom);
    return true;
  }
  if (!places) return false;
  if (window_empty || (!bounds_empty && !meets)) {
    CenterSavedRect(bounds, default_rect);
  } else {
    saved_rect_ = MakeRect(0, 0, default_rect.Width(), default_rect.Height());
  }
  return true;
}

int32_t UIDataInternalMac::PlatformGetWindowPlacementFlags(WindowRef window, bool start) {
  const bool fixed_save =
      GetKind() == kSave && window && platform::IsValidWindowPtr(window) &&
      !(platform::GetWindowAttributes(window) & platform::kWindowResizableAttribute);
  if (IsManagedUsed() && IsBackToSystem()) return 0;
  if (!fixed_save) return kPlacementMove | kPlacementResize;
  const int32_t all = kPlacementLeaveInPlace | kPlacementMove | kPlacementResize;
  if (!IsManagedUsed()) {
    if (!start) return all;
    return StartsManaged() ? all : kPlacementMove;
  }
  return start && StartsManaged() ? all : kPlacementMove | kPlacementResize;
}

void UIDataInternalMac::PlatformPositionDialogWindow(bool start) {
  const WindowRef window = GetNavDialogWindow();
  if (!window) return;
  const Rect bounds = platform::GetMainScreen().available;
  const Rect content = platform::GetWindowBounds(window, platform::kWindowContentRgn);
  const int32_t flags = GetWindowPlacementFlags(window, start);
  if (flags == 0) return;
  if (!FitSavedRect(bounds, content, kDefaultRect, start)) return;
  const Rect title = platform::GetWindowBounds(window, platform::kWindowTitleBarRgn);
  if (bounds.top + title.Height() > GetSavedRect().top) CenterSavedRect(bounds, kDefaultRect);
  if (flags & kPlacementLeaveInPlace) return;
  const Rect& saved = GetSavedRect();
  if (flags & kPlacementMove) platform::MoveWindow(window, saved.left, saved.top, false);
  if (flags & kPlacementResize) platform::SizeWindow(window, saved.Width(), saved.Height(), false);
}

}  // namespace ostrel::ktl

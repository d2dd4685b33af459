/*
 * Times how long the mouse rests on one of a list of buttons and shows that button's help tag when
 * the delay has passed. HandleEventMessage passes null events to FollowMouse, which looks up the
 * button under the mouse and starts, continues or ends the wait; mouse and key events end it
 * through EndHover. The wait lives in current_entry_, hovering_, hover_start_ and tag_shown_,
 * which have to change together. Entries refer weakly to their buttons, so a lookup has to allow
 * for a button that is gone.
 */
#include "graphics/basic-controls/ButtonHelper.h"

#include <utility>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLAlertWindow.h"
#include "app/windows/SCLWindow.h"
#include "foundation/system/SCLEventMessage.h"
#include "platform/system/Global.h"

namespace {

constexpr int kHotSize = 16;

struct TagSideRule {
  int32_t side;
  int32_t alignment;
  platform::HMTagDisplaySide result;
};

// Pairs without a row, such as side 3 with alignment 4, get the default at the end of GetTagSide.
constexpr TagSideRule kTagSides[] = {
    {2, 0, platform::kHMOutsideTopLeftAligned},     {2, 1, platform::kHMOutsideTopRightAligned},
    {2, 4, platform::kHMOutsideTopScriptAligned},   {2, 5, platform::kHMOutsideTopScriptAligned},
    {3, 0, platform::kHMOutsideLeftBottomAligned},  {3, 1, platform::kHMOutsideBottomRightAligned},
    {3, 5, platform::kHMOutsideTopScriptAligned},   {4, 0, platform::kHMOutsideLeftCenterAligned},
    {4, 1, platform::kHMOutsideRightCenterAligned}, {4, 4, platform::kHMOutsideTopScriptAligned},
    {4, 5, platform::kHMOutsideTopScriptAligned},   {5, 0, platform::kHMOutsideLeftCenterAligned},
    {5, 1, platform::kHMOutsideRightCenterAligned}, {5, 4, platform::kHMOutsideTopScriptAligned},
};

// Answers a reference, so that the getter and the setter share one flag for all helpers. It starts
// out true.
bool& HelpTagsEnabled() {
  return platform::Global<bool, platform::kKeptForEver, struct HelpTagsEnabledTag>(
      [] { return bool(true); });
}

// Lying inside the button's rectangle is not enough: the window must be visible and highlighted,
// and either active or floating.
bool CanBeClickedAt(const SCLView& button, platform::Point global) {
  const SCLWindow* window = button.GetWindow();
  if (!window || !window->IsVisible() || !window->IsHilited()) return false;
  if (window != SCLWindow::GetActiveWindow() && !window->IsFloating()) return false;
  const platform::WindowHit hit = platform::FindWindow(global);
  // Comparing the window that was hit rules out points where another window covers this one. The
  // visible region is in window coordinates, hence the conversion before the region test.
  return hit.part == platform::kInContent && hit.window == window->GetWindowRef() &&
         platform::PtInRgn(platform::GlobalToWindow(hit.window, global), button.GetVisibleRegion());
}

}  // namespace

SCL_DEFINE_CLASS(ButtonHelper);

bool ButtonHelper::AreHelpTagsEnabled() { return HelpTagsEnabled(); }
void ButtonHelper::SetHelpTagsEnabled(bool enabled) { HelpTagsEnabled() = enabled; }

void ButtonHelper::ShowHelpTag(const SCLView& view, int32_t side, int32_t alignment,
                               const SCLWString& text) {
  if (!view.GetWindow() || !view.GetWindow()->GetWindowRef()) return;
  const platform::Point at = platform::GetGlobalMouse();
  platform::HMHelpContent tag;
  // The hot rectangle has its top left corner at the mouse: at h 100 and v 50 it reaches to 116
  // and 66.
  tag.hot_rect = platform::MakeRect(at.h, at.v, at.h + kHotSize, at.v + kHotSize);
  tag.side = GetTagSide(side, alignment);
  tag.text = text;
  platform::HMDisplayTag(tag);
}

void ButtonHelper::HideHelpTag() { platform::HMHideTag(); }

platform::HMTagDisplaySide ButtonHelper::GetTagSide(int32_t side, int32_t alignment) {
  for (const TagSideRule& rule : kTagSides) {
    if (rule.side == side && rule.alignment == alignment) return rule.result;
  }
  return platform::kHMOutsideBottomScriptAligned;
}

void ButtonHelper::Write(SCLObjStream&) {
  SCLAlertWindow::StopAlert(u"ButtonHelper::Write() is deprecated", {});
}

void ButtonHelper::Read(SCLObjStream&) {
  SCLAlertWindow::StopAlert(u"ButtonHelper::Read() is deprecated", {});
}

void ButtonHelper::AfterRead() {
  Inherited::AfterRead();
  SCLApplication* application = SCLApplication::Get();
  // Such an application gets no tooltips from here; having no application at all does not prevent
  // them.
  if (application && application->KeepsAllModules()) return;
  for (const Entry& entry : entries_) {
    if (entry.button) entry.button->SetToolTips(SCLWString(entry.help_text));
  }
}

// Null covers both an index out of range and an entry whose button no longer exists, so callers
// need just one test before they use the entry.
SCLView* ButtonHelper::GetButton(int32_t index) const {
  return index >= 0 && index < std::ssize(entries_) ? entries_[index].button.get() : nullptr;
}

void ButtonHelper::ShowTagFor(int32_t index) {
  if (!GetButton(index)) return;
  const Entry& entry = entries_[index];
  ShowHelpTag(*entry.button, entry.side, entry.alignment, SCLWString(entry.help_text));
}

SCLRect ButtonHelper::GetButtonRect(int32_t index) const {
  const SCLView* button = GetButton(index);
  if (!button) return {};
  const SCLRect bounds = button->GetBounds();
  // Both corners are converted from the button's own coordinates to global ones, to be comparable
  // with the point of an event.
  return SCLRectFromPoints(button->LocalToGlobal(bounds.Origin()),
                           button->LocalToGlobal({bounds.Right(), bounds.Bottom()}));
}

int32_t ButtonHelper::FindButtonAt(const SCLEventMessage& event) const {
  const platform::Point global = event.GetEventRecord().where;
  for (int32_t index = 0; index < std::ssize(entries_); ++index) {
    // The rectangle test has to come first. An entry without a button has an empty rectangle,
    // which keeps the dereference of GetButton from being reached; an override of GetButtonRect
    // must keep to this. Where buttons overlap, the first entry wins.
    if (SCLPointInRect(QDPointToSCLPoint(global), GetButtonRect(index)) &&
        CanBeClickedAt(*GetButton(index), global)) {
      return index;
    }
  }
  return kSCLNotFound;
}

bool ButtonHelper::HandleEventMessage(SCLEventMessage& event) {
  if (!AreHelpTagsEnabled()) return false;
  const uint16_t what = event.GetEventRecord().what;
  if (what == platform::kNullEvent) FollowMouse(event);
  // The event codes are consecutive, so this range takes in mouse down, mouse up, key down, key up
  // and key repeat.
  if (what >= platform::kMouseDown && what <= platform::kAutoKey) EndHover();
  return false;
}

void ButtonHelper::FollowMouse(const SCLEventMessage& event) {
  const int32_t index = FindButtonAt(event);
  // Stores the new index while comparing it with the old one. The event that brings the mouse onto
  // a button only records it; the wait starts with the next null event.
  if (std::exchange(current_entry_, index) != index) return EndHover();
  if (index == kSCLNotFound || tag_shown_) return;

  const uint32_t now = event.GetEventRecord().when;
  if (!std::exchange(hovering_, true)) {
    hover_start_ = now;
  } else if (int64_t{now - hover_start_} > delay_) {
    tag_shown_ = true;
    ShowTagFor(index);
  }
}

// Leaves current_entry_ alone, so a mouse that stays on the button after a click begins a new wait
// at the next null event. The tag is hidden only if this helper has shown one, since hiding is not
// tied to a particular helper.
void ButtonHelper::EndHover() {
  hovering_ = false;
  if (std::exchange(tag_shown_, false)) HideHelpTag();
}

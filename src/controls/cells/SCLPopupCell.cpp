/*
 * Keeps a popup's menu and selected index, draws the button for them and runs the menu on a click
 * or a key. Draw takes one of two paths: DrawWithControl sets up a toolbox control that the popup
 * cells share, while DrawButton and DrawItem paint the button and the item separately. A choice
 * from the menu or by arrow key goes through SetSelectedIndex, which moves the mark, and then
 * sends the control's command. Indexes count from 0 here and from 1 in the toolbox, so they shift
 * by one on the way in and out.
 */
#include "controls/cells/SCLPopupCell.h"

#include <algorithm>

#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLMenu.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/draw/SCLHiddenHost.h"
#include "graphics/draw/SCLIcon.h"
#include "platform/draw/Theme.h"
#include "platform/system/Gestalt.h"
#include "platform/system/Global.h"
#include "platform/widgets/ControlKinds.h"
#include "platform/widgets/Controls.h"
#include "platform/windows/Events.h"

namespace {

// A view with this flag is never drawn by the shared control.
constexpr uint32_t kFlagDrawsItself = 1u << 31;
constexpr float kMaxControlHeight = 22;
constexpr float kMaxSmallHeight = 18;
// The button leaves this much of the view free below it.
constexpr int kBottomMargin = 2;
// A small popup is open on its left, to stand against a field.
constexpr int kSmallLeftOverhang = 10;
constexpr int32_t kFirstSystemWithSmallPopups = 0x1030;

constexpr float kTextLeft = 9;
constexpr float kTextRight = 25;
constexpr float kTextTop = 2;
constexpr float kIconGap = 4;

constexpr float kLeastRoomForBestSize = 32;
constexpr float kBestExtraWidth = 31;
constexpr float kBestExtraHeight = 4;
constexpr float kArrowWidth = 18;

constexpr platform::Rect kInitialControlBounds = platform::MakeRect(0, 0, 200, 100);
constexpr int16_t kPopupProc =
    platform::kControlPopupButtonProc + platform::kControlPopupFixedWidth +
    platform::kControlPopupVariableWidth + platform::kControlUsesWindowFont;

// The shared control goes with the window that it is in, so its reference tells it from another
// control at the same address.
platform::ControlRef& SharedControl() {
  return platform::Global<platform::ControlRef, platform::kKeptForEver, struct SharedControlTag>();
}
// The address of the global slot serves as the reference, a value that no other object in the
// process can have as its own address.
intptr_t SharedReference() { return reinterpret_cast<intptr_t>(&SharedControl()); }
bool HasSharedControl() {
  return platform::GetControlReference(SharedControl()) == SharedReference();
}

platform::ControlRef NewSharedControl(platform::WindowRef window, const platform::Rect& bounds) {
  return platform::NewControl(window, bounds, u"", /*visible=*/false, /*value=*/0, /*minimum=*/0,
                              /*maximum=*/0, kPopupProc, SharedReference());
}

platform::ControlRef GetSharedControl() {
  // When the control has gone with its window, a new one is made in the hidden host window.
  if (!HasSharedControl()) {
    SharedControl() = NewSharedControl(SCLGetHiddenHostWindow(), kInitialControlBounds);
  }
  return SharedControl();
}

std::unique_ptr<SCLMenu> NewEmptyMenu() {
  const SCLMenu::UnregisteredScope unregistered;
  return SCLNew<SCLMenu>(SCLWString());
}

struct ButtonShape {
  platform::Rect rect;
  platform::ThemeButtonKind kind = platform::ThemeButtonKind::kPopup;
};

// With a theme height of 20, an area 22 high or more gets the normal button, ending 2 above the
// bottom. An area of 21 gets the small kind over its whole height, or on older systems the normal
// kind ending 1 above the bottom.
ButtonShape ShapeFor(const platform::Rect& area, bool small) {
  if (small) {
    // The left edge lies outside the area on purpose; the kind stays the normal popup.
    return {platform::MakeRect(area.left - kSmallLeftOverhang, area.top, area.right - 1,
                               area.bottom - 1)};
  }
  const auto with_margin = [&area](int below) {
    return platform::MakeRect(area.left + 1, area.top, area.right - 1, area.bottom - below);
  };
  const int usual_height = platform::GetThemeMetric(platform::ThemeMetric::kPopupButtonHeight);
  if (area.Height() >= usual_height + kBottomMargin) return {with_margin(kBottomMargin)};
  if (platform::Gestalt(platform::kGestaltSystemVersion) < kFirstSystemWithSmallPopups) {
    return {with_margin(1)};
  }
  return {area, platform::ThemeButtonKind::kSmallPopup};
}

}  // namespace

SCL_DEFINE_CLASS(SCLPopupCell);

SCLPopupCell::SCLPopupCell() = default;

void SCLPopupCell::Init(SCLControl* control) {
  Inherited::Init(control);
  // The methods below use menu_ without a null check, so a cell needs Init, Read or SetMenu before
  // anything else.
  menu_ = NewEmptyMenu();
}

std::unique_ptr<SCLObject> SCLPopupCell::Clone() {
  std::unique_ptr<SCLPopupCell> copy = SCLCast<SCLPopupCell>(Inherited::Clone());
  if (!copy) return nullptr;
  copy->SetMenu(nullptr);
  // The copy's menu is empty, so 0 names no item until the first one is added, which then counts
  // as selected.
  copy->selected_index_ = 0;
  return copy;
}

void SCLPopupCell::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteObject(GetMenu());
  stream.WriteLong(selected_index_);
}

void SCLPopupCell::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  const SCLMenu::UnregisteredScope unregistered;
  SetMenu(stream.ReadOwnedObject<SCLMenu>());
  // The menu has to be read before the index, because its item count bounds the value.
  selected_index_ = std::clamp(stream.ReadLong(), SCLPopup::kNoSelection, menu_->CountItems());
}

// Items

std::unique_ptr<SCLMenu> SCLPopupCell::SetMenu(std::unique_ptr<SCLMenu> menu) {
  // The caller owns the menu that comes back. The selected index is not adjusted to the new menu.
  return std::exchange(menu_, menu ? std::move(menu) : NewEmptyMenu());
}

void SCLPopupCell::AppendItem(const SCLWString& text) {
  menu_->AddItem(SCLNew<SCLMenuItem>(text))->SetAutoEnable(false);
}

void SCLPopupCell::RemoveAllItems() { menu_->RemoveAllItems(); }

void SCLPopupCell::SetSelectedIndex(int32_t index) {
  // The old mark goes first, so choosing the same index again ends with the item marked.
  if (SCLMenuItem* old_item = menu_->GetItem(selected_index_)) old_item->SetMark(platform::kNoMark);
  // With three items, 2 is kept, while 3 or -5 becomes kNoSelection.
  selected_index_ = menu_->GetItem(index) ? index : SCLPopup::kNoSelection;
  MarkSelectedItem();
}

void SCLPopupCell::MarkSelectedItem() {
  SCLMenuItem* item = menu_->GetItem(selected_index_);
  if (!item) return;
  // The mark depends on the cell's font, which is why a font change has to come through here
  // again.
  item->SetMark(GetFont()->GetFontID() == platform::kSystemFont ? platform::kCheckMark
                                                                : platform::kBulletMark);
}

bool SCLPopupCell::HandleControlMessage(SCLControlMsg& message) {
  if (message.GetWhat() != kCommandFont) return false;
  const FontMessage outcome = HandleFontMessage(message);
  if (outcome == FontMessage::kChanged) {
    MarkSelectedItem();
    GetControl()->Redraw();
  }
  // A font message that changes nothing still counts as handled; a refused one does not.
  return outcome != FontMessage::kRefused;
}

// Size and drawing

bool SCLPopupCell::GetBestSize(SCLSize& size) {
  // At this width or less the size is left untouched and the caller gets false.
  if (size.width <= kLeastRoomForBestSize) return false;
  float width = 0;
  for (const SCLMenuItem* item : menu_->GetItems()) {
    // Measured in the cell's font, whatever style the item has. If the widest text takes 80, the
    // best width is 111; an empty menu gives 0.
    width = std::max(width, GetFont()->GetThemeTextWidth(item->GetText()) + kBestExtraWidth);
  }
  size = {width, GetTextHeight() + kBestExtraHeight};
  return true;
}

void SCLPopupCell::Draw(const SCLRect& bounds) {
  const bool active = IsEnabled();
  const SCLControl& control = *GetControl();
  // The shared control serves a popup up to 22 high, on screen, with the option flag off and the
  // flag for drawing itself clear. Failing one of these, the cell paints the button.
  if (bounds.height <= kMaxControlHeight && !control.GetOptionFlag() && !SCLDraw::IsPrinting() &&
      !(control.GetFlags() & kFlagDrawsItself)) {
    return DrawWithControl(bounds, active);
  }
  DrawButton(bounds, active);
  // Without a selected item the button stays blank.
  if (const SCLMenuItem* item = menu_->GetItem(selected_index_)) DrawItem(*item, bounds, active);
}

void SCLPopupCell::LendMenuTo(platform::ControlRef control) const {
  platform::SetControlPopupMenuHandle(control, menu_->GetMenuRef());
  // Index 2 becomes value 3, and 0 stands for no selected item.
  platform::SetControlValue(control, menu_->GetItem(selected_index_) ? selected_index_ + 1 : 0);
}

void SCLPopupCell::DrawWithControl(const SCLRect& bounds, bool active) {
  const platform::ControlRef control = GetSharedControl();
  // The last popup drawn may have been in another window, so the control first moves into this
  // one.
  if (const SCLWindow* window = GetWindow()) {
    SCLWindow::EmbedControlInWindow(control, window->GetWindowRef());
  }
  // Menu, font, bounds, highlight and focus are all set for each drawing, since the control may
  // still carry those of another popup.
  LendMenuTo(control);
  platform::SetControlFontStyle(control, GetFont()->GetATSUStyle());
  platform::SetControlBounds(control, GetControl()->LocalToWindow({bounds.x, bounds.y, bounds.width,
                                                                   bounds.height - kBottomMargin}));
  platform::HiliteControl(control,
                          active ? platform::kControlNoPart : platform::kControlInactivePart);
  platform::SetControlShowsFocus(control, ShowsFocus());
  // The control is created invisible. It is shown without drawing here, so that the next call is
  // the one that paints it.
  platform::SetControlVisibility(control, true, /*draw=*/false);
  platform::DrawControlInCurrentPort(control);
  ParkControl(control);
}

void SCLPopupCell::DrawButton(const SCLRect& bounds, bool active) {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  // Both are needed: a low popup without the option flag gets its shape from ShapeFor's height
  // test.
  const bool small = bounds.height <= kMaxSmallHeight && GetControl()->GetOptionFlag();
  const ButtonShape shape = ShapeFor(draw.RectToPort(bounds), small);
  draw.SetThemeBackground(platform::kThemeBrushDialogBackgroundActive);
  // The button can be smaller than the bounds, so the margin around it is cleared first.
  draw.EraseRect(bounds);
  platform::DrawThemeButton(
      shape.rect, shape.kind,
      {.state = platform::ThemeStateFor(active),
       .adornment = ShowsFocus() ? platform::kThemeAdornmentFocus : platform::kThemeAdornmentNone});
}

void SCLPopupCell::DrawItem(const SCLMenuItem& item, const SCLRect& bounds, bool active) {
  float left = bounds.x + kTextLeft;
  const float right = bounds.Right() - kTextRight;
  // A popup 100 wide at x = 0 has room from 9 to 75. One 34 wide or less has none and shows no
  // item.
  if (left >= right) return;
  if (SCLIcon* icon = item.GetIcon()) {
    icon->Draw({left, bounds.y + (bounds.height - icon->GetHeight()) / 2},
               active ? platform::kTransformNone : platform::kTransformDisabled);
    // An icon 16 wide moves the text from 9 to 29.
    left += icon->GetWidth() + kIconGap;
  }

  // A copy, so that the item's style and the drawing mode do not stick to the cell's font.
  SCLFont font = *GetFont();
  font.SetFace(item.GetStyle());
  font.SetMode(active ? platform::kSrcOr : platform::kGrayishTextOr);
  font.ApplyToDraw();
  // Also a copy, because truncating shortens it and the menu must keep the full text.
  SCLWString text = item.GetText();
  font.TruncateThemeText(Truncate(right - left), text, /*middle=*/false);
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  draw.SetThemeTextColor(active ? platform::kThemeTextColorDialogActive
                                : platform::kThemeTextColorDialogInactive);
  // Text is placed by its baseline, hence the ascent on top of the margin.
  draw.MoveTo(left, bounds.y + kTextTop + static_cast<float>(font.GetFontInfo().ascent));
  draw.DrawThemeString(text);
}

void SCLPopupCell::RecreateControlInWindow(platform::WindowRef window) {
  // With no shared control there is nothing to move; GetSharedControl makes one when it is next
  // needed.
  if (!HasSharedControl()) return;
  const platform::ControlRef control =
      NewSharedControl(window, platform::GetControlBounds(SharedControl()));
  LendMenuTo(control);
  // The new control takes the slot before the old one is disposed of, and its bounds were read
  // while the old one still existed.
  platform::DisposeControl(std::exchange(SharedControl(), control));
}

// Choosing

// The keyboard

bool SCLPopupCell::ShowsFocus() const { return GetControl()->HasKeyFocus() && IsWindowHilited(); }

void SCLPopupCell::KeyFocusGained() { GetControl()->InvalidateAll(); }
void SCLPopupCell::KeyFocusLost() { GetControl()->InvalidateAll(); }

bool SCLPopupCell::HandleKey(SCLEventMessage& event) {
  const platform::EventRecord& key = event.GetEventRecord();
  if (key.what != platform::kKeyDown && key.what != platform::kAutoKey) return false;
  // Shortcuts with these keys are left to others; Shift does not matter.
  if (key.modifiers & (platform::kCmdKey | platform::kOptionKey | platform::kControlKey)) {
    return false;
  }
  switch (key.CharCode()) {
    case ' ':
      // The cell may be gone when this returns, so nothing of it is used afterwards.
      BeginTracking({}, event, GetControl()->GetBounds());
      return true;
    case platform::kUpArrowCharCode:
      // The arrow counts as handled even if there is no item to move to.
      ChooseNeighbour(-1);
      return true;
    case platform::kDownArrowCharCode:
      ChooseNeighbour(1);
      return true;
    default:
      return false;
  }
}

// The nearest enabled item in that direction, if there is one.
void SCLPopupCell::ChooseNeighbour(int32_t step) {
  if (!IsEnabled()) return;
  const int32_t count = menu_->GetItemCount();
  // Moving down from item 0 past a separator at 1 selects 2. The search does not wrap round. With
  // no selection, down starts at 0, and up starts at -2 and ends at once.
  for (int32_t index = selected_index_ + step; index >= 0 && index < count; index += step) {
    const SCLMenuItem* item = menu_->GetItem(index);
    if (!item || !item->IsEnabled() || item->IsSeparator()) continue;
    SetSelectedIndex(index);
    GetControl()->InvalidateAll();
    // Sent after the index is set, so that a receiver asking for the selection gets the new one.
    GetControl()->SendCommand();
    return;
  }
}

void SCLPopupCell::BeginTracking(SCLPoint /*start*/, SCLEventMessage&, const SCLRect& bounds) {
  if (!IsEnabled()) return;
  const SCLWeakRef<SCLPopupCell> alive(this);
  // Receivers may change the items here or delete the popup, hence the check that follows and the
  // late use of the index.
  SendControlMessageNoFlag(this, GetControl(), kCommandPopupOpening);
  if (!alive) return;
  // The toolbox needs an item to place over the button, so the first one stands in.
  if (selected_index_ == SCLPopup::kNoSelection) selected_index_ = 0;

  const int32_t chosen = RunMenu(bounds);
  // The check for the cell comes first, since nothing of it may be touched once it is gone.
  if (!alive || chosen == SCLPopup::kNoSelection) return;
  SetSelectedIndex(chosen);
  GetControl()->RedrawRect(bounds);
  GetControl()->SendCommand();
}

// Opens the menu with the selected item over the button. A timer may delete the cell meanwhile.
int32_t SCLPopupCell::RunMenu(const SCLRect& bounds) {
  const platform::MenuRef menu = menu_->GetMenuRef();
  platform::SetMenuFont(menu, GetFont()->GetFontID(), GetFont()->GetSize());
  platform::SetMenuWidth(menu, Truncate(bounds.width - kArrowWidth));
  const platform::Point corner = SCLPointToQDPoint(GetControl()->LocalToGlobal(bounds.Origin()));
  // The position goes in as top, then left, and the item counts from 1, so index 2 is passed as 3.
  const platform::MenuChoice choice =
      platform::PopUpMenuSelect(menu, corner.v + 1, corner.h + 1, selected_index_ + 1);
  // Compares the local reference, not the member, because the cell may no longer exist. Item 3
  // gives index 2; item 0 or an item of another menu gives kNoSelection.
  return choice.menu == menu ? choice.item - 1 : SCLPopup::kNoSelection;
}

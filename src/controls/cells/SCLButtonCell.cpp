// A button cell's settings, its stored form and its toolbox control.
#include "controls/cells/SCLButtonCell.h"

#include <algorithm>
#include <utility>

#include "app/windows/SCLWindow.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/draw/SCLHiddenHost.h"
#include "graphics/draw/SCLIcon.h"
#include "platform/system/Gestalt.h"
#include "platform/widgets/ControlEvents.h"

namespace {

constexpr uint32_t kFirstVersionWithPlacement = 4;
constexpr uint32_t kFirstVersionWithAutoRepeat = 8;
constexpr uint32_t kFirstVersionWithBevel = 15;
constexpr uint32_t kFirstVersionWithIconNames = 26;

// Streams that hold resource ids have no rollover icon.
constexpr std::array kPlacesStoredByID = {SCLIconPlace::kNormal, SCLIconPlace::kPressed,
                                          SCLIconPlace::kSelected, SCLIconPlace::kDisabled};

constexpr platform::Rect kInitialControlBounds = platform::MakeRect(0, 0, 20, 20);

// From this system version on, check boxes and radio buttons are drawn in an odd height.
constexpr int32_t kFirstSystemWithOddToggles = 0x1030;

bool IsToggleKind(SCLButtonKind kind) {
  return kind == SCLButtonKind::kCheckBox || kind == SCLButtonKind::kRadio;
}

bool IsIconKind(SCLButtonKind kind) {
  return kind == SCLButtonKind::kIcon || kind == SCLButtonKind::kIconText ||
         kind == SCLButtonKind::kSingleIcon;
}

int16_t ProcedureFor(SCLButtonKind kind, SCLBevel bevel) {
  if (kind == SCLButtonKind::kPush) return platform::kControlPushButtonProc;
  if (kind == SCLButtonKind::kCheckBox) return platform::kControlCheckBoxProc;
  if (kind == SCLButtonKind::kRadio) return platform::kControlRadioButtonProc;
  if (bevel == SCLBevel::kSmall) return platform::kControlBevelButtonSmallBevelProc;
  if (bevel == SCLBevel::kLarge) return platform::kControlBevelButtonLargeBevelProc;
  return platform::kControlBevelButtonNormalBevelProc;
}

platform::BevelTextPlacement ToBevelPlacement(SCLTextPlacement placement) {
  switch (placement) {
    case SCLTextPlacement::kLeft:
      return platform::BevelTextPlacement::kLeftOfGraphic;
    case SCLTextPlacement::kRight:
      return platform::BevelTextPlacement::kRightOfGraphic;
    case SCLTextPlacement::kBelow:
      return platform::BevelTextPlacement::kBelowGraphic;
    case SCLTextPlacement::kAbove:
      return platform::BevelTextPlacement::kAboveGraphic;
    default:
      return platform::BevelTextPlacement::kNormally;
  }
}

}  // namespace

SCL_DEFINE_CLASS(SCLButtonCell);

SCLButtonCell::SCLButtonCell() = default;

void SCLButtonCell::InitButtonCell(SCLButtonKind kind, SCLControl* control, SCLBevel bevel) {
  Init(control);
  kind_ = kind;
  bevel_ = bevel;
  if (IsToggleKind(kind)) behavior_ = SCLButtonBehavior::kToggle;
  if (kind == SCLButtonKind::kBevel) placement_ = SCLTextPlacement::kCentered;
  EnsureControl();
}

void SCLButtonCell::Finalize() {
  DisposeCarbonControl();
  icons_ = {};
  Inherited::Finalize();
}

std::unique_ptr<SCLObject> SCLButtonCell::Clone() {
  std::unique_ptr<SCLButtonCell> copy = SCLCast<SCLButtonCell>(Inherited::Clone());
  if (!copy) return nullptr;
  copy->kind_ = kind_;
  copy->bevel_ = bevel_;
  copy->behavior_ = behavior_;
  copy->placement_ = placement_;
  copy->is_default_ = is_default_;
  copy->auto_repeat_ = auto_repeat_;
  copy->clicked_ = clicked_;
  for (size_t i = 0; i < icons_.size(); ++i) {
    if (icons_[i]) copy->icons_[i] = std::make_unique<SCLIcon>(*icons_[i]);
  }
  copy->EnsureControl();
  return copy;
}

// The stored form

void SCLButtonCell::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  const uint32_t version = stream.GetVersion();
  stream.WriteLong(static_cast<int32_t>(behavior_));
  stream.WriteLong(static_cast<int32_t>(kind_));
  stream.WriteBool(is_default_);
  WriteIcons(stream);
  if (version >= kFirstVersionWithPlacement) stream.WriteLong(static_cast<int32_t>(placement_));
  if (version >= kFirstVersionWithAutoRepeat) stream.WriteBool(auto_repeat_);
  if (version >= kFirstVersionWithBevel) stream.WriteLong(static_cast<int32_t>(bevel_));
}

void SCLButtonCell::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  const uint32_t version = stream.GetVersion();
  behavior_ = static_cast<SCLButtonBehavior>(stream.ReadLong());
  kind_ = static_cast<SCLButtonKind>(stream.ReadLong());
  is_default_ = stream.ReadBool();
  ReadIcons(stream);
  if (version >= kFirstVersionWithPlacement) {
    placement_ = static_cast<SCLTextPlacement>(stream.ReadLong());
  }
  if (version >= kFirstVersionWithAutoRepeat) auto_repeat_ = stream.ReadBool();
  if (version >= kFirstVersionWithBevel) bevel_ = static_cast<SCLBevel>(stream.ReadLong());
}

void SCLButtonCell::WriteIcons(SCLObjStream& stream) {
  if (stream.GetVersion() < kFirstVersionWithIconNames) {
    for (const SCLIconPlace place : kPlacesStoredByID) stream.WriteShort(GetIconID(place));
    return;
  }
  for (const auto& icon : icons_) (icon ? icon->GetName() : SCLEmptyWString).WriteTo(stream);
}

void SCLButtonCell::ReadIcons(SCLObjStream& stream) {
  if (stream.GetVersion() < kFirstVersionWithIconNames) {
    for (const SCLIconPlace place : kPlacesStoredByID) {
      const int16_t id = stream.ReadShort();
      if (id != 0) icons_[static_cast<size_t>(place)] = std::make_unique<SCLIcon>(id);
    }
    return;
  }
  // A button often shows one icon in several places. It is loaded once, and the places share it.
  for (auto place = icons_.begin(); place != icons_.end(); ++place) {
    SCLWString name;
    name.ReadFrom(stream);
    if (name.IsEmpty()) continue;
    const auto same = std::find_if(icons_.begin(), place, [&name](const auto& icon) {
      return icon && icon->GetName() == name;
    });
    *place = same != place ? std::make_unique<SCLIcon>(**same) : std::make_unique<SCLIcon>(name);
  }
}

// Settings

void SCLButtonCell::SetButtonKind(SCLButtonKind kind) {
  DisposeCarbonControl();
  if (!IsIconKind(kind)) {
    const size_t kept = kind == SCLButtonKind::kBevel ? 1 : 0;
    for (size_t i = kept; i < icons_.size(); ++i) icons_[i].reset();
  }
  if (kind_ == SCLButtonKind::kIcon && kind == SCLButtonKind::kBevel) {
    placement_ = SCLTextPlacement::kCentered;
    SetText(SCLWString());
  }
  kind_ = kind;
  EnsureControl();
}

void SCLButtonCell::SetBevelProcedure(SCLBevel bevel) {
  bevel_ = bevel;
  SetButtonKind(kind_);
}

void SCLButtonCell::SetTextPlacement(SCLTextPlacement placement) {
  placement_ = placement;
  if (kind_ == SCLButtonKind::kBevel) ConfigureBevel(GetControlRefEnsured());
}

void SCLButtonCell::SetDefault(bool is_default) {
  if (std::exchange(is_default_, is_default) == is_default) return;
  ParkControl(GetControlRefEnsured());
  platform::SetPushButtonDefault(carbon_control_, is_default);
  FollowControl();
  if (kind_ == SCLButtonKind::kPush && GetWindow()) GetControl()->Redraw();
}

void SCLButtonCell::SetEnabled(bool enabled) {
  Inherited::SetEnabled(enabled);
  FollowControl();
}

void SCLButtonCell::SetWindow(SCLWindow*) { FollowControl(); }

// Icons

void SCLButtonCell::SetIcon(int16_t id, SCLIconPlace place) {
  SetIcon(std::make_unique<SCLIcon>(id), place);
}

void SCLButtonCell::SetIcon(const SCLWString& name, SCLIconPlace place) {
  SetIcon(std::make_unique<SCLIcon>(name), place);
}

void SCLButtonCell::SetIcon(std::unique_ptr<SCLIcon> icon, SCLIconPlace place) {
  const auto index = static_cast<size_t>(place);
  if (index >= icons_.size()) return;
  // The old icon lives until the bevel button, which borrows it, has let go.
  icons_[index].swap(icon);
  if (kind_ == SCLButtonKind::kBevel && place == SCLIconPlace::kNormal) {
    ConfigureBevel(GetControlRefEnsured());
  }
}

SCLIcon* SCLButtonCell::GetIcon(SCLIconPlace place) const {
  const auto index = static_cast<size_t>(place);
  return index < icons_.size() ? icons_[index].get() : nullptr;
}

SCLWString SCLButtonCell::GetIconName(SCLIconPlace place) const {
  const SCLIcon* icon = GetIcon(place);
  return icon ? icon->GetName() : SCLEmptyWString;
}

int16_t SCLButtonCell::GetIconID(SCLIconPlace place) const {
  const SCLIcon* icon = GetIcon(place);
  return icon ? icon->GetResID() : int16_t{0};
}

platform::BevelButtonContent SCLButtonCell::GetIconHandle(SCLIconPlace place) const {
  const SCLIcon* icon = GetIcon(place);
  if (!icon || !icon->IsValid()) return {};
  if (icon->GetIconRef()) return icon->GetIconRef();
  if (icon->GetPicHandle()) return icon->GetPicHandle();
  if (icon->GetHandle()) return icon->GetHandle();
  return {};
}

// The toolbox control

bool SCLButtonCell::UsesToolboxControl() const {
  return kind_ == SCLButtonKind::kPush || kind_ == SCLButtonKind::kBevel || IsToggleKind(kind_);
}

bool SCLButtonCell::IsLive() const {
  return kind_ == SCLButtonKind::kPush && is_default_ && IsEnabled() && GetWindow() &&
         GetControl()->GetMarker() == 0;
}

bool SCLButtonCell::ShowsImageOnBevel() const {
  const SCLIcon* icon = GetIcon(SCLIconPlace::kNormal);
  return kind_ == SCLButtonKind::kBevel && icon && icon->GetCGImage();
}

platform::ControlRef SCLButtonCell::GetControlRef() { return OwnControlOrNull(carbon_control_); }

platform::ControlRef SCLButtonCell::GetControlRefEnsured() {
  EnsureControl();
  return carbon_control_;
}

void SCLButtonCell::EnsureControl() {
  if (GetControlRef()) return;
  RemoveControlEventHandler();
  carbon_control_ = CreateCarbonControl();
  InstallControlEventHandler();
}

platform::ControlRef SCLButtonCell::CreateCarbonControl() {
  if (!UsesToolboxControl()) return nullptr;
  // A bevel button needs the value 1 as much as the others do, in order to look selected.
  const platform::ControlRef control = platform::NewControl(
      SCLGetHiddenHostWindow(), kInitialControlBounds, u"", /*visible=*/false, /*value=*/0,
      /*minimum=*/0, /*maximum=*/1, ProcedureFor(kind_, bevel_) + platform::kControlUsesWindowFont,
      reinterpret_cast<intptr_t>(this));
  if (kind_ == SCLButtonKind::kPush) platform::SetPushButtonDefault(control, is_default_);
  if (IsToggleKind(kind_)) platform::SetControlSize(control, platform::ControlSize::kSmall);
  if (kind_ == SCLButtonKind::kBevel) ConfigureBevel(control);
  return control;
}

void SCLButtonCell::ConfigureBevel(platform::ControlRef control) const {
  platform::SetBevelButtonContentInfo(control, GetIconHandle(SCLIconPlace::kNormal));
  platform::SetBevelButtonTextPlacement(control, ToBevelPlacement(placement_));
}

void SCLButtonCell::DisposeCarbonControl() {
  RemoveControlEventHandler();
  platform::DisposeControl(GetControlRef());
  carbon_control_ = nullptr;
}

void SCLButtonCell::ControlHandlerInstalled() {
  platform::AddEventTypesToHandler(GetControlEventHandler(),
                                   {{platform::kEventClassControl, platform::kEventControlDraw}});
}

void SCLButtonCell::RecreateControlInWindow(platform::WindowRef window) {
  if (!UsesToolboxControl()) return;
  const platform::ControlRef old_control = GetControlRef();
  const platform::ControlRef control = CreateCarbonControl();
  platform::SetControlBounds(control, platform::GetControlBounds(old_control));
  platform::SetControlValue(control, platform::GetControlValue(old_control));
  platform::SetControlTitle(control, platform::GetControlTitle(old_control));
  platform::SetControlFontStyle(control, GetFont()->GetATSUStyle());
  SCLWindow::EmbedControlInWindow(control, window);
  platform::SetControlVisibility(control, platform::IsControlVisible(old_control), /*draw=*/false);
  DisposeCarbonControl();
  carbon_control_ = control;
  InstallControlEventHandler();
}

platform::Rect SCLButtonCell::GetControlRect(const SCLRect& bounds) const {
  SCLRect area = bounds;
  if (is_default_) SCLInsetRect(area, kDefaultButtonMargin, kDefaultButtonMargin);
  platform::Rect rect = GetControl()->LocalToWindow(area);
  if (IsToggleKind(kind_) && rect.Height() % 2 == 0 &&
      platform::Gestalt(platform::kGestaltSystemVersion) >= kFirstSystemWithOddToggles) {
    rect.top = platform::ToCoordinate(rect.top + 1);
  }
  return rect;
}

// Gives the toolbox control the cell's state, and shows it in the window without drawing.
void SCLButtonCell::PlaceControl(const SCLRect& bounds) {
  const platform::ControlRef control = GetControlRefEnsured();
  // While it shows, each of these changes would draw it.
  platform::HideControl(control);
  platform::SetControlBounds(control, GetControlRect(bounds));
  platform::SetControlTitle(control, ShowsImageOnBevel() ? SCLEmptyWString : GetText());
  platform::SetControlFontStyle(control, GetFont()->GetATSUStyle());
  platform::SetControlValue(control, IsSelected() ? 1 : 0);
  platform::HiliteControl(control,
                          IsPressed() ? platform::kControlButtonPart : platform::kControlNoPart);
  if (IsEnabled()) {
    platform::ActivateControl(control);
  } else {
    platform::DeactivateControl(control);
  }
  const platform::WindowRef window = GetWindow() ? GetWindow()->GetWindowRef() : nullptr;
  if (window && platform::GetControlOwner(control) != window) {
    SCLWindow::EmbedControlInWindow(control, window);
  }
  platform::SetControlVisibility(control, true, /*draw=*/false);
}

void SCLButtonCell::EndVisit() {
  if (!IsLive() && !tracking_) ParkControl(GetControlRef());
}

void SCLButtonCell::FollowControl() {
  if (!is_default_ || tracking_) return;
  if (IsLive() && !platform::EmptyRgn(GetControl()->GetVisibleRegion())) {
    PlaceControl(GetControl()->GetBounds());
  } else {
    ParkControl(GetControlRef());
  }
}

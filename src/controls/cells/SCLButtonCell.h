#pragma once

#include <array>
#include <memory>

#include "controls/cells/SCLButtonTypes.h"
#include "controls/cells/SCLCell.h"
#include "platform/widgets/ControlKinds.h"

class SCLIcon;

// The cell of every button. Push buttons, check boxes, radio buttons and bevel buttons are toolbox
// controls; the icon kinds are drawn and tracked here.
//
// An enabled default push button is *live*: its toolbox control stays in the window, where all
// others only visit it.
class SCLButtonCell : public SCLCell {
  SCL_CLASS(SCLButtonCell, SCLCell);

 public:
  SCLButtonCell();

  virtual void InitButtonCell(SCLButtonKind kind, SCLControl* control, SCLBevel bevel);
  void Finalize() override;
  std::unique_ptr<SCLObject> Clone() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  // Drops the icons that the new kind has no use for.
  void SetButtonKind(SCLButtonKind kind);
  SCLButtonKind GetButtonKind() const { return kind_; }
  void SetBevelProcedure(SCLBevel bevel);
  SCLBevel GetBevelProcedure() const { return bevel_; }
  void SetBehavior(SCLButtonBehavior behavior) { behavior_ = behavior; }
  SCLButtonBehavior GetBehavior() const { return behavior_; }
  void SetDefault(bool is_default);
  bool IsDefault() const { return is_default_; }
  void SetTextPlacement(SCLTextPlacement placement);
  SCLTextPlacement GetTextPlacement() const { return placement_; }
  void SetAutoRepeat(bool repeats) { auto_repeat_ = repeats; }
  bool IsAutoRepeat() const { return auto_repeat_; }

  void SetIcon(int16_t id, SCLIconPlace place);
  void SetIcon(const SCLWString& name, SCLIconPlace place);
  void SetIcon(std::unique_ptr<SCLIcon> icon, SCLIconPlace place);
  // These answer null, nothing or 0 for an empty place.
  SCLIcon* GetIcon(SCLIconPlace place) const;
  SCLWString GetIconName(SCLIconPlace place) const;
  int16_t GetIconID(SCLIconPlace place) const;
  // The icon as a bevel button takes it; nothing for an image, or for an icon that is missing.
  platform::BevelButtonContent GetIconHandle(SCLIconPlace place) const;

  void SetEnabled(bool enabled) override;
  void SetWindow(SCLWindow* window) override;
  // Keeps a live button's toolbox control where its view is, and out of sight with it.
  void FollowControl();

  bool GetBestSize(SCLSize& size) override;
  void Draw(const SCLRect& bounds) override;
  // A grey button with square edges, for subclasses that want that look.
  void DrawFlatButton(const SCLRect& bounds);

  void BeginTracking(SCLPoint start, SCLEventMessage& event, const SCLRect& bounds) override;
  void ContinueTracking(SCLPoint start, SCLPoint current, SCLPoint previous, bool moved,
                        SCLEventMessage& event, const SCLRect& bounds) override;
  void EndTracking(SCLPoint start, SCLPoint current, SCLPoint previous, SCLEventMessage& event,
                   const SCLRect& bounds) override;
  virtual void SimulateClick();
  // Called again and again while the toolbox control is held; with no part while outside it.
  virtual void ControlAction(platform::ControlRef control, platform::ControlPartCode part);

  bool MouseEntered() override;
  bool MouseExited() override;
  // The one cell that has its rollover look; null for none.
  static SCLButtonCell* GetRolloverCell();

  // Tab reaches the toolbox kinds, and Space presses the one that has the focus, as Return does a
  // push button. A click leaves the focus where it was.
  bool CanTakeKeyFocus() override;
  bool TakesFocusOnClick() override { return false; }
  void KeyFocusGained() override;
  void KeyFocusLost() override;
  bool HandleKey(SCLEventMessage& event) override;

  bool HandleControlMessage(SCLControlMsg& message) override;
  bool HandleControlEvent(SCLCarbonEvent& event) override;

  // Null for the icon kinds, and after Read until it is needed.
  platform::ControlRef GetControlRef() override;
  platform::ControlRef GetControlRefEnsured();
  void RecreateControlInWindow(platform::WindowRef window) override;
  void ControlHandlerInstalled() override;

 protected:
  void RestoreBackground(const SCLRect& bounds);
  void EnsureControl();
  // A hidden control in the hidden host window; null for the icon kinds.
  virtual platform::ControlRef CreateCarbonControl();

 private:
  static constexpr size_t kIconPlaceCount = 5;

  void WriteIcons(SCLObjStream& stream);
  void ReadIcons(SCLObjStream& stream);

  bool UsesToolboxControl() const;
  bool IsLive() const;
  bool ShowsImageOnBevel() const;
  void DisposeCarbonControl();
  void ConfigureBevel(platform::ControlRef control) const;
  platform::Rect GetControlRect(const SCLRect& bounds) const;
  void PlaceControl(const SCLRect& bounds);
  void EndVisit();

  void DrawToolboxControl(const SCLRect& bounds);
  void ShowFocus(bool shows);
  void DrawBevelContent();
  void DrawIconButton(const SCLRect& bounds);
  void DrawSingleIconButton(const SCLRect& bounds);
  void DrawIconAndText(const SCLRect& bounds, SCLIcon* icon, bool active);
  SCLIcon* GetIconOrNormal(SCLIconPlace place) const;
  SCLIcon* ChooseIcon() const;
  bool IsUnderMouse() const;

  void TrackToolboxControl(SCLPoint start, const SCLRect& bounds);
  void ApplyClick();
  void ShowPressed(bool pressed, const SCLRect& bounds);
  bool HandleHit(SCLCarbonEvent& event);

  platform::ControlRef carbon_control_ = nullptr;
  SCLButtonKind kind_ = SCLButtonKind::kPush;
  SCLBevel bevel_ = SCLBevel::kNormal;
  SCLButtonBehavior behavior_ = SCLButtonBehavior::kMomentary;
  SCLTextPlacement placement_ = SCLTextPlacement::kRight;
  std::array<std::unique_ptr<SCLIcon>, kIconPlaceCount> icons_;
  bool is_default_ = false;
  bool auto_repeat_ = false;
  bool tracking_ = false;  // The toolbox control is being tracked.
  bool clicked_ = false;   // The last tracking ended inside the button.
};

// Gives the rollover look to the icon button under the mouse. The event loop calls this with each
// event that it takes; only null events count.
void UpdateButtonRollover(const platform::EventRecord& event);

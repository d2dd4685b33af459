#pragma once

#include "controls/cells/SCLButtonTypes.h"
#include "graphics/basic-controls/SCLControl.h"

class SCLButtonCell;
class SCLIcon;

// Push buttons, check boxes, radio buttons, icon buttons and bevel buttons. The way of initialising
// chooses the kind. A button shows its text, not its title, and sends its command when clicked.
//
//   auto* ok = root.AddSubview(SCLNewView<SCLButton>({200, 80, 70, 20}));
//   ok->SetText(u"OK");
//   ok->SetTarget(window);
//   ok->SetCommand(kCommandOK);
class SCLButton : public SCLControl {
  SCL_CLASS(SCLButton, SCLControl);

 public:
  // A push button.
  void InitWithFrame(const SCLRect& frame) override;
  void InitRadioButton(const SCLRect& frame);
  void InitCheckBox(const SCLRect& frame);
  void InitBevelButton(const SCLRect& frame, SCLBevel bevel);
  // Icons are given by resource id or by the name of an image.
  void InitSingleIconButton(const SCLRect& frame, int16_t icon);
  void InitIconButton(const SCLRect& frame, int16_t normal, int16_t pressed, int16_t selected,
                      int16_t disabled);
  void InitIconButton(const SCLRect& frame, const SCLWString& normal, const SCLWString& pressed,
                      const SCLWString& selected, const SCLWString& disabled);
  void InitIconTextButton(const SCLRect& frame, int16_t normal, int16_t pressed, int16_t selected,
                          int16_t disabled, SCLTextPlacement placement);
  void InitIconTextButton(const SCLRect& frame, const SCLWString& normal, const SCLWString& pressed,
                          const SCLWString& selected, const SCLWString& disabled,
                          SCLTextPlacement placement);
  // Whatever the kind, the button is momentary.
  void InitWithKind(const SCLRect& frame, SCLButtonKind kind);

  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  std::unique_ptr<SCLCell> CreateCell() override;
  SCLButtonCell* GetCell() const;

  void SetIcon(int16_t id, SCLIconPlace place);
  void SetIcon(std::unique_ptr<SCLIcon> icon, SCLIconPlace place);
  // 0 for an empty place and for an image.
  int16_t GetIconID(SCLIconPlace place) const;
  void SetBehavior(SCLButtonBehavior behavior);
  SCLButtonBehavior GetBehavior() const;
  void SetDefault(bool is_default);
  bool IsDefault() const;
  void SetTextPlacement(SCLTextPlacement placement);
  SCLTextPlacement GetTextPlacement() const;
  void SetTitlePlacement(SCLTextPlacement placement) { SetTextPlacement(placement); }
  // Whether the command repeats while the button is held.
  void SetAutoRepeat(bool repeats);
  bool IsAutoRepeat() const;

  // Shows the button pressed for a moment, and acts as a click does.
  virtual void SimulateClick();

  float GetLayoutInset() const override { return IsDefault() ? kDefaultButtonMargin : 0; }
  void ComputeVisibleRegion(const platform::Region* parent_region) override;
  void ActivateChanged(bool active) override;

 protected:
  std::unique_ptr<SCLCell> ReadCell(SCLObjStream& stream) override;

  // What CreateCell initialises the cell with.
  SCLButtonKind GetInitialKind() const { return kind_; }
  SCLBevel GetInitialBevel() const { return bevel_; }

 private:
  void InitButton(const SCLRect& frame, SCLButtonKind kind, SCLBevel bevel = SCLBevel::kNormal);

  SCLButtonKind kind_ = SCLButtonKind::kPush;
  SCLBevel bevel_ = SCLBevel::kNormal;
};

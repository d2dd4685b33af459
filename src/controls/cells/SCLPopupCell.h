#pragma once

#include "controls/cells/SCLCell.h"
#include "controls/cells/SCLPopup.h"

// The cell of a popup. It owns the menu and marks the selected item. A popup of the usual height is
// drawn by one toolbox control that all share; any other is drawn here.
class SCLPopupCell : public SCLCell {
  SCL_CLASS(SCLPopupCell, SCLCell);

 public:
  SCLPopupCell();

  using SCLCell::Init;
  void Init(SCLControl* control) override;
  // The copy has an empty menu.
  std::unique_ptr<SCLObject> Clone() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  // Hands the former menu back. Null stands for an empty menu.
  virtual std::unique_ptr<SCLMenu> SetMenu(std::unique_ptr<SCLMenu> menu);
  SCLMenu* GetMenu() const { return menu_.get(); }

  virtual void AppendItem(const SCLWString& text);
  void AppendItem(const SCLString& text) { AppendItem(SCLWString(text)); }
  void AppendItem(const char* text) { AppendItem(SCLString(text)); }
  virtual void RemoveAllItems();

  int32_t GetSelectedIndex() const { return selected_index_; }
  virtual void SetSelectedIndex(int32_t index);

  bool GetBestSize(SCLSize& size) override;
  void Draw(const SCLRect& bounds) override;
  void BeginTracking(SCLPoint start, SCLEventMessage& event, const SCLRect& bounds) override;
  bool HandleControlMessage(SCLControlMsg& message) override;
  void RecreateControlInWindow(platform::WindowRef window) override;

  // Tab reaches a popup and a click leaves the focus where it was. Space opens the menu, and the
  // up and down arrows choose the item above or below.
  bool CanTakeKeyFocus() override { return IsEnabled(); }
  bool TakesFocusOnClick() override { return false; }
  void KeyFocusGained() override;
  void KeyFocusLost() override;
  bool HandleKey(SCLEventMessage& event) override;

 private:
  bool ShowsFocus() const;
  void ChooseNeighbour(int32_t step);
  void MarkSelectedItem();
  void LendMenuTo(platform::ControlRef control) const;
  void DrawWithControl(const SCLRect& bounds, bool active);
  void DrawButton(const SCLRect& bounds, bool active);
  void DrawItem(const SCLMenuItem& item, const SCLRect& bounds, bool active);
  int32_t RunMenu(const SCLRect& bounds);

  int32_t selected_index_ = SCLPopup::kNoSelection;
  std::unique_ptr<SCLMenu> menu_;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "controls/cells/SCLCell.h"
#include "graphics/basic-controls/SCLComboBoxEx.h"

class SCLTextFieldCell;

// A text field with an arrow button that pops up a list of entries. The field is a cell of its own,
// which shares this one's font and control and gets the keys, the focus and the commands.
class SCLComboBoxExCell : public SCLCell {
  SCL_CLASS(SCLComboBoxExCell, SCLCell);

 public:
  SCLComboBoxExCell();

  using SCLCell::Init;
  void Init(SCLControl* control) override;
  void Finalize() override;
  // The copy shares a menu that was set, and has none of the cell's own entries.
  std::unique_ptr<SCLObject> Clone() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

  SCLTextFieldCell& GetTextCell() const { return *text_cell_; }
  // The text can be edited while both this and the cell itself are enabled.
  void SetTextEnabled(bool enabled);

  // The entries, which SCLComboBoxEx describes

  void SetMenu(SCLMenu* menu);
  SCLMenu* GetMenu();
  int32_t CountItems();
  void InsertItem(int32_t after, const SCLWString& text, std::unique_ptr<SCLIcon> icon,
                  int32_t indent);
  void RemoveItem(int32_t index);
  std::optional<SCLComboBoxEx::Item> GetItem(int32_t index);
  void SetSelectedIndex(int32_t index);
  int32_t GetSelectedIndex() const { return selected_index_; }

  static bool IsInArrow(SCLPoint point, const SCLRect& bounds);
  // Where the arrow is drawn in a box of these bounds.
  static SCLRect ArrowPartOf(const SCLRect& bounds);
  void Draw(const SCLRect& bounds) override;
  void BeginTracking(SCLPoint start, SCLEventMessage& event, const SCLRect& bounds) override;

  // What goes to the text cell

  void SetControl(SCLControl* control) override;
  void SetWindow(SCLWindow* window) override;
  void PlaceChanged(const SCLRect& bounds) override;
  void SetFont(std::shared_ptr<SCLFont> font) override;
  void SetEnabled(bool enabled) override;
  using SCLCell::SetTitle;
  void SetTitle(const SCLWString& title) override;
  SCLWString GetTitle() override;
  SCLCursor* GetCursorAt() override;
  bool CanTakeKeyFocus() override;
  void KeyFocusGained() override;
  void KeyFocusLost() override;
  bool HandleControlMessage(SCLControlMsg& message) override;
  bool HandleKeyboardEvent(SCLCarbonEvent& event) override;
  bool HandleTextInputEvent(SCLCarbonEvent& event) override;

 private:
  void CreateTextCell();
  SCLMenuItem* FindEntry(int32_t index);
  void DrawArrow(const SCLRect& bounds);
  void ShowPressed(bool pressed);
  void RunMenu(SCLMenu& menu, const SCLRect& bounds);

  std::unique_ptr<SCLTextFieldCell> text_cell_;
  SCLWeakRef<SCLMenu> entries_menu_;
  std::unique_ptr<SCLMenu> private_menu_;
  int32_t selected_index_ = SCLComboBoxEx::kNoItem;
  bool text_enabled_ = true;
};

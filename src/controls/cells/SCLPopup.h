#pragma once

#include "graphics/basic-controls/SCLControl.h"

class SCLMenu;
class SCLMenuItem;
class SCLPopupCell;

// What a popup sends itself before its menu opens, so that its delegates can update the items.
inline constexpr OSType kCommandPopupOpening = FourCC("OPOP");

// Shows the selected item of a menu and lets the user choose another. It sends its command after
// each choice, also of the item that was selected.
//
// Indexes count from 0. Nothing here draws, and changing the items leaves the selected index alone:
// fill the popup, select, then redraw.
class SCLPopup : public SCLControl {
  SCL_CLASS(SCLPopup, SCLControl);

 public:
  static constexpr int32_t kNoSelection = -1;

  void Read(SCLObjStream& stream) override;
  std::unique_ptr<SCLCell> CreateCell() override;
  SCLPopupCell* GetCell() const;
  SCLMenu* GetMenu() const;

  int32_t GetSelectedIndex() const;
  // An index without an item selects none.
  void SetSelectedIndex(int32_t index);

  int32_t CountItems() const;
  void AppendItem(const SCLWString& text);
  void AddSeparator();
  // The new item gets that index.
  void InsertItem(const SCLWString& text, int32_t position);
  // Null when there is none.
  std::unique_ptr<SCLMenuItem> RemoveItemAt(int32_t index);
  void RemoveAllItems();
  void SetItemText(int32_t index, const SCLWString& text);
  // Empty when there is no such item.
  SCLWString GetItemText(int32_t index) const;

  // The same in the application's 8-bit encoding.
  void AppendItem(const char* text) { AppendItem(SCLString(text)); }
  void AppendItem(const SCLString& text) { AppendItem(SCLWString(text)); }
  void InsertItem(const SCLString& text, int32_t position) {
    InsertItem(SCLWString(text), position);
  }
  void SetItemText(int32_t index, const SCLString& text) { SetItemText(index, SCLWString(text)); }
  SCLString GetItemTextString(int32_t index) const { return SCLString(GetItemText(index)); }

 protected:
  std::unique_ptr<SCLCell> ReadCell(SCLObjStream& stream) override;
};

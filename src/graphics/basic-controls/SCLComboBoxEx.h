#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "graphics/basic-controls/SCLControl.h"

class SCLComboBoxExCell;
class SCLIcon;
class SCLMenu;
class SCLMenuItem;

// Unless others are set, a combo box sends these before and after a press on its arrow.
inline constexpr OSType kCommandComboOpening = FourCC("CBOP");
inline constexpr OSType kCommandComboClosed = FourCC("CBCL");

// A text field with a list of entries to fill it from. It sends its command after each choice, and
// on Return, Enter and Tab. Indexes count from 0.
class SCLComboBoxEx : public SCLControl {
  SCL_CLASS(SCLComboBoxEx, SCLControl);

 public:
  // Any other kind is editable too.
  static constexpr int32_t kKindListOnly = 0;
  static constexpr int32_t kKindEditable = 1;
  static constexpr int32_t kNoItem = -1;

  struct Item {
    SCLWString text;
    int16_t icon_id = -1;
    int32_t indent = 0;
  };

  // Only stores the kind; SetKind also applies it.
  void InitWithKind(const SCLRect& frame, int32_t kind);
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  std::unique_ptr<SCLCell> CreateCell() override;
  SCLComboBoxExCell& GetComboCell() const;

  void SetKind(int32_t kind);
  int32_t GetKind() const { return kind_; }
  void SetArrowCommands(OSType opening, OSType closed);

  SCLWString GetEditText() { return GetItemText(kNoItem); }
  void SetEditText(const SCLWString& text);

  // The entries are the items of this menu, which is borrowed. Without one the box has its own,
  // except in an application that edits resource descriptions.
  void SetPopupMenu(SCLMenu* menu);
  SCLMenu* GetPopupMenu();

  int32_t CountItems();
  void AppendItem(const SCLWString& text) { InsertItem(kNoItem, text); }
  void AppendItem(const SCLWString& text, std::unique_ptr<SCLIcon> icon, int32_t indent);
  // Inserts after the entry at that index, and at the end for a negative one.
  void InsertItem(int32_t after, const SCLWString& text);
  void InsertItem(int32_t after, const SCLWString& text, std::unique_ptr<SCLIcon> icon,
                  int32_t indent);
  void RemoveItem(int32_t index);
  void RemoveAllItems();
  // A negative index stands for the edit text.
  std::optional<Item> GetItem(int32_t index);
  SCLWString GetItemText(int32_t index);

  // An index that has an entry makes its text the edit text. Typing leaves the index alone.
  void SelectItem(int32_t index);
  int32_t GetSelectedItem() const;

  void BeginTracking(SCLPoint start, SCLEventMessage& event) override;
  void EndTracking(SCLPoint start, SCLPoint current, SCLPoint previous,
                   SCLEventMessage& event) override;

 protected:
  std::unique_ptr<SCLCell> ReadCell(SCLObjStream& stream) override;

 private:
  int32_t kind_ = kKindEditable;
  OSType open_command_ = kCommandComboOpening;
  OSType close_command_ = kCommandComboClosed;
};

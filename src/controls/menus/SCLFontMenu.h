#pragma once

#include <cstdint>
#include <memory>

#include "controls/menus/SCLMenu.h"

class SCLFont;

// The Font menu: Font Type, Font Style and Font Size submenus over a font of its own. It knows no
// text: before it is shown it asks the routing with a 'FONT' query for the font of whatever answers
// and marks that; a choice changes its font and routes an unflagged 'FONT' with the font as the
// sender, for the answering object to apply. One is shared by the process (SCLMenu::GetFontMenu).
class SCLFontMenu : public SCLMenu {
  SCL_CLASS(SCLFontMenu, SCLMenu);

 public:
  static constexpr int32_t kSizeCount = 13;
  static constexpr int32_t kStyleCount = 8;

  SCLFontMenu();

  using SCLMenu::Init;
  void Init() override;
  void Finalize() override;

  const SCLFont& GetFont() const { return *font_; }
  SCLMenu* GetTypeMenu() const { return type_menu_.get(); }
  SCLMenu* GetStyleMenu() const { return style_menu_.get(); }
  SCLMenu* GetSizeMenu() const { return size_menu_.get(); }

  // Marks what the answer to the 'FONT' query has, or disables the submenus without one.
  void UpdateItemStates() override;
  bool ExecuteItem(int32_t index) override;

  // The index of the family's item in Font Type, counting from 0; -1 when it is not listed.
  int32_t GetFontIndex(int16_t family) const;
  int16_t GetFontIDAt(int32_t index) const;
  // Size 0 counts as 12; a size between two of the menu's marks the smaller.
  static int32_t GetSizeIndex(int16_t size);
  static int16_t GetSizeAt(int32_t index);

  void UpdateSizeStyles();
  // Null disables the three submenus.
  void ShowFont(const SCLFont* font);
  void ClearMarks();
  bool SendFontChanged();

  bool OwnsMenuID(platform::MenuID id) const override;
  // The item counts from 1. A choice in the font menu itself changes nothing.
  bool HandleChoice(platform::MenuID id, int32_t item) override;

  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

 private:
  void AppendFamilies();
  void LocalizeTexts();
  void MarkStyles();
  void SetStyleMark(int32_t item, bool marked);

  std::unique_ptr<SCLFont> font_;
  std::unique_ptr<SCLMenu> type_menu_;
  std::unique_ptr<SCLMenu> style_menu_;
  std::unique_ptr<SCLMenu> size_menu_;
};

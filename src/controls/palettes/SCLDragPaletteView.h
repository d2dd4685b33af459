#pragma once

#include <cstdint>
#include <memory>

#include "foundation/system/SCLGeometry.h"
#include "foundation/text/SCLWString.h"
#include "graphics/views/SCLView.h"

class SCLDragPaletteContainer;
class SCLMenu;

// The content of one floating palette: a panel whose subviews are its controls, with what its
// container needs to show it as a tab. The title is the tab's text, the name is how a saved layout
// finds the palette again, and the order key places it among the tabs of a group that it joins.
class SCLDragPaletteView : public SCLView {
  SCL_CLASS(SCLDragPaletteView, SCLView);

 public:
  static constexpr OSType kCommandSwallowed = FourCC("AAAA");
  // No palette is narrower, unless a translation of this key says otherwise.
  static constexpr int32_t kDefaultMinimumWidth = 222;

  SCLDragPaletteView();

  // The first palette of that name, or null.
  static SCLDragPaletteView* FindByName(const SCLWString& name);

  void InitWithFrame(const SCLRect& frame) override;
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  bool HandleCommand(SCLControlMsg& message) override;
  void Draw(const SCLRect& area) override;

  // The minimum size, at least as wide as every palette must be. Null is left alone.
  virtual bool GetMinimumSize(SCLSize* size) const;

  void SetFixed(bool fixed) { fixed_ = fixed; }
  bool IsFixed() const { return fixed_; }
  void SetOrderKey(int32_t key) { order_key_ = key; }
  int32_t GetOrderKey() const { return order_key_; }
  void SetMinSize(SCLSize size) { minimum_size_ = size; }
  // What GetMinimumSize answers.
  SCLSize GetMinSize() const;
  void SetMaxSize(SCLSize size) { maximum_size_ = size; }
  SCLSize GetMaxSize() const { return maximum_size_; }

  SCLWString GetName() const { return name_; }
  void SetName(const SCLWString& name) { name_ = name; }
  SCLWString GetTitle() const { return title_; }
  void SetTitle(const SCLWString& title) { title_ = title; }
  // Kept and stored with the palette for its users; the palettes themselves do not use it.
  SCLWString GetExtraText() const { return extra_text_; }
  void SetExtraText(const SCLWString& text) { extra_text_ = text; }

  SCLDragPaletteContainer* GetContainer() const { return container_.get(); }
  void SetContainer(SCLDragPaletteContainer* container) { container_ = container; }
  // Moves the palette into another group and leaves that group's current tab as it is.
  void MoveToContainer(SCLDragPaletteContainer* target);

  // In the coordinates of the container's tab bar. The container lays it out.
  SCLRect& GetTabRect() { return tab_rect_; }
  const SCLRect& GetTabRect() const { return tab_rect_; }

  // Borrowed.
  SCLMenu* GetPaletteMenu() const;
  void SetPaletteMenu(SCLMenu* menu);

  // Takes the palette out of its group's tabs, or puts it back where it was. A group keeps its
  // last tab.
  void SetListed(bool listed);
  bool IsListed() const;

 private:
  void Hide(SCLDragPaletteContainer& container);
  void Unhide(SCLDragPaletteContainer& container);

  SCLWeakRef<SCLDragPaletteContainer> container_;
  SCLWString name_;
  SCLWString title_;
  SCLWString extra_text_;
  SCLRect tab_rect_;
  SCLWeakRef<SCLMenu> menu_;
  bool fixed_ = false;
  int32_t order_key_ = 0;
  SCLSize minimum_size_ = {10, 10};
  SCLSize maximum_size_ = {9999, 9999};
  int32_t saved_tab_index_ = 0;
};

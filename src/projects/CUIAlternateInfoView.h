#pragma once

#include <cstdint>
#include <memory>

#include "graphics/views/SCLView.h"
#include "projects/CUIAlternateInfoItem.h"
#include "projects/CUIInfoRows.h"

class CUIAlternatesDialogHandler;

// The list of the alternates dialog, in a scroll view: as wide as its parent and as high as its
// rows. A click selects one row, whatever keys are held; a double click opens it through the
// handler, as the dialog's action control would.
class CUIAlternateInfoView : public SCLView {
  SCL_CLASS(CUIAlternateInfoView, SCLView);

 public:
  using Rows = CUIInfoRows::CUIInfoRowList<CUIAlternateInfoItem>::Rows;

  void Finalize() override;
  void Read(SCLObjStream& stream) override;
  void InitWithFrame(const SCLRect& frame) override;

  void Draw(const SCLRect& area) override;
  void BeginTracking(SCLPoint start, SCLEventMessage& event) override;
  void ParentSizeChanged(SCLSize old_size, SCLSize new_size) override;

  int32_t GetItemCount() const { return static_cast<int32_t>(rows_.Size()); }
  CUIAlternateInfoItem* GetItem(int32_t index) const;
  void InsertItem(std::unique_ptr<CUIAlternateInfoItem> row, int32_t index);
  void AddItem(std::unique_ptr<CUIAlternateInfoItem> row);
  // Sizes the view once for them all.
  void AddItems(Rows rows);
  std::unique_ptr<CUIAlternateInfoItem> RemoveItemAt(int32_t index);
  void DeleteAllItems();
  Rows RemoveAllItems();
  void SetSelectedIndex(int32_t index);
  int32_t GetSelectedIndex() const { return selected_; }
  void SetHandler(CUIAlternatesDialogHandler* handler) { handler_ = handler; }
  void UpdateSize();

 private:
  CUIInfoRows::CUIInfoRowList<CUIAlternateInfoItem> rows_;
  int32_t selected_ = -1;
  CUIAlternatesDialogHandler* handler_ = nullptr;
};

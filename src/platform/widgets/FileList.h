// For the platform layer only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/Control.h"
#include "platform/widgets/FolderListing.h"

namespace platform::internal {

// The list of a file dialog: column headers that sort, rows that the mouse and the keys select, and
// a scroll bar. Only the rows in view are asked for their sizes and dates.
class FileList final : public Control {
 public:
  static constexpr int kHeaderHeight = 26;
  static constexpr int kRowHeight = 26;

  static std::shared_ptr<FileList> Create(WindowRef window, bool allows_several);

  const FolderListing& listing() const { return listing_; }
  FileOrder order() const { return order_; }
  // The selection and the scroll position stay if the folder is the same.
  void SetListing(FolderListing listing);

  std::vector<int> SelectedRows() const;
  std::vector<std::string> SelectedNames() const;
  // Selects the items of these names alone, and shows the first.
  void SelectNames(const std::vector<std::string>& names);

  void ScrollBy(int rows);
  Rect RowBounds(int row) const;
  Rect HeaderBounds(FileColumn column) const;

  void Erase() override;
  void Draw() override;
  ControlPartCode PartAt(Point /*where*/) const override { return kControlLabelPart; }
  ControlPartCode Track(Point start, ControlPartCode part, const ControlAction&) override;
  ControlPartCode HandleKey(uint32_t key_code, char16_t character, uint32_t modifiers) override;
  void BoundsChanged() override;

  // What the user does.
  std::function<void()> on_select;
  std::function<void()> on_double_click;
  std::u16string empty_text;  // Shown in place of no rows.

 private:
  static constexpr int kNoRow = -1;

  int FullRowCount() const;
  int TopRow() const { return GetControlValue(scroll_bar_); }
  bool IsSelected(int row) const { return selected_[row]; }
  void MarkNames(const std::vector<std::string>& names);
  void UpdateScrollBar();
  void OnScrollBar(ControlPartCode part);
  void Reveal(int row);

  void SortBy(FileColumn column);
  void ClickRow(int row, uint32_t modifiers);
  void SelectRange(int from, int to);
  void MoveCursor(int row, uint32_t modifiers);
  void TypeSelect(char16_t character);
  bool IsTyping() const;
  void NoteUserSelection();

  void DrawHeaders() const;
  void DrawRow(int row) const;
  void DrawNotice() const;

  FolderListing listing_;
  FileOrder order_;
  ControlRef scroll_bar_ = nullptr;
  bool allows_several_ = false;
  std::vector<bool> selected_;  // by row
  int cursor_ = kNoRow;         // where the arrows go on from
  int anchor_ = kNoRow;         // where a range starts
  std::u16string typed_;
  EventTime typed_at_ = 0;
};

}  // namespace platform::internal

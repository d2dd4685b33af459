#pragma once

#include <cstdint>
#include <vector>

#include "graphics/views/SCLView.h"

// Hides the first row and column of a grid, or shows them, by turns.
inline constexpr OSType kCommandTestGrid = FourCC("TST1");

// One place in a grid, to be filled with views.
class SCLGridViewCell : public SCLView {
  SCL_CLASS(SCLGridViewCell, SCLView);

 public:
  SCLGridViewCell() = default;

  SCLCursor* GetCursorAt(SCLPoint /*point*/) override { return nullptr; }
};

// Arranges cells in rows and columns, at least one of each, and takes its size from them. Indexes
// outside the grid are ignored.
class SCLGridView : public SCLView {
  SCL_CLASS(SCLGridView, SCLView);

 public:
  struct GridSize {
    int32_t rows = 0;
    int32_t columns = 0;
  };

  SCLGridView() = default;

  void InitWithFrame(const SCLRect& frame) override { InitWithGrid(frame, 1, 1); }
  // The cells share the frame evenly.
  virtual void InitWithGrid(const SCLRect& frame, int32_t rows, int32_t columns);
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  // Rows and columns come and go at the end. A new cell has the size of the one before it.
  void SetRowCount(int32_t count, bool relayout);
  void SetColumnCount(int32_t count, bool relayout);
  void SetGridSize(int32_t rows, int32_t columns);
  GridSize GetGridSize() const;
  SCLGridViewCell* GetCell(int32_t row, int32_t column) const;

  void SetRowVisible(int32_t row, bool visible, bool relayout);
  void SetColumnVisible(int32_t column, bool visible, bool relayout);
  // These go by the first cell.
  bool IsRowVisible(int32_t row) const;
  bool IsColumnVisible(int32_t column) const;

  // These resize the other cells of the cell's row or column, and with `include_cell` that too.
  void SetRowHeight(const SCLGridViewCell& cell, int32_t height, bool relayout, bool include_cell);
  void SetColumnWidth(const SCLGridViewCell& cell, int32_t width, bool relayout, bool include_cell);

  // Closes up the shown cells. A row is as high as its last one.
  virtual void Relayout();

  bool HandleCommand(SCLControlMsg& message) override;

 private:
  using Cells = std::vector<SCLGridViewCell*>;

  SCLGridViewCell* AddCell(const SCLRect& frame);
  Cells GetRow(int32_t row) const;
  Cells GetColumn(int32_t column) const;

  std::vector<Cells> rows_;  // All of one length, which is not 0. The cells are children.
};

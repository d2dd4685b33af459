#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/containers/SCLList.h"
#include "foundation/containers/SCLTypedArray.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"
#include "graphics/views/SCLView.h"

class SCLControlMsg;
class SCLCursor;
class SCLDragMgrMsg;
class SCLFinderView;
class SCLFont;
class SCLPopup;
class SCLStream;
class SCLTitle;

// Commands of the column-header bar's context menu and of menus that stand for its columns. The
// sender of the first two is a menu item whose id is a column ID.
inline constexpr OSType kCommandToggleColumnHidden = FourCC("ShHT");
inline constexpr OSType kCommandSortByColumn = FourCC("HSet");
inline constexpr OSType kCommandShowAllColumns = 0x75738BB7;
inline constexpr OSType kCommandHideAllColumns = 0x757380B7;
// The bar builds its context menu on this, which it sends to itself.
inline constexpr OSType kCommandBuildColumnsMenu = FourCC("exCM");

// Where a bar keeps its columns in the application's preferences, before its settings name.
inline constexpr std::string_view kTitleBarSettingsKey = "HVTitleBarSettings_";

// The column header of a list view.
//
// It holds the titles of the columns, lays them out from left to right, draws them with a corner
// button at its right end, keeps some of them hidden, and tells its list view of every change of
// columns, widths, order and sorting as a control message. The user resizes a column at its edge,
// sorts with a click, fits a column with a double click on its edge, moves a title with a
// Command-drag and hides columns through the context menu. The arrangement is kept in the
// preferences and offered as compact column-state records.
//
// Column IDs are 0 .. n-1 over the visible and the hidden titles together.
class SCLTitleBar : public SCLView {
  SCL_CLASS(SCLTitleBar, SCLView);

 public:
  static constexpr int32_t kStreamVersion = 2;
  static constexpr int32_t kColumnStateVersion = 3;
  // Tags of the tagged and the transient column states.
  static constexpr int32_t kTagEnd = 10;
  static constexpr int32_t kTagColumns = 15;
  static constexpr int32_t kTagTransientEnd = 25;
  static constexpr int32_t kTagTransientColumns = 30;
  // What the stored settings start with, before the plain column state.
  static constexpr int32_t kSettingsFormat = 1;
  static constexpr int32_t kMaxSettingsName = 13;
  static constexpr float kCornerWidth = 16;
  // The widest that fitting a column to its contents makes it.
  static constexpr int32_t kMaxFittedWidth = 1024;
  // How far past the last title's right edge its edge still takes the mouse.
  static constexpr float kLastEdgeReach = 9;

  SCLTitleBar();

  void InitWithFrame(const SCLRect& frame) override;
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;
  virtual void InitTrackingState();

  // The view

  void SetSize(SCLSize size) override;
  void ResizeTo(SCLSize size) override;
  void ParentSizeChanged(SCLSize old_size, SCLSize new_size) override;
  void Draw(const SCLRect& area) override;
  virtual void DrawTitles();
  virtual void DrawTitleList();
  virtual SCLFont* GetFont() const { return font_.get(); }
  virtual bool IsDesignMode() const;

  // Titles

  // A new title with the next free column ID, appended.
  virtual SCLTitle* AddNewTitle();
  virtual SCLTitle* AddTitle(const SCLWString& text, int32_t width, int16_t alignment,
                             int32_t column_data);
  // The bar owns what it is given.
  virtual void AppendTitle(SCLTitle* title);
  virtual void InsertTitle(SCLTitle* title, int32_t index);
  virtual void RemoveAllTitles();
  // Only a transient title leaves the bar, and then the caller deletes it; others stay.
  virtual SCLTitle* RemoveTitle(int32_t column_id);
  virtual int32_t GetTitleCount() const;
  virtual int32_t IndexOfTitle(const SCLTitle* title) const;
  virtual SCLTitle* TitleAt(int32_t index) const;
  // Visible titles first, then the hidden ones.
  virtual SCLTitle* TitleAtIndex(int32_t index, bool include_hidden) const;
  virtual SCLTitle* TitleWithID(int32_t column_id, bool include_hidden) const;
  virtual SCLTitle* TitleWithText(const SCLWString& text, bool include_hidden) const;
  virtual bool IsTitleTextFree(const SCLWString& text) const;
  virtual SCLTitle* TitleAtPoint(SCLPoint point) const;
  virtual SCLTitle* GetTrackedTitle() const { return tracked_title_; }
  // Every title by ID; the caller owns the list, not the titles.
  virtual void CollectAllTitles(std::unique_ptr<SCLListOf<SCLTitle>>& titles) const;
  virtual int32_t GetHiddenCount() const;
  virtual SCLTitle* HiddenTitleAt(int32_t index) const;
  virtual void AddHidden(SCLTitle* title);
  virtual SCLTitle* RemoveHidden(SCLTitle* title);
  virtual void ToggleTitleHidden(int32_t column_id, bool notify);
  virtual void SetAllHidden(bool hide);
  virtual void MoveTitle(SCLTitle* title, int32_t index);
  virtual void SetTitleScaleStep(int32_t index, int32_t step);
  virtual void SetColumnRefresh(int32_t column_id, bool refresh);
  virtual void ClearColumnRefresh();
  virtual void SnapshotInitialTitles();
  virtual int32_t CountPictureColumns() const;
  virtual int32_t PictureColumnIndex(int32_t column_id) const;

  // Columns added at run time, which are stored apart

  virtual bool AddTransientTitle(const SCLString& name, int32_t width, int16_t alignment,
                                 int32_t& column_id);
  virtual bool InsertTransientTitle(const SCLString& name, int32_t index, int32_t width,
                                    int16_t alignment, int32_t& column_id);
  virtual bool RemoveTransientTitle(int32_t column_id);
  virtual bool RemoveTransientTitleByName(const SCLString& name);
  virtual int32_t CountTransient() const;
  virtual void PlaceTransientTitle(SCLTitle* title, int32_t position);

  // Layout and geometry, in the bar's coordinates

  virtual void Relayout();
  virtual int32_t GetTotalWidth() const;
  virtual void RememberTotalWidth();
  virtual void GetTotalWidthChange(int32_t& old_width, int32_t& new_width) const;
  virtual void ClearTotalWidth();
  virtual void CalcCornerRect(SCLRect& rect) const;
  virtual const SCLRect& GetCornerRect() const { return corner_rect_; }
  // Sets the region to the corner in the window.
  virtual void GetCornerRegion(platform::RgnHandle region);
  virtual void RegionBoundsToLocal(SCLRect& rect, const platform::Region* region) const;
  virtual void ComputeHeaderArea();
  virtual const SCLRect& GetHeaderArea() const { return header_area_; }
  virtual bool HitLastEdge(SCLPoint point, SCLTitle*& title, bool& right) const;
  virtual void CollectColumnsInRect(SCLTypedArray<int32_t>& columns, const SCLRect& rect) const;
  virtual float GetChangedLeft() const { return changed_left_; }
  virtual float GetChangedWidth() const { return changed_width_; }
  virtual void SetHeaderAreaView(SCLView* view) { header_area_view_ = view; }
  virtual SCLView* GetHeaderAreaView() const { return header_area_view_; }

  // Sorting, widths and notifications

  virtual void SetSortTitle(SCLTitle* title, bool redraw);
  virtual void SetSortTitleRaw(SCLTitle* title);
  virtual SCLTitle* GetSortTitle() const { return sort_title_; }
  virtual void SetDirectionChanged(bool changed) { direction_changed_ = changed; }
  virtual bool DirectionChanged() const { return direction_changed_; }
  virtual void UpdateHasSortable();
  virtual bool HasSortableTitles() const { return has_sortable_titles_; }
  // Fits the column to its contents, as the list view measures them.
  virtual bool AutoSizeColumn(SCLTitle* title);
  virtual void ResizeTitle(bool past_minimum, SCLTitle* title, SCLPoint point);
  virtual bool IsPastMinWidth(const SCLTitle* title, SCLPoint point) const;
  virtual void ResizeTrackedTo(SCLTitle* title, SCLPoint point);
  virtual void SetPendingResize(bool pending, int32_t column_id, int32_t amount);
  virtual bool HasPendingResize() const { return pending_resize_; }
  virtual void ApplyPendingResize();
  // Hands the code to the list view; answers whether it handled it.
  virtual bool Notify(OSType code);
  virtual void SetListView(SCLFinderView* view) { list_view_ = view; }
  virtual SCLFinderView* GetListView() const { return list_view_; }

  // Settings and column states

  virtual void SetContextMenuAllowed(bool allowed) { context_menu_allowed_ = allowed; }
  virtual bool ContextMenuAllowed() const { return context_menu_allowed_; }
  virtual void SetSavesSettings(bool saves) { saves_settings_ = saves; }
  virtual bool SavesSettings() const { return saves_settings_; }
  // Takes a name of 1 to 13 characters, and refuses others.
  virtual void SetSettingsName(const SCLString& name);
  virtual const SCLString& GetSettingsName() const { return settings_name_; }
  virtual void SaveSettings();
  virtual void LoadSettings();
  virtual void WritePlainColumnState(SCLStream& stream);
  // A state that is cut short or does not parse is dropped: the columns keep their state. Both
  // answer whether the state was taken.
  virtual bool ReadPlainColumnState(SCLStream& stream);
  virtual void WriteTaggedColumnState(SCLStream& stream);
  virtual bool ReadTaggedColumnState(SCLStream& stream);
  virtual void WriteTransientState(SCLStream& stream);
  virtual bool ReadTransientState(SCLStream& stream);
  virtual void DetachHiddenTitles(std::unique_ptr<SCLListOf<SCLTitle>>& detached);
  virtual SCLTitle* FindTitleForRestore(int32_t column_id, SCLListOf<SCLTitle>* detached) const;
  virtual void PlaceRestoredTitle(SCLListOf<SCLTitle>* detached, SCLTitle* title, int32_t position);

  virtual void SetCellWidth(int32_t width) { cell_size_.width = static_cast<float>(width); }
  virtual void SetCellHeight(int32_t height) { cell_size_.height = static_cast<float>(height); }
  virtual int32_t GetCellWidth() const;
  virtual int32_t GetCellHeight() const;
  virtual int32_t GetWidthOffset() const { return width_offset_; }
  virtual void SetWidthOffset(int32_t offset) { width_offset_ = offset; }
  virtual int32_t GetSpareValue() const { return spare_value_; }
  virtual void SetSpareValue(int32_t value) { spare_value_ = value; }

  // Popup menus that show the columns

  virtual void FillColumnsMenu(SCLPopup& popup);
  virtual void HandleColumnsMenu(SCLPopup& popup);

  // The user

  SCLCursor* GetCursorAt(SCLPoint point) override;
  void BeginTracking(SCLPoint point, SCLEventMessage& message) override;
  void ContinueTracking(SCLPoint start, SCLPoint current, SCLPoint previous, bool moved,
                        SCLEventMessage& message) override;
  void EndTracking(SCLPoint start, SCLPoint current, SCLPoint previous,
                   SCLEventMessage& message) override;
  virtual void StartDrag(SCLEventMessage& mouse_down);
  bool CanAcceptDrag(SCLDragMessage& message, OSType kind) override;
  bool DragWithin(SCLDragMessage& message) override;
  bool Drop(SCLDragMessage& message) override;
  bool DragExit(SCLDragMessage& message) override;
  bool HandleCommand(SCLControlMsg& message) override;
  virtual void ShowContextMenu();
  // The flavour type of this bar's title drags: a serial number, unique among live bars.
  OSType GetDragFlavor() const { return drag_flavor_; }

  // A column state as read, before any title changes.
  struct Restored;

 private:
  // What the items of the last columns popup stand for, by index. A title that goes is forgotten.
  static std::vector<SCLTitle*>& ColumnsMenuTitles();

  void DeleteTitles();
  void ForgetTitle(const SCLTitle* title);
  void RefreshNow();
  void RefreshStrip(float left);
  SCLTitle* NameColumnTitle() const;
  // The titles by column ID, and each one's position in a column state.
  struct Columns {
    std::vector<SCLTitle*> by_id;
    std::vector<int32_t> position;
    int32_t transient = 0;
  };
  Columns GetColumns() const;
  void WriteColumnRecords(SCLStream& stream, bool tagged);
  void ArrangeRestoredTitles(const Restored& restored, const std::vector<bool>& restored_here);
  int32_t SortIDForState() const;
  int32_t PositionForState(const SCLTitle* title) const;
  int32_t CountNonTransient() const;
  void RestoreColumns(const Restored& restored);
  void BuildContextMenu();
  bool HandleSortCommand(SCLControlMsg& message);
  SCLTitle* ResizedColumnAt(SCLTitle* title, bool right) const;
  void EndResize(SCLPoint current, SCLPoint previous);
  void EndBodyClick(SCLPoint current);
  bool IsOwnDragMessage(SCLDragMessage& message) const;

  SCLTitle* sort_title_ = nullptr;
  SCLListOf<SCLTitle> titles_;                          // Owned.
  std::unique_ptr<SCLListOf<SCLTitle>> hidden_titles_;  // Owned titles.
  SCLView* header_area_view_ = nullptr;
  bool context_menu_allowed_ = true;
  bool saves_settings_ = false;
  SCLString settings_name_;
  SCLSize cell_size_ = {16, 16};
  std::unique_ptr<SCLFont> font_;
  SCLFinderView* list_view_ = nullptr;

  uint32_t last_click_time_ = 0;
  bool double_click_ = false;
  SCLTitle* last_clicked_title_ = nullptr;
  SCLTitle* tracked_title_ = nullptr;
  SCLTitle* drag_origin_title_ = nullptr;
  SCLTitle* hovered_title_ = nullptr;
  SCLTitle* last_swapped_title_ = nullptr;
  std::unique_ptr<SCLListOf<SCLTitle>> initial_titles_;  // Borrowed titles.
  std::unique_ptr<SCLControlMsg> notification_;
  int32_t drag_origin_index_ = 0;
  int32_t remembered_total_width_ = 0;
  int32_t width_offset_ = 0;
  int32_t spare_value_ = 0;
  int32_t pending_resize_column_ = -1;
  int32_t pending_resize_amount_ = 0;
  float changed_left_ = 0;
  float changed_width_ = 0;
  SCLRect header_area_;
  SCLRect corner_rect_;
  int32_t press_width_ = 0;  // The resized column's width at the press.
  bool resizing_ = false;
  bool dragging_ = false;
  bool dropped_ = false;
  bool swap_armed_ = false;
  bool over_origin_ = false;
  bool own_drag_ = false;
  bool direction_changed_ = false;
  bool has_sortable_titles_ = false;
  bool pending_resize_ = false;
  bool arrow_pushed_ = false;
  OSType drag_flavor_ = 0;
};

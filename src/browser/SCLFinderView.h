#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "browser/SCLFinderRegistry.h"
#include "foundation/containers/SCLList.h"
#include "foundation/text/SCLWString.h"
#include "graphics/views/SCLAutoScrollTarget.h"
#include "graphics/views/SCLView.h"

class SCLArray;
class SCLBoxView;
class SCLControl;
class SCLControlMsg;
class SCLCursor;
class SCLEventMessage;
class SCLFinderCountText;
class SCLFinderDragMgrMsg;
class SCLDragMgrMsg;
class SCLDragMessage;
class SCLFileSpec;
class SCLFinderObject;
class SCLFinderViewHandler;
class SCLFont;
class SCLIcon;
class SCLPixMap;
class SCLTitle;
class SCLTitleBar;

// The browser view's display modes. The last three are the picture modes: a grid of the root's
// children.
enum class SCLFinderDisplayMode : int32_t { kList = 0, kThumbnails = 1, kIcons = 2, kTiles = 3 };

// Commands that switch the display mode.
inline constexpr OSType kCommandShowAsList = FourCC("HVDD");
inline constexpr OSType kCommandShowAsThumbnails = FourCC("HVDT");
inline constexpr OSType kCommandShowAsIcons = FourCC("HVDL");
inline constexpr OSType kCommandShowAsTiles = FourCC("HVDM");

// What the column-header bar tells its browser view.
inline constexpr OSType kCommandFinderSortColumnChosen = FourCC("HSel");
inline constexpr OSType kCommandFinderSortOrderReversed = FourCC("HROr");
inline constexpr OSType kCommandFinderColumnRefresh = FourCC("HRef");
inline constexpr OSType kCommandFinderColumnLiveResize = FourCC("HRlv");
inline constexpr OSType kCommandFinderTitleResize = FourCC("GRJN");
inline constexpr OSType kCommandFinderColumnMoved = FourCC("HMov");
inline constexpr OSType kCommandFinderBarWidthChanged = FourCC("HRle");
inline constexpr OSType kCommandFinderColumnWidthQuery = FourCC("HRlb");
inline constexpr OSType kCommandFinderColumnFitQuery = FourCC("HTdv");
inline constexpr OSType kCommandFinderTitleShownOrHidden = FourCC("HTsh");
inline constexpr OSType kCommandFinderTitleTick = FourCC("HTic");

// What the finder scroll view tells its browser view: the content moved by the sender's
// Data<SCLPoint> delta.
inline constexpr OSType kCommandFinderScrolled = FourCC("HVSo");
// The layout changed (after a mode change and after reading).
inline constexpr OSType kCommandFinderLayoutChanged = FourCC("HVla");
// The finder scroll view answers this query, so that a view finds the one that hosts it.
inline constexpr OSType kCommandFinderIsScrollView = FourCC("HVIF");

// Commands of the path popup, the parent button and the counter.
inline constexpr OSType kCommandFinderUpdateCounter = FourCC("HVcu");
inline constexpr OSType kCommandFinderFillPathPopup = FourCC("HvSp");
inline constexpr OSType kCommandFinderPathChosen = FourCC("HvPM");
inline constexpr OSType kCommandFinderPathValueChanged = FourCC("SFld");
inline constexpr OSType kCommandFinderParent = FourCC("SwSp");

// The view's own deferred messages.
inline constexpr OSType kCommandFinderRelayout = FourCC("DlRf");
inline constexpr OSType kCommandFinderSelectionChanged = FourCC("DlSl");
inline constexpr OSType kCommandFinderCounter = FourCC("UpCt");
inline constexpr OSType kCommandFinderToolTip = FourCC("DlTt");
inline constexpr OSType kCommandFinderIdleEnd = FourCC("RvId");
inline constexpr OSType kCommandFinderRenameDue = FourCC("RvIf");

// Commands passed to the handler as they are.
inline constexpr OSType kCommandFinderHandlerMessage1 = FourCC("ftc1");
inline constexpr OSType kCommandFinderHandlerMessage2 = FourCC("ftc2");

// What the view tells its window, and the window's queries.
inline constexpr OSType kCommandFinderMouseDown = FourCC("CWmd");
inline constexpr OSType kCommandFinderMouseUp = FourCC("CWmu");
inline constexpr OSType kCommandFinderDragDone = FourCC("CWwd");
inline constexpr OSType kCommandFinderDropDone = FourCC("CWdu");
inline constexpr OSType kCommandFinderCanSelect = FourCC("CWcs");
inline constexpr OSType kCommandFinderCanDrag = FourCC("CWcd");
inline constexpr OSType kCommandFinderPrint = FourCC("PRNT");

// The type under which rows are dragged unless the view is told another.
inline constexpr OSType kFinderDefaultDragFlavor = FourCC("DrHo");
// An accepted type that stands for every type.
inline constexpr OSType kFinderAnyType = FourCC("****");
// The ids of a read view that choose its font size.
inline constexpr OSType kFinderSmallFontID = FourCC("sizS");
inline constexpr OSType kFinderMediumFontID = FourCC("sizM");
inline constexpr OSType kFinderViewsFontID = FourCC("sizV");
// The id of the generic handler that a view makes for its delegate.
inline constexpr OSType kFinderGenericHandlerID = FourCC("GEN!");

// One column of the present layout pass.
struct SCLFinderColumnLayout {
  int32_t column = 0;  // The id of the column's title.
  SCLRect rect;        // The title's frame in the column-header bar.
  SCLTitle* title = nullptr;
  int32_t icon_gap = 0;
  int32_t step_growth = 0;
  int32_t margin = 0;            // Before the cell's content.
  int16_t justification = 0;     // kJustifyRight, kJustifyCenter, or else flush left.
  int32_t column_data = 0;       // kColumnText, kColumnPicture or kColumnPictureAndText.
  bool grows_with_step = false;  // First in hit-test order; rows end their walk there.
  SCLPoint content_offset;       // From the bar's coordinates to the view's.
  int32_t tile_line = -1;        // In tiles, the column's line; else -1.

  static constexpr int16_t kJustifyRight = -1;
  static constexpr int16_t kJustifyCenter = 1;
  static constexpr int32_t kColumnText = 0;
  static constexpr int32_t kColumnPicture = 1;
  static constexpr int32_t kColumnPictureAndText = 2;
};

// The geometry of the picture grid.
struct SCLFinderPictureGrid {
  SCLSize cell;                     // The picture area of a cell.
  SCLSize tile_picture = {-1, -1};  // Beside the text in tiles.
  SCLSize icon;                     // The row size in the picture modes.
  int32_t margin = 0;               // Of the picture area within the pitch.
  SCLSize extra;                    // Added to the pitch to give the cell size.
  float text_gap = 0;               // Tiles: between picture and text.
  float line_spacing = 0;
  int32_t rows = -1;
  int32_t columns = -1;
  SCLPoint start;
  bool redraw_whole = false;  // The next pass repaints the whole picture area.
  float tile_text_height = -1;
};

// The row of the present mouse-down: none before the first one, the background, or a row.
struct SCLFinderTrackedRow {
  enum class Kind : uint8_t { kNone, kBackground, kRow };
  Kind kind = Kind::kNone;
  SCLFinderObject* row = nullptr;  // Only for kRow.

  bool IsRow() const { return kind == Kind::kRow; }
  bool IsNone() const { return kind == Kind::kNone; }
};

// The browser view: a tree of rows below one root, shown as a list with columns under a header bar,
// or as a grid of thumbnails, icons or tiles. What the rows stand for, their names, cells and
// pictures, and the answers to moves, renames and deletions come from its handler. It sits in a
// finder scroll view, which it asks to scroll; it never scrolls itself.
//
// Rows lie in content coordinates; a point in the view is a content point plus GetContentOffset(),
// which is negative once the view is scrolled. Points and rects meet 16 bits only at the port.
class SCLFinderView : public SCLView, public SCLAutoScrollTarget {
  SCL_CLASS(SCLFinderView, SCLView);

 public:
  // Option bits.
  static constexpr uint32_t kOptionSelectable = 0x2;
  static constexpr uint32_t kOptionSingleSelection = 0x4;
  static constexpr uint32_t kOptionRubberBand = 0x8;
  static constexpr uint32_t kOptionDeletable = 0x10;
  static constexpr uint32_t kOptionKeyFocus = 0x20;
  static constexpr uint32_t kOptionFocusAfterRead = 0x40;
  static constexpr uint32_t kOptionHeaderFollowsScroll = 0x80;
  static constexpr uint32_t kOptionDeleteKeyIgnored = 0x800;
  static constexpr uint32_t kOptionDragsOut = 0x1000;
  static constexpr uint32_t kOptionReceivesDrags = 0x2000;
  static constexpr uint32_t kOptionRenaming = 0x4000;
  static constexpr uint32_t kOptionRootChange = 0x8000;
  // Each dragged row gets an outline of its own; the view also accepts drops.
  static constexpr uint32_t kOptionDragOutlines = 0x10000;
  static constexpr uint32_t kOptionInternalDrags = 0x20000;
  static constexpr uint32_t kOptionWholeRowHighlight = 0x40000;
  static constexpr uint32_t kDefaultOptions = 0x4E3A;

  // The style word holds style flags in its high half and the list style in its low half.
  static constexpr uint32_t kStyleFlagPlainBackground = 0x4;
  static constexpr uint32_t kStyleFlagListBackground = 0x8;
  static constexpr uint32_t kStyleFlagStripes = 0x20;
  static constexpr int32_t kListStyleStandard = 0;
  static constexpr int32_t kListStylePlain = 1;
  static constexpr uint32_t kDefaultStyleWord = 0x000A0000;
  // What a read view takes when its word has no stripes.
  static constexpr uint32_t kReadStyleWord = 0x00040000;

  static constexpr uint32_t kStreamVersion = 2;
  static constexpr int32_t kFileLockedError = -45;  // DeleteObject's answer for a locked row.

  // Theme brushes and text colours of the drawing.
  static constexpr int16_t kBrushListBackground = 10;
  static constexpr int16_t kBrushSortColumn = 9;
  static constexpr int16_t kBrushPictureBackground = 16;
  static constexpr int16_t kBrushSecondaryHighlight = -4;
  static constexpr int16_t kBrushPrimaryHighlight = -5;
  static constexpr int16_t kTextColorList = 22;
  static constexpr int16_t kTextColorSelected = 35;
  static constexpr int16_t kTextColorDimmed = 2;

  static constexpr platform::RGBColor kStripeColor = {0xEDED, 0xF3F3, 0xFEFE};
  static constexpr platform::RGBColor kClassicSortColor = {0xDDDD, 0xDDDD, 0xDDDD};
  static constexpr platform::RGBColor kClassicListColor = {0xEEEE, 0xEEEE, 0xEEEE};
  static constexpr platform::RGBColor kPictureBackColor = {0xFFFF, 0xFFFF, 0xFFFF};
  static constexpr platform::RGBColor kGrey = {0x8888, 0x8888, 0x8888};

  // Type-select ends this many ticks after the last key.
  static constexpr uint32_t kTypeSelectTimeout = 90;
  // A fitted column is at most this wide, and its content this much narrower.
  static constexpr int32_t kMaxFitWidth = 1024;
  static constexpr float kFitWidthPadding = 5;
  // A resized column is refreshed from this far left of the change.
  static constexpr float kResizeRefreshSlack = 24;

  SCLFinderView();

  // Construction, stream form and wiring

  void InitWithFrame(const SCLRect& frame) override;
  // The run-time state, for new views and after every read.
  virtual void InitFinderView();
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

  virtual void SetHandler(SCLFinderViewHandler* handler);
  SCLFinderViewHandler* GetHandler() const { return handler_; }
  // A view has a handler or a delegate, never both.
  virtual void SetDelegate(SCLObject* delegate);
  SCLObject* GetDelegate() const { return delegate_; }
  virtual void SetTitleBar(SCLTitleBar* bar);
  SCLTitleBar* GetTitleBar() const { return title_bar_; }
  // Sets the root without animation. The view owns the tree's topmost row from here on.
  virtual void AttachRootObject(SCLFinderObject* root);
  // AttachRootObject, then the rows are laid out: the root expands, which lists its children
  // unless they are loaded. Null leaves the view empty.
  virtual void InstallRootObject(SCLFinderObject* root);
  SCLFinderObject* GetRootObject() const { return root_; }
  virtual void SetCountText(SCLFinderCountText* text) { count_text_ = text; }
  SCLFinderCountText* GetCountText() const { return count_text_; }
  // These also give the control its command and make the view its target.
  virtual void SetPathPopup(SCLControl* popup);
  SCLControl* GetPathPopup() const { return path_popup_; }
  virtual void SetParentButton(SCLControl* button);
  SCLControl* GetParentButton() const { return parent_button_; }

  // Settings

  // ---- Column-header bar: help texts (titles) ----
  // The help text of a column's title. The handler gives none, so it is empty.
  virtual SCLWString GetColumnHelpText(int32_t /*column*/) const { return {}; }
  // ---- end of the column-header bar's block ----
  virtual int32_t GetNameColumn() const { return name_column_; }
  virtual void SetNameColumn(int32_t column) { name_column_ = column; }
  void SetOption(uint32_t bit, bool on) { options_ = on ? options_ | bit : options_ & ~bit; }
  bool HasOption(uint32_t bit) const { return (options_ & bit) != 0; }
  uint32_t GetOptions() const { return options_; }
  void SetDisplayFlags(bool selectable, bool deletable, bool single_selection, bool rubber_band);
  virtual void SetDeleteKeyIgnored(bool on) { SetOption(kOptionDeleteKeyIgnored, on); }
  virtual bool IsDeleteKeyIgnored() const { return HasOption(kOptionDeleteKeyIgnored); }
  virtual void SetClickDeselects(bool on) { click_deselects_ = on; }
  bool GetClickDeselects() const { return click_deselects_; }
  virtual void SetRootChangeAllowed(bool on) { SetOption(kOptionRootChange, on); }
  virtual bool IsRootChangeAllowed() const { return HasOption(kOptionRootChange); }
  virtual bool AllowsRenaming() const { return HasOption(kOptionRenaming); }
  virtual void SetAllowsRenaming(bool on) { SetOption(kOptionRenaming, on); }
  virtual void SetAuxFlag(bool on) { aux_flag_ = on; }
  virtual bool GetAuxFlag() const { return aux_flag_; }
  virtual void SetDragFlavorType(OSType type) { drag_flavor_type_ = type; }
  virtual OSType GetDragFlavorType() const { return drag_flavor_type_; }
  virtual void SetListCellSize(SCLSize size) { list_cell_size_ = size; }
  // The list cell in list mode, the grid's picture cell in the picture modes.
  virtual SCLSize GetCellSize() const;
  virtual void SetDefaultItemSize(SCLSize size) { default_item_size_ = size; }
  virtual SCLSize GetDefaultItemSize() const { return default_item_size_; }
  SCLPoint GetListLayoutOrigin() const { return list_layout_origin_; }
  void SetListLayoutOrigin(SCLPoint origin) { list_layout_origin_ = origin; }
  virtual SCLFont* GetFont() const { return font_.get(); }
  float GetLineHeight() const { return line_height_; }
  virtual void SetBusy(bool on);
  virtual bool IsBusy() const { return busy_; }
  virtual bool HasKeyFocus() const { return key_focus_; }
  const SCLArray* GetValues() const { return values_.get(); }
  SCLArray* GetAcceptedTypes() const { return accepted_types_.get(); }
  // The type or kFinderAnyType is among the accepted types.
  virtual bool AcceptsType(OSType type) const;
  int32_t GetHandlerValue() const { return handler_value_; }
  void SetHandlerValue(int32_t value) { handler_value_ = value; }

  // The style word: the handler class's process-wide override when there is one.
  virtual uint32_t GetStyleWord() const;
  virtual void SetStyleWord(uint32_t word, bool relayout);
  int32_t GetListStyle() const { return static_cast<int16_t>(GetStyleWord() & 0xFFFF); }
  uint32_t GetStyleFlags() const { return GetStyleWord() >> 16; }
  bool HasStripes() const { return (GetStyleFlags() & kStyleFlagStripes) != 0; }

  // Display modes

  SCLFinderDisplayMode GetDisplayMode() const { return display_mode_; }
  bool IsListMode() const { return display_mode_ == SCLFinderDisplayMode::kList; }
  bool IsPictureMode() const { return !IsListMode(); }
  bool IsThumbnailOrIconMode() const { return IsThumbnailMode() || IsIconMode(); }
  bool IsThumbnailMode() const { return display_mode_ == SCLFinderDisplayMode::kThumbnails; }
  bool IsIconMode() const { return display_mode_ == SCLFinderDisplayMode::kIcons; }
  bool IsTileMode() const { return display_mode_ == SCLFinderDisplayMode::kTiles; }
  const SCLFinderPictureGrid& GetPictureGrid() const { return grid_; }

  // Questions that go to the handler

  virtual int32_t CompareObjects(SCLFinderObject* a, SCLFinderObject* b);
  // Sorts the rows stably as CompareObjects orders them, reversed when `descending`.
  virtual void SortObjects(std::span<SCLFinderObject*> rows, bool descending);
  virtual bool LoadChildren(SCLFinderObject* row);
  virtual bool UnloadChildren(SCLFinderObject* row);
  virtual bool CanExpandObject(SCLFinderObject* row);
  // Called before the row expands or collapses.
  virtual bool ObjectExpanding(SCLFinderObject* row, bool expanding);
  virtual bool CanOpenContainer(SCLFinderObject* row, SCLFinderObject* new_parent);
  virtual bool OpenContainer(SCLFinderObject* row, SCLFinderObject* new_parent);
  virtual bool CanRenameObject(SCLFinderObject* row);
  bool GetHandlerFlag() const;
  void SetHandlerFlag(bool on);

  // Registered rows: those shown below the root, in name order

  // Adds the row and its visible descendants.
  virtual void RegisterObject(SCLFinderObject* row, bool post_counter);
  // False when the row was not registered.
  virtual bool UnregisterObject(SCLFinderObject* row, bool post_counter);
  virtual bool IsRegisteredObject(const SCLFinderObject* row) const;
  const SCLFinderRegistry& GetRegisteredObjects() const { return registered_; }
  // A row calls this when its name, and so its key, changed.
  void ReregisterObject(SCLFinderObject* row);
  bool IsRegistering() const { return registering_; }
  // The first child of the parent, in its list's order, whose name is the text unit for unit;
  // null when none. A shown parent's children are found in the name order, whatever their number.
  SCLFinderObject* FindChildNamed(SCLFinderObject* parent, const SCLWString& name);
  // The listed row whose name is the text unit for unit: a child of the root before the rows of
  // the open folders below it, and of those the one listed first; null when none.
  SCLFinderObject* FindListedNamed(const SCLWString& name);

  // Selection

  // In the order in which the rows were selected.
  virtual const SCLList& GetSelectionList() const;
  virtual int32_t CountSelected() const;
  // Null for an index out of range.
  virtual SCLFinderObject* GetSelectedObject(int32_t index) const;
  // The root when nothing is selected.
  virtual SCLFinderObject* GetFirstSelectedObject() const;
  // The selected row from which a key moves or extends the selection: the first or the last
  // selected, or with Shift the one nearest that end of the list or the grid.
  virtual SCLFinderObject* GetSelectionAnchor(bool towards_start) const;
  bool IsInSelection(const SCLFinderObject* row) const;
  virtual bool IsSelectionChangePending() const { return selection_change_pending_; }
  // Sets the selected flag of every visible row. Every caller deselects.
  virtual void DeselectAll(bool select, bool redraw);
  // Rows call these as their selected flag changes.
  virtual void AddToSelection(SCLFinderObject* row, bool notify);
  virtual void RemoveFromSelection(SCLFinderObject* row, bool notify);
  virtual void MarkSelectionChanged();
  virtual void NotifySelectionChanged();
  // True when the selection was not empty and every selected row answered true.
  virtual bool SendMessageToSelection(SCLMessage& message);
  virtual bool SendCommandToSelection(OSType command);

  // Deletion, double clicks

  // 0, or the error that stopped it.
  virtual int32_t DeleteSelection(bool ask);
  virtual int32_t DeleteObjects(SCLList& rows, bool ask);
  virtual int32_t DeleteObject(SCLFinderObject* row, bool ask);
  virtual void DoubleClickObject(SCLFinderObject* previous);

  // The item counter

  virtual void PostCounterUpdate();
  virtual void UpdateCounter();
  // The next count shows even if it is the one shown.
  void RefreshCounter();

  // The present mouse-down and what else points at rows

  const SCLFinderTrackedRow& GetTrackedRow() const { return tracked_; }
  void SetTrackedRow(SCLFinderObject* row);  // Null: the background.
  void ForgetTrackedRow() { tracked_ = {}; }
  // Every state that points at the row lets go of it, and its posted messages go.
  virtual void ForgetObject(SCLFinderObject* row);
  SCLPoint GetMouseDownPoint() const { return mouse_down_point_; }
  SCLPoint GetLocalMouseDownPoint() const;
  virtual void SetDropTarget(SCLFinderObject* row) { drop_target_ = row; }
  virtual SCLFinderObject* GetDropTarget() const { return drop_target_; }
  bool IsRubberBanding() const { return rubber_banding_; }

  // In-place editing

  virtual bool IsEditing() const { return editing_object_ != nullptr; }
  virtual bool IsEditingObject(const SCLFinderObject* row) const {
    return row && row == editing_object_;
  }
  virtual void BeginEditing(SCLFinderObject* row, int32_t column);
  virtual void EndEditing();
  virtual int32_t GetEditingColumn() const;
  SCLFinderObject* GetEditingObject() const { return editing_object_; }
  virtual bool CanEditColumn(int32_t column) const;
  virtual bool CanStartDrag();

  // Columns and cells

  virtual int32_t CountColumns() const;
  virtual int32_t GetSortColumn() const;
  virtual bool IsSortAscending() const;
  // Display order, or hit-test order: the first title and those that grow with the step first,
  // the others from the last.
  enum class ColumnOrder { kDisplay = 0, kHitTest = 1 };
  virtual void BuildColumnLayouts(ColumnOrder order);
  virtual void BuildColumnLayoutsAt(SCLPoint point);
  virtual void BuildColumnLayoutsForRect(const SCLRect& rect);
  virtual void BuildColumnLayoutFor(int32_t column);
  const std::vector<SCLFinderColumnLayout>& GetLayoutList() const { return layouts_; }
  // Runs the work over every column in hit-test order, and then gives back the columns that were
  // built before, untouched, so that a caller going through them may go on.
  template <class Work>
  void WithHitTestColumns(Work&& work) {
    std::vector<SCLFinderColumnLayout> kept;
    kept.swap(layouts_);
    struct Restore {
      std::vector<SCLFinderColumnLayout>& layouts;
      std::vector<SCLFinderColumnLayout>& kept;
      ~Restore() { layouts.swap(kept); }
    } restore{layouts_, kept};
    BuildColumnLayouts(ColumnOrder::kHitTest);
    work();
  }

  struct ColumnGeometry {
    SCLRect rect;  // After the margin, in the view.
    int16_t justification = 0;
    int32_t column_data = 0;
    int32_t icon_gap = 0;
    int32_t step_growth = 0;
    SCLTitle* title = nullptr;
  };
  // False, and nothing is written, when the column is not in the present layout.
  virtual bool GetColumnGeometry(int32_t column, ColumnGeometry& geometry) const;
  // In list mode the column under the point, else the name column.
  virtual int32_t GetColumnAt(SCLPoint point) const;
  // -1 for none.
  virtual int32_t GetColumnAtPoint(SCLPoint point) const;
  // In the view; empty for a column that is not shown.
  virtual SCLRect GetColumnRect(int32_t column) const;
  // False when the handler gave nothing.
  virtual bool GetCellData(SCLFinderObject* row, int32_t column, SCLWString& text, SCLFont*& font,
                           SCLIcon*& icon);
  virtual bool GetCellContentSize(SCLFinderObject* row, int32_t column, SCLSize& size);
  virtual bool GetTileCellData(SCLFinderObject* row, int32_t column);

  // Layout

  virtual SCLPoint GetLayoutOrigin() const;
  virtual float GetRowHeight() const;
  virtual void MeasureExpandedDepth(SCLFinderObject* row, int16_t& level, int16_t& max_level);
  int16_t GetExpandedDepth() const { return expanded_depth_; }
  virtual void LayoutNow();
  virtual void Relayout();
  virtual void PostRelayout();
  // For a caller that knows every row whose content changed, and has marked it
  // (SCLFinderObject::InvalidateLayout): the next relayout measures only those and new rows, and
  // moves the others to their places, while the columns, fonts and mode stay as they were.
  void KeepRowLayouts() { keep_row_layouts_ = true; }
  // The column layouts of a layout pass, and whether the rows' kept layouts still fit them.
  void PrepareRowLayout();
  bool KeepsRowLayouts() const { return keep_row_layouts_; }
  uint32_t GetRowLayoutGeneration() const { return row_layout_generation_; }
  // Without `post` the relayout runs at once. RelayoutFromTop scrolls nowhere.
  virtual void RelayoutFromTop(bool post);
  virtual void RelayoutFrom(SCLPoint point, bool post);
  SCLPoint GetDirtyOrigin() const { return dirty_origin_; }
  bool IsRelayoutPosted() const { return relayout_posted_; }
  virtual void CorrectScrollForShrink(SCLSize old_size, SCLSize new_size);
  virtual void InvalidateObjectCells(SCLFinderObject* row, const SCLRect& rect);
  virtual void InvalidateObject(SCLFinderObject* row);
  virtual void Resort(bool reverse);
  virtual void ColumnsChanged() {}

  // Hit tests. Content points unless said.

  virtual SCLFinderObject* FindObjectAt(SCLPoint point);
  virtual SCLFinderObject* FindObjectAtGlobalPoint(SCLPoint global);
  // `below` tells whether the point lies in the lower half of the row.
  virtual SCLFinderObject* FindInsertionAtLocal(SCLPoint point, bool& below);
  virtual SCLFinderObject* FindInsertionAt(SCLPoint global, bool& below);
  // With the whole-row option, the row under the point goes to `row_hit`, and the answer is the
  // row only when its own content is hit.
  virtual SCLFinderObject* FindObjectInRow(SCLPoint point, SCLFinderObject*& row_hit);

  // Drawing and colours

  void Draw(const SCLRect& area) override;
  virtual void DrawContents(const SCLRect& rect);
  // The port's clip in the view.
  virtual SCLRect GetDrawRect() const;
  // How many rows the last pass asked to draw; for tests of what a scroll repaints.
  int32_t GetRowsDrawnCount() const { return rows_drawn_; }
  void CountRowDrawn() { ++rows_drawn_; }
  platform::RGBColor GetModeBackColor() const;
  int16_t GetModeBrush() const;
  platform::RGBColor GetSortColumnColor();
  virtual int16_t GetCellBackgroundBrush(int32_t column) const;
  virtual void GetCellColors(platform::RGBColor& back, platform::RGBColor& fore, int32_t column,
                             SCLFinderObject* row) const;
  virtual void PrepareCellText(int32_t column, SCLFinderObject* row);
  virtual void DrawRowBackground(const SCLRect& rect, int32_t column, bool striped);
  virtual void DrawSelectionBackground(const SCLRect& rect);
  virtual bool DrawObjectBackground(SCLFinderObject* row, const SCLRect& rect);
  virtual bool DrawCellText(const SCLWString& text, const SCLRect& rect, float baseline,
                            bool selected, bool striped);
  virtual void DrawObject(SCLIcon* picture, const SCLRect& rect, const SCLPoint* source,
                          int32_t column, SCLFinderObject* row);
  // Whether the row is striped; `band` gets its stripe, in the view.
  virtual bool IsStripedRow(SCLFinderObject* row, SCLRect& band) const;
  virtual void DrawEmptyRowStripes();
  virtual bool ShadesSortColumn() const { return false; }
  float GetShadingHeight() const { return sort_shading_ ? 1.0F : 0.0F; }
  virtual void UpdateSortShading();
  // Hands out the back and sort colours, and resets them from the mode.
  virtual void SaveColors(platform::RGBColor& back, platform::RGBColor& sort);
  virtual void SetSortColor(const platform::RGBColor& color) { sort_color_ = color; }
  virtual platform::RGBColor GetSortColor() const { return sort_color_; }
  virtual void ApplySortColor();
  virtual void ApplyBackColor(bool on);
  platform::RGBColor GetBackColor() const override;
  int16_t GetThemeBackgroundBrush() const override;
  bool DoPrint(SCLControlMsg& message) override;

  // Messages, focus and idle time

  bool HandleCommand(SCLControlMsg& message) override;
  bool DoCut(SCLControlMsg& message) override;
  bool DoCopy(SCLControlMsg& message) override;
  bool DoPaste(SCLControlMsg& message) override;
  bool DoClear(SCLControlMsg& message) override;
  bool DoDuplicate(SCLControlMsg& message) override;
  bool DoSelectAll(SCLControlMsg&) override { return false; }
  bool DoDeselectAll(SCLControlMsg&) override { return false; }
  bool CanTakeKeyFocus() override { return HasOption(kOptionKeyFocus); }
  void KeyFocusGained() override;
  void KeyFocusLost() override;
  void ActivateChanged(bool active) override;
  bool HandleIdle(SCLMessage& message) override;
  bool HandleNullEvent(SCLEventMessage& event) override;
  void ParentSizeChanged(SCLSize old_size, SCLSize new_size) override;
  // Posts the command to the view itself, unless the flag says one is waiting or the view is
  // going.
  virtual void PostDeferredMessage(bool& flag, OSType command);
  bool IsFinalizing() const { return finalizing_; }
  // The finder scroll view that hosts the view; null for none.
  SCLView* FindScrollView() const;
  // Starts the idle handling of the rename and type-select timers.
  void StartIdleTimers();

  // Tool tips: the handler shows one for the row under the resting mouse.
  virtual void TrackToolTip();
  virtual void HideToolTip(SCLFinderObject* row);
  // Asks for a tool tip check once the present messages are handled.
  virtual void PostToolTipCheck();
  // The row at a point in the view, and whether the handler has a tip for it.
  virtual bool FindToolTipObject(SCLPoint point, SCLFinderObject*& object, SCLRect& rect,
                                 bool& suppress);
  // For handlers: the row's name rect, when the point is on it and the view cuts it off.
  virtual bool GetTruncatedLabelRect(SCLFinderObject* object, SCLPoint point, SCLRect& rect);
  std::optional<SCLToolTip> GetCustomToolTip(SCLPoint point) override;

  // Renaming: the handler's answers, and true without a handler.
  virtual bool CanEditObjectName(SCLFinderObject* object, const SCLWString& name);
  virtual bool RenameObject(SCLFinderObject* object, const SCLWString& name);
  // At the end of each mouse-down; answers whether a click on the selected row's name armed the
  // delayed rename.
  virtual bool ArmDelayedRename(SCLPoint point, SCLEventMessage& event);
  bool IsRenameArmed() const { return rename_tick_ != 0; }

  // The context menu's submenus: sorting by a column, and the display modes.
  virtual void BuildSortMenu();
  virtual void BuildDisplayModeMenu();

  // The column-header bar and the content geometry

  // The scroll position as floats.
  virtual SCLPoint GetContentOffset() const;
  SCLPoint GetScrollPosition() const { return GetContentOffset(); }
  SCLPoint GetPreviousScrollPosition() const { return previous_scroll_position_; }
  SCLPoint GetContentOrigin() const override { return GetContentOffset(); }
  // In list mode with a header bar the width is the bar's.
  SCLSize GetContentSize() const override;
  virtual SCLSize GetContentExtent() const;
  virtual SCLRect GetLocalBounds() const;
  void MoveTo(SCLPoint origin) override;
  virtual void TitleBarFollowScroll();
  virtual SCLPoint GetTitleBarOffset() const;
  // The width that fits the widest content of the column, over every row shown below the root.
  virtual int32_t GetColumnFitWidth(int32_t column);
  // The same over the rows in sight, as a live resize shows them; the whole list's outside lists.
  int32_t GetShownColumnFitWidth(int32_t column);
  virtual void ColumnResized(SCLTitleBar* bar, SCLTitle* title, bool live);
  virtual void TrackColumnResize(bool flag, SCLTitle* title, SCLRect& rect);
  virtual void SetTitlesIndentLevels(int16_t old_depth, int16_t new_depth);
  virtual void SetColumnRefresh(int32_t column, bool on);
  virtual void ClearColumnRefresh();
  // A new region of the rect's size at the dirty origin, in the window.
  [[nodiscard]] virtual platform::RgnHandle GetMarkRegion(const SCLRect& rect) const;
  // A row notes here how wide its cell content is, with its indent, when it measures its cells, so
  // that a column's fit width asks no measured row again.
  void NoteCellWidth(int32_t column, float width);
  // Sends a scroll command to the scroll view, with the amount as its sender.
  void SendScrollCommand(OSType command, int32_t amount);

  // ---- Promised drag data and drag state, for the rows (items) ----
  // The send-data routine of the view's drags: asks the handler for the flavour's data and puts
  // its records into the drag item. A non-zero error of the handler goes back unchanged.
  int16_t SupplyDragData(OSType flavor, uintptr_t item, platform::DragRef drag);
  // Whether a drag of the view's own rows, with their in-view flavour, is running.
  bool IsRunningOwnDrag() const { return own_drag_ && internal_drag_; }
  // Whether the present mouse press has run a drag.
  bool WasDragDuringClick() const { return drag_during_click_; }
  // ---- end of the rows' block ----

  // Drags of the selection, drags over the view and drops

  // Runs the drag of the selection that a mouse-down on `source` began.
  virtual void DragSelection(SCLEventMessage& event, SCLFinderObject* source);
  virtual void AddSelectionToDrag(SCLDragMgrMsg& message);
  // Answers whether translucent images are available; the outputs are the caller's to free.
  virtual bool SetDragImage(SCLDragMgrMsg& message, SCLFinderObject* object,
                            std::unique_ptr<SCLPixMap>& image, platform::RgnHandle& region);
  virtual std::unique_ptr<SCLFinderDragMgrMsg> CreateDragMessage(SCLEventMessage& event);
  virtual bool CanDragFromMouseDown();
  virtual void NotifyDroppedOutside(SCLList& objects, const SCLFileSpec& location);
  bool CanAcceptDrag(SCLDragMessage& message, OSType kind) override;
  bool DragEnter(SCLDragMessage& message) override;
  bool DragWithin(SCLDragMessage& message) override;
  bool DragExit(SCLDragMessage& message) override;
  bool Drop(SCLDragMessage& message) override;
  // The container that a drop at the message's point goes into; null for none.
  virtual SCLFinderObject* GetDropContainer(SCLDragMessage& message);
  virtual void ShowDropHighlight(SCLDragMessage& message);
  virtual void HideDropHighlight(SCLDragMessage& message);
  [[nodiscard]] virtual platform::RgnHandle GetDropHighlightRegion() const;
  bool IsDropHighlightShown() const { return drop_highlight_shown_; }
  virtual void DragAutoScrollStep(SCLDragMessage& message);
  void AutoScrollDuringDrag(SCLDragMessage& message, bool horizontal, bool vertical,
                            bool hide_highlight) override;
  virtual bool ShouldAutoScroll(SCLPoint point, bool& horizontal, bool& vertical);
  // The wait before the first step of a drag's scroll, then a tick between steps.
  bool AutoScrollDelayElapsed() override;
  // The handler's line-drag point.
  std::optional<SCLPoint> GetLineDragPoint() override;
  virtual void DragScrollStep();
  bool ScrollForDragIfNeeded(SCLPoint point, bool horizontal, bool vertical) override;
  virtual void ScrollForDrag(SCLPoint point, bool horizontal, bool vertical);
  // Moving a row among its siblings: a mark between rows shows where it goes.
  virtual bool ClearInsertionPoint();
  virtual bool TrackInsertionPoint(SCLDragMessage& message);
  virtual bool HideInsertionPoint(SCLDragMessage& message);
  virtual bool DropAtInsertionPoint(SCLDragMessage& message);
  SCLFinderObject* GetInsertionObject() const { return insertion_object_; }
  int32_t GetInsertionPosition() const { return insertion_position_; }
  virtual bool GetHandlerMode() const { return GetHandlerFlag(); }
  virtual void SetHandlerMode(bool on) { SetHandlerFlag(on); }
  bool IsDraggingFromHere() const { return own_drag_; }
  // After a drop on the Trash: once the handler agreed to delete the selected rows, the files of
  // the drag go to the Trash, and the rows go too, but for those whose file stayed.
  virtual void MoveDraggedItemsToTrash(SCLDragMgrMsg& message);

  // The flavours that name the dragged row and its view, by their tokens.
  static constexpr OSType kDraggedObjectFlavor = FourCC("RDOB");
  static constexpr OSType kDragSourceViewFlavor = FourCC("RDFV");

  // ---- Display modes, root navigation, scrolling, keys and tracking ----

  // Display modes and the picture grid

  // Stores the mode and nothing else.
  virtual void SetDisplayModeValue(SCLFinderDisplayMode mode) { display_mode_ = mode; }
  // ChangeDisplayMode(mode, the root, true).
  virtual void SetDisplayMode(SCLFinderDisplayMode mode);
  // Nothing when the mode is the current one.
  virtual void ChangeDisplayMode(SCLFinderDisplayMode mode, SCLFinderObject* object, bool relayout);
  // 'HVDD', 'HVDT', 'HVDL' and 'HVDM'; a status query marks the current mode's item.
  virtual bool HandleDisplayModeCommand(SCLControlMsg& message);
  // The fixed parameters of a picture mode; the list mode has none.
  static const SCLFinderPictureGrid* GetGridParametersFor(SCLFinderDisplayMode mode);
  virtual void SetGridParametersForMode(SCLFinderDisplayMode mode);
  virtual void SetGridParameters(const SCLFinderPictureGrid& grid);
  virtual void CollapseChildrenForPictureMode(SCLFinderObject* object);
  // The picture modes hide the column-header bar behind a placeholder.
  virtual void ShowTitleBarForMode(SCLFinderDisplayMode mode);
  virtual void HideTitleBar();
  virtual void ShowTitleBar();
  SCLView* GetHeaderPlaceholder() const { return header_placeholder_.get(); }

  struct GridCell {
    int32_t row = -1;
    int32_t column = -1;
    friend bool operator==(const GridCell&, const GridCell&) = default;
  };
  struct GridRange {
    int32_t first = -1;
    int32_t last = -1;
    int32_t anchor = -1;  // The first selected child; -1 for none.
  };
  struct GridRowColRange {
    int32_t row_min = 0;
    int32_t row_max = 0;
    int32_t column_min = 0;
    int32_t column_max = 0;
  };
  virtual SCLSize GetGridPitch() const;
  virtual SCLSize GetGridCellSize() const;
  // Where the layout cursor of the picture modes starts.
  virtual SCLPoint GetGridOrigin() const;
  virtual void UpdateGridColumns();
  virtual void ComputeGridColumns(SCLSize size);
  virtual GridCell GetGridCellOfObject(const SCLFinderObject* object) const;
  // In content coordinates.
  virtual GridCell GetGridCellAtPoint(SCLPoint point) const;
  // -1 outside the picture modes; past the last child, the last child's index.
  virtual int32_t GetObjectIndexAt(int32_t row, int32_t column) const;
  virtual SCLFinderObject* GetObjectAtGridCell(int32_t row, int32_t column) const;
  virtual GridRange GetGridRangeInRect(const SCLRect& rect);
  virtual GridRowColRange GetGridRowColRange(const SCLFinderObject* a, const SCLFinderObject* b);

  // Places a picture cell's label; `rect` comes with the cell's origin and leaves as the label.
  virtual void LayoutPictureLabel(SCLRect& rect, const SCLWString& text, SCLSize& cached,
                                  SCLFont* font, bool relative_top, bool enlarge, int32_t hint,
                                  bool full_width);
  // Measures and wraps the text in at most `max_lines` lines of `width`.
  virtual SCLSize MeasureLabel(const SCLWString& text, SCLFont* font, bool enlarged,
                               int32_t truncation, int32_t width, int32_t max_lines);
  virtual int32_t GetLabelTruncation(int32_t hint, bool enlarge, bool flag) const;
  virtual bool CanEnlargeLabel(bool flag) const;
  // The width of the in-place editor.
  virtual int32_t GetLabelWidth(const SCLRect& rect, int32_t column) const;
  // Empty unless a visible label of more than one line.
  virtual SCLRect GetEnlargedLabelRect(SCLFinderObject* object);
  virtual int32_t CountTileLines() const;
  virtual int32_t GetTileLineOfColumn(int32_t column) const;
  // A taller tile moves the columns other than the name column down.
  virtual int32_t GetTileLineForColumn(int32_t column, const SCLRect* rect, SCLFont* font) const;
  // `rect` comes with the cell's origin and leaves as the picture's place.
  virtual void DrawPictureCellFrame(SCLRect& rect, bool selected, bool highlighted);
  virtual void DrawTilePictureFrame(SCLRect& rect, bool selected, bool highlighted);
  virtual void SetRegionToContentRect(platform::RgnHandle region, const SCLRect& rect) const;
  virtual void PictureContentHeightChanged(SCLSize old_size, SCLSize new_size);

  // Root navigation, the path popup and the parent button

  // Answers whether the root changed; only with kOptionRootChange.
  virtual bool SetRootObject(SCLFinderObject* object);
  virtual bool NavigateTo(SCLFinderObject* object) { return SetRootObject(object); }
  virtual bool GoToParent(bool query_only);
  virtual bool GoToTop(bool query_only);
  virtual bool HasRootObject() const { return root_ != nullptr; }
  // The root's last ancestor; null without a root.
  virtual SCLFinderObject* GetTopmostObject() const;
  // The control in which the handler's BuildPathText shows the path.
  virtual void SetPathTarget(SCLControl* target) { path_target_ = target; }
  SCLControl* GetPathTarget() const { return path_target_; }
  virtual void RebuildPathPopup();
  virtual void UpdateParentButton();
  // 'SFld', 'HvSp', 'HvPM' and 'SwSp'.
  virtual bool HandlePathCommand(SCLControlMsg& message);

  // Scrolling and refreshing one row

  // The vertical direction only.
  virtual void ScrollObjectIntoView(SCLFinderObject* object);
  virtual void ScrollToTopLeft();
  // Scrolls back to the start of the content; with `relayout` the rows are laid out again at once.
  void ScrollToOrigin(bool relayout);
  // 'HVSo': the content moves by minus the delta.
  virtual void ScrollContentBy(SCLPoint delta);
  // After a row's name or data changed: re-sorted, laid out again and redrawn.
  virtual void RefreshObject(SCLFinderObject* object, bool layout_only, bool scroll);
  // The area that changed, in the view.
  virtual SCLRect UpdateObjectLayout(SCLFinderObject* object, bool scroll);
  virtual void RedrawAll();

  // Keys, type-select and Tab

  // With Command HandleCommandKey, else HandleKeyEvent.
  bool HandleKey(SCLEventMessage& message) override;
  virtual bool HandleKeyEvent(SCLEventMessage& message);
  virtual bool HandleCommandKey(SCLEventMessage& message);
  virtual bool HandleCharacterKey(SCLEventMessage& message);
  virtual bool HandleNavigationKey(SCLEventMessage& message);
  virtual bool HandleArrowKey(SCLEventMessage& message);
  virtual void MoveSelectionByArrow(bool towards_start, SCLEventMessage& message);
  // Home, End, Page Up and Page Down.
  virtual void HandleScrollKey(char code);
  virtual void TabToNextByName(bool backwards);
  virtual void TabToNextInTree(bool backwards);
  // Wraps through the root.
  virtual SCLFinderObject* StepVisibleObject(bool forward, SCLFinderObject* root,
                                             SCLFinderObject* object);
  // Delete and forward delete shorten the text; other codes add `typed`, the key's own text.
  virtual void TypeSelect(char code, const SCLWString& typed);
  virtual void StartTypeSelectTimer();
  // The first registered row in name order, whichever way the rows are shown, whose name starts
  // with the text, under Unicode case folding, or else the first that collates after it; `matches`,
  // unless null, gets every row that starts with it.
  virtual SCLFinderObject* FindTypeSelectMatch(const SCLWString& text, SCLList* matches);
  // The row after `row` in name order when both names start with the text; else null.
  SCLFinderObject* NextTypeSelectMatch(SCLFinderObject* row, const SCLWString& text);
  // Ends a type-select and any armed delayed rename.
  virtual void ResetTypeSelect();
  bool IsTypeSelecting() const { return type_select_tick_ != 0; }
  const SCLWString& GetTypeSelectText() const { return type_select_text_; }
  // Whether a name starts with the text, under Unicode case folding.
  static bool NameStartsWith(const SCLWString& name, const SCLWString& text);

  // Mouse tracking, click selection and the rubber band

  SCLCursor* GetCursorAt(SCLPoint point) override;
  void BeginTracking(SCLPoint start, SCLEventMessage& event) override;
  void ContinueTracking(SCLPoint start, SCLPoint current, SCLPoint previous, bool moved,
                        SCLEventMessage& event) override;
  void EndTracking(SCLPoint start, SCLPoint current, SCLPoint previous,
                   SCLEventMessage& event) override;
  // Selects the row under a context click.
  virtual bool ClickObjectAt(SCLPoint point);
  virtual void BeginMarquee(SCLPoint point);
  virtual void ContinueMarquee(SCLPoint start, SCLPoint current, SCLPoint previous);
  virtual void EndMarquee(SCLPoint start, SCLPoint current, SCLPoint previous);
  virtual void UpdateMarqueeRect(bool scrolled, SCLPoint old_position);
  virtual SCLPoint ClampPointToFrame(SCLPoint point) const;
  virtual bool SelectObjectsInMarquee(bool report_only);
  // Calls `take` for each row below the parent whose frame meets the rect, in list order.
  static void CollectRowsMeeting(SCLFinderObject& parent, const SCLRect& rect,
                                 const std::function<void(SCLFinderObject*)>& take);
  virtual void DrawMarquee();
  // `inner` is the rect inset by the pen, `frame` the rest.
  virtual void GetMarqueeOutlineRegion(platform::RgnHandle frame, platform::RgnHandle inner,
                                       const SCLRect& rect) const;
  const SCLRect& GetMarqueeRect() const { return band_rect_; }
  // `point` comes global and leaves as the amount; false when the point is in no edge band.
  virtual bool GetAutoScrollAmount(SCLPoint& point, bool& horizontal, bool& vertical);
  virtual void ScrollByAutoScrollAmount(SCLPoint amount, bool horizontal, bool vertical);
  bool IsDoubleClick() const { return double_click_; }
  // Rows are hit, highlighted and clicked across the whole width of the list.
  bool HasWholeRowOption() const { return HasOption(kOptionWholeRowHighlight); }
  void SetWholeRowOption(bool on) { SetOption(kOptionWholeRowHighlight, on); }
  SCLPoint GetLastMousePoint() const { return last_mouse_point_; }

  // The band along each edge where a drag or the rubber band scrolls.
  static constexpr float kAutoScrollBand = 18;
  // The mark of the current mode's menu item.
  static constexpr char16_t kModeMark = 0xA5;
  // The title bar moves this far out of sight in the picture modes.
  static constexpr float kTitleBarHiddenOffset = 4321;

 protected:
  // Sets or clears the scroll position, for the scroll commands.
  void SetScrollPosition(int32_t horizontal, int32_t vertical);

  // The state that all parts of the view share.

  SCLFinderObject* root_ = nullptr;
  SCLFinderViewHandler* handler_ = nullptr;
  SCLObject* delegate_ = nullptr;
  SCLTitleBar* title_bar_ = nullptr;
  SCLWeakRef<SCLObject> title_bar_alive_;  // The bar may go first, with the window's views.
  std::unique_ptr<SCLFont> font_;
  float line_height_ = 0;
  uint32_t options_ = kDefaultOptions;
  uint32_t style_word_ = kDefaultStyleWord;
  int32_t list_style_ = 0;
  SCLPoint list_layout_origin_ = {-1, -16};
  int32_t name_column_ = 0;
  OSType drag_flavor_type_ = kFinderDefaultDragFlavor;
  std::unique_ptr<SCLArray> values_;
  SCLFinderCountText* count_text_ = nullptr;
  std::unique_ptr<SCLArray> accepted_types_;
  SCLControl* path_popup_ = nullptr;
  SCLSize list_cell_size_ = {16, 16};
  SCLSize default_item_size_ = {24, 18};
  bool aux_flag_ = true;

  SCLFinderTrackedRow tracked_;
  SCLFinderObject* editing_object_ = nullptr;
  SCLFinderObject* tool_tip_object_ = nullptr;
  SCLFinderObject* background_hit_object_ = nullptr;
  SCLPoint previous_scroll_position_;
  bool relayout_posted_ = false;
  bool keep_row_layouts_ = false;
  // What the rows' layouts depend on besides their own content, and its count of changes.
  std::vector<double> row_layout_key_;
  uint32_t row_layout_generation_ = 1;
  SCLPoint dirty_origin_;
  bool rubber_banding_ = false;
  // When the click that may begin a double click came; none once a context menu has come between.
  std::optional<uint32_t> last_click_tick_;
  int16_t expanded_depth_ = 1;
  bool owns_handler_ = false;
  bool selection_change_pending_ = false;
  bool finalizing_ = false;
  bool double_click_ = false;
  bool click_deselects_ = true;
  bool mouse_down_ = false;  // Also arms the delayed rename.
  int32_t edit_column_ = -1;
  SCLPoint mouse_down_point_;  // In the window.
  bool key_focus_ = false;
  std::vector<SCLFinderColumnLayout> layouts_;
  std::unique_ptr<SCLControlMsg> scroll_message_;
  SCLList drag_flavor_records_;
  SCLList drag_items_;  // The rows of the running drag of the selection.
  bool own_drag_ = false;
  bool internal_drag_ = false;
  SCLFinderObject* dragged_object_ = nullptr;
  bool drag_accepted_by_application_ = false;
  bool drag_during_click_ = false;
  bool drop_highlight_shown_ = false;
  SCLPoint click_point_;
  std::unique_ptr<SCLControlMsg> window_message_;
  SCLFinderObject* drag_enter_root_ = nullptr;
  SCLFinderObject* drop_target_ = nullptr;
  SCLFinderObject* insertion_object_ = nullptr;
  int32_t insertion_position_ = 0;  // 1 before, 2 after, 3 into the row.
  int32_t vertical_position_ = 0;
  int32_t horizontal_position_ = 0;
  uint32_t hover_start_ = 0;
  uint32_t hover_delay_ = 0;
  SCLFinderRegistry registered_;
  bool registering_ = false;
  SCLWString type_select_text_;
  bool busy_ = false;
  int32_t path_popup_value_ = -1;
  SCLControl* parent_button_ = nullptr;
  bool counter_update_posted_ = false;
  bool column_width_answered_ = true;
  platform::RGBColor sort_color_ = kClassicSortColor;
  int32_t handler_value_ = 0;
  bool sort_shading_ = false;
  float shading_height_ = 0;
  SCLFinderDisplayMode display_mode_ = SCLFinderDisplayMode::kList;
  SCLFinderPictureGrid grid_;
  SCLWeakRef<SCLView> header_placeholder_;  // Its parent owns it.
  bool click_hit_unselected_ = true;        // The rename waits a whole double-click time.
  uint32_t type_select_tick_ = 0;
  uint32_t rename_tick_ = 0;
  bool idle_end_posted_ = false;
  bool tool_tip_posted_ = false;
  bool tool_tip_hidden_ = true;
  SCLRect band_rect_;
  SCLRect previous_band_rect_;
  SCLPoint band_start_;
  SCLPoint band_current_;
  // Display modes, navigation, keys and tracking.
  SCLControl* path_target_ = nullptr;
  SCLPoint last_mouse_point_;
  SCLPoint content_offset_;  // Zero or negative.
  // The row of the last mouse-down, for the whole-row option's double clicks. Only compared.
  const SCLFinderObject* previous_click_row_ = nullptr;
  bool column_resize_flag_ = true;

 private:
  // The selection in selection order, with holes where rows left, and each row's place.
  void CompactSelection() const;
  void RegisterSubtree(SCLFinderObject* row);
  // The fit width of a column whose widest content, with its indent, is `widest`.
  int32_t FitWidthFor(int32_t column, float widest) const;
  void DrawClipRect(const SCLRect& clip, const SCLRect& bounds);
  SCLRect MakeRowRect(const SCLRect& rect) const;
  void EraseWithBrush(const SCLRect& rect, int16_t brush, const platform::RGBColor& color);
  bool HandleBarCommand(SCLControlMsg& message);
  // Keeps the scroll position in range as the bar's total width changes.
  void CorrectScrollForBarWidthChange(const SCLTitleBar& bar);
  bool HandleDeferredCommand(SCLControlMsg& message);
  void HandleContextMenuClick(SCLControlMsg& message);
  bool HandleFontCommand(SCLControlMsg& message);
  void ApplyReadFontSize();
  void InitWithFrameDefaults();
  void PostLayoutChanged();
  void EndIdleTimer(bool rename_waits_whole_time);
  void RedrawFocusFrame();
  // Drag and drop helpers.
  void SendWindowCommand(OSType command);
  // The mouse-down's selection and the row's own click, before the rename is armed.
  void TrackMouseDown(SCLPoint start, SCLEventMessage& event);
  bool GetInsertionDestination(SCLFinderObject* object, int32_t position, SCLFinderObject*& parent,
                               int32_t& index) const;
  void EraseInsertionMark();

  mutable std::vector<SCLFinderObject*> selection_;  // Null where a row left.
  mutable std::unordered_map<const SCLFinderObject*, size_t> selection_places_;
  mutable size_t selection_holes_ = 0;
  mutable SCLList selection_list_;  // Made on demand from selection_.
  mutable bool selection_list_valid_ = true;
  std::vector<SCLFinderObject*> working_list_;
  std::unordered_set<const SCLFinderObject*> working_set_;
  std::unordered_map<int32_t, int32_t> fit_widths_;  // Per column, until the next layout.
  std::unordered_map<int32_t, float> noted_widths_;  // The widest content of the last layout.
  int32_t rows_drawn_ = 0;
};

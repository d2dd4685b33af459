#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "browser/SCLHierObject.h"
#include "foundation/containers/SCLArray.h"
#include "foundation/object/SCLObjectToken.h"
#include "foundation/system/SCLGeometry.h"

class SCLDragMessage;
class SCLDragMgrMsg;
class SCLEventMessage;
class SCLFinderView;
class SCLFont;
class SCLIcon;
class SCLPixMap;
class SCLPointerMap;

// Object types of rows.
inline constexpr OSType kFinderObjectPlain = FourCC("    ");
inline constexpr OSType kFinderObjectRoot = FourCC("root");

// What asks a row whether the mouse is on it; a status query is answered at once.
inline constexpr OSType kCommandMouseOnRow = FourCC("CHMS");
// What a row posts to have a target expand it after the current event.
inline constexpr OSType kCommandExpandRow = FourCC("uj=7");
// The command of the row's shared message when SendCommand names none.
inline constexpr OSType kCommandRowNone = FourCC("SNUL");

// Why a row refuses a move; localisation keys whose texts follow "because".
inline constexpr char16_t kReasonIsAncestor[] = u"ReasonIsAncestor";
inline constexpr char16_t kReasonIsDescendant[] = u"ReasonIsDescendant";
inline constexpr char16_t kReasonFolderWithFile[] = u"ReasonFolderWFile";
inline constexpr char16_t kReasonFileWithFolder[] = u"ReasonFileWFolder";

// Icons of the triangle that list style 1 draws, and the control draws without a theme.
inline constexpr int16_t kTriangleCollapsedIconID = 10040;
inline constexpr int16_t kTriangleExpandedIconID = 10041;

// Content kinds of a column's cells.
enum class SCLCellKind : int16_t { kText = 0, kIcon = 1, kIconAndText = 2 };

// One row of a browser view: a line in the list, a cell in the picture modes. Everything that it
// shows it asks of the view's handler; it keeps its place, its state and its layout. Only the
// current root keeps the view; the other rows find it at the nearest ancestor that has one, so rows
// above the root are outside the view. The rows that the view registers are the visible ones below
// its root.
class SCLFinderObject : public SCLHierObject {
  SCL_CLASS(SCLFinderObject, SCLHierObject);

 public:
  static constexpr int32_t kStreamVersion = 1;

  // Option bits.
  static constexpr uint32_t kOptionLocked = 1;
  static constexpr uint32_t kOptionDragDisabled = 2;
  static constexpr uint32_t kOptionNameLocked = 4;
  static constexpr uint32_t kOption8 = 8;
  static constexpr uint32_t kOption16 = 16;
  static constexpr uint32_t kOptionSelectsBaseName = 32;
  static constexpr uint32_t kOptionEnlargedLabel = 64;

  // State bits.
  static constexpr uint32_t kStateHighlighted = 2;
  static constexpr uint32_t kStateDimmed = 4;
  static constexpr uint32_t kStateTriangleInactive = 8;
  static constexpr uint32_t kStateInsertMarkAbove = 16;
  static constexpr uint32_t kStateInsertMarkBelow = 32;

  // GetColumnRect's pseudo columns.
  static constexpr int32_t kNameColumn = -1;
  static constexpr int32_t kWholeRow = -2;
  static constexpr int32_t kNoColumn = -1;

  // Transforms of the icon triangle.
  static constexpr int32_t kTransformDisabled = 1;
  static constexpr int32_t kTransformSelected = 0x4000;

  SCLFinderObject();

  using SCLHierObject::FindChildByName;
  using SCLMessageHandler::HandleMouseDown;
  using SCLMessageHandler::HandleMouseUp;

  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;
  bool HandleCommand(SCLControlMsg& message) override;
  bool DragEnter(SCLDragMessage& message) override;
  bool DragExit(SCLDragMessage& message) override;
  bool Drop(SCLDragMessage& message) override;
  bool HandleKey(SCLEventMessage& message) override;

  int32_t Compare(SCLHierObject* other) override;
  // Rows that their own Compare orders are ordered by the view, which may ask its handler once
  // for each row rather than for each comparison.
  void SortChildRange(std::span<SCLHierObject*> nodes) override;
  SCLHierObject* GetPrevVisible() override;
  SCLHierObject* GetNextVisible(bool descend) override;
  void SetParent(SCLHierObject* parent) override;
  void AddChild(SCLHierObject* child) override;
  SCLHierObject* RemoveChild(SCLHierObject* child) override;
  bool SetExpanded(bool expanded) override;
  SCLWString GetName() override;
  void InitFields() override;

  // Data and size are stored before the row joins its parent, so the handler sees them when it
  // sorts and names the row. Without a size the row takes its view's default item size.
  virtual void InitItem(SCLObject* data, SCLFinderObject* parent, bool is_container,
                        const SCLSize* size, bool disabled, bool expanded, bool option8,
                        int32_t ignored, bool option16, bool extra_flag);

  // Texts.
  virtual SCLWString GetDisplayName();
  virtual SCLWString GetColumnText(int32_t column);
  virtual SCLWString GetExtraText();
  virtual void SetExtraText(const SCLWString& text);

  // Children by name. `loose` compares as names are; otherwise the units must be equal.
  virtual bool FindChildByName(const SCLWString& name, SCLFinderObject*& found, bool loose);
  virtual void MakeUniqueChildName(SCLWString& name, bool space_before_number);
  virtual void MakeCopyName(SCLWString& name);

  // Renaming and cell editing through the handler.
  virtual bool CanSetColumnText(const SCLWString& text, int32_t column);
  virtual void SetColumnText(const SCLWString& text, int32_t column);
  virtual void SetName(const SCLWString& text);

  virtual void SetUserFlag(bool flag) { user_flag_ = flag; }
  virtual bool GetUserFlag() const { return user_flag_; }

  virtual void SetData(SCLObject* data) { data_ = data; }
  virtual SCLObject* GetData() const { return data_; }
  virtual SCLObject* GetRepresentedObject() const { return data_; }

  virtual void SetDimmed(bool on) { SetStateBit(kStateDimmed, on); }
  virtual bool IsDimmed() const { return HasStateBit(kStateDimmed); }
  virtual void SetHighlighted(bool on) { SetStateBit(kStateHighlighted, on); }
  virtual bool IsHighlighted() const { return HasStateBit(kStateHighlighted); }
  virtual void SetTriangleInactive(bool on) { SetStateBit(kStateTriangleInactive, on); }
  virtual bool IsTriangleInactive() const { return HasStateBit(kStateTriangleInactive); }
  virtual void SetInsertMarkAbove(bool on) { SetStateBit(kStateInsertMarkAbove, on); }
  virtual bool HasInsertMarkAbove() const { return HasStateBit(kStateInsertMarkAbove); }
  virtual void SetInsertMarkBelow(bool on) { SetStateBit(kStateInsertMarkBelow, on); }
  virtual bool HasInsertMarkBelow() const { return HasStateBit(kStateInsertMarkBelow); }

  virtual void SetChildrenLoaded(bool loaded) { children_loaded_ = loaded; }
  virtual bool AreChildrenLoaded() const { return children_loaded_; }
  virtual bool IsContainer() const { return container_; }
  virtual void SetContainer(bool container) {
    container_ = container;
    InvalidateLayout();
  }
  virtual SCLFont* GetFont();

  virtual void SetOptions(uint32_t options) { options_ = static_cast<uint16_t>(options); }
  virtual uint32_t GetOptions() const { return options_; }
  virtual bool IsLocked() const { return HasOption(kOptionLocked); }
  virtual bool IsNameLocked() const { return HasOption(kOptionNameLocked); }
  virtual bool IsDragDisabled() const { return HasOption(kOptionDragDisabled); }
  virtual bool HasOption16() const { return HasOption(kOption16); }
  virtual void SetEditFlag(bool on) { SetOption(kOptionSelectsBaseName, on); }
  virtual bool GetEditFlag() const { return HasOption(kOptionSelectsBaseName); }
  virtual void SetOption8(bool on) { SetOption(kOption8, on); }
  virtual bool HasOption8() const { return HasOption(kOption8); }

  // Selection. Being disabled blocks selecting, never deselecting.
  virtual void SetSelected(bool select, bool redraw, bool notify);
  virtual void SetSelectedTree(SCLFinderView* view, bool select, bool redraw);
  virtual void SetChildrenSelected(SCLFinderView* view, bool select, bool redraw);
  virtual bool SelectInRect(const SCLRect& old_rect, const SCLRect& new_rect, bool report_only,
                            SCLFinderView* view);
  virtual void ShowHighlight(bool on);
  virtual void SetDragHighlight(bool on) { ShowHighlight(on); }
  virtual void ExtendSelectionToItem(bool upward);
  // A point in content coordinates.
  virtual void ExtendSelectionToPoint(SCLPoint point);
  virtual void SelectRangeFrom(SCLPoint point, SCLFinderObject* anchor);
  virtual bool HandleModifierClick(SCLPoint point);

  // Reveal and expansion.
  virtual void RevealAndSelect(bool deselect_others);
  virtual void SelectAndScrollIntoView();
  virtual void ExpandAncestors();
  virtual bool IsExpandedUpToRoot(SCLFinderObject* item, SCLFinderView* view);
  // This row and its ancestors up to the view's root are expanded, so its children show.
  bool IsShownBelowRoot(SCLFinderView* view);

  // Registration in the view's lists of its rows.
  virtual void AddToViewLists(SCLSortedList& list, SCLPointerMap& map, bool recursive);
  virtual void RemoveFromViewLists(SCLSortedList& list, SCLPointerMap& map, bool recursive);

  // Clicks; points are content points, `start` that of the mouse-down.
  virtual bool HandleMouseDown(SCLPoint point, SCLEventMessage& event, bool double_click);
  virtual bool TrackDragStart(SCLPoint start, SCLPoint previous, SCLPoint current, bool moved,
                              SCLEventMessage& message);
  virtual void HandleMouseUp(SCLPoint start, SCLPoint previous, SCLPoint current, bool double_click,
                             SCLEventMessage& event);

  // Redraws from this row down.
  virtual void InvalidateFromHere(bool flag, bool only_if_expanded);

  // Layout.
  virtual bool UpdateLayout(SCLFinderView* view, SCLRect& changed);
  virtual void GetLayoutOrigin(SCLFinderView* view, SCLPoint& origin);
  virtual float GetCellContentWidth(int32_t column, SCLFinderView* view);
  virtual void SetExpandedRecursive(SCLFinderView* view, bool expand);

  // Renaming in place.
  virtual bool StartInPlaceEdit(int32_t column);
  virtual bool IsRenameClick(SCLPoint point);

  virtual bool GetLabelRect(SCLRect& rect, int32_t column, bool flag);
  virtual int32_t GetIndexHint() const { return extras_ ? extras_->index_hint : -1; }
  virtual void AddToDrag(SCLDragMgrMsg& drag, const SCLRect& area);
  virtual SCLFinderObject* GetEnclosingContainer();
  virtual bool ContainsItem(const SCLFinderObject* item);
  virtual platform::RgnHandle GetSubtreeRegion(const SCLRect& area);
  // Answers the view's OpenContainer, which is true once the row has moved.
  virtual bool ReparentTo(SCLFinderObject* new_parent);
  // No address goes into a drag: a row's item reference is its token.
  virtual SCLObjectToken GetDragItemRef();
  virtual bool CreateDragImage(std::unique_ptr<SCLPixMap>& image, platform::RgnHandle& region,
                               SCLPoint& origin, uint32_t& flags);
  virtual bool CalcLayoutRegions(SCLRect& content_rect, SCLRect& label_rect,
                                 platform::RgnHandle content_region,
                                 platform::RgnHandle label_region);

  // Move checks; the reason is a localisation key, empty for a row moved onto itself.
  virtual bool CanAcceptMovedItem(SCLFinderObject* item, SCLWString& reason);
  virtual bool CanBeReplacedBy(SCLFinderObject* item, SCLWString& reason);

  virtual SCLFinderObject* FindItemForData(const SCLObject* data);
  virtual bool GetGlobalNameRect(SCLRect& rect);
  virtual bool AcceptsTracking() { return false; }
  virtual void DrawNow(bool invalidate_only);
  virtual bool IsTriangleHit(SCLPoint point);
  virtual bool HitTestContents(SCLPoint point);
  virtual void ScrollIntoView();
  virtual void InvalidateCell(int32_t column);
  virtual void RefreshItem(int32_t mode, bool flag);
  virtual bool LoadChildren();
  virtual bool UnloadChildren();
  virtual SCLFinderView* GetFinderView();
  virtual int32_t GetCellDrawState(SCLFinderView* view, int32_t column);

  // Cell geometry; content coordinates.
  virtual bool GetFirstTextRect(SCLRect& rect);
  virtual bool GetTextRect(int32_t column, SCLRect& rect);
  virtual platform::RgnHandle MakeRectOutlineRegion(const SCLRect& rect);
  virtual bool GetCellRect(SCLFinderView* view, int32_t column, SCLRect& rect);
  virtual bool GetNameRect(SCLRect& rect);
  virtual bool GetColumnRect(SCLRect& rect, int32_t column, bool flag);
  virtual bool GetMainRect(SCLRect& rect);
  virtual platform::RgnHandle MakeCellOutlineRegion(int32_t column);
  virtual bool GetNameTextRect(SCLRect& rect);
  virtual bool GetPictureLabelRect(SCLRect& rect);

  // Messages from the row. PostCommand has the target expand the row after the current event.
  virtual void PostCommand(SCLMessageHandler* target);
  virtual bool SendCommand(SCLMessageHandler* handler, OSType command);

  virtual float GetColumnIndent(int32_t column);
  virtual SCLFinderObject* ItemRowAbove();
  virtual SCLFinderObject* ItemRowBelow();
  virtual bool IsPointInItem(SCLPoint point);

  // 8-bit forms, converted through the application font's encoding.
  virtual bool FindChildByName(const SCLString& name, SCLFinderObject*& found, bool loose);
  virtual void MakeUniqueChildName(SCLString& name, bool space_before_number);

  virtual void DidInitItem() {}
  virtual platform::RgnHandle GetColumnRegion(int32_t column, SCLFinderView* view);
  static SCLWString& GetScratchText();

  // Cell layout.
  virtual bool LayoutCell(int32_t column, SCLRect& rect, SCLCellKind& kind, SCLWString& text,
                          SCLIcon*& icon, SCLFont*& font);
  virtual bool GetCellContentBox(int32_t column, SCLRect& box);
  // The content box of a cell of that data, at (0, 0).
  void MeasureCellContent(SCLFinderView* view, int32_t column, const SCLWString& text,
                          SCLFont* font, SCLIcon* icon, SCLRect& box);
  virtual bool GetCellBoxes(int32_t column, SCLRect& icon_box, SCLRect& text_box);
  virtual void MeasureText(SCLFinderView* view, SCLSize& size, float& descent, SCLFont* font,
                           const SCLWString& text);

  // Cell drawing.
  virtual void DrawTextCell(SCLFinderView* view, int32_t column, const SCLRect& box,
                            const SCLWString& text, SCLFont* font, bool may_select, bool stripe);
  virtual void DrawTextInRect(SCLFinderView* view, int32_t column, const SCLRect& rect,
                              const SCLWString& text, SCLFont* font, bool may_select, bool stripe);
  virtual void DrawIconTextCell(SCLFinderView* view, int32_t column, const SCLRect& box,
                                const SCLWString& text, SCLIcon* icon, SCLFont* font,
                                bool may_select, bool stripe);
  virtual void DrawCellText(SCLFinderView* view, int32_t column, const SCLRect& rect,
                            const SCLWString& text, SCLFont* font, bool may_select, bool stripe);
  virtual void DrawTileText(SCLFinderView* view, int32_t column, int32_t line, const SCLRect& tile);
  virtual void DrawTileLine(SCLFinderView* view, int32_t column, const SCLRect& rect,
                            const SCLWString& text, SCLFont* font);
  virtual void DrawTileLines(SCLFinderView* view, int32_t column, const SCLRect& tile);
  // Readies the cell's text for the rectangle: the font, the view's where none is given, is set
  // for drawing and the text is cut to fit. False where the cell shows no text: an empty rectangle,
  // or the editor stands over it.
  bool FitTextToRect(SCLFinderView* view, int32_t column, const SCLRect& rect,
                     const SCLWString& text, SCLFont*& font, SCLWString& shown);

  // The icon's place in a list cell.
  virtual bool GetCellBounds(int32_t column, SCLRect& rect);

  // Hit tests of rects, for the rubber band.
  virtual bool RectHitsColumns(const SCLRect& rect);
  virtual bool RectHitsTile(const SCLRect& rect);
  virtual bool PointHitsTile(SCLPoint point);
  virtual bool HitTestRect(const SCLRect& rect);
  virtual bool RectHitsContents(const SCLRect& rect);
  virtual bool RectHitsItem(const SCLRect& rect);
  virtual platform::RgnHandle GetItemRegion();

  virtual void AdvanceLayoutCursor(SCLFinderView* view, SCLPoint& cursor, int32_t index);

  // Enlarged labels of the picture modes.
  virtual void UpdateEnlargedLabel(SCLFinderView* view, bool select, SCLRect& rect);
  virtual void SetLabelExpanded(SCLFinderView* view, bool on, bool redraw);
  virtual void GrowFrames(SCLFinderView* view, bool grow, const SCLRect& rect);

  // Tells the view, and loads or releases the children, before the expansion changes.
  virtual void WillChangeExpansion(bool expand);
  virtual bool HandleArrowKey(SCLEventMessage& message);
  virtual bool HandleNavigationKey(SCLEventMessage& message);

  // The data of the row's in-view drag flavour: its token.
  virtual void GetDragData(SCLObjectToken& buffer);
  virtual int32_t GetDragDataSize() { return sizeof(SCLObjectToken); }
  virtual bool IsSpecialDragItem() { return false; }

  // Null where no icon triangle is drawn.
  virtual SCLIcon* GetTriangleIcon(SCLFinderView* view);
  virtual void DrawTriangle(int32_t transform, bool expanded, bool lock_focus,
                            bool offset_by_content, bool as_button);

  virtual void LayoutItem(SCLRect& rect, SCLPoint cursor, SCLFinderView* view);
  virtual void DrawItem(SCLFinderView* view, const SCLRect& update_rect);

  virtual void FitCellContent(SCLFinderView* view, int32_t column, SCLRect& box);
  virtual void GetIconSize(SCLFinderView* view, SCLIcon* icon, int32_t column, SCLSize& size);
  virtual platform::RgnHandle MakeCellRegion(int32_t column, const SCLRect& rect);

  virtual void DrawIconCell(SCLFinderView* view, int32_t column, const SCLRect& box, SCLIcon* icon);
  virtual void DrawItemContents(SCLFinderView* view, bool with_row_band);
  virtual bool GetViewStateFlag(SCLFinderView* view);

  virtual void DrawRowSeparator(SCLFinderView* view);
  virtual void DrawTileItem(SCLFinderView* view, const SCLRect* rect);
  virtual bool PaintRowStripe(SCLFinderView* view, SCLRect& rect);
  virtual bool DrawRowHighlight(SCLFinderView* view);
  virtual void DrawItemByMode(SCLFinderView* view, const SCLRect& rect);

  // List-row geometry.
  virtual void CenterInRow(SCLFinderView* view, SCLRect& rect);
  virtual void AdjustNameColumnIndent(SCLFinderView* view, int32_t column, SCLRect& box);
  virtual void AlignTextBox(SCLFinderView* view, int32_t column, const SCLRect& cell, SCLRect& box);
  virtual void GrowNameColumn();
  virtual void TrimToColumn(SCLFinderView* view, int32_t column, SCLRect& box);
  virtual void GetSeparatorPoint(SCLPoint& point, SCLFinderView* view);
  virtual float GetVerticalInset(SCLFinderView* view);
  virtual float GetCenteringOffset(SCLFinderView* view, float height);

  virtual bool RowBandMeetsRect(const SCLRect& rect);
  virtual bool FullRowMeetsRect(const SCLRect& rect);
  virtual void ClearRowFlag() { plain_style_row_ = false; }
  virtual void DrawRowExtras(SCLFinderView*) {}

  // The one disclosure triangle that every row of every view shares.
  virtual void DrawDisclosureTriangle(SCLFinderView* view, const SCLRect& rect, int32_t column,
                                      bool as_theme_button);
  virtual void TrackDisclosureTriangle(SCLPoint point, SCLFinderView* view, const SCLRect& rect,
                                       SCLEventMessage& event);
  virtual void CenterDisclosureTriangle(SCLPoint& origin, SCLSize& size);
  virtual platform::ControlRef GetDisclosureTriangle();
  virtual void PrepareDisclosureTriangle(platform::ControlRef control, SCLFinderView* view,
                                         const SCLRect& rect, bool tracking, bool as_button);
  virtual void ShowDisclosureTriangle(platform::ControlRef control, SCLFinderView* view,
                                      bool draw_in_current_port);
  virtual void HideDisclosureTriangle(platform::ControlRef control);

  // Not virtual.
  void SetObjectType(OSType type);
  OSType GetObjectType() const { return extras_ ? extras_->object_type : kFinderObjectPlain; }
  void SetOwnsData(bool owns) { owns_data_ = owns; }
  bool OwnsData() const { return owns_data_; }
  void SetMarkFlag(bool flag) { mark_flag_ = flag; }
  bool GetMarkFlag() const { return mark_flag_; }
  bool IsSelected() const { return selected_; }
  bool IsInViewLists() const { return in_view_lists_; }
  bool IsTrianglePressed() const { return triangle_pressed_; }
  bool HasSecondaryHit() const { return secondary_hit_; }
  bool IsPlainStyleRow() const { return plain_style_row_; }
  uint32_t GetState() const { return state_; }

  // The view that the tree's nearest rooted ancestor keeps.
  SCLFinderView* FindFinderView();
  // For the view's root: keeps the view and expands.
  void SetFinderView(SCLFinderView* view);
  // The view keeps this only on its current root.
  SCLFinderView* GetOwnView() const { return extras_ ? extras_->view : nullptr; }
  void GetSize(SCLSize& size) const { size = size_; }
  void SetSize(SCLSize size) {
    size_ = size;
    InvalidateLayout();
  }
  // The name column's width changed: the row and its shown descendants follow.
  void ShiftWidth(float delta);
  // A list's layout leaves the cells of the rows that it places for later: each row measures them
  // the first time that it is drawn, hit or asked for its rects. Until then its rects are its row
  // band, over the whole width of the columns.
  const SCLRect& GetItemRect() const {
    EnsureCellsLaidOut();
    return item_rect_;
  }
  void SetItemRect(const SCLRect& rect) {
    EnsureCellsLaidOut();
    item_rect_ = rect;
  }
  const SCLRect& GetFrameRect() const {
    EnsureCellsLaidOut();
    return FrameRect();
  }
  void SetFrameRect(const SCLRect& rect) {
    EnsureCellsLaidOut();
    MakeCells().frame = rect;
  }
  SCLRect GetTriangleRect() const {
    EnsureCellsLaidOut();
    return TriangleRect();
  }
  const std::vector<float>& GetColumnOffsets() const;
  bool AreCellsPending() const { return cells_pending_; }
  // The rect of a row whose cells wait, which is its band.
  const SCLRect& GetBandRect() const { return item_rect_; }
  // The frame as the layout placed it, without measuring waiting cells: for such a row its band,
  // which holds the frame. For searches by place, which then look closer at the rows they find.
  const SCLRect& GetPlacedFrameRect() const { return FrameRect(); }
  // The top of the row's band in a list, without measuring its cells.
  float GetRowTop() const;
  // Measures the cells that the layout left; the view's current columns stay as they are.
  void LayOutPendingCells();

  // Starts fetching what the row owns into the cache, ahead of work on many rows.
  void PrefetchOwned() const;

  // Gathers the selected rows, children before their parents, or the rows with all descendants.
  void CollectItems(SCLList& list, bool selected_only, bool with_descendants);

  // The view's layout and drawing passes.
  // With `defer_cells`, a list's rows without shown children leave their cells for later.
  void LayoutSubtree(SCLPoint& cursor, SCLFinderView* view, bool defer_cells = false);
  // The row's content changed: a relayout that keeps the other rows' layouts measures this one.
  void InvalidateLayout() { layout_generation_ = 0; }
  void DrawSubtree(const SCLRect& update_rect, SCLFinderView* view);
  SCLFinderObject* FindItemAt(SCLPoint point);
  SCLFinderObject* FindInsertionItem(SCLPoint point, float row_height, bool& above);
  // Position 1 above the row, 3 indented by one level, anything else below.
  void DrawInsertionMark(SCLFinderView* view, int32_t position);

  // The shared triangle control exists and theme drawing is on.
  static bool IsTriangleControlAvailable();
  // Releases the shared triangle, its message, icons, text and region.
  static void DisposeSharedObjects();

 private:
  bool HasOption(uint32_t bit) const { return (options_ & bit) != 0; }
  void SetOption(uint32_t bit, bool on) {
    options_ = static_cast<uint16_t>(on ? options_ | bit : options_ & ~bit);
  }
  bool HasStateBit(uint32_t bit) const { return (state_ & bit) != 0; }
  void SetStateBit(uint32_t bit, bool on) {
    state_ = static_cast<uint16_t>(on ? state_ | bit : state_ & ~bit);
  }
  void ForgetInView(SCLFinderView* view);
  static void PrepareSharedObjects();
  void DisposeData(SCLFinderView* view);
  void EnsureCellsLaidOut() const {
    if (cells_pending_) const_cast<SCLFinderObject*>(this)->LayOutPendingCells();
  }
  // The cells of a list row whose band starts at the cursor.
  void LayoutListRow(SCLPoint cursor, SCLFinderView* view);

  // What a row's laid-out cells add to its rect. A row without them, whose cells wait or were
  // never laid out, has its rect as its frame, an empty triangle at the left of its layout and no
  // column offsets, and was laid out at the top of its rect. Without default member
  // initializers, so that an optional of it can be made in place.
  struct Cells {
    SCLRect frame;
    SCLRect triangle;
    float laid_out_y;
    std::vector<float> column_offsets;
  };
  // What few rows have: the cells of those drawn, hit or measured, and the view, text, type and
  // index hint that only roots and some special rows set.
  struct Extras {
    std::optional<Cells> cells;
    SCLFinderView* view = nullptr;
    SCLWString extra_text;
    OSType object_type = kFinderObjectPlain;
    int32_t index_hint = -1;

    // Nothing differs from a row without extras.
    bool IsEmpty() const;
  };
  const Cells* CellsIfAny() const { return extras_ && extras_->cells ? &*extras_->cells : nullptr; }
  Cells* CellsIfAny() { return extras_ && extras_->cells ? &*extras_->cells : nullptr; }
  const SCLRect& FrameRect() const {
    const Cells* cells = CellsIfAny();
    return cells ? cells->frame : item_rect_;
  }
  SCLRect TriangleRect() const {
    const Cells* cells = CellsIfAny();
    return cells ? cells->triangle : SCLRect{laid_out_x_, item_rect_.y, 0, 0};
  }
  SCLPoint LaidOutAt() const {
    const Cells* cells = CellsIfAny();
    return {laid_out_x_, cells ? cells->laid_out_y : item_rect_.y};
  }
  // The cells, made from what the row without them stands for.
  Cells& MakeCells();
  // Lets the cells go: the row's rects are its band again.
  void DropCells();
  Extras& MakeExtras();
  // Drops the extras once they hold nothing that a row without them lacks.
  void TrimExtras();

  // Every row of a large folder has these: the small fields are kept together, and what few rows
  // have is in one block made on first use.
  SCLSize size_;
  SCLObject* data_ = nullptr;
  SCLRect item_rect_;
  std::unique_ptr<Extras> extras_;
  // The view's layout generation and the left of the place at which the row was last measured; 0
  // for none.
  uint32_t layout_generation_ = 0;
  float laid_out_x_ = 0;
  // Every option and state bit fits in 16.
  uint16_t options_ = 0;
  uint16_t state_ = 0;
  bool user_flag_ : 1 = false;
  bool selected_ : 1 = false;
  bool in_view_lists_ : 1 = false;
  bool plain_style_row_ : 1 = false;
  bool secondary_hit_ : 1 = false;
  bool triangle_pressed_ : 1 = false;
  bool children_loaded_ : 1 = false;
  bool mark_flag_ : 1 = false;
  bool cells_pending_ : 1 = false;
  bool container_ : 1 = false;
  bool owns_data_ : 1 = false;
};

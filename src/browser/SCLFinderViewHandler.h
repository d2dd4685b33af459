#pragma once

#include <cstdint>
#include <span>

#include "foundation/object/SCLMessageHandler.h"
#include "foundation/object/SCLObjectToken.h"
#include "foundation/system/SCLGeometry.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"

class SCLControl;
class SCLCursor;
class SCLDragMessage;
class SCLDragMgrMsg;
class SCLEventMessage;
class SCLFileSpec;
class SCLFinderCountText;
class SCLFinderObject;
class SCLFinderView;
class SCLFont;
class SCLIcon;
class SCLList;
class SCLMenu;
class SCLPopup;
class SCLTitle;
class SCLTitleBar;

// The commands that a row posts to its view's handler, to run after the current event.
inline constexpr OSType kCommandEditRowName = FourCC("gfe9");
inline constexpr OSType kCommandRevealRow = FourCC("gfe8");

// What a new column title gets from AddColumnTitle and InsertColumnTitle.
struct SCLColumnTitleSettings {
  float width = 0;
  int16_t alignment = 0;
  int32_t column_data = 0;
};

// The data source and the policy behind a browser view. The view knows nothing of what its rows
// stand for: it asks the handler for names, cells, children, order, cursors and permissions, and
// tells it of clicks, renames, deletions, moves, drops and keys. Every operation has a default, so
// a plain handler serves a browser of rows kept in memory; it moves rows that are dropped on a
// container of the same view, and never copies.
class SCLFinderViewHandler : public SCLMessageHandler {
  SCL_CLASS(SCLFinderViewHandler, SCLMessageHandler);

 public:
  using SCLMessageHandler::CanAcceptDrag;
  using SCLMessageHandler::HandleKeyDown;

  static constexpr int32_t kStreamWord = 2;
  static constexpr int16_t kNoDragCursor = -1;

  void Init() override;
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;
  bool HandleCommand(SCLControlMsg& message) override;

  virtual SCLFinderView* GetFinderView() const { return view_; }
  virtual void SetFinderView(SCLFinderView* view) { view_ = view; }
  virtual bool DoViewClear(SCLFinderView* view, SCLControlMsg& message);
  virtual void ViewAwoke(SCLFinderView*) {}
  virtual bool HandleViewMessage(SCLFinderView* view, SCLMessage& message);
  virtual void ViewKeyFocusGained(SCLFinderView*) {}
  virtual void ViewKeyFocusLost(SCLFinderView*) {}

  // Cells and names. The wide forms are asked first.
  virtual bool GetCellData(SCLFinderView* view, SCLFinderObject* object, int32_t column,
                           SCLWString& text, SCLFont*& font, SCLIcon*& icon);
  virtual bool GetObjectHelpTagText(SCLFinderView* view, SCLFinderObject* object, int32_t column,
                                    SCLWString& text);
  virtual bool IsPathRooted(SCLFinderView* view, const SCLWString& path);
  virtual bool CanEditObjectName(SCLFinderView* view, SCLFinderObject* object,
                                 const SCLWString& text);
  virtual bool RenameObject(SCLFinderView* view, SCLFinderObject* object, const SCLWString& name);
  virtual bool ObjectRenamed(SCLFinderView* view, SCLFinderObject* object, const SCLWString& text,
                             int32_t column, SCLFinderObject* parent);
  virtual bool CanEditCell(SCLFinderView* view, SCLFinderObject* object, const SCLWString& text,
                           int32_t column);
  virtual bool SetCellText(SCLFinderView* view, SCLFinderObject* object, const SCLWString& text,
                           int32_t column);
  virtual SCLWString GetObjectName(SCLFinderView* view, SCLFinderObject* object);
  virtual SCLWString GetCellText(SCLFinderView* view, SCLFinderObject* object, int32_t column);
  virtual SCLWString GetPathItemName(SCLFinderView* view, SCLFinderObject* object);
  virtual void GetObjectName(SCLFinderView* view, SCLFinderObject* object, SCLString& name);
  virtual void GetCellText(SCLFinderView* view, SCLFinderObject* object, int32_t column,
                           SCLString& text);
  virtual bool GetCellData(SCLFinderView* view, SCLFinderObject* object, int32_t column,
                           SCLString& text, SCLFont*& font, SCLIcon*& icon);
  virtual bool GetCellLayout(SCLFinderView* view, SCLFinderObject* object, int32_t column,
                             SCLRect& placement);
  virtual bool GetTileCellData(SCLFinderView* view, SCLFinderObject* object, int32_t column,
                               SCLTitleBar* bar);

  // Order and children.
  virtual int32_t CompareObjects(SCLFinderView* view, SCLFinderObject* a, SCLFinderObject* b,
                                 int32_t sort_column);
  // Sorts the rows stably in the order of CompareObjects, reversed when `descending`. A handler
  // that overrides it must keep that order: it may only find faster what it compares.
  virtual void SortObjects(SCLFinderView* view, std::span<SCLFinderObject*> rows,
                           int32_t sort_column, bool descending);
  virtual bool LoadChildren(SCLFinderView* view, SCLFinderObject* container);

  // Deleting.
  virtual bool CanDeleteObjects(SCLFinderView* view, SCLList& objects, bool flag);
  // Empties the list.
  virtual int16_t DeleteObjects(SCLFinderView* view, SCLList& objects, bool flag);
  // 0 lets the view delete the row.
  virtual int16_t DeleteObject(SCLFinderView* view, SCLFinderObject* object, bool flag);
  virtual void ObjectsDeleted(SCLFinderView*) {}

  // Opening and moving. CanOpenContainer and OpenContainer serve ReparentTo; OpenContainer
  // answers true once the row is under its new parent.
  virtual bool CanOpenContainer(SCLFinderView* view, SCLFinderObject* object,
                                SCLFinderObject* new_parent);
  virtual bool OpenContainer(SCLFinderView* view, SCLFinderObject* object,
                             SCLFinderObject* new_parent);
  // Shows its own alerts, and deletes the rows that the move replaces.
  virtual bool CanMoveObjects(SCLFinderView* view, SCLFinderObject* target, SCLList& objects);
  // Empties the list.
  virtual void MoveObjects(SCLFinderView* view, SCLFinderObject* target, SCLList& objects);
  virtual void ObjectsMoved(SCLFinderView*, SCLFinderObject* /*target*/) {}
  virtual bool CanDropOnObject(SCLFinderView* view, SCLDragMessage& message,
                               SCLFinderObject* target);
  virtual bool RequestDeleteObjects(SCLFinderView* view, SCLList& objects, bool flag);
  virtual bool CanRenameObject(SCLFinderView* view, SCLFinderObject* object);
  virtual void PrepareContextMenu(SCLFinderView* view, SCLMenu& menu);
  virtual void AddContextMenuItems(SCLFinderView*, SCLMenu&) {}
  // True lets the row forget that its children are loaded.
  virtual bool UnloadChildren(SCLFinderView* view, SCLFinderObject* container);
  // Told before the row expands or collapses.
  virtual bool ObjectExpansionChanged(SCLFinderView* view, SCLFinderObject* object, bool expanding);
  virtual bool CanExpandObject(SCLFinderView* view, SCLFinderObject* object);
  // The view clears the flag for the length of a drop, a deletion, a drag out or an edit.
  virtual bool GetHandlerFlag() const { return handler_flag_; }
  virtual void SetHandlerFlag(bool flag);
  // Null lets the view keep the root that it has.
  virtual SCLFinderObject* GetRootObject(SCLFinderView* view);
  virtual void ViewDropFinished(SCLFinderView*) {}
  virtual void SelectionChanged(SCLFinderView*, SCLList& /*selection*/) {}
  virtual void ObjectClicked(SCLFinderView*, SCLFinderObject*, SCLEventMessage*) {}
  virtual void ObjectDoubleClicked(SCLFinderView*, SCLFinderObject*, SCLEventMessage*) {}
  // Null lets the view keep its own cursor.
  virtual SCLCursor* GetViewCursor(SCLFinderView* view, SCLFinderObject* object,
                                   SCLEventMessage* event);
  // -1 on the row's own frame, else the view's column at the point.
  virtual int32_t GetColumnAtPoint(SCLFinderView* view, SCLFinderObject* object, SCLPoint point);
  virtual bool RootObjectChanged(SCLFinderView* view, SCLFinderObject* root);
  virtual bool CanSetDisplayMode(SCLFinderView* view, int32_t mode);
  // True when the handler took care of the data object.
  virtual bool DisposeObjectData(SCLFinderView* view, SCLObject* data);
  virtual bool DrawObjectThumbnail(SCLFinderView* view, SCLFinderObject* object, SCLObject* picture,
                                   const SCLRect& picture_rect, const SCLRect& tile_rect);
  virtual bool GetObjectRegion(SCLFinderView* view, platform::RgnHandle region, int32_t part,
                               const SCLRect& rect, int32_t extra);

  // Drags over the view.
  virtual bool CanAcceptDrag(SCLFinderView* view, SCLDragMessage& message);
  virtual bool ViewDragEnter(SCLFinderView* view, SCLDragMessage& message);
  virtual bool ViewDragWithin(SCLFinderView* view, SCLDragMessage& message,
                              SCLFinderObject* target);
  // Answers whether the drag carried a row of this view, moved or not.
  virtual bool ViewDrop(SCLFinderView* view, SCLDragMessage& message, SCLFinderObject* target);
  virtual bool ViewDragExit(SCLFinderView* view, SCLDragMessage& message);
  // The rows of the view that the drag names, in its order. A token that names no row of the view,
  // or a row that is gone, is passed over.
  static void CollectDraggedRows(SCLFinderView* view, SCLDragMgrMsg& drag, SCLList& rows);

  // Drags out of the view. The records are SCLFinderDragData.
  virtual bool CanAddDragData(SCLFinderView* view, SCLDragMgrMsg& message);
  virtual void AddDragData(SCLFinderView*, SCLDragMgrMsg&, SCLFinderObject*, SCLList& /*records*/) {
  }
  virtual void DragFinished(SCLFinderView*) {}
  virtual bool CanSendDragData(SCLFinderView* view);
  virtual int16_t GetDragCursorID(SCLFinderView* view, SCLDragMessage& message);
  // Only the drag cursor is pushed; any other id leaves the cursor alone.
  virtual void SetDragCursor(int16_t id);
  virtual void ResetDragCursor();
  virtual void ObjectsDroppedOutside(SCLFinderView*, SCLList& /*objects*/,
                                     const SCLFileSpec& /*location*/) {}
  virtual int16_t SendDragData(SCLFinderView* view, SCLObjectToken item, OSType flavor,
                               int16_t volume, int32_t folder, SCLList& records);
  virtual bool CanMoveToTrash(SCLFinderView* view, SCLList& objects);
  virtual bool CanRearrangeObject(SCLFinderView* view, SCLFinderObject* object);
  virtual bool DropAtInsertionPoint(SCLFinderView* view, bool query, SCLDragMessage* message,
                                    SCLFinderObject* object, SCLFinderObject* source_parent,
                                    int32_t source_index, SCLFinderObject* destination_parent,
                                    int32_t destination_index);
  // A global point where the view should scroll as if a drag rested there; false for none.
  virtual bool GetAutoScrollPoint(SCLFinderView*, SCLPoint& /*point*/) { return false; }
  // Around each step of a drag's scroll.
  virtual void WillAutoScroll(SCLFinderView*) {}
  virtual void DidAutoScroll(SCLFinderView*) {}
  // The point of a divider line being dragged, while one is.
  virtual bool GetLineDragPoint(SCLFinderView* view, SCLPoint& point);
  virtual void BeginLineDragUpdate(SCLFinderView*) {}
  virtual void EndLineDragUpdate(SCLFinderView*) {}

  // Help.
  virtual bool HasObjectHelpTag(SCLFinderView* view, SCLFinderObject* object, SCLPoint point,
                                bool& suppress);
  virtual bool ShowToolTip(SCLFinderView* view, SCLFinderObject* object, int32_t column);
  virtual bool HideToolTip(SCLFinderView* view);

  // Keys and the column header.
  virtual void CancelKeyPressed(SCLFinderView*) {}
  virtual void ColumnMoved(SCLFinderView*, int32_t /*column*/, const SCLRect& /*rect*/) {}
  virtual void ColumnTitleChanged(SCLFinderView*, SCLTitle*, SCLTitleBar*, const SCLRect&) {}
  virtual void SortOrderChanged(SCLFinderView* view, int32_t column, bool flag);
  virtual void SortColumnChanged(SCLFinderView* view, int32_t column);
  virtual bool HandleKeyDown(SCLFinderView* view, SCLEventMessage& message);
  virtual bool PreviewKeyDown(SCLFinderView* view, SCLEventMessage& message);

  // The path popup and the path text.
  virtual int32_t GetPathMenuSelection(SCLFinderView* view, SCLPopup& popup);
  virtual bool PathMenuItemChosen(SCLFinderView* view, SCLPopup& popup, bool& keep);
  virtual void PreparePathMenu(SCLFinderView*, SCLMenu&) {}
  virtual void BuildPathText(SCLFinderView* view, SCLControl& control);
  virtual void GetItemCounterText(SCLFinderView* view, SCLFinderCountText& counter, int32_t total);
  virtual void ColumnTick(SCLFinderView*, int32_t /*old_id*/, int32_t /*new_id*/) {}

  // Columns of the view's header bar; false without one.
  virtual bool AddColumnTitle(SCLFinderView* view, const SCLString& name,
                              const SCLColumnTitleSettings& settings, int32_t& index);
  virtual bool InsertColumnTitle(SCLFinderView* view, const SCLString& name, int32_t position,
                                 const SCLColumnTitleSettings& settings, int32_t& index);
  virtual bool RemoveColumnTitle(SCLFinderView* view, const SCLString& name);
  virtual bool RemoveColumnTitle(SCLFinderView* view, int32_t index);
  virtual bool CountColumnTitles(SCLFinderView* view, int32_t& count);

  // ---- Used by the browser view ----
  // A style word that every view takes in place of its own, or kNoStyleOverride.
  static constexpr int32_t kNoStyleOverride = -1;
  static void SetStyleOverride(int32_t word);
  static int32_t GetStyleOverride();
  // ---- End of what the browser view uses ----

 private:
  SCLCursor* drag_cursor_ = nullptr;
  int16_t drag_cursor_id_ = kNoDragCursor;
  bool handler_flag_ = true;
  SCLFinderView* view_ = nullptr;
};

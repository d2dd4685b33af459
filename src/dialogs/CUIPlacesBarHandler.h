// The places bar: the narrow list beside the browser of the managed open, choose-folder and save
// dialogs. It lists the session's places in the session's order, the user's favourites after them,
// and under the Projects place the fixed rows Project Search, Files In Use and Project Trash, which
// work only in an open dialog inside a Workspace project. A click shows the place in the dialog;
// when the dialog's location changes otherwise, the bar selects the row of the new location. The
// user removes favourites with the context menu or the Delete key.
//
// The bar rebuilds itself when the session says that its places or favourites changed. Dialogs
// nest (a folder chooser over a dialog that has a bar of its own): the bar read last is the one
// that follows the session, and when it goes the one before it follows again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "browser/SCLFinderViewHandler.h"
#include "client/core/QContainer.h"
#include "client/core/QNode.h"

class CUIFileDialogModule;
class CUIQDataObj;
class CUIToolTip;
class SCLFinderObject;
class SCLFinderView;

namespace ostrel::q {
class QFavorite;
class QURL;
}  // namespace ostrel::q

class CUIPlacesBarHandler : public SCLFinderViewHandler {
  SCL_CLASS(CUIPlacesBarHandler, SCLFinderViewHandler);

 public:
  // What a row stands for, as its data object's kind says. The fixed rows have no node.
  static constexpr int32_t kPlaceRow = 0;
  static constexpr int32_t kProjectSearchRow = 2;
  static constexpr int32_t kProjectTrashRow = 3;
  static constexpr int32_t kFilesInUseRow = 4;

  // The command of the context menu's Remove from Favorites.
  static constexpr OSType kCommandRemoveFavorites = FourCC("REMF");

  using SCLFinderViewHandler::GetCellData;
  using SCLFinderViewHandler::HandleKeyDown;

  CUIPlacesBarHandler();

  void Finalize() override;
  void Read(SCLObjStream& stream) override;
  void AfterReadAll() override;

  // Wiring for a bar that is built in code; SetPlacesView lays the view out as AfterReadAll does.
  void SetPlacesView(SCLFinderView* view);
  SCLFinderView* GetPlacesView() const { return places_view_; }
  void SetModule(CUIFileDialogModule* module) { module_ = module; }
  CUIFileDialogModule* GetModule() const { return module_; }
  // Makes the bar the one that follows the session; AfterReadAll does this.
  void BecomeCurrent();
  // The bar that follows the session's changes; null when there is none.
  static CUIPlacesBarHandler* GetCurrent();

  // Rebuilds every row from the session.
  virtual void Refresh();
  // With `keep`, nothing changes.
  virtual void Rebuild(bool keep);
  virtual void FillPlaces(SCLFinderObject* root);
  // The session's places or favourites changed.
  virtual void RefreshFromNotification();
  // The dialog's location changed: the project rows follow, and the place shown is selected.
  virtual void LocationChanged();
  // The dialog turned to another page: the place that it shows now is selected.
  virtual void PageShown();

  // Selects the top-level row of the node's place without showing it; false when none matches, and
  // for a node without a URL.
  bool SelectPlaceForNode(const ostrel::q::QNode& node);
  // Enables the fixed project rows below `row` (the root for null), and draws them again.
  void EnableProjectRows(bool enable, SCLFinderObject* row);
  // Only an open dialog whose location lies in a Workspace project, reached by a location change.
  bool IsLocationInProject();
  // Shows the place of the row in the dialog.
  void OpenPlace(SCLFinderObject* row);
  SCLFinderObject* GetProjectPlaceRow() const { return project_place_row_; }

  // ---- The view's questions and notices ----
  bool HandleCommand(SCLControlMsg& message) override;
  bool DoViewClear(SCLFinderView* view, SCLControlMsg& message) override;
  bool GetCellData(SCLFinderView* view, SCLFinderObject* object, int32_t column, SCLWString& text,
                   SCLFont*& font, SCLIcon*& icon) override;
  bool GetObjectHelpTagText(SCLFinderView* view, SCLFinderObject* object, int32_t column,
                            SCLWString& text) override;
  int32_t CompareObjects(SCLFinderView* view, SCLFinderObject* a, SCLFinderObject* b,
                         int32_t sort_column) override;
  bool LoadChildren(SCLFinderView* view, SCLFinderObject* container) override;
  // Removes the user's favourites among `objects` from the session, and keeps in the list only the
  // rows of those that were removed, which the view then deletes. False when none was removed.
  bool RequestDeleteObjects(SCLFinderView* view, SCLList& objects, bool flag) override;
  void AddContextMenuItems(SCLFinderView* view, SCLMenu& menu) override;
  void SelectionChanged(SCLFinderView* view, SCLList& selection) override;
  void ObjectDoubleClicked(SCLFinderView* view, SCLFinderObject* object,
                           SCLEventMessage* event) override;
  bool HasObjectHelpTag(SCLFinderView* view, SCLFinderObject* object, SCLPoint point,
                        bool& suppress) override;
  bool ShowToolTip(SCLFinderView* view, SCLFinderObject* object, int32_t column) override;
  bool HideToolTip(SCLFinderView* view) override;
  // Keys with Command: the dialog's letters.
  bool HandleKeyDown(SCLFinderView* view, SCLEventMessage& message) override;
  // Tab moves on to the dialog's list.
  bool PreviewKeyDown(SCLFinderView* view, SCLEventMessage& message) override;

 private:
  SCLFinderObject* AddPlaceRow(SCLFinderObject* parent, const ostrel::q::QFavorite& favorite,
                               SCLSize size);
  SCLFinderObject* AddFixedRow(SCLFinderObject* parent, int32_t kind, SCLSize size);
  void AddFavorites(SCLFinderObject* root,
                    const ostrel::q::QTypedContainer<ostrel::q::QURL>& places, SCLSize size);
  void UpdateProjectPlaceExpansion();
  bool RemoveFavoritesCommand(SCLControlMsg& message);
  // The rows among `rows` that stand for the user's favourites, in order.
  std::vector<SCLFinderObject*> CollectUserFavorites(SCLList& rows);
  std::vector<SCLFinderObject*> CollectSelectedUserFavorites();
  bool GetHelpText(SCLFinderObject* object, SCLWString& text);
  SCLIcon* GetPlaceRowIcon(SCLFinderObject* row, CUIQDataObj& data);
  void ShowFixedPage(int32_t kind);
  // Selects the row of what the dialog shows: on the search and deleted-items pages their fixed
  // row, while it can be used; elsewhere the place of the browser's location. None when no row
  // matches.
  void SelectShownPlace();
  // The fixed row of the page that the dialog shows; -1 on the projects page.
  int32_t GetShownFixedKind();
  void SelectRow(SCLFinderObject* row);
  void DeleteRows();

  SCLFinderView* places_view_ = nullptr;
  CUIFileDialogModule* module_ = nullptr;
  std::unique_ptr<CUIToolTip> tool_tip_;
  // Set while the bar reports a selection of its own, while a click shows its place, and while a
  // favourite is being removed from the session.
  bool selecting_ = false;
  bool navigating_ = false;
  bool removing_ = false;
  SCLFinderObject* project_place_row_ = nullptr;
  bool is_current_ = false;
};

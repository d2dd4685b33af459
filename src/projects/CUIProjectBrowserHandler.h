// The project browser: the handler behind each page of the managed file dialogs. It turns the
// core's tree of Workspaces, projects, folders and assets into rows over CUIQDataObj items, keeps
// them up to date through the core's change interests, and drives navigation: which container is
// the view's root, going into and out of containers, the selection and the keys.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "browser/SCLFinderViewHandler.h"
#include "client/core/QContainer.h"
#include "client/core/QFlags.h"
#include "client/core/QNode.h"
#include "foundation/text/SCLWString.h"
#include "tessaryui/core/status_codes.h"

class CUIFileDialogModule;
class CUIQDataObj;
class CUIToolTip;
class SCLFinderObject;
class SCLFinderView;
class SCLPixMap;
class SCLTitleBar;

namespace ostrel::q {
class QAsset;
class QFavorite;
class QImage;
class QProject;
class QStatus;
class QString;
}  // namespace ostrel::q

class CUIProjectBrowserHandler : public SCLFinderViewHandler {
  SCL_CLASS(CUIProjectBrowserHandler, SCLFinderViewHandler);

 public:
  using NodeList = ostrel::q::QTypedContainer<ostrel::q::QNode>;
  using URLList = ostrel::q::QTypedContainer<ostrel::q::QURL>;

  // The kinds of change that the handler's four interest codes stand for, in the order asked.
  static constexpr int32_t kRootChanges = 4;
  static constexpr int32_t kChildrenChanges = 16;
  static constexpr int32_t kUnusedChanges = 512;
  static constexpr int32_t kItemChanges = 8;

  // Listing flags.
  static constexpr int32_t kFlagFirstListing = 1001;
  static constexpr int32_t kFlagWithDeleted = 9;
  static constexpr int32_t kFlagMergeListing = 1;
  static constexpr int32_t kFlagRefreshRequest = 2;
  // The one flag of every property comparison.
  static constexpr int32_t kFlagCompare = 1099;

  // Status codes of the core that the browser tells apart: the user cancelled (a login, say), the
  // network failed, the file is in use, the name is taken.
  static constexpr int32_t kStatusCancelled = ostrel::q::kQStatusCodeCancelled;
  static constexpr int32_t kStatusNetworkFailure = ostrel::q::kQStatusCodeNetworkFailure;
  static constexpr int32_t kStatusFileInUse = ostrel::q::kQStatusCodeLockedElsewhere;
  static constexpr int32_t kStatusDuplicateName = ostrel::q::kQStatusCodeFileAlreadyExists;

  // Node operations of SupportsOperation.
  static constexpr int32_t kOperationDelete = 0;
  static constexpr int32_t kOperationEnter = 10;

  // Properties that rows are sorted by.
  static constexpr int32_t kPropertySortName = 13;
  static constexpr int32_t kLastColumnProperty = 7;

  // Milliseconds that a refresh waits for a pending node.
  static constexpr int32_t kPendingWait = 3000;

  CUIProjectBrowserHandler();

  void Finalize() override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

  // ---- Overrides of the view's questions ----
  bool DoViewClear(SCLFinderView* view, SCLControlMsg& message) override;
  bool CanOpenContainer(SCLFinderView* view, SCLFinderObject* object,
                        SCLFinderObject* new_parent) override;
  bool CanMoveObjects(SCLFinderView* view, SCLFinderObject* target, SCLList& objects) override;
  void ObjectsMoved(SCLFinderView* view, SCLFinderObject* target) override;
  bool RequestDeleteObjects(SCLFinderView* view, SCLList& objects, bool flag) override;
  bool HideToolTip(SCLFinderView* view) override;
  void CancelKeyPressed(SCLFinderView* view) override;

  // Listing, order and renaming.
  bool LoadChildren(SCLFinderView* view, SCLFinderObject* container) override;
  bool UnloadChildren(SCLFinderView* view, SCLFinderObject* container) override;
  // Final, since SortObjects orders as it does.
  int32_t CompareObjects(SCLFinderView* view, SCLFinderObject* a, SCLFinderObject* b,
                         int32_t sort_column) final;
  // Takes each row's node once, and has the core compare the nodes.
  void SortObjects(SCLFinderView* view, std::span<SCLFinderObject*> rows, int32_t sort_column,
                   bool descending) override;
  bool CanEditObjectName(SCLFinderView* view, SCLFinderObject* object,
                         const SCLWString& text) override;
  bool RenameObject(SCLFinderView* view, SCLFinderObject* object, const SCLWString& name) override;

  // Interests follow the rows that are shown.
  bool ObjectExpansionChanged(SCLFinderView* view, SCLFinderObject* object,
                              bool expanding) override;

  // ---- Wiring ----
  CUIFileDialogModule* GetModule() const { return module_; }
  void SetModule(CUIFileDialogModule* module) { module_ = module; }
  SCLTitleBar* GetColumnHeaderBar() const { return header_bar_; }
  void SetColumnHeaderBar(SCLTitleBar* bar) { header_bar_ = bar; }
  SCLObject* GetSplitTarget() const { return split_target_; }
  void SetSplitTarget(SCLObject* target) { split_target_ = target; }
  CUIToolTip* GetToolTip() const { return tool_tip_.get(); }
  void SetToolTip(std::unique_ptr<CUIToolTip> tool_tip);
  // The label that the core answered to the last support query of a command.
  const SCLWString& GetOperationText() const { return operation_text_; }
  void SetOperationText(const SCLWString& text) { operation_text_ = text; }
  const ostrel::q::QFlags& GetPriorityFlags() const { return priority_flags_; }
  const ostrel::q::QFlags& GetCompareFlags() const { return compare_flags_; }

  // The session's interest codes: changes of the root, below listed containers, of listed items.
  int32_t GetRootCookie() const { return interests_[0]; }
  int32_t GetChildrenCookie() const { return interests_[1]; }
  int32_t GetItemCookie() const { return interests_[3]; }

  // ---- Navigation ----
  // Roots the view at the session, whose children are the Workspaces.
  virtual void BrowseSession();
  virtual void SetRootNode(const ostrel::q::QNode& node, bool refresh);
  // A root whose children the caller adds: nothing is listed, followed or remembered.
  virtual SCLFinderObject* SetRootNode(const ostrel::q::QNode& node);
  virtual void ClearBrowser();
  // Makes the row the view's root; null empties the view. With `refresh` the location, the scroll
  // position, the information pane and, when the row was listed, its rows are brought up to date.
  virtual void NavigateTo(SCLFinderObject* item, bool refresh);
  // The next expansion lists the children again.
  virtual void CollapseAndClear(SCLFinderObject* item);
  virtual void CollapseChildren(SCLFinderObject* item);
  virtual void DiscardExpandedChildren(SCLFinderObject* item);
  virtual void SelectFirstItem();
  virtual void SelectLastItem();
  virtual bool UpdateFileInfoPane();
  virtual int32_t GetCurrentPage();

  // Null without a row or data.
  static CUIQDataObj* GetItemData(SCLFinderObject* item);
  static ostrel::q::QNode GetItemNode(SCLFinderObject* item);
  // The row's alias target, else its node.
  static ostrel::q::QNode GetTargetNode(SCLFinderObject* item);
  static SCLFinderObject* GetParentItem(SCLFinderObject* item);
  bool CanGoUp() const;
  // Makes page 0 current and answers its browser.
  CUIProjectBrowserHandler* ShowProjectsPage();

  // History entries; a row without a URL anywhere up its chain gives none.
  bool AddItemToHistory(SCLFinderObject* item);
  bool AddBreadCrumbs(ostrel::q::QFavorite& favorite, SCLFinderObject* item);
  bool AddCurrentLocationToHistory();
  // Crumbs typed by their URI type; false when the chain mixes types.
  bool FillFavorite(ostrel::q::QFavorite& favorite, SCLFinderObject* item);

  // False when a selected row has no node; the nodes before it stay in the list.
  bool CollectSelectedNodes(NodeList& nodes);
  // A query answers whether the core would delete the selection; an execution deletes it.
  bool DeleteSelectedNodes(SCLControlMsg& message, ostrel::q::QStatus& status);

  // ---- Listing and refreshing rows ----
  bool ExploreChildren(SCLFinderObject* item, SCLSize item_size);
  // Merges a new listing into the rows: rows of nodes still listed stay as they are. True when a
  // row was removed or added.
  bool ReloadChildren(SCLFinderObject* item);
  bool ReloadTree(SCLFinderObject* item);
  // The rows listed before that the view does not show open, at and below `item`, follow what
  // is listed now: open ones at once, closed ones when they are opened again. Those on the way up
  // to the root are left to the browser's return there.
  void RelistHiddenRows(SCLFinderObject* item);
  void SynchronizeItem(SCLFinderObject* item);
  void RefreshRoot();
  bool RefreshChangedItem(SCLFinderObject* item);
  virtual void RefreshSelection();
  virtual void RefreshContainerItem(SCLFinderObject* item);
  void RefreshSelectionFromServer();
  SCLFinderObject* FindChildByURL(SCLFinderObject* item, const ostrel::q::QURL& url);
  // Goes to, or makes, the child of `item` for the node.
  bool FindOrAddChild(SCLFinderObject*& item, const ostrel::q::QNode& node);
  bool PassesFilter(const ostrel::q::QNode& node, const ostrel::q::QNode& alias_target,
                    bool is_container);
  bool FilterURL(const ostrel::q::QString& url);
  void AddListingFlags(ostrel::q::QFlags& flags);
  // The row's alias target, resolved and cached on first use; false when it cannot be had.
  bool ResolveItemAlias(SCLFinderObject* item, ostrel::q::QNode& target);

  // ---- Interests ----
  bool RegisterItemInterests(SCLFinderObject* item, bool force);
  bool RegisterSubtreeInterests(SCLFinderObject* item, bool force);
  void RegisterChildInterests(SCLFinderObject* item);
  void UnregisterItemInterests(SCLFinderObject* item);
  void ResetInterestInSubtree(SCLFinderObject* item, SCLFinderObject* keep);
  // Rows that stopped following changes while another page was shown follow them again, and
  // first catch up with what changed meanwhile.
  void ResumeWatching();
  void ReexploreExpandedFolders(SCLFinderObject* item);
  void PrefetchChildren(SCLFinderObject* item);
  // Replaces the row by one over a fresh copy of its asset; the caller removes the old row, which
  // is marked deleted.
  virtual void RefreshAssetItem(SCLFinderObject* item);

  // ---- Rows' texts and icons, columns and view settings ----
  using SCLFinderViewHandler::GetCellData;
  using SCLFinderViewHandler::GetObjectName;
  using SCLFinderViewHandler::HandleKeyDown;

  // Display modes of the module.
  static constexpr int32_t kModeList = 0;
  static constexpr int32_t kModeThumbnails = 1;
  static constexpr int32_t kModeIcons = 2;
  static constexpr int32_t kModeTiles = 3;

  bool GetCellData(SCLFinderView* view, SCLFinderObject* object, int32_t column, SCLWString& text,
                   SCLFont*& font, SCLIcon*& icon) override;
  // The text, font and icon of one column of a row over the node; true when a text was supplied.
  virtual bool GetItemDisplayData(SCLFinderView* view, SCLFinderObject* item,
                                  const ostrel::q::QNode& node, const ostrel::q::QNode& target,
                                  int32_t column, SCLWString& text, SCLFont*& font, SCLIcon*& icon);
  virtual bool IsListMode(SCLFinderView* view);
  // The settings section of the dialog's kind.
  SCLWString GetViewSettingsKey();
  // The divider, the display mode and the header bar's columns, kept per dialog kind.
  void SaveColumnSettings();
  void LoadColumnSettings();
  // The context menu's "View" and "Arrange By" submenus.
  void AddViewMenu();
  void AddArrangeByMenu();
  // Draws the map fitted into the rect with its aspect kept, centred.
  void DrawThumbnailPicture(SCLPixMap& map, const SCLRect& rect);
  // In thumbnails mode, the row's state badge at the foot of its picture.
  bool DrawStatusBadge(SCLFinderView* view, SCLFinderObject* item, const SCLRect& rect);

  // ---- Thumbnails ----
  bool DrawObjectThumbnail(SCLFinderView* view, SCLFinderObject* object, SCLObject* picture,
                           const SCLRect& picture_rect, const SCLRect& tile_rect) override;
  // True when the JPEG thumbnail was drawn; anything else is left to the view's icon.
  bool DrawThumbnailImage(SCLFinderView* view, SCLFinderObject* item, const SCLRect& rect,
                          const ostrel::q::QImage& thumbnail);

  // ---- Favourites, history and navigation by path ----
  // A query answers whether the history can move; an execution shows where it moved to.
  bool GoBack(SCLControlMsg& message);
  bool GoForward(SCLControlMsg& message);
  // On the pages other than the first: shows the selected item in its folder there.
  bool OpenContainingFolder(SCLControlMsg& message);
  bool GoToFavorite(const ostrel::q::QFavorite& favorite, bool enter, bool select);
  bool GoToPlace(int32_t place);
  bool RevealAsset(const ostrel::q::QAsset& asset);
  // Each walks the path from the top, listing containers on the way, and shows its end: `enter`
  // opens a container, `select` selects the item in its folder. False when a step was not found;
  // the deepest item reached is shown then.
  bool GoToPathURLs(const URLList& urls, bool enter, bool select);
  bool WalkBrowsedPath(const URLList& urls, bool enter, bool select);
  bool WalkCanonicalPath(const URLList& urls, bool enter, bool select);
  // Where both walks start, with nothing selected: the disk's row at the root of the view.
  SCLFinderObject* StartWalkAtDisk(SCLFinderView& view, ostrel::q::QNode& disk);
  bool RevealItem(SCLFinderObject* item, bool enter, bool select);

  // ---- Opening items, selection, names and help tags ----
  bool HasObjectHelpTag(SCLFinderView* view, SCLFinderObject* object, SCLPoint point,
                        bool& suppress) override;
  bool GetObjectHelpTagText(SCLFinderView* view, SCLFinderObject* object, int32_t column,
                            SCLWString& text) override;
  bool ShowToolTip(SCLFinderView* view, SCLFinderObject* object, int32_t column) override;
  SCLWString GetObjectName(SCLFinderView* view, SCLFinderObject* object) override;
  bool CanRenameObject(SCLFinderView* view, SCLFinderObject* object) override;
  virtual bool OpenSelection();
  virtual bool CollapseSelectedItem();
  virtual bool ExpandSelectedItem();
  // A file accepts the dialog; a container, an alias's target too, is entered.
  void OpenItem(SCLFinderView* view, SCLFinderObject* item);
  void ObjectDoubleClicked(SCLFinderView* view, SCLFinderObject* item,
                           SCLEventMessage* event) override;
  void SelectionChanged(SCLFinderView* view, SCLList& selection) override;

  // ---- Commands and keys ----
  bool HandleCommand(SCLControlMsg& message) override;
  // Plain keys, before the view: moving the selection, OK, Tab and, in a list, opening and closing
  // the selected folder.
  bool PreviewKeyDown(SCLFinderView* view, SCLEventMessage& message) override;
  // Keys with Command that the view left: back, forward, up, delete, select all, new folder and
  // the dialog's letters.
  bool HandleKeyDown(SCLFinderView* view, SCLEventMessage& message) override;

  // ---- Item commands and the context menu ----
  // Node operations that the item commands ask the core about.
  static constexpr int32_t kOperationRemoveFromList = 1;
  static constexpr int32_t kOperationEditProperties = 5;
  static constexpr int32_t kOperationSynchronize = 7;
  static constexpr int32_t kOperationRevokeLogin = 8;
  static constexpr int32_t kOperationRestore = 9;
  static constexpr int32_t kOperationExpunge = 11;
  static constexpr int32_t kOperationCheckIn = 13;
  static constexpr int32_t kOperationRevert = 14;
  static constexpr int32_t kOperationMarkInUse = 15;

  // Each asks the core, on the first selected node with the whole selection as the set, whether
  // it would do the operation; the label that comes with the answer becomes the operation text.
  // An execution starts the core's own dialogs for it, over the dialog's window, and the core
  // reports what fails. False, and nothing asked, without a selection that has nodes.
  bool RestoreSelection(SCLControlMsg& message);
  bool ExpungeSelection(SCLControlMsg& message);
  bool MarkSelectionInUse(SCLControlMsg& message);
  bool CheckInSelection(SCLControlMsg& message);
  bool RevertSelection(SCLControlMsg& message);
  // Logs out of the one selected Workspace.
  bool RevokeLogin(SCLControlMsg& message);
  // Deletes the assets of all listed rows for good, through the project of the last of them.
  // With `confirm` the user is asked first. False when nothing is listed.
  bool DeleteAllDeletedItems(SCLControlMsg& message, bool confirm);
  // The commands that the selection offers now, in groups, then the View and Arrange By menus.
  void AddContextMenuItems(SCLFinderView* view, SCLMenu& menu) override;

  // ---- Items dropped on the browser ----
  // Flags of the core's preflight before a copy leaves its project, and of a copy between
  // working copies.
  static constexpr int32_t kFlagPreflightFurther = 14;
  static constexpr int32_t kFlagCopyWorkingCopies = 20;

  // Appends to `rest` the nodes of `nodes` that `taken_out` does not hold, in order. True.
  static bool SubtractNodes(const NodeList& nodes, const NodeList& taken_out, NodeList& rest);
  // Brings the files among the nodes up to date before they leave the project: files that the
  // preflight finds out of date or changed on both sides go to the core's sync, with its dialog.
  ostrel::q::QStatus& PreflightAndSync(ostrel::q::QStatus& status,
                                       const ostrel::q::QProject& project, const NodeList& nodes);
  // Copies the nodes, through their working copies when the source project is a Workspace's, into
  // the target's working copy. A target without one fails at once with "no such replica"; a
  // source without one is left out, and the copy of the rest then fails with that code.
  ostrel::q::QStatus& CopyNodes(ostrel::q::QStatus& status, const ostrel::q::QProject& source,
                                const NodeList& nodes, const ostrel::q::QNode& target,
                                NodeList& copies);
  // Uploads the assets that the copies stand for in the project, with the comment. Nothing is
  // asked of the core when none of them is an asset.
  ostrel::q::QStatus& UploadNodes(ostrel::q::QStatus& status, const ostrel::q::QProject& project,
                                  const NodeList& copies, const ostrel::q::QString& comment);
  // One check-in comment for the files of a drop. The comment is written only when the user
  // confirmed.
  bool AskVersionComment(ostrel::q::QString& comment);

  // The core's verdicts on a drop.
  static constexpr int32_t kDropRefused = 0;
  static constexpr int32_t kDropMove = 1;
  static constexpr int32_t kDropCopy = 2;

  // Rows dragged within this view go where the core says: a move, or a copy when the core wants
  // one or Option is held. Drags from elsewhere are refused.
  bool ViewDrop(SCLFinderView* view, SCLDragMessage& message, SCLFinderObject* target) override;
  // Asks the core to move the rows' nodes; the rows follow the core's change notices.
  void MoveObjects(SCLFinderView* view, SCLFinderObject* target, SCLList& objects) override;
  // Copies the nodes into the target, leaving out those that clash with what is there. Between
  // projects the files are brought up to date first and, into a Workspace, uploaded with one
  // comment. False when it failed, which has been shown, or the user cancelled.
  bool CopyDroppedItems(SCLFinderView* view, SCLDragMessage& message, SCLFinderObject* target,
                        const NodeList& nodes);

 protected:
  // A row under `parent` for a listed node, or null when the node is not to be listed.
  SCLFinderObject* CreateChildRow(SCLFinderObject* parent, const ostrel::q::QNode& node,
                                  SCLSize item_size);
  // A root row over the node, not yet in the view.
  SCLFinderObject* MakeRootRow(const ostrel::q::QNode& node);
  // The root of a page whose rows the page adds itself: it can be neither selected nor dragged.
  // Whatever the view showed before is cleared first.
  SCLFinderObject* InstallListRoot(const ostrel::q::QNode& node);
  // A root row over the node, with children of the size, in no view.
  static SCLFinderObject* NewRootRow(const ostrel::q::QNode& node, SCLSize item_size);
  // A leaf row under the root of such a page over the asset, or null when the host's filter
  // refuses it.
  SCLFinderObject* AddListedAsset(SCLFinderObject* root, const ostrel::q::QAsset& asset,
                                  SCLSize item_size);

 private:
  void AcquireInterests();
  void RelinquishInterests();
  // CompareObjects over the nodes that two rows sort by.
  int32_t ComparePropertyOf(const ostrel::q::QNode& x, const ostrel::q::QNode& y,
                            int32_t sort_column) const;

  SCLObject* spare_reference_ = nullptr;
  CUIFileDialogModule* module_ = nullptr;
  SCLObject* pages_[3] = {};
  SCLTitleBar* header_bar_ = nullptr;
  SCLObject* split_target_ = nullptr;
  std::unique_ptr<CUIToolTip> tool_tip_;
  int32_t interests_[4] = {ostrel::q::kQNoInterest, ostrel::q::kQNoInterest,
                           ostrel::q::kQNoInterest, ostrel::q::kQNoInterest};
  bool interests_acquired_ = false;
  SCLWString operation_text_;
  ostrel::q::QFlags priority_flags_;
  ostrel::q::QFlags compare_flags_;
};

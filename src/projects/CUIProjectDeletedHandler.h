// The deleted-items page of the managed open and choose-folder dialogs. It lists, flat under the
// location project, either the project's trash (every deleted file, whatever folder it was in) or
// the files that the user has in use, and keeps the dialog's restore and delete commands in step
// with what can be done to the selection.
#pragma once

#include <cstdint>
#include <utility>

#include "projects/CUIProjectBrowserHandler.h"

class CUIProjectDeletedHandler : public CUIProjectBrowserHandler {
  SCL_CLASS(CUIProjectDeletedHandler, CUIProjectBrowserHandler);

 public:
  static constexpr int32_t kListTrash = 0;
  static constexpr int32_t kListInUse = 1;
  // The project's node that gathers the files in use.
  static constexpr int32_t kInUseNode = 201;

  void AfterRead() override;
  bool HandleCommand(SCLControlMsg& message) override;
  bool LoadChildren(SCLFinderView* view, SCLFinderObject* container) override;
  void SelectionChanged(SCLFinderView* view, SCLList& selection) override;
  void ObjectDoubleClicked(SCLFinderView* view, SCLFinderObject* item,
                           SCLEventMessage* event) override;
  void ClearBrowser() override;
  // The trash or the files-in-use entries, by list mode, for the page's own view only.
  void AddContextMenuItems(SCLFinderView* view, SCLMenu& menu) override;
  void AddTrashContextMenuItems(SCLFinderView* view);
  void AddInUseContextMenuItems(SCLFinderView* view);
  void RefreshSelection() override;

  int32_t GetListMode() const { return list_mode_; }
  // Takes effect with the next Reload.
  void SetListMode(int32_t mode) { list_mode_ = mode; }

  // The page's tab is named for the trash, so the page shown by its tab lists the trash. While a
  // scope lives, showing the page keeps the list that a place has just set, the files in use too.
  class KeepListModeScope {
   public:
    explicit KeepListModeScope(CUIProjectDeletedHandler& page)
        : page_(page), kept_(std::exchange(page.keeps_list_mode_, true)) {}
    ~KeepListModeScope() { page_.keeps_list_mode_ = kept_; }
    KeepListModeScope(const KeepListModeScope&) = delete;
    KeepListModeScope& operator=(const KeepListModeScope&) = delete;

   private:
    CUIProjectDeletedHandler& page_;
    bool kept_;
  };
  // Lists the page afresh from the core.
  void Reload();
  void ListDeletedAssets();
  void ListSpecialNode();
  // Restore and delete follow their queries on the trash list and are off otherwise.
  virtual void UpdateCommandState();

 private:
  int32_t list_mode_ = kListTrash;
  bool keeps_list_mode_ = false;
};

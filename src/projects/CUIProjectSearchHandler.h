// The search page of the managed open and choose-folder dialogs. It asks the core for the assets
// of the location project whose name, metadata, keywords or check-in comments hold the typed text,
// and lists them, each as a leaf row, under the project's root; a column tells where each matched.
#pragma once

#include <cstdint>

#include "projects/CUIProjectBrowserHandler.h"

class SCLPopup;
class SCLTextField;

class CUIProjectSearchHandler : public CUIProjectBrowserHandler {
  SCL_CLASS(CUIProjectSearchHandler, CUIProjectBrowserHandler);

 public:
  // The scope popup's values; any other searches everywhere.
  static constexpr int32_t kScopeAll = 0;
  static constexpr int32_t kScopeFileName = 1;
  static constexpr int32_t kScopeMetadata = 2;
  static constexpr int32_t kScopeKeywords = 3;
  static constexpr int32_t kScopeComments = 4;
  // The column that shows where a result matched, and the node property behind it.
  static constexpr int32_t kColumnMatch = 8;
  static constexpr int32_t kPropertyMatch = 18;
  // Search flags.
  static constexpr int32_t kFlagSearch = 1109;
  static constexpr int32_t kFlagSearchScope = 1110;
  static constexpr int32_t kFlagRootAsset = 1;

  void Read(SCLObjStream& stream) override;
  void AfterRead() override;
  bool HandleCommand(SCLControlMsg& message) override;
  bool LoadChildren(SCLFinderView* view, SCLFinderObject* container) override;
  // Where the result matched, in its own column.
  bool GetItemDisplayData(SCLFinderView* view, SCLFinderObject* item, const ostrel::q::QNode& node,
                          const ostrel::q::QNode& target, int32_t column, SCLWString& text,
                          SCLFont*& font, SCLIcon*& icon) override;

  SCLTextField* GetSearchField() const { return search_field_; }
  SCLPopup* GetScopePopup() const { return scope_popup_; }
  void SetSearchControls(SCLTextField* field, SCLPopup* scope);

  // Replaces the results by those of a search for the text; an empty text does nothing.
  virtual void Search(const SCLWString& text);
  // Roots the page at the location project, unless it is rooted there already.
  void ShowProjectRoot();
  // The page has just come to the front from the places.
  void Activate();
  // The page is left: its rows stop following changes.
  void StopWatchingResults();

 private:
  void FocusSearchField();
  void WatchResults();
  bool DeleteResults(SCLControlMsg& message);

  SCLTextField* search_field_ = nullptr;
  SCLPopup* scope_popup_ = nullptr;
};

#pragma once

#include <memory>

#include "support/framework/BrowserModule.h"

class CUIProjectBrowserHandler;
class CUIProjectDeletedHandler;
class CUIProjectSearchHandler;
class SCLButton;
class SCLFinderObject;
class SCLPopup;
class SCLTextField;
class SCLFinderScrollView;
class SCLFinderView;
class SCLRiderView;
class SCLSplitView;
class SCLTitleBar;
class SCLView;
class SCLWindow;

namespace test {

// A managed dialog that runs nothing: its module answers for the window below.
class BrowserDialogModule : public BrowserModule {
 public:
  int32_t RunDialog(SCLWindow*, const platform::Rect&, ostrel::ktl::UIDataInternal*) override {
    return 4;
  }
  int32_t GetFirstSelectedFile(FileSpec&, String&) override { return 2; }
  int32_t GetNextSelectedFile(FileSpec&, String&) override { return 2; }
  int32_t SetLocationAndSelectFile(const FileSpec&, const String&) override { return 2; }
  int32_t GetTargetFileSpec(FileSpec&) override { return 16003; }
  int32_t SetLocationFromPath(const FileSpec&) override { return -1; }
  void PostRefresh() override {}
  int32_t SetFormatIndex(OSType) override { return 0; }
  OSType GetFormatIndex() override { return FourCC("****"); }
  void GetFileName(String&) override {}
  void SetFileName(const String& name) override { notes.file_names.emplace_back(name.View()); }
  void CancelDialog() override { EndDialog(0); }
  void CopyStateToPlatformDialog() override {}
  void Close() override {}
};

// The browsing part of a managed dialog, as the tests build it: a shown window whose split view
// holds a tab view with the three pages and, beside it, the file information. Each page is a
// browser view with a column header bar above it, in a scroll view, with its own browser: the
// project browser, the search page and the deleted-items page. The search page has a search
// field, a scope popup and a Find button above its list, whose last column tells where each
// result matched. The browsers are read and wired as the dialog's would be.
class BrowserWindow {
 public:
  static constexpr int kPages = 3;

  // 0 open, 1 choose folder, 2 save.
  explicit BrowserWindow(int32_t dialog_kind = 0);
  ~BrowserWindow();
  BrowserWindow(const BrowserWindow&) = delete;
  BrowserWindow& operator=(const BrowserWindow&) = delete;

  CUIProjectBrowserHandler& browser() { return *handlers[0]; }
  CUIProjectSearchHandler& search();
  CUIProjectDeletedHandler& trash();
  SCLFinderView& view() { return *views[0]; }
  SCLFinderObject* root();

  // What the dialog's idle pass does for page 0 once the core has marked nodes: a listed container
  // that changed has its rows merged, a changed item is redrawn, and each is acknowledged. Answers
  // whether anything was marked.
  bool RefreshAffected();

  BrowserDialogModule module;
  std::unique_ptr<SCLWindow> window;
  SCLSplitView* split = nullptr;
  SCLRiderView* rider = nullptr;
  SCLTitleBar* header = nullptr;
  SCLTitleBar* headers[kPages] = {};
  SCLTextField* search_field = nullptr;
  SCLPopup* scope_popup = nullptr;
  SCLButton* find_button = nullptr;
  SCLFinderScrollView* scrolls[kPages] = {};
  SCLFinderView* views[kPages] = {};
  std::unique_ptr<CUIProjectBrowserHandler> handlers[kPages];

 private:
  void AddSearchBar(SCLView* page, float width);
};

}  // namespace test

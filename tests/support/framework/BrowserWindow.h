#pragma once

#include <memory>

#include "support/framework/BrowserModule.h"

class CUIProjectBrowserHandler;
class SCLFinderObject;
class SCLFinderScrollView;
class SCLFinderView;
class SCLRiderView;
class SCLSplitView;
class SCLTitleBar;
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
  void SetFileName(const String&) override {}
  void CancelDialog() override { EndDialog(0); }
  void CopyStateToPlatformDialog() override {}
  void Close() override {}
};

// The browsing part of a managed dialog, as the tests build it: a shown window whose split view
// holds a tab view with the three pages and, beside it, the file information. Each page is a
// browser view in a scroll view with its own project browser; page 0 has a column header bar
// above its view. The browsers are read and wired as the dialog's would be.
class BrowserWindow {
 public:
  static constexpr int kPages = 3;

  // 0 open, 1 choose folder, 2 save.
  explicit BrowserWindow(int32_t dialog_kind = 0);
  ~BrowserWindow();
  BrowserWindow(const BrowserWindow&) = delete;
  BrowserWindow& operator=(const BrowserWindow&) = delete;

  CUIProjectBrowserHandler& browser() { return *handlers[0]; }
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
  SCLFinderScrollView* scrolls[kPages] = {};
  SCLFinderView* views[kPages] = {};
  std::unique_ptr<CUIProjectBrowserHandler> handlers[kPages];
};

}  // namespace test

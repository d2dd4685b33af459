#pragma once

#include <array>
#include <memory>

#include "foundation/object/SCLMessageHandler.h"
#include "foundation/system/SCLGeometry.h"
#include "foundation/text/SCLWString.h"
#include "graphics/draw/SCLPixMap.h"
#include "platform/Types.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Printing.h"

class SCLControl;
class SCLView;
class SCLWindow;

// Page delegates answer these two, with SetPageCount and SetPageRect.
inline constexpr OSType kCommandCountPages = FourCC("PMCO");
inline constexpr OSType kCommandComputePageRect = FourCC("PMRE");

inline constexpr OSType kPrintMgrModuleType = FourCC("SPmg");
inline constexpr int16_t kPrintMgrItemListID = 4051;

// What a header or footer item shows.
enum SCLPrintOption : int32_t {
  kPrintOptionNothing = 0,
  kPrintOptionDate = 1,
  kPrintOptionWindowTitle = 2,
  kPrintOptionUserName = 3,
  kPrintOptionPage = 4,
};

// Prints a view page by page, with a header and a footer on every page, and runs the page-setup
// dialog with the choices of what they show. There is one per process, described in a module of
// type 'SPmg' whose windows hold the page and the progress.
//
// While a page prints, the view lies in the page's content view, shifted so that the page's part of
// it is at the origin. A view without a parent cannot be moved there, so it is not printed.
class SCLPrintMgr : public SCLMessageHandler {
  SCL_CLASS(SCLPrintMgr, SCLMessageHandler);

 public:
  // Made through the module layer on first use; null when no module describes it.
  static SCLPrintMgr* GetPrintMgr();

  void Init() override;
  void Finalize() override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;
  void AfterReadAll() override;
  bool HandleCommand(SCLControlMsg& message) override;

  // Answers false when a job that the user began could not be finished, after telling the user.
  virtual bool Print(SCLView* view, bool snap_to_pages);
  virtual void SetPageDelegate(SCLMessageHandler* delegate) { page_delegate_ = delegate; }
  // Of the content area.
  virtual SCLSize GetPageSize();
  virtual void SetPageCount(int32_t count) { page_count_ = count; }
  virtual int32_t GetCurrentPage() const { return current_page_; }
  virtual void SetPageRect(const SCLRect& rect) { page_rect_ = rect; }

  // Options. Positions are 0 (left) to 2 (right).
  virtual bool IsHeaderLine() const { return header_line_on_; }
  virtual void SetHeaderLine(bool on) { header_line_on_ = on; }
  virtual bool IsFooterLine() const { return footer_line_on_; }
  virtual void SetFooterLine(bool on) { footer_line_on_ = on; }
  virtual int32_t GetHeaderOption(int position) const;
  virtual void SetHeaderOption(int position, int32_t option);
  virtual int32_t GetFooterOption(int position) const;
  virtual void SetFooterOption(int position, int32_t option);
  virtual void SetDefaults();
  // Keys that the preferences lack leave the values as they are.
  virtual void LoadOptions();
  virtual void SaveOptions();

  // Answers 128 when the user cancels, or an error.
  virtual int16_t PageSetup();

  virtual void Reset();
  virtual bool BeginPrint();
  virtual bool PrintNextPage();
  // Answers the error of the document's last step, when the pages are written out.
  virtual platform::OSStatus EndPrint();
  virtual void CountPages();
  virtual void ComputePageRect();
  virtual void AttachHeaderFooter();
  virtual void DetachHeaderFooter();
  virtual void FillHeaderFooter();
  virtual void GetPageRowColumn(int32_t& row, int32_t& column) const;
  virtual bool PrintPageDirect();
  // The same page drawn into a pixel map first, and printed as a picture of it in the content area.
  virtual bool PrintPagePicture();
  virtual void RenderPageToPicture();
  virtual void ShowProgressTitle();
  virtual void PrepareView();
  virtual void RestoreView();
  virtual void UpdateTexts();
  virtual SCLWString GetPageText() const;
  virtual void LayoutPage();
  virtual void LayoutHeaderFooterItems();
  virtual void SnapViewToPages();

  // The page-setup dialog's items. Index n is the appended item at position n - 1.
  virtual platform::DialogItemIndex AppendDialogItems(platform::DialogRef dialog);
  virtual void SetFirstDialogItem(platform::DialogItemIndex item) { first_item_ = item; }
  virtual platform::DialogItemIndex GetFirstDialogItem() const { return first_item_; }
  virtual int ItemToIndex(platform::DialogItemIndex item) const { return item - first_item_ + 1; }
  virtual platform::DialogItemIndex IndexToItem(int index) const {
    return static_cast<platform::DialogItemIndex>(first_item_ + index - 1);
  }
  virtual void ResetDialogControls(platform::DialogRef dialog);

  const SCLRect& GetPageRect() const { return page_rect_; }
  const SCLRect& GetContentArea() const { return content_area_; }
  int32_t GetPageCount() const { return page_count_; }
  SCLWindow* GetPageWindow() const { return page_window_.get(); }
  SCLWindow* GetProgressWindow() const { return progress_window_.get(); }

 private:
  struct Item {
    int32_t option = kPrintOptionNothing;
    SCLControl* view = nullptr;  // Owned by its group.
  };
  struct Options {
    std::array<int32_t, 3> header;
    std::array<int32_t, 3> footer;
    bool header_line;
    bool footer_line;
  };

  Options GetOptions() const;
  void SetOptions(const Options& options);
  void ShowOptions(platform::DialogRef dialog);
  void HandleControlHit(platform::ControlRef control);
  SCLWString GetOptionText(int32_t option) const;
  void DetachPageParts();
  // From its parent, or from where it is held.
  std::unique_ptr<SCLView> TakePrintedView();

  // Owned here while they are out of the page.
  std::unique_ptr<SCLView> header_line_;
  std::unique_ptr<SCLView> footer_line_;
  std::array<SCLView*, 2> lines_ = {};
  SCLWeakRef<SCLWindow> progress_window_;
  SCLWeakRef<SCLControl> progress_text_;
  SCLWeakRef<SCLWindow> page_window_;
  SCLWeakRef<SCLMessageHandler> page_delegate_;
  SCLWeakRef<SCLView> printed_view_;
  int32_t columns_ = 0;
  int32_t rows_ = 0;
  int32_t page_count_ = 0;
  int32_t current_page_ = 0;
  SCLRect page_rect_;
  SCLRect content_area_;
  std::unique_ptr<SCLPixMap> page_picture_;
  SCLWeakRef<SCLView> content_view_;
  std::unique_ptr<SCLView> header_group_;
  std::unique_ptr<SCLView> footer_group_;
  std::array<Item, 3> header_;
  std::array<Item, 3> footer_;
  bool header_line_on_ = true;
  bool footer_line_on_ = true;
  bool header_shown_ = true;
  bool footer_shown_ = true;
  SCLWString date_text_;
  SCLWString window_title_text_;
  SCLWString user_name_text_;
  SCLWString page_text_;
  bool document_begun_ = false;
  // The printed view while it is out of every tree.
  std::unique_ptr<SCLView> held_view_;
  SCLWeakRef<SCLView> saved_parent_;
  int32_t saved_index_ = -1;
  SCLRect saved_frame_;
  bool had_key_focus_ = false;
  bool snap_to_pages_ = false;
  platform::PMPageFormat* page_format_ = nullptr;
  platform::PMPrintSettings print_settings_;
  platform::OwnedPrintSession print_session_;
  platform::DialogItemIndex first_item_ = 0;
};

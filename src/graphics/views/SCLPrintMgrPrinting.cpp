// The print manager's printing: counting the pages, and printing each with its header and footer.
#include <algorithm>
#include <cmath>

#include "app/application/SCLApplication.h"
#include "app/application/SCLSystemUtilities.h"
#include "app/windows/SCLAlertWindow.h"
#include "app/windows/SCLWindow.h"
#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/views/SCLPrintMgr.h"
#include "graphics/views/SCLPrintMgrState.h"
#include "graphics/views/SCLView.h"
#include "platform/draw/Pictures.h"
#include "platform/draw/Ports.h"
#include "platform/system/Memory.h"

namespace {

constexpr char kPrintFailureText[] = "$$$/Could not print Document,=Could not print the document.";

// The smallest n of at least 1 with length <= n * page.
int32_t PagesFor(float length, float page) {
  // A page size below 1 would divide by zero or give a huge count, so it yields one page.
  if (page < 1) return 1;
  // A length of 1500 on pages of 700 gives 2.14 and so 3 pages; 1400 gives exactly 2; an empty
  // length still gives 1.
  return std::max<int32_t>(1, Truncate(std::ceil(length / page)));
}

}  // namespace

// Makes this object the shared print manager and forgets any job. It must not run during one:
// without saved_parent_, RestoreView cannot put the printed view back and destroys it instead.
void SCLPrintMgr::Reset() {
  SCLPrintMgrState::Get().print_mgr = this;
  page_delegate_ = nullptr;
  printed_view_ = nullptr;
  columns_ = rows_ = page_count_ = current_page_ = 0;
  page_rect_ = content_area_ = {};
  page_picture_.reset();
  saved_parent_ = nullptr;
  saved_index_ = -1;
  saved_frame_ = {};
  had_key_focus_ = false;
  snap_to_pages_ = false;
  page_format_ = nullptr;
  print_settings_ = {};
  print_session_.reset();
  SetDefaults();
  LoadOptions();
}

// The size is that of the content area, which is the sheet less the header, the footer and their
// lines. It is thus the step from one page to the next within the view.
SCLSize SCLPrintMgr::GetPageSize() {
  if (!SCLPrintMgrState::Get().page_layout_done) LayoutPage();
  return content_area_.Size();
}

// Returns false only when EndPrint reports an error, after showing the alert. A cancelled dialog
// or a view that cannot be printed gives true.
bool SCLPrintMgr::Print(SCLView* view, bool snap_to_pages) {
  // A view that has no parent cannot be put on the page.
  if (!view || !view->GetParent() || !content_view_ || !page_window_) return true;
  printed_view_ = view;
  snap_to_pages_ = snap_to_pages;
  bool printing = BeginPrint();
  // Without a format BeginPrint returned before it moved any view, so there is nothing to undo.
  // After a cancelled dialog the code goes on to EndPrint instead, which puts the view, the header
  // and the footer back.
  if (!page_format_) return true;
  SCLApplication* application = SCLApplication::Get();
  SCLWindow* progress = progress_window_.get();
  // Shown for the whole job, so that it does not come and go with each page's session.
  const bool was_shown = progress && progress->IsVisible();
  if (printing && progress && application) progress->Show();
  while (printing && application) {
    // Each page has a modal session of its own, which is ended below whether or not the page was
    // printed.
    const SCLModalSession session = application->BeginModalSession(progress);
    printing = PrintNextPage();
    if (printing) {
      if (progress) progress->Select();
      // Stop ends the modal state in either step, and with it the job.
      printing = application->ModalSessionStep() && application->ModalSessionStep();
      if (printing && progress) progress->EndModal(1);
    }
    application->EndModalSession(session);
  }
  if (progress_window_ && !was_shown) progress_window_->Hide();
  const platform::OSStatus error = EndPrint();
  if (error == platform::kNoErr) return true;
  SCLAlertWindow::OSErrorAlert(LocalizeZString(SCLString(kPrintFailureText)),
                               static_cast<int16_t>(error));
  return false;
}

bool SCLPrintMgr::BeginPrint() {
  page_format_ = SCLGetApplicationPageFormat();
  if (!page_format_) return false;
  // Has to come before AttachHeaderFooter, which moves the groups and lines out of the members by
  // which LayoutPage finds them.
  if (!SCLPrintMgrState::Get().page_layout_done) LayoutPage();
  print_session_ = platform::PMCreateSession();
  platform::PMSessionDefaultPrintSettings(print_session_.get(), print_settings_);
  platform::PMSessionValidatePrintSettings(print_session_.get(), print_settings_);

  // Must come before PrepareView: the window title is read through the printed view, which leaves
  // its window there.
  UpdateTexts();
  PrepareView();
  ShowProgressTitle();
  AttachHeaderFooter();

  // The dialog offers the pages that there are.
  CountPages();
  platform::PMSetPageRange(print_settings_, 1, page_count_);
  print_settings_.job_name = std::u16string(window_title_text_.View());
  bool accepted = false;
  const platform::OSStatus error = platform::PMSessionPrintDialog(
      print_session_.get(), print_settings_, *page_format_, accepted);
  // EndPrint ends the document only if this flag was set, so it stays false on a cancel or a
  // failed begin.
  document_begun_ = false;
  if (error == platform::kNoErr && accepted) {
    // A page delegate is asked a second time here, so it must be able to count repeatedly within a
    // job.
    CountPages();
    if (platform::PMSessionBeginDocument(print_session_.get(), print_settings_, *page_format_) ==
        platform::kNoErr) {
      if (progress_window_ && progress_window_->GetRootView()) {
        progress_window_->GetRootView()->Redraw();
      }
      current_page_ = 0;
      document_begun_ = true;
    }
  }
  // Done on a cancel or an error too. EndPrint looks for the view in the content view and takes it
  // out again from there.
  if (held_view_ && content_view_) content_view_->AddSubview(std::move(held_view_));
  return document_begun_;
}

// The header's texts and the page rectangle both depend on current_page_, which counts from 0, so
// it advances only after the page is printed. False ends the loop of Print, after the last page as
// well as on an error.
bool SCLPrintMgr::PrintNextPage() {
  if (current_page_ >= page_count_) return false;
  FillHeaderFooter();
  ComputePageRect();
  if (!PrintPageDirect()) return false;
  ++current_page_;
  return true;
}

// Undoes BeginPrint, and copes with a job that never began its document. The view leaves the
// content view first, so that RestoreView finds it in held_view_.
platform::OSStatus SCLPrintMgr::EndPrint() {
  SCLView* view = printed_view_.get();
  if (view && content_view_ && view->GetParent() == content_view_.get()) {
    held_view_ = view->RemoveFromParent();
  }
  // Needs the session, which is therefore released only afterwards.
  const platform::OSStatus error =
      document_begun_ ? platform::PMSessionEndDocument(print_session_.get()) : platform::kNoErr;
  document_begun_ = false;
  print_session_.reset();
  DetachHeaderFooter();
  RestoreView();
  page_format_ = nullptr;
  return error;
}

// With a delegate, the counts are whatever it sets, and nothing is computed here. Otherwise a
// content size of 1500 by 2100 on pages of 600 by 700 gives 3 columns and 3 rows, so 9 pages.
void SCLPrintMgr::CountPages() {
  if (page_delegate_) {
    SendControlMessageNoFlag(this, page_delegate_.get(), kCommandCountPages);
    return;
  }
  const SCLSize size = printed_view_ ? printed_view_->GetContentSize() : SCLSize{};
  const SCLSize page = GetPageSize();
  columns_ = PagesFor(size.width, page.width);
  rows_ = PagesFor(size.height, page.height);
  // Multiplied as a double, because the product of two int32_t values could overflow.
  page_count_ = Truncate(static_cast<double>(rows_) * columns_);
}

// The rectangle is in the printed view's coordinates. Pages run across a row first and then down:
// with 3 columns and pages of 600 by 700, current_page_ 4 is row 1, column 1, at (600, 700).
void SCLPrintMgr::ComputePageRect() {
  if (page_delegate_) {
    SendControlMessageNoFlag(this, page_delegate_.get(), kCommandComputePageRect);
    return;
  }
  int32_t row = 0;
  int32_t column = 0;
  GetPageRowColumn(row, column);
  const SCLSize page = GetPageSize();
  page_rect_ = {column * page.width, row * page.height, page.width, page.height};
}

void SCLPrintMgr::GetPageRowColumn(int32_t& row, int32_t& column) const {
  // Avoids a division by zero when columns_ was not set, as with a delegate that sets only the
  // page count.
  const int32_t columns = std::max(columns_, 1);
  row = current_page_ / columns;
  column = current_page_ % columns;
}

// Between pages the view belongs either to its parent or to held_view_. The caller gets the
// ownership from whichever has it, and null if neither does.
std::unique_ptr<SCLView> SCLPrintMgr::TakePrintedView() {
  SCLView* view = printed_view_.get();
  if (view && view->GetParent()) return view->RemoveFromParent();
  return std::move(held_view_);
}

// Stops at the first error, and ends only the page that it began.
bool SCLPrintMgr::PrintPageDirect() {
  SCLView* view = printed_view_.get();
  if (!view || !content_view_ || !page_window_) return false;
  std::unique_ptr<SCLView> owned = TakePrintedView();
  // The negative offset brings the page's part of the view to the content view's top left corner:
  // a rectangle at (600, 700) puts the view at (-600, -700).
  view->MoveTo({-page_rect_.x, -page_rect_.y});
  const bool has_page =
      platform::PMSessionBeginPage(print_session_.get(), *page_format_) == platform::kNoErr;
  // Comes before the test of has_page: returning while owned still held the view would destroy it.
  // In the content view, EndPrint can find it.
  content_view_->AddSubview(std::move(owned));
  if (!has_page) return false;

  const platform::GrafPtr port = platform::PMSessionGetGraphicsContext(print_session_.get());
  SCLView* root = content_view_->GetParent();
  if (port && root) {
    const SCLPrintingScope printing;
    page_window_->SetPrintSession(port);
    {
      // The inner block makes the former port current again before the print session is taken from
      // the window and the page is ended.
      const platform::PortScope on_page(port);
      // Drawing starts at the root, not the content view, so that the attached header, footer and
      // lines are printed too.
      root->DrawTreeInRegion(root->GetVisibleRegion());
    }
    if (page_window_) page_window_->SetPrintSession(nullptr);
  }
  // Reached without a port or a root as well, since a page that was begun has to be ended.
  const bool ended = platform::PMSessionEndPage(print_session_.get()) == platform::kNoErr;
  return port && root && ended;
}

// The picture goes into the content area. The view lies in the content view again afterwards, as
// for the next page.
bool SCLPrintMgr::PrintPagePicture() {
  RenderPageToPicture();
  // No picture means that RenderPageToPicture gave up before it moved the view, so there is
  // nothing to put back.
  if (!page_picture_) return false;
  const platform::UniqueHandle picture(page_picture_->ToPicture());
  page_picture_.reset();
  // Done before the page is begun, so that the view is back in the tree even if that fails.
  if (held_view_ && content_view_) content_view_->AddSubview(std::move(held_view_));
  if (!picture ||
      platform::PMSessionBeginPage(print_session_.get(), *page_format_) != platform::kNoErr) {
    return false;
  }
  const platform::GrafPtr port = platform::PMSessionGetGraphicsContext(print_session_.get());
  if (port) {
    const platform::PortScope on_page(port);
    platform::DrawPicture(picture.get(), content_area_.ToQDRect());
  }
  const bool ended = platform::PMSessionEndPage(print_session_.get()) == platform::kNoErr;
  return port && ended;
}

// The content view's tree is drawn, from the top left corner, into a pixel map of the page
// rectangle's size; the printed view is left out of every tree afterwards. The header and footer
// stay out of the picture, which would otherwise show them where the content belongs.
void SCLPrintMgr::RenderPageToPicture() {
  page_picture_.reset();
  SCLView* view = printed_view_.get();
  SCLView* root = content_view_ ? content_view_->GetParent() : nullptr;
  if (!view || !root || !page_window_) return;
  page_picture_ = std::make_unique<SCLPixMap>();
  page_picture_->InitWithSize(page_rect_.Size());
  std::unique_ptr<SCLView> owned = TakePrintedView();
  view->MoveTo({-page_rect_.x, -page_rect_.y});
  const SCLPoint content_origin = content_view_->GetFrame().Origin();
  // The pixel map starts at (0, 0), whereas the content view normally lies below the header. Left
  // there, the content would be drawn shifted down.
  content_view_->MoveTo({0, 0});
  {
    const SCLPixMap::DrawingScope drawing(*page_picture_);
    // Gives a white ground to the places that the views leave undrawn.
    SCLDraw::GetCurrentOrPlain().DrawRect({0, 0, page_rect_.width, page_rect_.height},
                                          SCLDraw::GetWhitePattern());
    content_view_->AddSubview(std::move(owned));
    const SCLPrintingScope printing;
    page_window_->SetPrintSession(page_picture_->GetGWorld());
    content_view_->DrawTree();
    if (page_window_) page_window_->SetPrintSession(nullptr);
  }
  // Drawing runs the views' own code. printed_view_ no longer matches if the view was destroyed
  // meanwhile, and the raw pointer must not be used then.
  if (view == printed_view_.get() && view->GetParent()) held_view_ = view->RemoveFromParent();
  // The direct form of the next page finds the page as it was laid out.
  if (content_view_) content_view_->MoveTo(content_origin);
}

// The ownership passes to the root view and the members become empty until DetachHeaderFooter.
// Parts that are switched off stay in their members.
void SCLPrintMgr::AttachHeaderFooter() {
  SCLView* root = page_window_ ? page_window_->GetRootView() : nullptr;
  if (!root) return;
  if (header_shown_ && header_group_) root->AddSubview(std::move(header_group_));
  if (header_line_on_ && header_line_) root->AddSubview(std::move(header_line_));
  if (footer_shown_ && footer_group_) root->AddSubview(std::move(footer_group_));
  if (footer_line_on_ && footer_line_) root->AddSubview(std::move(footer_line_));
}

// The owning members are empty while the parts are attached, so the groups are found as the parent
// of their first item and the lines through lines_. A member that still holds its part was never
// attached and is left alone.
void SCLPrintMgr::DetachHeaderFooter() {
  const auto take_back = [](std::unique_ptr<SCLView>& place, SCLView* view) {
    if (!place && view && view->GetParent()) place = view->RemoveFromParent();
  };
  take_back(header_group_, header_[0].view ? header_[0].view->GetParent() : nullptr);
  take_back(footer_group_, footer_[0].view ? footer_[0].view->GetParent() : nullptr);
  take_back(header_line_, lines_[0]);
  take_back(footer_line_, lines_[1]);
}

SCLWString SCLPrintMgr::GetOptionText(int32_t option) const {
  switch (option) {
    case kPrintOptionDate:
      return date_text_;
    case kPrintOptionWindowTitle:
      return window_title_text_;
    case kPrintOptionUserName:
      return user_name_text_;
    case kPrintOptionPage:
      return page_text_;
    default:
      return {};
  }
}

void SCLPrintMgr::FillHeaderFooter() {
  // Set first, because GetOptionText returns page_text_ for the page option. It changes with every
  // page, which is why the texts are filled in for each.
  page_text_ = GetPageText();
  const auto fill = [this](const std::array<Item, 3>& items) {
    for (const Item& item : items) {
      // An option outside the known range leaves the item's text as it is.
      if (item.view && item.option >= kPrintOptionNothing && item.option <= kPrintOptionPage) {
        item.view->SetText(GetOptionText(item.option));
      }
    }
  };
  if (header_shown_) fill(header_);
  if (footer_shown_) fill(footer_);
}

// Runs once per job, so all pages carry the same date and title even if printing passes midnight.
void SCLPrintMgr::UpdateTexts() {
  user_name_text_ = SCLGetUserName();
  date_text_ = SCLWString(SCLGetShortDateString());
  SCLWindow* window = printed_view_ ? printed_view_->GetWindow() : nullptr;
  window_title_text_ = window ? window->GetTitle() : SCLWString();
  page_text_ = SCLWString();
}

SCLWString SCLPrintMgr::GetPageText() const {
  SCLWString text = LocalizeZString(SCLWString(u"$$$/Page=Page"));
  text.Append(u" ");
  // With current_page_ 2 and 9 pages, the untranslated text is "Page 3/9".
  text.AppendNumber(current_page_ + 1);
  text.Append(u"/");
  text.AppendNumber(page_count_);
  return text;
}

void SCLPrintMgr::ShowProgressTitle() {
  if (progress_window_) progress_window_->SetTitle(window_title_text_);
  if (progress_text_) progress_text_->SetText(window_title_text_);
}

void SCLPrintMgr::PrepareView() {
  SCLView* view = printed_view_.get();
  if (!view) return;
  // The frame, the parent, the index and the key focus must all be recorded before the view is
  // removed and possibly resized, because RestoreView has only these to go by.
  saved_frame_ = view->GetFrame();
  SCLView* parent = view->GetParent();
  saved_parent_ = parent;
  saved_index_ = parent ? parent->GetSubviews().IndexOf(view) : -1;
  SCLWindow* window = view->GetWindow();
  had_key_focus_ = window && window->GetKeyFocus() == view;
  held_view_ = view->RemoveFromParent();
  if (snap_to_pages_) SnapViewToPages();
}

// The view goes back to its place among its siblings; one that had no parent stays without.
void SCLPrintMgr::RestoreView() {
  SCLView* view = printed_view_.get();
  if (!view) return;
  // Only snapping changes the size, but each page moves the view, so the origin is put back
  // further down in either case.
  if (snap_to_pages_) view->ResizeTo(saved_frame_.Size());
  if (!held_view_ && view->GetParent()) held_view_ = view->RemoveFromParent();
  if (saved_parent_ && held_view_) {
    saved_parent_->AddSubview(std::move(held_view_), saved_index_);
  }
  held_view_.reset();  // Its parent has gone while it printed.
  // The reset above may have destroyed the view. printed_view_ is empty then, and the raw pointer
  // is no longer valid.
  if (!printed_view_) return;
  view->MoveTo(saved_frame_.Origin());
  // Comes last, since the view has a window again only once it is back under its parent.
  if (had_key_focus_ && view->GetWindow()) view->GetWindow()->SetKeyFocus(view);
}

void SCLPrintMgr::SnapViewToPages() {
  SCLView* view = printed_view_.get();
  if (!view) return;
  const SCLSize size = view->GetContentSize();
  const SCLSize page = GetPageSize();
  // Rounds up to whole pages: 1500 with pages of 600 becomes 2 * 600 + 600 = 1800, while 1200
  // stays 1200. The step is at least 1, so the division is defined for a page length below 1.
  const auto snap = [](float length, float page_length) {
    const int32_t whole = Truncate(length);
    const int32_t step = std::max<int32_t>(1, Truncate(page_length));
    return static_cast<float>((whole / step) * step + (whole % step != 0 ? step : 0));
  };
  view->ResizeTo({snap(size.width, page.width), snap(size.height, page.height)});
}

// ---- The page ----

void SCLPrintMgr::LayoutPage() {
  // Set before the early return below, so a call without a format or window counts as done too.
  // PageSetup lays out again after its dialog regardless of the flag.
  SCLPrintMgrState::Get().page_layout_done = true;
  header_shown_ = std::ranges::any_of(header_, [](const Item& item) { return item.option != 0; });
  footer_shown_ = std::ranges::any_of(footer_, [](const Item& item) { return item.option != 0; });
  const platform::PMPageFormat* format = SCLGetApplicationPageFormat();
  if (!format || !page_window_) return;
  // The adjusted page rectangle has its origin at (0, 0), so right and bottom are the width and
  // the height.
  const platform::Rect page = platform::PMGetAdjustedPageRect(*format);
  const auto width = static_cast<float>(page.right);
  const auto height = static_cast<float>(page.bottom);
  page_window_->SetSize({width, height});

  content_area_ = {0, 0, width, height};
  const auto height_of = [](const std::unique_ptr<SCLView>& view) {
    return view ? view->GetSize().height : 0.0f;
  };
  // Parts stack inwards from both edges. With a height of 800, a header of 30, a footer of 20 and
  // lines of 2, the content starts at 32 and is 746 high, the footer line lies at 778 and the
  // footer at 780.
  float top = 0;
  if (header_shown_ && header_group_) {
    const float used = height_of(header_group_);
    header_group_->SetFrame({0, 0, width, used});
    top = used;
  }
  if (header_line_on_ && header_line_) {
    const float used = height_of(header_line_);
    header_line_->SetFrame({0, top, width, used});
    top += used;
  }
  float bottom = 0;
  if (footer_shown_ && footer_group_) {
    bottom = height_of(footer_group_);
    footer_group_->SetFrame({0, height - bottom, width, bottom});
  }
  if (footer_line_on_ && footer_line_) {
    const float used = height_of(footer_line_);
    bottom += used;
    footer_line_->SetFrame({0, height - bottom, width, used});
  }
  content_area_ = {0, top, width, height - top - bottom};
  if (content_view_) content_view_->SetFrame(content_area_);
  // Last, because the items' widths follow from the group frames set above.
  LayoutHeaderFooterItems();
}

void SCLPrintMgr::LayoutHeaderFooterItems() {
  const auto lay_out = [](const std::unique_ptr<SCLView>& group, const std::array<Item, 3>& items) {
    if (!group) return;
    // The 20 is four gaps of 5, at both edges and between the items. A group 620 wide gives items
    // of 200 at 5, 210 and 415.
    const float width = (group->GetContentSize().width - 20) / 3;
    for (int index = 0; index < 3; ++index) {
      SCLControl* view = items[index].view;
      if (!view) continue;
      const SCLRect frame = view->GetFrame();
      view->SetFrame({5 + static_cast<float>(index) * (width + 5), frame.y, width, frame.height});
    }
  };
  if (header_shown_) lay_out(header_group_, header_);
  if (footer_shown_) lay_out(footer_group_, footer_);
}

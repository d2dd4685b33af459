#include "graphics/views/SCLPrintMgr.h"

#include <algorithm>
#include <cmath>

#include "app/application/SCLApplication.h"
#include "app/application/SCLBundleResources.h"
#include "app/application/SCLModule.h"
#include "app/application/SCLSystemUtilities.h"
#include "app/windows/SCLAlertWindow.h"
#include "app/windows/SCLWindow.h"
#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLReferences.h"
#include "foundation/system/SCLPrefSpace.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/views/SCLView.h"
#include "platform/draw/Pictures.h"
#include "platform/draw/Ports.h"
#include "platform/system/Global.h"
#include "platform/system/Memory.h"
#include "platform/system/Resources.h"
#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Dialogs.h"

namespace {

SCLPrintMgr*& ThePrintMgr() {
  return platform::Global<SCLPrintMgr*, platform::kKeptForEver, struct ThePrintMgrTag>();
}
bool& PageLayoutDone() {
  return platform::Global<bool, platform::kKeptForEver, struct PageLayoutDoneTag>();
}

constexpr int16_t kSetupCancelled = 128;
constexpr char kPrintFailureText[] = "$$$/Could not print Document,=Could not print the document.";

// Positions in the appended item list.
constexpr int kHeaderLineItem = 6;
constexpr int kFooterLineItem = 7;
constexpr int kHeaderOptionItem = 8;   // to 10
constexpr int kFooterOptionItem = 11;  // to 13
constexpr int kDefaultsItem = 14;

constexpr const char* kHeaderKeys[] = {"PrintMgrHeaderLeftOpt", "PrintMgrHeaderMiddleOpt",
                                       "PrintMgrHeaderRightOpt"};
constexpr const char* kFooterKeys[] = {"PrintMgrFooterLeftOpt", "PrintMgrFooterMiddleOpt",
                                       "PrintMgrFooterRightOpt"};
constexpr const char* kHeaderLineKey = "PrintMgrHeaderLine";
constexpr const char* kFooterLineKey = "PrintMgrFooterLine";

SCLPrefSpace* GetPrefs() {
  const SCLApplication* application = SCLApplication::Get();
  return application ? application->GetPrefSpace() : nullptr;
}

platform::PMPageFormat* GetApplicationPageFormat() {
  SCLApplication* application = SCLApplication::Get();
  platform::PMPageFormat* format = nullptr;
  if (!application || application->GetPageFormat(format) != platform::kNoErr) return nullptr;
  return format;
}

// The smallest n of at least 1 with length <= n * page.
int32_t PagesFor(float length, float page) {
  if (page < 1) return 1;
  return std::max<int32_t>(1, Truncate(std::ceil(length / page)));
}

void SetItemValue(platform::DialogRef dialog, platform::DialogItemIndex item, int32_t value) {
  platform::SetControlValue(platform::GetDialogItemAsControl(dialog, item), value);
}

}  // namespace

SCL_DEFINE_CLASS(SCLPrintMgr);

SCLPrintMgr* SCLPrintMgr::GetPrintMgr() {
  if (!ThePrintMgr()) SCLModule::CreateLastingObject("SCLPrintMgr", kPrintMgrModuleType);
  return ThePrintMgr();
}

void SCLPrintMgr::Init() {
  Inherited::Init();
  Reset();
}

void SCLPrintMgr::Finalize() {
  // The next one lays its own page out.
  if (ThePrintMgr() == this) {
    ThePrintMgr() = nullptr;
    PageLayoutDone() = false;
  }
  page_picture_.reset();
  footer_group_.reset();
  header_group_.reset();
  header_line_.reset();
  footer_line_.reset();
  held_view_.reset();
  print_session_.reset();
  Inherited::Finalize();
}

const SCLReferences<SCLWindow, SCLControl, SCLControl, SCLControl, SCLControl, SCLControl,
                    SCLControl, SCLView, SCLView, SCLView, SCLWindow, SCLControl>
    kReferences(SCLPrintMgr::GetClassInfo(),
                {"page", "header-left", "header-middle", "header-right", "footer-left",
                 "footer-middle", "footer-right", "header-line", "footer-line", "content",
                 "progress", "progress-text"});

void SCLPrintMgr::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  SCLView* header_line = nullptr;
  SCLView* footer_line = nullptr;
  kReferences.Read(stream, page_window_, header_[0].view, header_[1].view, header_[2].view,
                   footer_[0].view, footer_[1].view, footer_[2].view, header_line, footer_line,
                   content_view_, progress_window_, progress_text_);
  // Taken out of the page once the views know their parents.
  lines_ = {header_line, footer_line};
}

void SCLPrintMgr::AfterRead() {
  Inherited::AfterRead();
  DetachPageParts();
  Reset();
}

void SCLPrintMgr::AfterReadAll() {
  Inherited::AfterReadAll();
  DetachPageParts();
}

// The groups and lines belong to the page only while a job prints.
void SCLPrintMgr::DetachPageParts() {
  const auto take = [](SCLView* view) {
    return view && view->GetParent() ? view->RemoveFromParent() : nullptr;
  };
  if (!header_group_ && header_[0].view) header_group_ = take(header_[0].view->GetParent());
  if (!footer_group_ && footer_[0].view) footer_group_ = take(footer_[0].view->GetParent());
  if (!header_line_) header_line_ = take(lines_[0]);
  if (!footer_line_) footer_line_ = take(lines_[1]);
}

bool SCLPrintMgr::HandleCommand(SCLControlMsg& message) {
  if (message.GetWhat() != kCommandPageSetup) return Inherited::HandleCommand(message);
  if (!message.GetFlag()) PageSetup();
  return true;
}

// ---- Options ----

int32_t SCLPrintMgr::GetHeaderOption(int position) const { return header_[position].option; }
void SCLPrintMgr::SetHeaderOption(int position, int32_t option) {
  header_[position].option = option;
}
int32_t SCLPrintMgr::GetFooterOption(int position) const { return footer_[position].option; }
void SCLPrintMgr::SetFooterOption(int position, int32_t option) {
  footer_[position].option = option;
}

void SCLPrintMgr::SetDefaults() {
  SetOptions({{kPrintOptionNothing, kPrintOptionWindowTitle, kPrintOptionDate},
              {kPrintOptionUserName, kPrintOptionNothing, kPrintOptionPage},
              true,
              true});
  header_shown_ = true;
  footer_shown_ = true;
}

SCLPrintMgr::Options SCLPrintMgr::GetOptions() const {
  Options options{};
  for (int position = 0; position < 3; ++position) {
    options.header[position] = GetHeaderOption(position);
    options.footer[position] = GetFooterOption(position);
  }
  options.header_line = IsHeaderLine();
  options.footer_line = IsFooterLine();
  return options;
}

void SCLPrintMgr::SetOptions(const Options& options) {
  for (int position = 0; position < 3; ++position) {
    SetHeaderOption(position, options.header[position]);
    SetFooterOption(position, options.footer[position]);
  }
  SetHeaderLine(options.header_line);
  SetFooterLine(options.footer_line);
}

void SCLPrintMgr::LoadOptions() {
  const SCLPrefSpace* prefs = GetPrefs();
  if (!prefs) return;
  for (int position = 0; position < 3; ++position) {
    if (prefs->Exists(kHeaderKeys[position])) {
      SetHeaderOption(position, prefs->GetLong(kHeaderKeys[position], 0));
    }
    if (prefs->Exists(kFooterKeys[position])) {
      SetFooterOption(position, prefs->GetLong(kFooterKeys[position], 0));
    }
  }
  if (prefs->Exists(kHeaderLineKey)) SetHeaderLine(prefs->GetBool(kHeaderLineKey, false));
  if (prefs->Exists(kFooterLineKey)) SetFooterLine(prefs->GetBool(kFooterLineKey, false));
}

void SCLPrintMgr::SaveOptions() {
  SCLPrefSpace* prefs = GetPrefs();
  if (!prefs) return;
  for (int position = 0; position < 3; ++position) {
    prefs->SetLong(kHeaderKeys[position], GetHeaderOption(position));
    prefs->SetLong(kFooterKeys[position], GetFooterOption(position));
  }
  prefs->SetBool(kHeaderLineKey, IsHeaderLine());
  prefs->SetBool(kFooterLineKey, IsFooterLine());
}

// ---- Page setup ----

int16_t SCLPrintMgr::PageSetup() {
  const platform::ResFileRefNum resource_file = platform::CurResFile();
  platform::PMPageFormat* format = nullptr;
  SCLApplication* application = SCLApplication::Get();
  if (!application) return platform::kParamErr;
  if (const platform::OSStatus error = application->GetPageFormat(format)) {
    return static_cast<int16_t>(error);
  }
  if (!PageLayoutDone()) LayoutPage();

  const platform::OwnedPrintSession session = platform::PMCreateSession();
  platform::PMSessionValidatePageFormat(session.get(), *format);
  // Cancel brings back what held when the dialog opened, whether or not it was ever saved.
  const Options before = GetOptions();
  bool accepted = false;
  const platform::OSStatus error = platform::PMSessionPageSetupDialog(
      session.get(), *format, accepted,
      [this](const platform::PMPageFormat&, platform::DialogRef dialog) {
        SetFirstDialogItem(AppendDialogItems(dialog));
        ShowOptions(dialog);
      });
  int16_t result = static_cast<int16_t>(error);
  if (error == platform::kNoErr && accepted) {
    SaveOptions();
    application->KeepPageFormat();
  } else {
    SetOptions(before);
    if (error == platform::kNoErr) result = kSetupCancelled;
  }
  platform::UseResFile(resource_file);
  LayoutPage();
  return result;
}

platform::DialogItemIndex SCLPrintMgr::AppendDialogItems(platform::DialogRef dialog) {
  const int base = platform::CountDITL(dialog);
  SCLPushSCLResources();
  const platform::OSStatus error =
      platform::AppendDialogItemList(dialog, kPrintMgrItemListID, platform::kAppendDITLBottom);
  SCLPopSCLResources();
  const int count = platform::CountDITL(dialog);
  if (error != platform::kNoErr) return 0;
  for (int item = base + kHeaderLineItem; item <= count; ++item) {
    const platform::ControlRef control =
        platform::GetDialogItemAsControl(dialog, static_cast<platform::DialogItemIndex>(item));
    platform::SetControlReference(control, item - base);
    platform::InstallEventHandler(
        platform::GetControlEventTarget(control),
        {{platform::kEventClassControl, platform::kEventControlHit}},
        [this, control](platform::EventHandlerCallRef, platform::EventRef) {
          HandleControlHit(control);
          return platform::kNoErr;
        });
  }
  return static_cast<platform::DialogItemIndex>(base);
}

// Nothing is set when the items could not be appended: the dialog's own would be hit.
void SCLPrintMgr::ShowOptions(platform::DialogRef dialog) {
  if (first_item_ <= 0) return;
  SetItemValue(dialog, IndexToItem(kHeaderLineItem + 1), IsHeaderLine() ? 1 : 0);
  SetItemValue(dialog, IndexToItem(kFooterLineItem + 1), IsFooterLine() ? 1 : 0);
  for (int position = 0; position < 3; ++position) {
    SetItemValue(dialog, IndexToItem(kHeaderOptionItem + position + 1),
                 GetHeaderOption(position) + 1);
    SetItemValue(dialog, IndexToItem(kFooterOptionItem + position + 1),
                 GetFooterOption(position) + 1);
  }
}

void SCLPrintMgr::ResetDialogControls(platform::DialogRef dialog) {
  SetDefaults();
  ShowOptions(dialog);
}

void SCLPrintMgr::HandleControlHit(platform::ControlRef control) {
  const auto reference = static_cast<int>(platform::GetControlReference(control));
  const int32_t value = platform::GetControlValue(control);
  if (reference == kHeaderLineItem || reference == kFooterLineItem) {
    const bool on = value == 0;
    if (reference == kHeaderLineItem) SetHeaderLine(on);
    if (reference == kFooterLineItem) SetFooterLine(on);
    platform::SetControlValue(control, on ? 1 : 0);
  } else if (reference >= kHeaderOptionItem && reference < kFooterOptionItem) {
    SetHeaderOption(reference - kHeaderOptionItem, value - 1);
  } else if (reference >= kFooterOptionItem && reference < kDefaultsItem) {
    SetFooterOption(reference - kFooterOptionItem, value - 1);
  } else if (reference == kDefaultsItem) {
    ResetDialogControls(platform::GetDialogFromWindow(platform::GetControlOwner(control)));
  }
}

// ---- Printing ----

void SCLPrintMgr::Reset() {
  ThePrintMgr() = this;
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

SCLSize SCLPrintMgr::GetPageSize() {
  if (!PageLayoutDone()) LayoutPage();
  return content_area_.Size();
}

bool SCLPrintMgr::Print(SCLView* view, bool snap_to_pages) {
  // A view that has no parent cannot be put on the page.
  if (!view || !view->GetParent() || !content_view_ || !page_window_) return true;
  printed_view_ = view;
  snap_to_pages_ = snap_to_pages;
  bool printing = BeginPrint();
  if (!page_format_) return true;
  SCLApplication* application = SCLApplication::Get();
  SCLWindow* progress = progress_window_.get();
  // Shown for the whole job, so that it does not come and go with each page's session.
  const bool was_shown = progress && progress->IsVisible();
  if (printing && progress && application) progress->Show();
  while (printing && application) {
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
  page_format_ = GetApplicationPageFormat();
  if (!page_format_) return false;
  if (!PageLayoutDone()) LayoutPage();
  print_session_ = platform::PMCreateSession();
  platform::PMSessionDefaultPrintSettings(print_session_.get(), print_settings_);
  platform::PMSessionValidatePrintSettings(print_session_.get(), print_settings_);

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
  document_begun_ = false;
  if (error == platform::kNoErr && accepted) {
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
  if (held_view_ && content_view_) content_view_->AddSubview(std::move(held_view_));
  return document_begun_;
}

bool SCLPrintMgr::PrintNextPage() {
  if (current_page_ >= page_count_) return false;
  FillHeaderFooter();
  ComputePageRect();
  if (!PrintPageDirect()) return false;
  ++current_page_;
  return true;
}

platform::OSStatus SCLPrintMgr::EndPrint() {
  SCLView* view = printed_view_.get();
  if (view && content_view_ && view->GetParent() == content_view_.get()) {
    held_view_ = view->RemoveFromParent();
  }
  const platform::OSStatus error =
      document_begun_ ? platform::PMSessionEndDocument(print_session_.get()) : platform::kNoErr;
  document_begun_ = false;
  print_session_.reset();
  DetachHeaderFooter();
  RestoreView();
  page_format_ = nullptr;
  return error;
}

void SCLPrintMgr::CountPages() {
  if (page_delegate_) {
    SendControlMessageNoFlag(this, page_delegate_.get(), kCommandCountPages);
    return;
  }
  const SCLSize size = printed_view_ ? printed_view_->GetContentSize() : SCLSize{};
  const SCLSize page = GetPageSize();
  columns_ = PagesFor(size.width, page.width);
  rows_ = PagesFor(size.height, page.height);
  page_count_ = Truncate(static_cast<double>(rows_) * columns_);
}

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
  const int32_t columns = std::max(columns_, 1);
  row = current_page_ / columns;
  column = current_page_ % columns;
}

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
  view->MoveTo({-page_rect_.x, -page_rect_.y});
  const bool has_page =
      platform::PMSessionBeginPage(print_session_.get(), *page_format_) == platform::kNoErr;
  content_view_->AddSubview(std::move(owned));
  if (!has_page) return false;

  const platform::GrafPtr port = platform::PMSessionGetGraphicsContext(print_session_.get());
  SCLView* root = content_view_->GetParent();
  if (port && root) {
    const SCLPrintingScope printing;
    page_window_->SetPrintSession(port);
    {
      const platform::PortScope on_page(port);
      root->DrawTreeInRegion(root->GetVisibleRegion());
    }
    if (page_window_) page_window_->SetPrintSession(nullptr);
  }
  const bool ended = platform::PMSessionEndPage(print_session_.get()) == platform::kNoErr;
  return port && root && ended;
}

// The picture goes into the content area. The view lies in the content view again afterwards, as
// for the next page.
bool SCLPrintMgr::PrintPagePicture() {
  RenderPageToPicture();
  if (!page_picture_) return false;
  const platform::UniqueHandle picture(page_picture_->ToPicture());
  page_picture_.reset();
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
  content_view_->MoveTo({0, 0});
  {
    const SCLPixMap::DrawingScope drawing(*page_picture_);
    SCLDraw::GetCurrentOrPlain().DrawRect({0, 0, page_rect_.width, page_rect_.height},
                                          SCLDraw::GetWhitePattern());
    content_view_->AddSubview(std::move(owned));
    const SCLPrintingScope printing;
    page_window_->SetPrintSession(page_picture_->GetGWorld());
    content_view_->DrawTree();
    if (page_window_) page_window_->SetPrintSession(nullptr);
  }
  if (view == printed_view_.get() && view->GetParent()) held_view_ = view->RemoveFromParent();
  // The direct form of the next page finds the page as it was laid out.
  if (content_view_) content_view_->MoveTo(content_origin);
}

void SCLPrintMgr::AttachHeaderFooter() {
  SCLView* root = page_window_ ? page_window_->GetRootView() : nullptr;
  if (!root) return;
  if (header_shown_ && header_group_) root->AddSubview(std::move(header_group_));
  if (header_line_on_ && header_line_) root->AddSubview(std::move(header_line_));
  if (footer_shown_ && footer_group_) root->AddSubview(std::move(footer_group_));
  if (footer_line_on_ && footer_line_) root->AddSubview(std::move(footer_line_));
}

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
  page_text_ = GetPageText();
  const auto fill = [this](const std::array<Item, 3>& items) {
    for (const Item& item : items) {
      if (item.view && item.option >= kPrintOptionNothing && item.option <= kPrintOptionPage) {
        item.view->SetText(GetOptionText(item.option));
      }
    }
  };
  if (header_shown_) fill(header_);
  if (footer_shown_) fill(footer_);
}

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
  if (snap_to_pages_) view->ResizeTo(saved_frame_.Size());
  if (!held_view_ && view->GetParent()) held_view_ = view->RemoveFromParent();
  if (saved_parent_ && held_view_) {
    saved_parent_->AddSubview(std::move(held_view_), saved_index_);
  }
  held_view_.reset();  // Its parent has gone while it printed.
  if (!printed_view_) return;
  view->MoveTo(saved_frame_.Origin());
  if (had_key_focus_ && view->GetWindow()) view->GetWindow()->SetKeyFocus(view);
}

void SCLPrintMgr::SnapViewToPages() {
  SCLView* view = printed_view_.get();
  if (!view) return;
  const SCLSize size = view->GetContentSize();
  const SCLSize page = GetPageSize();
  const auto snap = [](float length, float page_length) {
    const int32_t whole = Truncate(length);
    const int32_t step = std::max<int32_t>(1, Truncate(page_length));
    return static_cast<float>((whole / step) * step + (whole % step != 0 ? step : 0));
  };
  view->ResizeTo({snap(size.width, page.width), snap(size.height, page.height)});
}

// ---- The page ----

void SCLPrintMgr::LayoutPage() {
  PageLayoutDone() = true;
  header_shown_ = std::ranges::any_of(header_, [](const Item& item) { return item.option != 0; });
  footer_shown_ = std::ranges::any_of(footer_, [](const Item& item) { return item.option != 0; });
  const platform::PMPageFormat* format = GetApplicationPageFormat();
  if (!format || !page_window_) return;
  const platform::Rect page = platform::PMGetAdjustedPageRect(*format);
  const auto width = static_cast<float>(page.right);
  const auto height = static_cast<float>(page.bottom);
  page_window_->SetSize({width, height});

  content_area_ = {0, 0, width, height};
  const auto height_of = [](const std::unique_ptr<SCLView>& view) {
    return view ? view->GetSize().height : 0.0f;
  };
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
  LayoutHeaderFooterItems();
}

void SCLPrintMgr::LayoutHeaderFooterItems() {
  const auto lay_out = [](const std::unique_ptr<SCLView>& group, const std::array<Item, 3>& items) {
    if (!group) return;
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

// The managed dialog's module as an object: what it reads, its controls, and one run from the
// host's settings to the outcome that the file dialog reads.
#include <algorithm>
#include <initializer_list>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderView.h"
#include "client/core/QClient.h"
#include "client/core/QFlags.h"
#include "client/core/QLib.h"
#include "client/core/QNode.h"
#include "client/core/QSession.h"
#include "controls/cells/SCLButton.h"
#include "dialogs/CUIFileDialogMessageHandler.h"
#include "dialogs/CUIFileDialogModule.h"
#include "dialogs/CUIFileInfoHandler.h"
#include "dialogs/CUIPlacesBarHandler.h"
#include "dialogs/CUISaveDialogMessageHandler.h"
#include "dialogs/MySCLDialog.h"
#include "entry/ItemNames.h"
#include "entry/UIDataInternal.h"
#include "foundation/localisation/Localize.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/container-views/SCLRiderView.h"
#include "graphics/draw/SCLFont.h"
#include "platform/windows/Screens.h"
#include "platform/windows/Windows.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"

namespace {

// The type list, the name list and the arguments of kReferences.Read in Read go together by
// position, and Write puts the objects out in this same order. Page 2 comes before page 1 in all
// of them. Both pages have the same type, so swapping them in one place alone would still compile
// and would exchange the pages.
const SCLReferences<CUIProjectBrowserHandler, CUIFileDialogMessageHandler, SCLWindow,
                    CUIProjectBrowserHandler, CUIProjectBrowserHandler, SCLView, SCLMessageHandler,
                    CUIFileInfoHandler>
    kReferences(CUIFileDialogModule::GetClassInfo(), {"page0", "messageHandler", "window", "page2",
                                                      "page1", "pages", "placesBar", "fileInfo"});

// The session's cached data of these kinds is given back when a dialog goes.
constexpr int32_t kReleasedDataKinds[] = {1114, 1115, 14, 11, 1002};

// LocateDialogControls finds the controls by these codes, so a view in the dialog's layout has to
// carry the same code or its pointer stays null.
constexpr OSType kCustomID = FourCC("CUST");
constexpr OSType kOKButtonID = FourCC("OKBT");
constexpr OSType kCancelButtonID = FourCC("Canc");
constexpr OSType kNameFieldID = FourCC("Name");

// This string is both the label that SetOKButtonTitleToOpen shows and the width that
// WidenOKButtonForTitle measures against, so a change here affects the button's size too.
constexpr char16_t kOpenTitle[] = u"$$$/reusable/control/Open=Open";

// The finder view's options for the dialog's pages.
constexpr uint32_t kPageOptions =
    SCLFinderView::kOptionSelectable | SCLFinderView::kOptionDeletable;

// Across the middle of the main screen, a little above its centre.
SCLRect CentredFrame(SCLSize size) {
  // Half of the spare width goes to the left, but a third of the spare height goes on top. With
  // 900 available and a height of 600, 300 are spare: 100 lie above the dialog and 200 below. The
  // offsets count from the origin of the available area, which need not be zero. A size larger
  // than that area makes the spare space negative, and the frame then starts outside it.
  const SCLRect screen = QDRectToSCLRect(platform::GetMainScreen().available);
  return {screen.x + (screen.width - size.width) / 2, screen.y + (screen.height - size.height) / 3,
          size.width, size.height};
}

SCLWString WideOf(const CUIFileDialogModule::String& text) { return SCLWString(text.View()); }

}  // namespace

// Only the base part and these eight references are stored. What belongs to a single run is left
// out, and Read gives it its start values.
void CUIFileDialogModule::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  for (SCLObject* object : std::initializer_list<SCLObject*>{
           page0_handler_, message_handler_, dialog_window_, page2_handler_, page1_handler_,
           rider_view_, places_bar_handler_, file_info_handler_}) {
    stream.WriteObject(object);
  }
}

// The base part is read first, as Write puts it first. The rider view's reference is declared as a
// plain SCLView, so it passes through a local variable and is cast before it is kept.
void CUIFileDialogModule::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  SCLView* pages = nullptr;
  kReferences.Read(stream, page0_handler_, message_handler_, dialog_window_, page2_handler_,
                   page1_handler_, pages, places_bar_handler_, file_info_handler_);
  rider_view_ = SCLCast<SCLRiderView>(pages);
  // Nothing from here on comes from the stream. The control pointers stay null until
  // LocateDialogControls looks them up, and the host's data arrives with RunDialog.
  host_event_ = nullptr;
  host_filter_ = nullptr;
  callback_reference_ = nullptr;
  custom_placeholder_ = ok_button_ = cancel_button_ = name_field_ = nullptr;
  up_button_ = new_folder_button_ = look_in_popup_ = second_radio_ = first_radio_ = nullptr;
  refresh_button_ = busy_indicator_ = remove_button_ = tools_menu_ = view_menu_ = nullptr;
  format_popup_ = format_label_ = nullptr;
  format_names_.clear();
  format_types_.clear();
  format_popup_wanted_ = all_documents_entry_ = false;
  popup_format_count_ = 0;
  dialog_data_ = nullptr;
  // These indices start at -1, so that 0 can still mean a real first entry.
  last_custom_item_ = -1;
  last_format_index_ = -1;
  selection_iterator_ = -1;
  dialog_kind_ = 0;
  view_mode_ = 0;
  show_deleted_items_ = false;
  busy_frame_ = 0;
  // With both times at zero, a clock that already stands past the waiting times lets the first
  // busy pass draw a frame at once, and an idle first pass hides the indicator instead of turning
  // it.
  last_busy_time_ = last_frame_time_ = 0;
}

void CUIFileDialogModule::AfterRead() {
  project_from_location_change_ = false;
  Inherited::AfterRead();
  // From here the application calls HandleIdle, which drives the core and the rows. Finalize has
  // to undo this registration.
  if (SCLApplication* application = SCLApplication::Get()) application->AddIdleHandler(this);
}

void CUIFileDialogModule::Finalize() {
  // The loop goes on until no registration is left, so that a module added more than once does not
  // stay in the list and get idle calls after it is finalized.
  if (SCLApplication* application = SCLApplication::Get()) {
    while (application->HasIdleHandler(this)) application->RemoveIdleHandler(this);
  }
  if (ostrel::q::GlobalSession()) {
    ostrel::q::QFlags kinds = ostrel::q::QFlags::New();
    for (const int32_t kind : kReleasedDataKinds) kinds.AddFlag(kind);
    CoreObjectCast<ostrel::q::QNode>(ostrel::q::GlobalSession()).DataRelease(kinds);
  }
  // dialog_window_ may point to the very window that built_dialog_ owns, so it is cleared together
  // with the reset and not left dangling.
  built_dialog_.reset();
  dialog_window_ = nullptr;
  extension_icons_.clear();
  generic_icons_ = {};
  Inherited::Finalize();
}

bool CUIFileDialogModule::HandleCommand(SCLControlMsg& message) {
  return Inherited::HandleCommand(message);
}

// ---- Controls ----

void CUIFileDialogModule::LocateDialogControls() {
  // Needs root_view_ to be set first; without it the pointers keep their values. A control that
  // the layout does not have leaves a null pointer, which is why the other methods test each
  // control before they use it.
  if (!root_view_) return;
  SCLView& root = *root_view_;
  custom_placeholder_ = root.FindViewByID(kCustomID);
  ok_button_ = root.FindViewByID<SCLControl>(kOKButtonID);
  cancel_button_ = root.FindViewByID<SCLControl>(kCancelButtonID);
  up_button_ = root.FindViewByID<SCLControl>(FourCC("UPDR"));
  new_folder_button_ = root.FindViewByID<SCLControl>(FourCC("NWFD"));
  refresh_button_ = root.FindViewByID<SCLControl>(FourCC("REFR"));
  busy_indicator_ = root.FindViewByID<SCLControl>(FourCC("MVIE"));
  remove_button_ = root.FindViewByID<SCLControl>(FourCC("REMO"));
  look_in_popup_ = root.FindViewByID<SCLControl>(FourCC("LKIN"));
  first_radio_ = root.FindViewByID<SCLControl>(FourCC("RAD1"));
  second_radio_ = root.FindViewByID<SCLControl>(FourCC("RAD2"));
  tools_menu_ = root.FindViewByID<SCLControl>(FourCC("TOOL"));
  view_menu_ = root.FindViewByID<SCLControl>(FourCC("VIMN"));
  format_popup_ = root.FindViewByID<SCLControl>(FourCC("Fmat"));
  name_field_ = root.FindViewByID<SCLControl>(kNameFieldID);
  format_label_ = root.FindViewByID<SCLControl>(FourCC("FmLb"));
  // A title that was set earlier wins. Otherwise the layout's own text is taken as the action
  // title, so that RestoreOKButtonTitle has something to go back to.
  if (action_title_.IsEmpty() && ok_button_) action_title_ = ok_button_->GetText();
  // Applies a title that was given before the button was found. An empty one leaves the layout's
  // text alone.
  if (!cancel_title_.IsEmpty() && cancel_button_) cancel_button_->SetText(cancel_title_);
  // The indicator has no picture until the core is first busy.
  if (auto* busy = SCLCast<SCLButton>(busy_indicator_)) {
    busy->SetIcon(std::unique_ptr<SCLIcon>(), SCLIconPlace::kNormal);
  }
}

bool CUIFileDialogModule::HasCustomArea() const { return custom_placeholder_ != nullptr; }

// The title is remembered even when there is no button yet. RestoreOKButtonTitle brings it back
// after SetOKButtonTitleToOpen has put another text on the button.
void CUIFileDialogModule::SetOKButtonTitle(const String& title) {
  action_title_ = WideOf(title);
  if (ok_button_) ok_button_->SetText(action_title_);
}

void CUIFileDialogModule::SetCancelButtonTitle(const String& title) {
  cancel_title_ = WideOf(title);
  if (cancel_button_) cancel_button_->SetText(cancel_title_);
}

void CUIFileDialogModule::EnableOKButton() {
  if (ok_button_) ok_button_->SetEnabled(true);
}

void CUIFileDialogModule::DisableOKButton() {
  if (ok_button_) ok_button_->SetEnabled(false);
}

// Without an OK button the answer is true, so a missing control does not count as a disabled one.
bool CUIFileDialogModule::IsOKButtonEnabled() const {
  return !ok_button_ || ok_button_->IsEnabled();
}

void CUIFileDialogModule::RestoreOKButtonTitle() {
  if (ok_button_) ok_button_->SetText(action_title_);
}

// Changes the button's text but not action_title_, so that the host's title can be restored later.
void CUIFileDialogModule::SetOKButtonTitleToOpen() {
  if (ok_button_) ok_button_->SetText(LocalizeZString(SCLWString(kOpenTitle)));
}

void CUIFileDialogModule::GetFileName(String& name) {
  // The name field has precedence whenever it exists, even when it is empty. The selection is
  // consulted only in a dialog without the field.
  if (name_field_) {
    name = String(name_field_->GetTitle().View());
  } else if (GetSelectionCount() == 1) {
    // Each step may come up empty: the row may have no data, the data no asset, and the asset may
    // not be a file. A selected folder therefore gives an empty name, as does a selection of none
    // or several.
    const CUIQDataObj* data = CUIProjectBrowserHandler::GetItemData(GetSelectedItem(0));
    const ostrel::q::QAsset asset = data ? data->GetAsset() : ostrel::q::QAsset();
    const ostrel::q::QString file_name =
        asset && asset.IsFile() ? asset.GetURL().GetFileName() : ostrel::q::QString();
    const char16_t* text = file_name ? file_name.GetUniString() : nullptr;
    name = String(std::u16string_view(text ? text : u""));
  } else {
    name = String(u"");
  }
  // Runs on the result of all three branches, the empty name included.
  MakeValidItemName(name);
}

void CUIFileDialogModule::SetFileName(const String& name) {
  if (!name_field_) return;
  name_field_->SetTitle(WideOf(name));
  name_field_->Redraw();
}

// ---- Pages ----

CUIProjectBrowserHandler* CUIFileDialogModule::GetPage0Handler() { return page0_handler_; }

// The handler is read from the stream in any case, but it is withheld in a save dialog, where
// TakeHostSettings marks the other pages as not usable. Code that needs the current page should
// come through here and not use the field.
CUIProjectBrowserHandler* CUIFileDialogModule::GetPage1Handler() {
  return other_pages_usable_ ? page1_handler_ : nullptr;
}

CUIProjectBrowserHandler* CUIFileDialogModule::GetPage2Handler() {
  return other_pages_usable_ ? page2_handler_ : nullptr;
}

bool CUIFileDialogModule::AreOtherPagesUsable() { return other_pages_usable_; }

SCLRiderView* CUIFileDialogModule::GetRiderView() { return rider_view_; }

SCLWindow* CUIFileDialogModule::GetDialogWindow() { return dialog_window_; }

SCLControl* CUIFileDialogModule::GetOKButton() { return ok_button_; }

SCLMessageHandler* CUIFileDialogModule::GetMessageHandler() { return message_handler_; }

// Without a message handler page 0 counts as current, the one page that is offered in every kind
// of dialog.
int32_t CUIFileDialogModule::GetCurrentPage() const {
  return message_handler_ ? message_handler_->GetCurrentPage() : 0;
}

// Gives null for an unknown page number and also for page 1 or 2 while those pages are not usable.
// The selection methods below build on this and turn null into a count of 0 or a null item.
CUIProjectBrowserHandler* CUIFileDialogModule::GetCurrentBrowserHandler() {
  switch (GetCurrentPage()) {
    case 0:
      return page0_handler_;
    case 1:
      return GetPage1Handler();
    case 2:
      return GetPage2Handler();
    default:
      return nullptr;
  }
}

SCLFinderView* CUIFileDialogModule::GetCurrentBrowserView() {
  CUIProjectBrowserHandler* handler = GetCurrentBrowserHandler();
  return handler ? handler->GetFinderView() : nullptr;
}

int32_t CUIFileDialogModule::GetSelectionCount() {
  SCLFinderView* view = GetCurrentBrowserView();
  return view ? view->CountSelected() : 0;
}

// The index is passed on unchecked; GetSelectionCount gives the range for the same current page.
SCLFinderObject* CUIFileDialogModule::GetSelectedItem(int32_t index) {
  SCLFinderView* view = GetCurrentBrowserView();
  return view ? view->GetSelectedObject(index) : nullptr;
}

void CUIFileDialogModule::RefreshCurrentBrowser() {
  if (CUIProjectBrowserHandler* handler = GetCurrentBrowserHandler()) handler->RefreshSelection();
}

void CUIFileDialogModule::UpdateCommandStatus() {
  if (message_handler_) message_handler_->UpdateCommandStatus();
}

void CUIFileDialogModule::AcceptFile(const FileSpec& file) {
  if (message_handler_) message_handler_->AcceptFile(file);
}

SCLSplitView* CUIFileDialogModule::GetSplitView() {
  return message_handler_ ? message_handler_->GetSplitView() : nullptr;
}

int32_t CUIFileDialogModule::GetSplitPosition() {
  return message_handler_ ? message_handler_->GetSplitPosition()
                          : CUIFileDialogMessageHandler::kNoSplitPosition;
}

void CUIFileDialogModule::SetSplitPosition(int32_t position) {
  if (message_handler_) message_handler_->SetSplitPosition(position);
}

// The field has the general handler type, so the places bar's own methods are reached through a
// cast. Without a places bar the result is null.
SCLFinderView* CUIFileDialogModule::GetPlacesBarView() {
  auto* places = SCLCast<CUIPlacesBarHandler>(places_bar_handler_);
  return places ? places->GetFinderView() : nullptr;
}

void CUIFileDialogModule::RebuildPlacesBar() {
  if (auto* places = SCLCast<CUIPlacesBarHandler>(places_bar_handler_)) places->Refresh();
}

bool CUIFileDialogModule::HasFileInfoPane() { return file_info_handler_ != nullptr; }

void CUIFileDialogModule::SetFileInfoNodes(
    const ostrel::q::QTypedContainer<ostrel::q::QNode>& nodes) {
  if (!file_info_handler_) return;
  file_info_handler_->SetNodes(nodes);
}

bool CUIFileDialogModule::IsFileInfoPaneVisible() {
  return file_info_handler_ && file_info_handler_->IsPaneVisible();
}

// ---- Accepting and ending ----

void CUIFileDialogModule::SetAcceptCallback(TessaryFileValidator callback, void* reference) {
  // The callback is kept by the message handler and not by the module, and Accept reads it back
  // from there. Without a message handler it is dropped.
  if (message_handler_) message_handler_->SetAcceptCallback(callback, reference);
}

void* CUIFileDialogModule::GetHostDialogRef() const { return dialog_data_; }

// Returns 0 when the choice stands and 1 when the host's validator turns it down. Without a
// validator the host is told by an event, and the choice stands.
int32_t CUIFileDialogModule::Accept() {
  const TessaryFileValidator validator =
      message_handler_ ? message_handler_->GetAcceptCallback() : nullptr;
  if (validator) {
    // The message handler needs no test here, since a validator can only have come from it.
    const bool accepted = validator(GetHostDialogRef(), message_handler_->GetAcceptReference());
    return accepted ? 0 : 1;
  }
  SendNavEvent(kNavCBAccept, nullptr);
  return 0;
}

// EndModal lets RunModal in RunDialog return, and RunDialog then stores the value that RunModal
// gives in result_ again.
void CUIFileDialogModule::EndDialog(int32_t result) {
  result_ = result;
  if (dialog_window_) dialog_window_->EndModal(result);
}

void CUIFileDialogModule::CancelDialog() { EndDialog(kResultCancel); }

void CUIFileDialogModule::Close() { DisposeDialog(); }

void CUIFileDialogModule::DisposeDialog() {
  // The host is told first, while the window and its controls still exist.
  if (host_event_) SendNavEvent(kNavCBTerminate, nullptr);
  root_view_ = nullptr;
  // A window that built_dialog_ owns has to go through its owner, or it would be deleted twice.
  // Any other window is deleted directly, and a null pointer does no harm there.
  if (built_dialog_ && built_dialog_.get() == dialog_window_) {
    built_dialog_.reset();
  } else {
    delete dialog_window_;
  }
  // The controls were found inside the window, so their pointers end with it. Once they are null,
  // the methods that test them do nothing, and a second call finds no window to delete.
  dialog_window_ = nullptr;
  window_ref_ = nullptr;
  custom_placeholder_ = ok_button_ = cancel_button_ = name_field_ = nullptr;
  up_button_ = new_folder_button_ = look_in_popup_ = second_radio_ = first_radio_ = nullptr;
  refresh_button_ = busy_indicator_ = remove_button_ = tools_menu_ = view_menu_ = nullptr;
  format_popup_ = format_label_ = nullptr;
}

void CUIFileDialogModule::ShowManagedWindow() {
  // The system's window is hidden and not disposed of, since a run may end with
  // kResultSystemDialog and go back to the system's dialog.
  if (system_dialog_window_ && platform::IsValidWindowPtr(system_dialog_window_)) {
    platform::HideWindow(system_dialog_window_);
  }
  if (dialog_window_) dialog_window_->Show();
}

// ---- The run ----

void CUIFileDialogModule::TakeHostSettings(ostrel::ktl::UIDataInternal& dialog) {
  system_dialog_window_ = dialog.GetNavDialogWindow();
  creation_flag_ = dialog.AllowsMultiple();
  // dialog_kind_ must be set before the run starts, because this line decides from it whether
  // pages 1 and 2 are offered.
  other_pages_usable_ = dialog_kind_ != kSaveKind;
  dialog_title_ = WideOf(dialog.GetTitle());
  message_text_ = WideOf(dialog.GetPrompt());
  action_title_ = WideOf(dialog.GetActionButtonTitle());
  cancel_title_ = WideOf(dialog.GetCancelButtonTitle());
  initial_location_.emplace();
  // A failed call may have left the location half filled, so a fresh one takes its place.
  // GoToStartLocation then sees an empty path and shows the session instead.
  if (dialog.PlatformGetLocation(*initial_location_) != ostrel::ktl::UIDataInternal::kSuccess) {
    initial_location_.emplace();
  }
}

void CUIFileDialogModule::ConnectResults(ostrel::ktl::UIDataInternal& dialog) {
  // The pointers handed out here lead into the host's own object, so it has to outlive the run.
  // TakeOutcome later clears the results through the same pointers.
  if (!message_handler_) return;
  if (dialog_kind_ == kSaveKind) {
    if (auto* save = SCLCast<CUISaveDialogMessageHandler>(message_handler_)) {
      save->SetSaveResults(&dialog.SaveFolder(), &dialog.FileNameField(), &dialog.Comment(),
                           &dialog.ReplacingFlag());
    }
    save_name_ = &dialog.FileNameField();
    save_comment_ = &dialog.Comment();
  } else {
    message_handler_->SetResultList(&dialog.OpenResults());
    open_results_ = &dialog.OpenResults();
  }
  SetAcceptCallback(dialog.GetValidator(), dialog.GetValidatorReference());
}

// The layout's button is taken to fit the localized Open title, and only the difference is added.
// If Open measures 30 and the title 75, the button grows by 45 and moves 45 to the left, which
// keeps its right edge in place; Cancel moves by the same 45 and keeps the gap. Each call starts
// from the button's present size, so a second call on the same window would widen it again.
void CUIFileDialogModule::WidenOKButtonForTitle() {
  if (!ok_button_) return;
  const SCLFont font = ok_button_->GetFont();
  const int16_t open_width = font.GetThemeTextWidth(LocalizeZString(SCLWString(kOpenTitle)).View());
  const int16_t title_width = font.GetThemeTextWidth(action_title_.View());
  const float extra = static_cast<float>(title_width - open_width);
  // A title no wider than Open leaves the layout as it is; the button is not made narrower.
  if (extra <= 0) return;
  ok_button_->ResizeBy({extra, 0});
  ok_button_->MoveBy({-extra, 0});
  if (cancel_button_) cancel_button_->MoveBy({-extra, 0});
}

void CUIFileDialogModule::SetPageOptions() {
  const auto set = [](CUIProjectBrowserHandler* handler, uint32_t on, uint32_t off) {
    SCLFinderView* view = handler ? handler->GetFinderView() : nullptr;
    if (!view) return;
    view->SetOption(on, true);
    if (off) view->SetOption(off, false);
  };
  // The host's permission to choose several items decides this: with it rows can be caught with a
  // rubber band, without it the view holds a single selection. Only page 0 gets this choice.
  const uint32_t selection =
      creation_flag_ ? SCLFinderView::kOptionRubberBand : SCLFinderView::kOptionSingleSelection;
  set(page0_handler_, kPageOptions | selection, 0);
  if (!other_pages_usable_) return;
  set(page1_handler_, SCLFinderView::kOptionDeletable, 0);
  set(page2_handler_, SCLFinderView::kOptionDeletable, 0);
}

void CUIFileDialogModule::GoToStartLocation() {
  if (!page0_handler_) return;
  // Stands for failure until a path has been tried, so a missing or empty location falls through
  // to the session.
  int32_t status = -1;
  if (initial_location_ && !initial_location_->GetFullName().View().empty()) {
    status = SetLocationFromPath(*initial_location_);
  }
  // A path whose project is known but not its URL answers 0 without going anywhere: the dialog
  // must not open empty then.
  SCLFinderView* view = page0_handler_->GetFinderView();
  if (status == 0 && view && view->GetRootObject()) return;
  // BrowseSession is the fallback for an absent, failed or empty location. The root is asked for
  // again afterwards, since it may have changed, and it enters the history only if there is one.
  page0_handler_->BrowseSession();
  if (view && view->GetRootObject()) page0_handler_->AddItemToHistory(view->GetRootObject());
}

// Needs ConnectResults to have run, as the results are cleared through the pointers kept there.
// Only a cancelled run returns 1; going back to the system's dialog returns 0 and is told apart by
// the back-to-system flag.
int32_t CUIFileDialogModule::TakeOutcome(ostrel::ktl::UIDataInternal& dialog, int32_t result) {
  const auto clear_results = [&] {
    if (open_results_) open_results_->clear();
    if (save_name_) *save_name_ = String(u"");
  };
  switch (result) {
    case kResultOK:
      dialog.PlatformSelectTypeMenu(GetFormatIndex());
      dialog.SetResultFromManaged(true);
      dialog.SetBackToSystem(false);
      return 0;
    case kResultCancel:
      clear_results();
      dialog.SetResultFromManaged(false);
      dialog.SetBackToSystem(false);
      return 1;
    // The results are emptied first, so that nothing chosen here is mixed with what the system's
    // dialog returns, and then the present state is carried over to it.
    case kResultSystemDialog:
      clear_results();
      dialog.SetResultFromManaged(false);
      dialog.SetBackToSystem(true);
      CopyStateToPlatformDialog();
      return 0;
    // Any other result leaves the host's flags and results untouched.
    default:
      return 0;
  }
}

// The order matters: the settings come first, since the titles, the page options and the start
// location are taken from them. The frame is settled after the custom area is built, the pages are
// filled before the window is shown, and the outcome is taken after the modal loop ends.
int32_t CUIFileDialogModule::RunDialog(SCLWindow* window, const platform::Rect& rect,
                                       ostrel::ktl::UIDataInternal* dialog) {
  dialog_data_ = dialog;
  if (!dialog) return ostrel::ktl::UIDataInternal::kMissingArgument;
  TakeHostSettings(*dialog);
  // Without a window from the caller, the one that the module already holds is used.
  if (window) dialog_window_ = window;
  SCLRect frame = QDRectToSCLRect(rect);
  // A dialog with no place of its own yet stands in the middle, at the size that it has once it
  // holds the host's items; a saved place keeps the size that the user gave it.
  const bool placed = !frame.IsEmpty();
  // A first estimate, needed because BuildCustomArea takes the frame. It is worked out again
  // below, when the window has its final size.
  if (dialog_window_ && !placed) frame = CentredFrame(dialog_window_->GetFrame().Size());
  ConnectResults(*dialog);

  if (dialog_window_) {
    const SCLSizeLimits limits = dialog_window_->GetSizeLimits();
    BuildCustomArea(frame, limits.minimum);
    if (!placed) frame = CentredFrame(dialog_window_->GetFrame().Size());
  }
  RestoreOKButtonTitle();
  WidenOKButtonForTitle();
  if (dialog_window_) {
    // The minimum is asked for again after the custom area is built. A smaller frame grows to it:
    // a saved width of 400 with a minimum of 520 becomes 520.
    const SCLSize minimum = dialog_window_->GetSizeLimits().minimum;
    frame.width = std::max(frame.width, minimum.width);
    frame.height = std::max(frame.height, minimum.height);
    dialog_window_->SetFrame(frame);
    if (!dialog_title_.IsEmpty()) dialog_window_->SetTitle(dialog_title_);
  }
  AddMessageText();

  String file_name;
  dialog->PlatformGetFileName(file_name);
  // Has no effect in a dialog without a name field.
  SetFileName(file_name);
  SetFormatIndex(dialog->PlatformGetTypeMenuResult());
  SetPageOptions();
  if (page0_handler_) page0_handler_->LoadColumnSettings();
  // Saved settings set the mode, and with it the mark; without them the list is marked.
  UpdateViewMenuMarks();
  GoToStartLocation();

  ShowManagedWindow();
  if (name_field_ && dialog_window_) dialog_window_->SetKeyFocus(name_field_);
  // The bar fills itself now, and marks the place where the dialog starts.
  RebuildPlacesBar();
  if (auto* places = SCLCast<CUIPlacesBarHandler>(places_bar_handler_)) places->LocationChanged();
  dialog->ClearOpenInBrowserAndAlternate();

  // Blocks until EndDialog ends the modal loop; the idle passes go on meanwhile. A run without a
  // window counts as cancelled, so its results are cleared.
  result_ = dialog_window_ ? dialog_window_->RunModal() : kResultCancel;
  // The window and page 0 are tested again, because either may have gone while the loop ran.
  if (dialog_window_) dialog->SetSavedRect(dialog_window_->GetFrame().ToQDRect());
  if (page0_handler_) page0_handler_->SaveColumnSettings();
  // The outcome's flags are set on the host's object before ShowDialogWindow is called on it, so
  // that call finds them in place.
  const int32_t status = TakeOutcome(*dialog, result_);
  dialog->ShowDialogWindow();
  return status;
}

/*
 * Answers page browsers from the views and handlers in `fields` and writes what they report into
 * `notes`. Most calls on the current page go through GetCurrentPage and GetCurrentBrowserHandler
 * to that page's finder view, and give zero or null where there is none. A change of location runs
 * through SetLocation and UpdateLocationInfo, which derive the project that IsProjectLocation
 * later consults.
 */
#include "support/framework/BrowserModule.h"

#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QAsset.h"
#include "client/core/QLib.h"
#include "client/core/QProject.h"
#include "client/core/QSession.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "dialogs/CUIFileDialogMessageHandler.h"
#include "dialogs/CUIPlacesBarHandler.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/text/SCLString.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/container-views/SCLRiderView.h"
#include "graphics/container-views/SCLSplitView.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"

namespace test {

namespace {

// Lies outside the valid range of 0 to 1000, so SetSplitPosition ignores it when a caller hands
// back what GetSplitPosition answered.
constexpr int32_t kNoSplitPosition = 1111;

}  // namespace

int32_t BrowserModule::GetSplitPosition() {
  if (!fields.split_view) return kNoSplitPosition;
  // Positions are tenths of a percent: a divider at 25.5 percent gives 255, and the setter turns
  // 255 back into 25.5. The cast drops any finer fraction.
  const auto position = static_cast<int32_t>(fields.split_view->GetDividerPercent() * 10);
  return position < 0 || position > 1000 ? kNoSplitPosition : position;
}

void BrowserModule::SetSplitPosition(int32_t position) {
  if (!fields.split_view || position < 0 || position > 1000) return;
  fields.split_view->SetDividerPercent(static_cast<float>(position) / 10);
}

void BrowserModule::SetLocation(SCLFinderObject* item) {
  // Cleared first because UpdateLocationInfo returns early for a row without data, which would
  // otherwise keep the previous location's project.
  location_project_.Reset();
  from_location_ = false;
  UpdateLocationInfo(item, true);
  if (item) notes.locations.push_back(item);
  if (fields.places_bar) fields.places_bar->LocationChanged();
}

void BrowserModule::NotifyPageShown() {
  NotifySelectionChanged();
  if (fields.places_bar) fields.places_bar->PageShown();
}

void BrowserModule::UpdateLocationInfo(SCLFinderObject* item, bool location) {
  const CUIQDataObj* data = CUIProjectBrowserHandler::GetItemData(item);
  if (!data) return;
  const ostrel::q::QAsset asset = data->GetAsset();
  // An asset's own project goes first; a node that is no asset is asked for its project directly.
  location_project_ = asset ? asset.GetProject() : data->GetNode().GetProject();
  // A selection leaves it as the location set it.
  if (location) from_location_ = true;
}

bool BrowserModule::IsProjectLocation() {
  // The first page goes by the location kind alone, the others by whether a project is set.
  return GetCurrentPage() == 0 ? location_kind_ == 3 : bool(location_project_);
}

void BrowserModule::EndDialog(int32_t result) { notes.ended.push_back(result); }

void BrowserModule::AcceptFile(const FileSpec& file) {
  notes.accepted.emplace_back(file.View());
  EndDialog(1);
}

void BrowserModule::SetViewMode(int32_t mode) {
  view_mode_ = mode;
  const auto display = static_cast<SCLFinderDisplayMode>(mode);
  for (int page = 0; page < 3; ++page) {
    // The first page gets the mode even when the others are not usable.
    if (page > 0 && !fields.other_pages_usable) break;
    CUIProjectBrowserHandler* handler = fields.pages[page];
    if (handler && handler->GetFinderView()) handler->GetFinderView()->SetDisplayMode(display);
  }
}

bool BrowserModule::HandleViewModeKey(char16_t key) {
  static constexpr OSType kCommands[] = {FourCC("SWVD"), FourCC("SWVI"), FourCC("SWVT"),
                                         FourCC("SWVS")};
  if (key < u'1' || key > u'4') return false;
  // The key picks the command by its distance from '1': '3' gives index 2, SWVT.
  SendControlMessageNoFlag(this, GetCurrentBrowserHandler(), kCommands[key - u'1']);
  return true;
}

int32_t BrowserModule::GetCurrentPage() {
  return fields.rider_view ? fields.rider_view->GetSelection().index : 0;
}

CUIProjectBrowserHandler* BrowserModule::GetCurrentBrowserHandler() {
  const int32_t page = GetCurrentPage();
  // Tells an unusable page from a usable one, so callers get null even if a handler is stored for
  // it.
  if (page < 0 || page > 2 || (page > 0 && !fields.other_pages_usable)) return nullptr;
  return fields.pages[page];
}

SCLFinderView* BrowserModule::GetCurrentBrowserView() {
  CUIProjectBrowserHandler* handler = GetCurrentBrowserHandler();
  return handler ? handler->GetFinderView() : nullptr;
}

int32_t BrowserModule::GetSelectionCount() {
  SCLFinderView* view = GetCurrentBrowserView();
  return view ? view->CountSelected() : 0;
}

SCLFinderObject* BrowserModule::GetSelectedItem(int32_t index) {
  SCLFinderView* view = GetCurrentBrowserView();
  return view ? view->GetSelectedObject(index) : nullptr;
}

bool BrowserModule::FilterItem(const ostrel::q::QString& url) {
  if (!filter) return true;
  const char16_t* text = url ? url.GetUniString() : nullptr;
  // A missing URL or text reaches the filter as an empty string, never as null.
  return filter(text ? text : u"");
}

void BrowserModule::SetFileInfoNodes(const ostrel::q::QTypedContainer<ostrel::q::QNode>& nodes) {
  notes.file_info_nodes.clear();
  for (const ostrel::q::QNode& node : nodes) notes.file_info_nodes.push_back(node);
  // Counts calls, so an update with an empty list still shows.
  ++notes.file_info_updates;
}

void BrowserModule::EnableOKButton() {
  if (fields.ok_button) fields.ok_button->SetEnabled(true);
}

void BrowserModule::DisableOKButton() {
  if (fields.ok_button) fields.ok_button->SetEnabled(false);
}

bool BrowserModule::IsOKButtonEnabled() const {
  // Without a button the answer is true, so a test that gives none is not held up by it.
  return !fields.ok_button || fields.ok_button->IsEnabled();
}

void BrowserModule::RestoreOKButtonTitle() {
  if (fields.ok_button) fields.ok_button->SetText(fields.action_title);
}

void BrowserModule::SetOKButtonTitleToOpen() {
  if (fields.ok_button) fields.ok_button->SetText(u"Open");
}

int32_t BrowserModule::Accept() {
  auto* handler = SCLCast<CUIFileDialogMessageHandler>(fields.message_handler);
  const TessaryFileValidator validator = handler ? handler->GetAcceptCallback() : nullptr;
  // Answers 1 only when a validator exists and refuses. No handler of this kind, or no callback,
  // counts as acceptance and gives 0.
  return validator && !validator(fields.dialog_data, handler->GetAcceptReference()) ? 1 : 0;
}

void BrowserModule::EnableCommand(const SCLString& name) {
  notes.enabled[std::string(name.View())] = true;
}

void BrowserModule::DisableCommand(const SCLString& name) {
  notes.enabled[std::string(name.View())] = false;
}

int32_t BrowserModule::URLTextToFileSpec(const std::string& url, FileSpec& folder) {
  constexpr int32_t kNoTargetFolder = 16003;
  const ostrel::q::QURL parsed =
      ostrel::q::GlobalSession().GetURL(ostrel::q::QString::NewString(url.c_str()));
  ostrel::q::QString path = ostrel::q::QString::New();
  // A URL that does not parse, has no replica path or gives an empty one answers the error and
  // leaves `folder` untouched.
  if (!parsed || !parsed.GetReplicaPath(path, false) || path.IsEmpty()) return kNoTargetFolder;
  folder.SetFullName(String(path.GetUniString()));
  return 0;
}

}  // namespace test

// A document's windows, its name, and its start and end.
#include "app/documents/SCLDocument.h"

#include <algorithm>

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLApplication.h"
#include "app/documents/DocumentFailures.h"
#include "app/windows/SCLWindow.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLFileSpec.h"
#include "foundation/system/SCLPrefSpace.h"
#include "platform/system/Global.h"
#include "platform/windows/Screens.h"

SCL_DEFINE_CLASS(SCLDocument);

namespace {

constexpr uint16_t kFinderFlagStationery = 0x0800;
constexpr int32_t kStaggerSteps = 5;
constexpr float kStaggerDistance = 20;
constexpr float kGapToFloatingWindow = 4;
// A window this near the left edge makes way for a palette that starts about where it does.
constexpr float kLeftZone = 80;
constexpr int32_t kPaletteLead = 20;

int32_t& UntitledNumber() { return platform::Global<SCLUntitledNumbering>().next; }
int32_t& StaggerStep() {
  return platform::Global<int32_t, platform::kKeptForEver, struct StaggerStepTag>();
}
SCLDocument*& CurrentDocument() {
  return platform::Global<SCLDocument*, platform::kKeptForEver, struct CurrentDocumentTag>();
}

SCLWString ExtensionOf(std::u16string_view name) {
  const size_t dot = name.rfind(u'.');
  return dot == name.npos || dot == 0 ? SCLWString() : SCLWString(name.substr(dot + 1));
}

SCLPoint ClearanceFrom(const SCLWindow& floating, const SCLRect& frame) {
  const SCLRect other = floating.GetFrame();
  if (&floating == SCLAppExtras::Get().get_toolbar_window()) {
    const float top = frame.y - static_cast<float>(platform::GetMBarHeight());
    const bool is_above = frame.Right() > other.x && other.Right() > frame.x;
    return {0, is_above ? std::max(0.0f, other.Bottom() + kGapToFloatingWindow - top) : 0};
  }
  const bool is_in_the_way = SCLRectsIntersect(frame, other) && frame.x < kLeftZone &&
                             Truncate(frame.x - other.x) > -kPaletteLead;
  return {is_in_the_way ? other.Right() + kGapToFloatingWindow - frame.x : 0, 0};
}

bool IsAnotherWindowAt(const SCLWindow& window, SCLPoint origin) {
  for (const SCLWindow* other : SCLWindow::GetWindowList()) {
    if (other != &window && other->GetFrame().Origin() == origin) return true;
  }
  return false;
}

}  // namespace

SCLListOf<SCLDocument>& SCLDocument::GetDocumentList() {
  return platform::Global<SCLListOf<SCLDocument>, platform::kKeptWhileLoaded,
                          struct DocumentsGlobal>();
}

SCLDocument* SCLDocument::GetCurrentDocument() { return CurrentDocument(); }

SCLDocument::SCLDocument() = default;

void SCLDocument::Init() {
  Inherited::Init();
  GetDocumentList().Add(this);
}

void SCLDocument::Finalize() {
  if (CurrentDocument() == this) CurrentDocument() = nullptr;
  GetDocumentList().Remove(this);
  DeleteWindows();
  Inherited::Finalize();
}

void SCLDocument::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteObject(&windows_);
}

void SCLDocument::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  stream.ReadOwnedList(windows_);
  for (SCLWindow* window : windows_) window->SetHandler(this);
  active_window_ = nullptr;
  file_.reset();
  is_modified_ = false;
  is_closing_ = false;
  info_ = {};
  pref_space_.reset();
  if (!GetDocumentList().HasItem(this)) GetDocumentList().Add(this);
}

void SCLDocument::AddWindow(SCLWindow* window) {
  window->SetHandler(this);
  UpdateModifiedMark(*windows_.Add(window));
  // A window that was shown before it came here has been activated without telling anyone.
  if (window == SCLWindow::GetActiveWindow()) SetActiveWindow(window);
}

void SCLDocument::RemoveWindow(SCLWindow* window) {
  window->SetHandler(nullptr);
  windows_.Remove(window);
  if (active_window_ == window) active_window_ = nullptr;
}

void SCLDocument::SetActiveWindow(SCLWindow* window) {
  active_window_ = window;
  CurrentDocument() = this;
}

void SCLDocument::DeleteWindows() {
  while (SCLWindow* window = windows_.GetFirst()) {
    SCLDocument::RemoveWindow(window);
    delete window;
  }
}

bool SCLDocument::IsLastVisibleWindow(const SCLWindow* window) const {
  return std::none_of(windows_.begin(), windows_.end(), [window](const SCLWindow* other) {
    return other != window && other->IsVisible() && !SCLAppExtras::Get().is_palette_window(*other);
  });
}

bool SCLDocument::WindowWillHide(SCLWindow* window) {
  if (is_closing_ || !IsLastVisibleWindow(window)) return true;
  Close();
  return false;
}

void SCLDocument::ShowDocument() {
  SCLWindow* window = windows_.GetFirst();
  if (!window) return;
  window->Show();
  if (window != SCLWindow::GetActiveWindow()) window->Select();
  SetActiveWindow(window);
}

void SCLDocument::SetWindowTitle(const SCLWString& title, SCLWindow* window) {
  if (window) window->SetTitle(title);
}

void SCLDocument::SetWindowTitle(const SCLString& title, SCLWindow* window) {
  SetWindowTitle(SCLWString(title), window);
}

void SCLDocument::UpdateModifiedMark(SCLWindow& window) const {
  platform::SetWindowModified(window.GetWindowRef(), is_modified_ && !window.IsFloating());
}

void SCLDocument::SetName(const SCLWString& name) {
  name_ = name;
  for (SCLWindow* window : windows_) {
    SetWindowTitle(name, window);
    UpdateModifiedMark(*window);
  }
}

void SCLDocument::SetName(const SCLString& name) { SetName(SCLWString(name)); }

void SCLDocument::SetName(const char* name) { SetName(SCLString(name)); }

const char* SCLDocument::GetNameCString() const {
  SCLString& name = platform::Global<SCLString, platform::kKeptWhileLoaded, struct NameCString>();
  name = GetNameString();
  return name.GetCString();
}

void SCLDocument::SetModified(bool modified) {
  if (modified == is_modified_) return;
  is_modified_ = modified;
  for (SCLWindow* window : windows_) UpdateModifiedMark(*window);
}

SCLWString SCLDocument::MakeUntitledName(const SCLWString& extension) {
  SCLWString name = LocalizeZString(UntitledNumber() == 1 ? u"$$$/untitled=untitled"
                                                          : u"$$$/untitled %ld=untitled %ld");
  name.ReplaceAll(u"%ld", SCLWString(UntitledNumber()));
  return extension.IsEmpty() ? name : name + u'.' + extension;
}

void SCLDocument::TakeUntitledName(const SCLWString& extension) {
  name_ = MakeUntitledName(extension);
  ++UntitledNumber();
}

SCLPoint SCLDocument::PlaceNewWindow(const SCLWindow& window, int32_t& stagger) {
  const SCLPoint start = window.GetFrame().Origin();
  SCLRect frame = window.GetFrame();
  for (const SCLWindow* other : SCLWindow::GetWindowList()) {
    if (!other->IsFloating() || other == &window) continue;
    const SCLPoint clearance = ClearanceFrom(*other, frame);
    frame.x += clearance.x;
    frame.y += clearance.y;
  }
  if (const SCLApplication* application = SCLApplication::Get()) {
    const SCLRect screen = application->GetMainScreenBounds();
    if (!SCLPointInRect(frame.Origin(), screen)) frame.x += screen.x;
  }

  const auto origin_at = [&frame](int32_t step) {
    const float distance = kStaggerDistance * static_cast<float>(step);
    return frame.Origin() + SCLPoint{distance, distance};
  };
  for (int32_t step = kStaggerSteps - 1; step >= 0; --step) {
    if (!IsAnotherWindowAt(window, origin_at(step))) stagger = step;
  }
  return origin_at(std::exchange(stagger, (stagger + 1) % kStaggerSteps)) - start;
}

void SCLDocument::LoadPrefSpace() {
  pref_space_ = file_ ? SCLPrefSpace::LoadFromResource(*file_) : SCLNew<SCLPrefSpace>();
}

void SCLDocument::SavePrefSpace() {
  if (!file_ || !pref_space_) return;
  for (SCLWindow* window : windows_) {
    if (!window->GetParentWindow()) window->SavePlacement();
  }
  pref_space_->SaveToResource(*file_);
}

void SCLDocument::Open(std::unique_ptr<SCLFileSpec> file, const SCLDocumentFileInfo& info,
                       bool as_untitled) {
  info_ = info;
  file_ = std::move(file);
  name_ = file_->GetName();
  Start("$$$/Could not open Document,=Could not open Document,", true, [&] {
    ReadContent();
    file_date_ = file_->GetModificationDate();
    if (as_untitled || (file_->GetFinderFlags() & kFinderFlagStationery)) {
      file_.reset();
      TakeUntitledName(ExtensionOf(name_));
    }
  });
}

void SCLDocument::Create(const SCLDocumentFileInfo& info) {
  info_ = info;
  file_.reset();
  name_ = MakeUntitledName(GetDefaultExtension());
  Start("$$$/Could not create Document,=Could not create Document,", false, [this] {
    CreateContent();
    ++UntitledNumber();
  });
}

void SCLDocument::OpenWithType(std::unique_ptr<SCLFileSpec> file, OSType creator,
                               OSType file_type) {
  Open(std::move(file), {creator, file_type}, /*as_untitled=*/false);
}

void SCLDocument::CreateWithType(OSType creator, OSType file_type) { Create({creator, file_type}); }

void SCLDocument::Start(const char* failure_text, bool restore_placement,
                        const std::function<void()>& fill) {
  LoadPrefSpace();
  if (!TryOrTellUser(failure_text, fill)) {
    delete this;
    return;
  }
  SetName(name_);
  if (windows_.IsEmpty()) return;

  const SCLPoint offset = PlaceNewWindow(*windows_.GetFirst(), StaggerStep());
  for (SCLWindow* window : windows_) {
    window->MoveBy(offset);
    if (restore_placement) window->RestorePlacement(true);
    if (!window->IsVisible()) continue;
    window->PlaceOnScreen();
    platform::ShowHide(window->GetWindowRef(), true);
    window->Select();
    window->Draw();
  }
}

// False when the document is to stay open.
bool SCLDocument::AskToSaveChanges() {
  ShowDocument();
  SCLWString question = LocalizeZString(
      u"$$$/%s is not saved!=Save changes to the document #{ldquo}%s#{rdquo} before closing?");
  question.ReplaceAll(u"%s", name_);
  SCLWString discard = LocalizeZString(u"$$$/SCL_DontSave=Don't Save");
  if (discard == u"SCL_DontSave") discard = u"Don't save";

  SCLAlertWindow alert(SCLAlertType::kCaution, question);
  alert.SetButtonTexts(LocalizeZString(u"$$$/Save=Save"), LocalizeZString(u"$$$/Cancel=Cancel"),
                       discard);
  alert.SetDefaultAndCancelButtons(SCLAlertWindow::kDefaultButton, SCLAlertWindow::kCancelButton);
  const int16_t button = alert.Run();
  if (button == SCLAlertWindow::kDefaultButton) Save();
  return button == SCLAlertWindow::kOtherButton || !IsModified();
}

bool SCLDocument::Close() {
  if (IsModified() && !AskToSaveChanges()) return false;
  WillClose();
  is_closing_ = true;
  for (SCLWindow* window : windows_) window->SavePlacement();
  DeleteWindows();
  delete this;
  return true;
}

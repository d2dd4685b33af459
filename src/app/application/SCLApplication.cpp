// The application's life, its preferences and its screens.

#include "app/application/SCLApplication.h"

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLLibraryState.h"
#include "app/application/SCLMessageQueue.h"
#include "app/application/SCLProcessUtilities.h"
#include "app/application/SCLSystemUtilities.h"
#include "app/documents/SCLDocument.h"
#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLMenu.h"
#include "controls/menus/SCLMenuBar.h"
#include "foundation/system/SCLASMessage.h"
#include "foundation/system/SCLFileSpec.h"
#include "foundation/system/SCLPrefSpace.h"
#include "foundation/system/SCLSystem.h"
#include "platform/system/Folders.h"
#include "platform/system/Global.h"
#include "platform/windows/Windows.h"

namespace {

// Stands in as the creator when the main bundle names none; SavePreferences then stamps it on the
// preferences file.
constexpr OSType kDefaultCreator = FourCC("SCLA");
constexpr OSType kDefaultDocumentFileType = FourCC("SCLD");
constexpr int16_t kDefaultDocumentDescriptionID = 129;
constexpr OSType kPrefsFileType = FourCC("pref");

// One entry for each suite, with a wildcard as the event id: whatever the id of a kCoreEventClass
// event, it matches the first entry and so gets an SCLASMessage.
std::vector<SCLAEVTClassEntry> DefaultAEVTClasses() {
  std::vector<SCLAEVTClassEntry> entries;
  for (OSType suite : {platform::kCoreEventClass, platform::kAECoreSuite, kScriptCoreSuiteAlias}) {
    entries.push_back({suite, platform::kTypeWildCard, "SCLASMessage", true});
  }
  return entries;
}

// False when the preferences have no name, or the user has no folder for them.
bool LocatePrefsFile(const SCLWString& name, SCLFileSpec& file) {
  SCLFileSpec folder;
  // The checks run from left to right, so `file` stays untouched when the name is empty or the
  // folder is not found. True does not mean that the file exists; SavePreferences asks that
  // separately.
  return !name.IsEmpty() &&
         folder.SetSpecialFolder(platform::kPreferencesFolderType, platform::kOnSystemDisk) ==
             platform::kNoErr &&
         file.SetChild(folder, name) == platform::kNoErr;
}

// The toolbar counts on the main screen only, and only while it is visible. If the available area
// starts at 22 and the toolbar's structure region ends at 60, the result starts at 60 and its
// other three edges stay.
SCLRect GetAvailableBounds(const platform::Screen& screen) {
  platform::Rect bounds = screen.available;
  SCLWindow* toolbar = SCLAppExtras::Get().get_toolbar_window();
  if (screen.is_main && toolbar && toolbar->IsVisible()) {
    bounds.top = GetWindowBounds(toolbar->GetWindowRef(), platform::kWindowStructureRgn).bottom;
  }
  return QDRectToSCLRect(bounds);
}

}  // namespace

SCLLibraryState& SCLLibraryState::Get() {
  // A host that ends without shutting down must not have it torn down at exit.
  return platform::Global<SCLLibraryState, platform::kKeptForEver>();
}

SCL_DEFINE_CLASS(SCLApplication);

// The tables are made here, since a stream of an early version leaves them as they are.
SCLApplication::SCLApplication()
    : aevt_classes_(DefaultAEVTClasses()),
      document_types_{{.file_type = kDefaultDocumentFileType,
                       .new_command = kCommandNew,
                       .description_id = kDefaultDocumentDescriptionID}} {}

SCLApplication* SCLApplication::Get() { return SCLLibraryState::Get().application; }

bool SCLApplication::IsStandalone() { return SCLLibraryState::Get().standalone; }

void SCLApplication::SetStandalone(bool standalone) {
  SCLLibraryState::Get().standalone = standalone;
}

// The reference outlives the application object, because the library state is never destroyed. A
// name that is set later shows through it.
const SCLWString& SCLApplication::GetApplicationName() {
  return SCLLibraryState::Get().application_name;
}

const SCLWString& SCLApplication::GetModulesFolderName() {
  return SCLLibraryState::Get().modules_folder_name;
}

SCLResourceLayer* SCLApplication::GetMainResourceLayer() {
  return SCLLibraryState::Get().main_layer.get();
}

void SCLApplication::SetUseAppModalState(bool use) {
  SCLLibraryState::Get().use_app_modal_state = use;
}

bool SCLApplication::IsFrontProcess() { return Get() && Get()->frontmost_; }

SCLWString SCLApplication::GetUserName() { return SCLGetUserName(); }

SCLLocStrings* SCLApplication::GetAppLocStrings() {
  return SCLLibraryState::Get().own_strings.get();
}

SCLLocStrings* SCLApplication::GetCurrentLocStrings() {
  return SCLLibraryState::Get().current_strings;
}

void SCLApplication::SetCurrentLocStrings(SCLLocStrings* tables) {
  SCLLibraryState::Get().current_strings = tables;
}

void SCLApplication::Init() {
  Inherited::Init();
  SetID(kID);
  InstallAppleEventHandlers();
  SetUp();
}

// What Init and Read have in common.
void SCLApplication::SetUp() {
  creator_ =
      CFBundleGetPackageInfo(platform::CFBundleGetMainBundle()).creator.value_or(kDefaultCreator);
  InstallEventHandlers();
  // Uses the file name as it is now. SetPrefsFileName loads nothing by itself, so a name that is
  // set after this point needs another LoadPreferences.
  LoadPreferences();
  // Only the starting value: IsFrontProcess answers from this member and does not ask the system
  // again.
  frontmost_ = SCLIsFrontProcess();
}

// False for a second application object, such as one that is made only to be stored.
bool SCLApplication::IsInCharge() const { return !Get() || Get() == this; }

// The handlers go first, so that no event reaches an application that is partly taken down. Menus
// leave the menu bar before they are deleted, or the bar would still refer to them.
void SCLApplication::Finalize() {
  RemoveEventHandlers();
  windows_.DeleteAll();
  for (SCLMenu* menu : menus_.Snapshot()) menu->RemoveFromMenuBar();
  menus_.DeleteAll();
  objects_.DeleteAll();
  adopted_.DeleteAll();
  // The document and window lists are global. A second application object, made only to be stored,
  // must not delete what belongs to the one in charge.
  if (Get() == this) DeleteWindowsAndDocuments();
  // Follows the deletions, so that messages posted during them are dropped too.
  posted_messages_.clear();
  Inherited::Finalize();
}

// Deleting one may delete others.
void SCLApplication::DeleteWindowsAndDocuments() {
  // Nothing is deleted until this goes out of scope, after both loops; deleting inside them would
  // change the global lists while they are being walked.
  SCLOwnedObjects<SCLObject> left_over;
  for (SCLDocument* document : SCLDocument::GetDocumentList()) {
    left_over.Add(std::unique_ptr<SCLObject>(document));
  }
  for (const auto* list : {&SCLWindow::GetWindowList(), &SCLWindow::GetHiddenWindowList()}) {
    for (SCLWindow* window : *list) left_over.Add(std::unique_ptr<SCLObject>(window));
  }
}

SCLMenuBar* SCLApplication::GetMenuBar() { return SCLMenuBar::GetMenuBar(); }

// ---- Preferences ----

void SCLApplication::SetPrefsFileName(const SCLWString& name) { prefs_file_name_ = name; }

void SCLApplication::LoadPreferences() {
  SCLFileSpec file;
  // Without a name or a folder an empty space is made, which gives SavePreferences something to
  // write from. The previous space is deleted here along with its unsaved changes, so pointers
  // from an earlier GetPrefSpace are no longer valid.
  pref_space_ = LocatePrefsFile(prefs_file_name_, file) ? SCLPrefSpace::LoadFromResource(file)
                                                        : SCLNew<SCLPrefSpace>();
}

platform::OSErr SCLApplication::SavePreferences() {
  // Having no name is a valid setting and counts as success.
  if (prefs_file_name_.IsEmpty()) return platform::kNoErr;
  // A new account may have no folder for preferences yet.
  platform::FSRef folder;
  // `true` asks for the folder to be created. The result in `folder` is not used, since
  // LocatePrefsFile looks the folder up again.
  if (const platform::OSErr error = platform::FSFindFolder(
          platform::kOnSystemDisk, platform::kPreferencesFolderType, true, folder)) {
    return error;
  }
  SCLFileSpec file;
  if (!LocatePrefsFile(prefs_file_name_, file)) return platform::kFolderNotFoundErr;
  pref_space_->SetBool(kPureThemePrefKey, SCLIsPureTheme());
  // A file that is already there gets its creator and type set again. If either call fails, its
  // error is returned and the preferences are not written.
  const platform::OSErr error = file.Exists()
                                    ? file.SetCreatorAndType(creator_, kPrefsFileType)
                                    : file.CreateWithCreatorAndType(creator_, kPrefsFileType);
  return error ? error : pref_space_->SaveToResource(file);
}

// ---- Keys and screens ----

platform::EventModifiers SCLApplication::GetCurrentKeyModifiers() const {
  return platform::GetCurrentEventKeyModifiers();
}

std::optional<SCLRect> SCLApplication::GetScreenBounds(SCLPoint global) const {
  const auto screen = platform::GetScreenAt(SCLPointToQDPoint(global));
  if (!screen) return std::nullopt;
  return GetAvailableBounds(*screen);
}

SCLRect SCLApplication::GetMainScreenBounds() const {
  return GetAvailableBounds(platform::GetMainScreen());
}

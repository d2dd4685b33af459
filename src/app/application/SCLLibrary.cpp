/*
 * Brings the class library up and down around one application, and counts its users in a list of
 * resource records. The first initialisation prepares the shared state, installs an application
 * that was read from a resource or handed in, and starts it; later ones add a record and scan that
 * bundle for modules. A shutdown takes its record off the list, and the one that empties it
 * terminates the application and releases what SCLLibraryState holds. A start that fails goes
 * through the same release, so the next attempt begins with an empty list.
 */
#include "app/application/SCLLibrary.h"

#include <algorithm>
#include <vector>

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLApplication.h"
#include "app/application/SCLLibraryState.h"
#include "app/application/SCLMemoryLevel.h"
#include "app/application/SCLModule.h"
#include "app/application/SCLProcessUtilities.h"
#include "app/documents/SCLUndoManager.h"
#include "app/windows/SCLAlertWindow.h"
#include "app/windows/SCLWindow.h"
#include "controls/helpers/MenuHelpers.h"
#include "controls/menus/SCLContextMenuManager.h"
#include "controls/menus/SCLMenuBar.h"
#include "foundation/localisation/Localize.h"
#include "foundation/localisation/SCLStringTable.h"
#include "foundation/localisation/SCLZStringDict.h"
#include "foundation/object/SCLAppServices.h"
#include "foundation/object/SCLBroadcast.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLFolderIterator.h"
#include "foundation/system/SCLPrefSpace.h"
#include "foundation/system/SCLSystem.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/draw/SCLCursor.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/draw/SCLOffscreen.h"
#include "platform/system/Gestalt.h"
#include "platform/system/Global.h"
#include "platform/system/Memory.h"
#include "platform/windows/Windows.h"

namespace {

constexpr int32_t kMinimumSystemVersion = 0x1020;
constexpr int32_t kMemoryReserveSize = 1024;

// A resource that names the modules folder, whatever the caller says.
constexpr OSType kModulesFolderNameType = FourCC("colm");
constexpr int16_t kModulesFolderNameID = 128;

// What each SCLInitApplication that is still in force has answered.
std::vector<SCLBundleResources*>& GetUsers() {
  // Empty means that no start is in force. The initialising calls and the shutdown decide by this
  // alone whether they are the first or the last.
  return platform::Global<std::vector<SCLBundleResources*>, platform::kKeptWhileLoaded,
                          struct UsersGlobal>();
}

void Announce(OSType code, SCLApplication& application) {
  SCLBroadcast::GetInstance()->Broadcast(code, &application);
}

void SetModulesFolderName(std::u16string_view name) {
  SCLWString& stored = SCLLibraryState::Get().modules_folder_name;
  stored = name;
  // Get1Resource looks in the current resource file only, so a name further down the chain does
  // not count. The whole handle is the text, without a length in front.
  if (const auto resource = platform::Get1Resource(kModulesFolderNameType, kModulesFolderNameID)) {
    stored.AssignText(std::string_view(*resource, platform::GetHandleSize(resource)));
  }
}

// What must be there before an application can be read.
void PrepareLibrary(std::u16string_view modules_folder_name) {
  SetModulesFolderName(modules_folder_name);

  SCLLibraryState& state = SCLLibraryState::Get();
  const platform::CFBundleRef main_bundle = platform::CFBundleGetMainBundle();
  state.main_layer = SCLResourceLayer::ForBundle(main_bundle);
  if (state.standalone) state.main_layer->Push();
  state.application_name =
      CFBundleGetValueForInfoDictionaryKey(main_bundle, platform::kCFBundleExecutableKey);

  SCLProbeSystemFeatures();
  SCLSetMemoryReserve(kMemoryReserveSize);
  SCLFont::LoadStandardFonts();
  // Comes after the reserve is set aside and the fonts are loaded, so that neither counts as
  // memory used since the start.
  SCLRecordMemoryBaseline();
}

// The string tables beside the program, and those in the current resource file.
void LoadStringTables() {
  SCLLibraryState& state = SCLLibraryState::Get();
  state.own_strings = SCLLocStrings::Create();
  state.current_strings = state.own_strings.get();

  const auto program = SCLGetProcessBundleSpec();
  const auto folder = program ? program->GetParent() : nullptr;
  SCLDirEntry entry;
  // Open fills in the first entry itself, which is why the loop handles an entry before it asks
  // for the next. A process without a bundle or a parent folder skips the files and still scans
  // the resources.
  if (auto items = folder ? SCLFolderIterator::Open(*folder, u"*.ustb", true, entry) : nullptr) {
    do {
      SCLLocStrings::LoadFromFile(*entry.CreateFileSpec(), /*reload=*/false);
    } while (items->Next(entry));
  }
  SCLScanUSTBResources();
}

void InstallApplication(std::unique_ptr<SCLApplication> application) {
  // From here on the shared state owns the application, and ReleaseLibrary deletes it.
  SCLLibraryState::Get().application = application.release();
  SCLAppServices::Install(&SCLGetApplicationServices());
  LoadStringTables();
}

bool ReadApplication() {
  SCLObjStream stream;
  if (SCLApplication::IsStandalone()) {
    stream.OpenWithResource(kObjectDescriptionType, kApplicationDescriptionID);
  } else {
    // The library's map is in front only while the stream is opened; the objects are read after
    // this bracket has ended.
    const SCLLibraryResourcesScope library;
    stream.OpenWithResource(kObjectDescriptionType, kApplicationDescriptionID);
  }
  if (stream.ReadShort() != 0) return false;
  auto application = stream.ReadOwnedObject<SCLApplication>();
  if (!application || stream.IsDamaged()) return false;

  // Installed before its contents are read, so that objects among them can already reach it
  // through SCLApplication::Get. If the contents turn out to be damaged it stays installed, and
  // the failure path of StartLibrary deletes it.
  InstallApplication(std::move(application));
  SCLApplication::Get()->ReadContents(stream);
  return !stream.IsDamaged();
}

void ReleaseStringTables() {
  // The plain pointer may refer to the tables that the next line lets go, so it is cleared first.
  SCLLibraryState::Get().current_strings = nullptr;
  SCLLibraryState::Get().own_strings.reset();
}

void DisposeSharedObjects() {
  const SCLAppExtras& extras = SCLAppExtras::Get();
  SCLStringTable::DisposeRegistry();
  extras.dispose_palette_statics();
  SCLUndoManager::SetCurrent(nullptr);
  extras.dispose_tab_view_caches();
  extras.dispose_column_title_caches();
  extras.dispose_disclosure_control();
  extras.dispose_radio_bar_caches();
  extras.dispose_color_slider_caches();
  SCLOffscreen::DisposeShared();
  SCLControl::DeleteIdleList();
  SCLContextMenuManager::Dispose();
  DisposeMenuPools();
  SCLMenuBar::Dispose();
  SCLMenu::DisposeSharedMenus();
  SCLWindow::DisposeStatics();
  SCLCursor::DisposeAll();
  SCLReleaseMemoryReserve();
  // Goes last, so that the broadcaster still exists while the objects above are disposed of.
  delete SCLBroadcast::GetInstance();
}

// Undoes PrepareLibrary and InstallApplication.
void ReleaseLibrary() {
  SCLLibraryState& state = SCLLibraryState::Get();
  delete state.application;
  state.application = nullptr;
  // The services stay installed until the application is gone, since its destructor may still need
  // them.
  SCLAppServices::Install(nullptr);
  // After a normal shutdown SCLTerminateApplication has done this already and nothing is left to
  // release. After a failed start this is the call that counts.
  ReleaseStringTables();

  state.main_layer->Pop();
  state.main_layer.reset();
  state.application_name = {};
  state.modules_folder_name = {};
  DisposeSharedObjects();
}

// `install` gives the library its application, and answers whether it could.
template <typename Install>
SCLBundleResources* StartLibrary(std::u16string_view modules_folder_name, Install install) {
  PrepareLibrary(modules_folder_name);
  // Counted already, since a module that starts may add a bundle of its own.
  GetUsers().push_back(&SCLGetLibraryResources());
  // The order of the test matters: SCLApplication::Get has an application to give only after
  // install has succeeded.
  if (install() && SCLStartApplication(*SCLApplication::Get())) return &SCLGetLibraryResources();
  GetUsers().clear();
  ReleaseLibrary();
  return nullptr;
}

// A bundle without a resource map still gets a record, because its user has to be counted until
// the matching shutdown. The list holds a plain pointer, which SCLShutdownApplication takes back
// and frees.
SCLBundleResources* AddBundle(const platform::CFBundleRef& bundle) {
  auto resources = std::make_unique<SCLBundleResources>(bundle);
  // Without a map of its own, the current file would be somebody else's.
  if (resources->GetResourceFile() != platform::kNoResFile) {
    const SCLBundleResources::Scope in_use(*resources);
    SCLModule::ScanCurrentResourceFile();
    if (SCLApplication::GetCurrentLocStrings()) SCLScanUSTBResources();
  }
  return GetUsers().emplace_back(resources.release());
}

// Gives up ownership; SCLTerminateApplication deletes the helpers that are stored in the
// application.
SCLObject* CreateHelper(std::string_view module_name) {
  return SCLModule::CreateObject(module_name).release();
}

void ShowUserInterface(SCLApplication& application) {
  if (SCLApplication::IsStandalone()) {
    SCLAppExtras::Get().restore_palettes();
    SCLAppExtras::Get().set_up_toolbars();
    application.GetMenuBar()->AdaptToApplicationMenu();
    application.GetMenuBar()->Draw();
  }
  SCLShowDescribedWindows(application.GetWindows().Snapshot());
}

}  // namespace

SCLBundleResources* SCLInitApplication(const platform::CFBundleRef& bundle,
                                       std::u16string_view modules_folder_name,
                                       std::u16string_view zstrings) {
  if (!GetUsers().empty()) return AddBundle(bundle);
  // Parsed before the start, so that text localised on the way, such as the alert about the system
  // version, can find its translation.
  ParseZStringsBuffer(zstrings);
  return StartLibrary(modules_folder_name, ReadApplication);
}

SCLBundleResources* SCLInitWithApplication(std::unique_ptr<SCLApplication> application,
                                           std::u16string_view modules_folder_name) {
  // The application was passed by value, so on a refusal it is destroyed here and the caller does
  // not get it back.
  if (!application || !GetUsers().empty()) return nullptr;
  return StartLibrary(modules_folder_name, [&] {
    InstallApplication(std::move(application));
    return true;
  });
}

void SCLShutdownApplication(SCLBundleResources* resources) {
  std::vector<SCLBundleResources*>& users = GetUsers();
  // Compares pointers without following them, so null or a pointer that is not on the list is
  // ignored.
  if (std::ranges::count(users, resources) == 0) return;
  // Users may leave in any order. The library's own record is the only one that is not ours to
  // free.
  const std::unique_ptr<SCLBundleResources> added(
      resources == &SCLGetLibraryResources() ? nullptr : resources);
  // Descriptors are found by file number, so they go while the map is still open. The record
  // itself closes the map when this function returns, which for the last user is after the library
  // has been released.
  if (added) SCLModule::RemoveDescriptorsOfFile(added->GetResourceFile());
  std::erase(users, resources);
  // With users A and B, A may leave first: the list still holds B and the application runs on.
  // When B leaves the list is empty, and the application is terminated.
  if (!users.empty()) return;
  SCLTerminateApplication(*SCLApplication::Get());
  ReleaseLibrary();
}

bool SCLStartApplication(SCLApplication& application) {
  // A system that does not answer counts as version 0, and so as too old.
  if (platform::Gestalt(platform::kGestaltSystemVersion).value_or(0) < kMinimumSystemVersion) {
    const SCLString text =
        LocalizeZString(SCLString("$$$/SCLMinVersionAlertOSX=SCLMinVersionAlertOSX"));
    SCLAlertWindow::SimpleAlert(text.GetCString());
    return false;
  }
  if (!application.MayStart()) return false;

  // One that was made while another was running could not install its handlers then.
  application.InstallEventHandlers();
  // Classes that are already recorded mean that the handlers are in place, so they are not
  // installed twice.
  if (application.installed_aevt_classes_.empty()) application.InstallAppleEventHandlers();

  SCLDraw::UpdateThemeColors();
  SCLSetPureTheme(application.GetPrefSpace()->GetBool(kPureThemePrefKey, true));
  // Modules are loaded before the helpers are made, because CreateHelper asks the modules for an
  // object by name.
  SCLLoadModules();
  application.pref_manager_ = CreateHelper("SCLPrefManager");

  Announce(kBroadcastAppWillStart, application);
  application.OnStart();
  Announce(kBroadcastAppDidStart, application);
  // Made only if nothing has supplied a colour picker during the start.
  if (!application.color_picker_) application.color_picker_ = CreateHelper("SCLColorPicker");

  const platform::ScreenUpdateScope all_at_once;
  ShowUserInterface(application);
  // Set before the announcement, so that listeners already find the application running.
  application.state_ = SCLRunState::kRunning;
  Announce(kBroadcastAppRunning, application);
  return true;
}

void SCLTerminateApplication(SCLApplication& application) {
  const SCLAppExtras& extras = SCLAppExtras::Get();
  if (SCLApplication::IsStandalone()) extras.dispose_toolbars();
  Announce(kBroadcastAppWillTerminate, application);
  application.OnTerminate();
  Announce(kBroadcastAppDidTerminate, application);

  application.RemoveEventHandlers();
  SCLApplication::InstallDragHandlers(false);
  SCLUnloadModules();
  if (SCLApplication::IsStandalone()) extras.save_palettes();
  Announce(kBroadcastAppTearDown, application);

  // CreateHelper gave up these objects, so they are deleted by hand. For a helper that was not
  // made the pointer is null, and the delete does nothing.
  delete application.color_picker_.get();
  delete application.pref_manager_.get();
  // Needs the windows alive, so it happens before the application is deleted with those that are
  // left.
  for (SCLWindow* window : application.GetWindows().Snapshot()) window->SavePlacement();
  application.SavePreferences();
  extras.delete_palette_windows();
  ReleaseStringTables();
}

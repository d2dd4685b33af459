/*
 * Checks loadable modules: their descriptors, the search for them, the objects they bring along,
 * and how long they and their code live. Test modules are built as live objects, stored as a pair
 * of resources and put into a bundle or a file, then found again and created by the library.
 * Modules that were loaded report to one log, and a weak reference points at the latest. The
 * bundle tests add resources to a running application, while the file tests restart it, because
 * the folder of modules is searched at the start.
 */
#include <dlfcn.h>

#include "app/application/ApplicationFixtures.h"
#include "app/application/SCLLibrary.h"
#include "app/application/SCLModule.h"
#include "controls/cells/SCLButton.h"
#include "controls/menus/SCLMenu.h"
#include "controls/menus/SCLMenuItem.h"
#include "foundation/localisation/SCLLocStrings.h"
#include "foundation/system/SCLFileAcc.h"
#include "graphics/views/SCLView.h"
#include "platform/system/Preferences.h"
#include "support/toolkit/ControlsTest.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr OSType kTool = FourCC("TOOL");

// Shared by the whole file, since modules are made by the library and cannot be given a log.
test::Log life;

class LoggingModule : public SCLModule {
  SCL_CLASS(LoggingModule, SCLModule);

 public:
  // A module loaded at the start or by a script is not handed to the test, so this is the way to
  // reach it. Being weak, it becomes null once the module is deleted.
  static inline SCLWeakRef<SCLModule> last_loaded;

  void OnLoad() override {
    life.push_back("load " + GetInfo().name);
    last_loaded = this;
  }
  void OnUnload() override { life.push_back("unload " + GetInfo().name); }
};
SCL_DEFINE_CLASS(LoggingModule);

// Stands for a program that edits modules: it keeps them all, and turns down one file by its name.
struct EditorApplication : SCLApplication {
  bool KeepsAllModules() override { return true; }
  bool ShouldLoadModule(const SCLWString& file_name) override { return file_name != u"Refused"; }
};

using Resources = std::vector<test::Resource>;

// Gets the bytes from the module's own writer, so a descriptor made here has the form that the
// library stores.
test::Resource Descriptor(int16_t id, const SCLModuleInfo& info) {
  const auto module = SCLNew<SCLModule>();
  module->SetInfo(info);
  SCLStream stream;
  stream.OpenNew();
  module->WriteDescriptor(stream, id);
  return {kModuleDescriptorType, id, std::string(stream.GetBytes())};
}

// Modules with ids from 1000, whose main object is a hidden window that Return confirms.
Resources Modules(const std::vector<SCLModuleInfo>& infos) {
  Resources resources;
  int16_t id = 1000;
  for (const SCLModuleInfo& info : infos) {
    const auto window = test::MakeWindow();
    window->SetInitiallyVisible(false);
    window->SetKeyOptions(SCLWindow::kReturnEndsModal);
    const auto module = SCLNew<LoggingModule>();
    module->SetInfo(info);
    module->SetMainObject(window.get());
    resources.push_back({kObjectDescriptionType, id, test::Describe(module.get(), {window.get()})});
    // The description and its descriptor share one number, which is how the library gets from an
    // entry in its table to the objects. The number moves on only after both are stored.
    resources.push_back(Descriptor(id++, info));
  }
  return resources;
}

test::Log KnownNames(OSType type = SCLModule::kAnyType, int32_t version = SCLModule::kAnyVersion) {
  test::Log names;
  // An empty name matches every module, so the type and the version alone choose. The names come
  // in the order of the table.
  for (const SCLModuleEntry& entry : SCLModule::FindDescriptors("", type, version)) {
    names.push_back(entry.name);
  }
  return names;
}

// Adds a bundle's modules for as long as it lives.
using AddedBundle = std::unique_ptr<SCLBundleResources, decltype(&SCLShutdownApplication)>;
AddedBundle AddBundle(const std::string& name, const Resources& resources) {
  // Clears the log before the bundle is added, so that what its modules do from then on is seen.
  life.clear();
  // The deleter ends this use of the application when the pointer goes, and the modules of the
  // bundle leave the table with it.
  return {SCLInitApplication(test::MakeBundle(name, resources)), SCLShutdownApplication};
}

using ModuleTest = test::ToolkitTest;

TEST_F(ModuleTest, AHostRunsAModulesWindowShutsDownAndDoesItAllAgain) {
  const platform::CFBundleRef bundle = test::MakeBundle("Host", Modules({{.name = "Question"}}));
  const test::LibraryResources library({{kObjectDescriptionType, kApplicationDescriptionID,
                                         test::Describe(SCLNew<SCLApplication>().get())}});
  Shutdown();
  SCLBundleResources own(bundle);
  for (int round = 0; round < 2; ++round) {
    life.clear();
    // The host has its own resources open around the start, and closes them while the application
    // is running. The chain must survive this crossed order, as the last check of the round shows.
    own.Use();
    SCLBundleResources* started = SCLInitApplication(bundle);
    own.Unuse();
    ASSERT_TRUE(started);
    auto module = SCLModule::CreateObject("Question");
    ASSERT_TRUE(module);
    const SCLWeakRef<SCLWindow> window = SCLCast<SCLWindow>(module->GetMainObject());
    // The key is queued first, because RunModal does not return until the window is confirmed.
    user.Presses(test::Key::kReturn);
    EXPECT_EQ(window->RunModal(), kModalResultOK);

    // The module owns its main window, so the weak reference is null right after.
    module.reset();
    EXPECT_FALSE(window);
    SCLShutdownApplication(started);
    EXPECT_THAT(life, ElementsAre("load Question", "unload Question"));
    EXPECT_THAT(KnownNames(), IsEmpty());
    EXPECT_EQ(platform::CurResFile(), platform::kSystemResFile);
  }
}

TEST_F(ModuleTest, ADescriptorHasItsStoredFormAndDamagedOnesAreSkipped) {
  // In order: the length of the name in two bytes, the name, the type, the version 0x102 in four
  // bytes, the number 1000 as octal 3 and 350 (3 * 256 + 232), the fragment name after a length of
  // one byte, and the flag for loading at the start.
  const std::string bytes = "\0\3InkTOOL\0\0\1\2\3\350\2so\1"s;
  const SCLModuleInfo info = {"Ink", kTool, 0x102, "so", true};
  EXPECT_EQ(Descriptor(1000, info).bytes, bytes);

  // Claims a name of 256 bytes and has them all, with 12 more for the fixed fields, so that only
  // the length can be the reason to skip it.
  Resources resources = {{kModuleDescriptorType, 100, "\1\0"s + std::string(256 + 12, '\0')}};
  // Stores every beginning of the bytes, from none to all 19, under its size as the number. Only
  // the last is whole.
  for (size_t size = 0; size <= bytes.size(); ++size) {
    resources.push_back({kModuleDescriptorType, static_cast<int16_t>(size), bytes.substr(0, size)});
  }
  const AddedBundle bundle = AddBundle("Tools", resources);
  const SCLModuleTable table = SCLModule::FindDescriptors("");
  ASSERT_EQ(table.size(), 1U);
  EXPECT_EQ(static_cast<const SCLModuleInfo&>(table[0]), info);
  // The resource itself has the number 19, so 1000 must have been read from the bytes.
  EXPECT_EQ(table[0].description_id, 1000);
}

TEST_F(ModuleTest, IsStoredInOldAndNewStreamsAndRefusesAnOverlongName) {
  const auto module = SCLNew<SCLModule>();
  // 255 characters are the longest name that is accepted, and it must survive in each of the three
  // versions.
  module->SetInfo({std::string(255, 'n'), kTool, 7, "code", true});
  for (const uint32_t version : {11U, 12U, SCLObjStream::kNewestVersion}) {
    EXPECT_EQ(test::Restored<SCLModule>(test::Stored(module.get(), version))->GetInfo(),
              module->GetInfo());
  }

  std::string bytes = test::Stored(module.get(), SCLObjStream::kNewestVersion);
  // Raises the length from 255 to 256. Four bytes give way to five, as one more "n" goes in, so
  // the stream really holds that many characters and is damaged by nothing but the length.
  bytes.replace(bytes.find("\0\0\0\377n"s), 4, "\0\0\1\0n"s);
  SCLObjStream stream;
  stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  stream.ReadObject();
  EXPECT_TRUE(stream.IsDamaged());
}

TEST_F(ModuleTest, MatchesByNameTypeAndVersionAndReadsFromItsOwnBundle) {
  const Resources later = Modules({{.name = "Pen", .version = 2}});
  AddedBundle first = AddBundle("First", Modules({{"Pen", kTool, 1, ""}, {"Ink", kTool, 2, ""}}));
  const AddedBundle second = AddBundle("Second", later);
  EXPECT_THAT(KnownNames(kTool), ElementsAre("Pen", "Ink"));
  // The Pen of version 1 is left out. The bundle added first is searched first, so Ink stands
  // before the other Pen.
  EXPECT_THAT(KnownNames(SCLModule::kAnyType, 2), ElementsAre("Ink", "Pen"));
  EXPECT_EQ(SCLModule::CreateObject("Pen")->GetInfo().version, 1);
  EXPECT_EQ(SCLModule::CreateObjects("Pen").size(), 2U);
  EXPECT_FALSE(SCLModule::CreateObject("pen"));
  // There is a Pen of this type and a Pen of this version, but no single module that meets both.
  EXPECT_FALSE(SCLModule::CreateObject("Pen", kTool, 2));

  first.reset();
  EXPECT_THAT(KnownNames(), ElementsAre("Pen"));
  // With the first bundle gone, the same name now leads to the module of the second, read from
  // that bundle's resources.
  EXPECT_EQ(SCLModule::CreateObject("Pen")->GetInfo().version, 2);
}

TEST_F(ModuleTest, AMissingOrDamagedDescriptionGivesNullAndLeavesNothing) {
  const std::string whole = Modules({{.name = "Whole"}}).front().bytes;
  // Number 0 has a descriptor without a description. Number 1 gets a description that is whole but
  // holds a window where a module should be.
  Resources resources = {Descriptor(0, {}), Descriptor(1, {})};
  resources.push_back({kObjectDescriptionType, 1, test::Describe(test::MakeWindow().get())});
  // From 2 on, each number holds the module's description cut at another place, so that reading
  // breaks off after every possible byte.
  for (size_t size = 0; size < whole.size(); ++size) {
    const auto id = static_cast<int16_t>(2 + size);
    resources.push_back(Descriptor(id, {}));
    resources.push_back({kObjectDescriptionType, id, whole.substr(0, size)});
  }
  const AddedBundle bundle = AddBundle("Damaged", resources);
  // Counted before the attempts, because a window read ahead of the cut must be deleted along with
  // the rest.
  const int32_t hidden_windows = SCLWindow::GetHiddenWindowList().GetCount();
  EXPECT_THAT(SCLModule::CreateObjects(""), IsEmpty());
  EXPECT_FALSE(LoggingModule::last_loaded);
  EXPECT_EQ(SCLWindow::GetHiddenWindowList().GetCount(), hidden_windows);
  EXPECT_EQ(SCLWindow::GetWindowList().GetCount(), 0);
  EXPECT_EQ(platform::CurResFile(), platform::kSystemResFile);
}

TEST_F(ModuleTest, ShowsItsVisibleWindowsFindsItsObjectsAndOwnsThem) {
  Resources resources = {Descriptor(1, {})};
  {
    const auto window = test::MakeWindow({100, 100, 200, 100}, /*visible=*/true);
    const auto menu = SCLNew<SCLMenu>(u"Tools");
    const auto first = SCLNew<SCLMessageHandler>();
    const auto second = SCLNew<SCLMessageHandler>();
    window->SetID(1);
    window->GetRootView()->AddSubview(SCLNewView<SCLView>({0, 0, 10, 10}))->SetID(2);
    menu->SetID(3);
    menu->AddItem(SCLNew<SCLMenuItem>(u"Pen"))->SetID(4);
    // Deliberately the same number as the menu item, which must be found before this handler; the
    // second handler has a number of its own.
    first->SetID(4);
    second->SetID(5);
    resources.push_back({kObjectDescriptionType, 1,
                         test::Describe(SCLNew<SCLModule>().get(), {window.get()},
                                        {first.get(), second.get()}, {menu.get()})});
  }
  const AddedBundle bundle = AddBundle("Tools", resources);
  // A descriptor with default information is known under this name.
  auto module = SCLModule::CreateObject("SCLModule");
  EXPECT_EQ(platform::GetVisibleWindows().size(), 1U);
  EXPECT_FALSE(module->FindObjectByID(6));

  std::vector<SCLWeakRef<SCLObject>> found;
  for (const char* name : {"SCLWindow", "SCLView", "SCLMenu", "SCLMenuItem", "SCLMessageHandler"}) {
    // The numbers follow the list of names: with nothing found yet it asks for 1, the window, and
    // with four found for 5, the second handler.
    SCLObject* object = module->FindObjectByID(static_cast<OSType>(found.size() + 1));
    ASSERT_TRUE(object) << name;
    EXPECT_EQ(std::string_view(object->GetClassName()), name);
    found.emplace_back(object);
  }
  module.reset();
  // Deleting the module has deleted everything it brought along, down to the view in its window
  // and the item in its menu.
  for (const auto& object : found) EXPECT_FALSE(object);
}

// Puts the first view of its window out of sight once it is read, as a handler does with a line
// that it shows only later.
class ParkingModule : public SCLModule {
  SCL_CLASS(ParkingModule, SCLModule);

 public:
  void AfterRead() override {
    Inherited::AfterRead();
    auto* window = SCLCast<SCLWindow>(GetMainObject());
    // Only the horizontal position matters here: it puts the view far to the left of the window.
    if (window) window->GetRootView()->GetSubviews().GetFirst()->SetPosition({-1000, 0});
  }
};
SCL_DEFINE_CLASS(ParkingModule);

TEST_F(ModuleTest, AWindowWidensAsFarAsItsViewsOutgrowTheirMargins) {
  // A label beside a picture, and a row of buttons that lines up on the right.
  struct Texts {
    const char16_t* label;
    const char16_t* last_button;
  };
  // Stores a dialog with the given texts, adds it as a bundle and answers the module read back
  // from it. Any widening therefore happens on loading and not while the window is built.
  const auto load = [](const Texts& texts,
                       std::unique_ptr<SCLModule> module = SCLNew<SCLModule>()) {
    const auto window = std::make_unique<SCLWindow>();
    window->Create({100, 100, 400, 100}, "Dialog", /*visible=*/false, kWindowKindMovableDialog);
    // Equal limits pin the window to 400, so it can widen only if its limits move too.
    window->SetSizeLimits({400, 100}, {400, 100});
    SCLView& root = *window->GetRootView();
    root.AddSubview(SCLNewView<SCLView>({20, 20, 40, 40}));
    auto* label = root.AddSubview(SCLNewView<SCLButton>({80, 20, 100, 20}));
    label->SetText(texts.label);
    for (const auto& [x, text] : {std::pair{200.0f, u"No"}, {292.0f, texts.last_button}}) {
      // The two buttons span 200 to 280 and 292 to 380. This leaves 20 on the right of a window of
      // 400, the same as the picture has on its left.
      auto* button = root.AddSubview(SCLNewView<SCLButton>({x, 60, x == 200 ? 80.0f : 88.0f, 20}));
      button->SetText(text);
      // The buttons move sideways as the window widens and keep their height and vertical place.
      button->SetResizeModes(SCLResizeMode::kMove, SCLResizeMode::kFixed);
    }
    root.SetLayoutLines({{{199, 60}, {199, 80}, true}, {{291, 60}, {291, 80}, true}});
    module->SetMainObject(window.get());
    const AddedBundle bundle = AddBundle(
        "Dialogs", {Descriptor(1, {.name = "Dialog"}),
                    {kObjectDescriptionType, 1, test::Describe(module.get(), {window.get()})}});
    // The module is made before the local bundle goes, and lives on without it.
    return SCLModule::CreateObject("Dialog");
  };

  const Texts fitting = {u"Name", u"Yes"};
  // The view at -1000 is outside the left margin, but it is hidden on purpose and must not make
  // the window wider.
  EXPECT_EQ(load(fitting, SCLNew<ParkingModule>())->GetWindows().front()->GetContentRect().width,
            400);
  // The first text outgrows the label, which has the buttons to its right; the second outgrows the
  // last button at the window's edge.
  const Texts cases[] = {
      {u"A name far too long for this label, which runs on past the buttons", u"Yes"},
      {u"Name", u"Yes, and forget everything that was there before, for good"}};
  const std::unique_ptr<SCLModule> plain = load(fitting);
  EXPECT_EQ(plain->GetWindows().front()->GetContentRect().width, 400);
  for (const Texts& texts : cases) {
    const std::unique_ptr<SCLModule> module = load(texts);
    SCLWindow& window = *module->GetWindows().front();
    const float width = window.GetContentRect().width;
    EXPECT_GT(width, 400);
    EXPECT_EQ(window.GetSizeLimits().minimum.width, width);
    EXPECT_EQ(window.GetSizeLimits().maximum.width, width);
    float left = width;
    float right = 0;
    for (const SCLView* view : window.GetRootView()->GetSubviews()) {
      left = std::min(left, view->GetFrame().x);
      right = std::max(right, view->GetFrame().Right());
    }
    // Whatever the new width is, the outermost views must again stand 20 from either side. The
    // buttons have thus moved along and nothing is cut off.
    EXPECT_EQ(left, 20);
    EXPECT_EQ(right, width - 20);
  }
}

TEST_F(ModuleTest, AScriptLoadsAModuleThatLivesUntilShutdown) {
  using namespace platform;
  Restart(test::MakeScriptableApplication());
  AddedBundle bundle = AddBundle(
      "Tools",
      Modules({{"Pen", FourCC("TYPE"), 1, ""}, {"Pen", kTool, 2, ""}, {"Pen", kTool, 3, ""}}));
  const AEKeyDesc name = {kKeyDirectObject, AECreateTextDesc(kTypeChar, "Pen")};
  const AEKeyDesc type = {FourCC("type"), AECreateTextDesc(kTypeChar, "TOOL")};
  const AEKeyDesc version = {FourCC("vers"), AECreateValueDesc(kTypeSInt32, int32_t{3})};
  int32_t expected = 0;
  for (const std::vector<AEKeyDesc>& parameters :
       {std::vector{name}, std::vector{name, type}, std::vector{name, type, version}}) {
    test::SendAppleEvent(FourCC("deve"), FourCC("lomo"), parameters);
    // The event is over and no one in the test holds the module, so the application must be
    // keeping it.
    ASSERT_TRUE(LoggingModule::last_loaded);
    EXPECT_EQ(LoggingModule::last_loaded->GetInfo().version, ++expected);
  }
  bundle.reset();
  Shutdown();
  // One unload for each of the three modules, so none is lost and none is deleted twice.
  EXPECT_EQ(std::ranges::count(life, "unload Pen"), 3);
}

// A program whose bundle has a folder "Modules" beside it.
class ModuleFileTest : public test::ToolkitTest {
 protected:
  ModuleFileTest() {
    // The home folder outlasts a test, so modules of an earlier one are cleared away before the
    // application looks for them.
    fs::remove_all(folder);
    platform::SetMainBundle(test::MakeBundle("Sketch", {}));
  }
  ~ModuleFileTest() override {
    // The application has to end while the main bundle it was started with is still set.
    Shutdown();
    platform::SetMainBundle(nullptr);
  }

  std::string AddFile(const std::string& name, const std::vector<SCLModuleInfo>& modules,
                      OSType type = kModuleFileType) {
    const fs::path path = folder / name;
    fs::create_directories(path.parent_path());
    // Opening to append makes a missing file but leaves an existing one as it is, which matters
    // when the file already holds code.
    std::ofstream(path, std::ios::app).close();
    test::WriteResources(path, platform::Fork::kResource, Modules(modules));
    SCLFileSpec file;
    file.SetFSRef(test::RefTo(path));
    // The type decides whether the file is looked at as a module, an extension or not at all.
    EXPECT_EQ(file.SetCreatorAndType(0, type), platform::kNoErr);
    return path;
  }

  // Answers the names of the modules that it has found.
  test::Log Start(std::unique_ptr<SCLApplication> application = nullptr) {
    Shutdown();
    life.clear();
    if (!application) application = std::make_unique<SCLApplication>();
    // The object is initialised here, before it is handed to Restart, because it comes from
    // make_unique.
    application->Init();
    EXPECT_TRUE(Restart(std::move(application), u"Modules"));
    // Every start must leave the chain as it was, whatever files it opened while searching.
    EXPECT_EQ(platform::CurResFile(), platform::kSystemResFile);
    return KnownNames();
  }

  const fs::path folder = test::TemporaryHome() / "Modules";
};

TEST_F(ModuleFileTest, FilesComeBeforeSubfoldersAndExtensionsAreForEditors) {
  AddFile("A/Nested", {{.name = "Nested"}});
  AddFile("Refused", {{.name = "Refused"}});
  AddFile("Extension", {{.name = "Extension"}}, FourCC("XTND"));
  AddFile("Text", {{.name = "Text"}}, FourCC("TEXT"));
  // Leads back to the folder itself; a search that followed it blindly would never end or would
  // list modules twice.
  fs::create_directory_symlink(folder, folder / "Loop");
  // "Refused" is taken by a plain application, and precedes "Nested" although the subfolder comes
  // first in the alphabet.
  EXPECT_THAT(Start(), ElementsAre("Refused", "Nested"));
  EXPECT_THAT(Start(std::make_unique<EditorApplication>()), ElementsAre("Nested", "Extension"));
  // Started without a folder name, the application looks for no files, and the table of the last
  // run is gone.
  Restart(SCLNew<SCLApplication>());
  EXPECT_THAT(KnownNames(), IsEmpty());
}

TEST_F(ModuleFileTest, AFileIsLoadedUnlessItIsDisabledOrCommandAndOptionAreHeld) {
  const std::string path =
      AddFile("Pen.main.module", {{.name = "Pen", .load_at_start = true}, {.name = "Ink"}});
  // An empty strings file beside the main module is enough to become the application's own
  // strings.
  std::ofstream(folder / "Pen.main.ustb").close();
  EXPECT_THAT(Start(), ElementsAre("Pen", "Ink"));
  EXPECT_THAT(std::string(SCLApplication::GetAppLocStrings()->GetPath()),
              testing::EndsWith("Pen.main.ustb"));
  Shutdown();
  // Both modules were known, but only the one marked for the start was loaded.
  EXPECT_THAT(life, ElementsAre("load Pen", "unload Pen"));

  SCLModule::SetModuleEnabled(platform::TextFromPath(path), false);
  EXPECT_THAT(Start(), IsEmpty());
  SCLModule::SetModuleEnabled(platform::TextFromPath(path), true);
  user.Holds(platform::kCmdKey | platform::kOptionKey).Acts();
  EXPECT_THAT(Start(), IsEmpty());
  // Only the two keys by themselves hold the modules back; with Shift held as well they load
  // again.
  user.Holds(platform::kCmdKey | platform::kOptionKey | platform::kShiftKey).Acts();
  EXPECT_THAT(Start(), ElementsAre("Pen", "Ink"));
}

TEST_F(ModuleFileTest, TheSwitchIsKeptUnderTheUpperCasePath) {
  const std::u16string key = u"_OPT_APP_MODULES_A.MOD";
  SCLModule::SetModuleEnabled(u"/opt/App/Modules/A.mod", false);
  EXPECT_EQ(platform::CFPreferencesCopyAppValue(key), u"disabled");
  // Only the exact lower-case word turns a module off; any other spelling leaves it on.
  platform::CFPreferencesSetAppValue(key, u"Disabled");
  EXPECT_TRUE(SCLModule::IsModuleEnabled(u"/opt/App/Modules/A.mod"));
}

TEST_F(ModuleFileTest, CodeIsLoadedAndAFileWithBadCodeLosesAllItsModulesAfterOneAlert) {
  // The file has resources but no code, so the fragments named by its second and third module
  // cannot be loaded. The first needs no code, yet it is dropped with them and is never loaded at
  // the start.
  AddFile("Bad", {{.name = "Plain", .load_at_start = true},
                  {.name = "Second", .fragment_name = "code"},
                  {.name = "Third", .fragment_name = "code"}});
  // The code goes in first, and AddFile then adds the resources to the same file without touching
  // it.
  fs::copy_file(BUNDLE_CODE_PATH, folder / "Good");
  fs::permissions(folder / "Good", fs::perms::owner_all);
  const std::string good = AddFile("Good", {{.name = "Good", .fragment_name = "code"}});

  // The user checks for a single alert and confirms it once. A second alert would find no key to
  // close it.
  user.Does([] { EXPECT_EQ(platform::GetVisibleWindows().size(), 1U); })
      .Presses(test::Key::kReturn);
  EXPECT_THAT(Start(), ElementsAre("Good"));
  EXPECT_THAT(life, IsEmpty());
  // This flag opens nothing new: it gives a handle only if the code is in memory already.
  EXPECT_TRUE(dlopen(good.c_str(), RTLD_NOW | RTLD_NOLOAD));
}

TEST_F(ModuleFileTest, ABundlesCodeStaysLoaded) {
  const test::TestBundle bundle("Modules/Pen.module",
                                {{"CFBundleExecutable", "Pen"}, {"CFBundlePackageType", "SCLM"}});
  test::WriteResources(bundle.AddResource("Pen.rsrc"), platform::Fork::kData,
                       Modules({{.name = "Pen"}}));
  // The bundle names an executable that is not there yet, so the first start shows an alert that
  // has to be closed and finds no module.
  user.Presses(test::Key::kReturn);
  EXPECT_THAT(Start(), IsEmpty());

  fs::copy_file(BUNDLE_CODE_PATH, bundle.folder() / "Pen");
  EXPECT_THAT(Start(), ElementsAre("Pen"));
  // The search for modules is over by now, and the code has not been unloaded after it.
  EXPECT_TRUE(platform::CFBundleIsExecutableLoaded(bundle.Open()));
  EXPECT_TRUE(SCLModule::CreateObject("Pen"));
}

TEST_F(ModuleFileTest, AModuleUsesItsFilesResourcesAndIsNullOnceTheFileHasGone) {
  const std::string path = AddFile("Pen", {{.name = "Pen"}});
  Start();
  const auto module = SCLModule::CreateObject("Pen");
  module->BeginUseResources();
  // Looks in the current file only, so the module's own file must be the one on top.
  EXPECT_TRUE(platform::Get1Resource(kModuleDescriptorType, 1000));
  module->EndUseResources();
  // This call searches the whole chain, so finding nothing shows that the file is out of it and
  // not merely further down.
  EXPECT_FALSE(platform::GetResource(kModuleDescriptorType, 1000));

  fs::remove(path);
  // The table still has the entry from the start, but the description can no longer be read, so
  // the answer is null.
  EXPECT_FALSE(SCLModule::CreateObject("Pen"));
  EXPECT_EQ(platform::CurResFile(), platform::kSystemResFile);
}

TEST_F(ModuleFileTest, AModuleThatUnloadsItselfIsDeletedOnce) {
  AddFile("Pen", {{.name = "Pen", .load_at_start = true}});
  const auto hide_twice = [this] {
    SCLWindow* window = LoggingModule::last_loaded->GetWindows().front();
    // Hides the window twice before any event is handled, which gives the module two occasions to
    // unload itself.
    for (const bool visible : {true, false, true, false}) window->SetVisible(visible);
    // The module goes only once events are handled, so the user waits a second before the
    // reference is read.
    user.Waits(1).Acts();
    return !LoggingModule::last_loaded;
  };
  Start(std::make_unique<EditorApplication>());
  LoggingModule::last_loaded->SetAutoUnload(true);
  // This application keeps all its modules, so the request to unload has no effect.
  EXPECT_FALSE(hide_twice());

  Start();
  // Under a plain application hiding alone does nothing either; the module must also be set to
  // unload itself.
  EXPECT_FALSE(hide_twice());
  LoggingModule::last_loaded->SetAutoUnload(true);
  EXPECT_TRUE(hide_twice());
  Shutdown();
  // Start cleared the log, so this covers the last application only: one unload, neither repeated
  // by the second hiding nor by Shutdown.
  EXPECT_THAT(life, ElementsAre("load Pen", "unload Pen"));
}

}  // namespace

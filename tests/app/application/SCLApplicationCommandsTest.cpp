#include "app/application/ApplicationFixtures.h"
#include "app/application/SCLMemoryLevel.h"
#include "app/documents/SCLDocument.h"
#include "foundation/object/SCLBroadcast.h"
#include "foundation/system/SCLASMessage.h"
#include "foundation/system/SCLFailure.h"
#include "foundation/system/SCLFileAcc.h"
#include "foundation/system/SCLFileSpec.h"
#include "foundation/system/SCLMemory.h"
#include "platform/system/Gestalt.h"

namespace {

using platform::kKeyDirectObject;
using testing::ElementsAre;

// Notes what it is asked to make or open.
class DocumentSpy : public SCLApplication {
 public:
  explicit DocumentSpy(test::Log& log) : log_(log) {}

  SCLDocument* NewDocument(const SCLDocumentType& type) override {
    log_.push_back("new " + std::string(SCLOSTypeToString(type.file_type)));
    return nullptr;
  }

  std::unique_ptr<SCLFileSpec> ChooseDocumentFile(std::span<const OSType> types) override {
    log_.push_back("choose among " + std::to_string(types.size()));
    return nullptr;
  }

  SCLDocument* OpenDocumentFile(const SCLFileSpec& file) override {
    log_.push_back("open " + file.GetName().ToUTF8());
    return nullptr;
  }

 private:
  test::Log& log_;
};

class CommandsTest : public test::ToolkitTest {
 protected:
  static constexpr int32_t kMegabyte = 1 << 20;

  CommandsTest() {
    Shutdown();
    platform::SetFreeMem(12 * kMegabyte);
    auto spy = std::make_unique<DocumentSpy>(log);
    spy->Init();
    Restart(std::move(spy));
    app().GetDocumentTypes().push_back({FourCC("TEXT"), FourCC("NTXT"), 130, true});
    SCLASMessage::InstallObjectAccessor();
  }
  ~CommandsTest() override { SCLASMessage::RemoveObjectAccessor(); }

  bool Can(OSType command) { return SendControlMessage(nullptr, &app(), command); }
  bool Do(OSType command) { return SendControlMessageNoFlag(nullptr, &app(), command); }

  test::Log log;
};

TEST_F(CommandsTest, QueriesDoNotActAndDocumentsWaitForTheEndOfAModalRun) {
  app().GetDocumentTypes().resize(25);
  const OSType for_documents[] = {kCommandNew, FourCC("NTXT"), kCommandOpen};
  for (OSType command : for_documents) EXPECT_TRUE(Can(command) && Do(command));
  EXPECT_THAT(log, ElementsAre("new SCLD", "new TEXT", "choose among 25"));

  const auto window = test::MakeWindow();
  const SCLModalSession session = app().BeginModalSession(window.get());
  for (OSType command : for_documents) EXPECT_FALSE(Can(command) || Do(command));
  for (OSType command : {kCommandBeep, kCommandResetPalettes, kCommandDoNothing}) {
    EXPECT_TRUE(Can(command) && Do(command));
  }
  EXPECT_EQ(user.desktop().beeps, 1);
  app().EndModalSession(session);

  for (OSType command : {kCommandPreferences, kCommandChooseColor, kCommandColorPickerSet}) {
    EXPECT_FALSE(Can(command));
  }
}

TEST_F(CommandsTest, UndoAndRedoTakeTurnsAndAReplacedActionIsReleased) {
  test::Recorder first(log, "a:");
  test::Recorder second(log, "b:");
  EXPECT_FALSE(Can(kCommandUndo) || Do(kCommandUndo));
  app().SetUndoAction(&first, FourCC("undo"), FourCC("redo"), FourCC("free"), u"Typing", 7);
  EXPECT_EQ(app().GetUndoData(), 7);
  for (int turn = 0; turn < 3; ++turn) EXPECT_TRUE(Can(kCommandUndo) && Do(kCommandUndo));
  app().SetUndoAction(&second, FourCC("back"), FourCC("on  "), FourCC("drop"), u"Move", 0);
  app().ClearUndoTarget(&first);
  Do(kCommandUndo);
  app().ClearUndoTarget(&second);
  EXPECT_FALSE(Do(kCommandUndo));
  EXPECT_THAT(log, ElementsAre("a:undo", "a:redo", "a:undo", "a:free", "b:back"));
}

TEST_F(CommandsTest, LowMemoryIsBroadcastAndThenStopsNewDocuments) {
  test::Recorder listener(log);
  SCLBroadcast::GetInstance()->AddListener(kBroadcastLowMemory, &listener);
  const auto level_with = [](double megabytes) {
    platform::SetFreeMem(Truncate(megabytes * kMegabyte));
    int32_t level = 0;
    while (!SCLMemoryLevelBelow(level + 1)) ++level;
    return level;
  };
  EXPECT_EQ(level_with(6), 0);
  EXPECT_EQ(level_with(3), 3);
  EXPECT_EQ(level_with(2), 3);
  EXPECT_THAT(log, ElementsAre());
  EXPECT_EQ(level_with(1.5), 4);
  EXPECT_THAT(log, ElementsAre("LOWM"));
  EXPECT_TRUE(Can(kCommandNew));

  // A jump over a level skips what that would have done.
  SCLReleaseMemoryReserve();
  EXPECT_EQ(level_with(0), 6);
  EXPECT_FALSE(SCLHasMemoryReserve());
  EXPECT_EQ(level_with(3), 3);
  EXPECT_TRUE(SCLHasMemoryReserve());
  user.Presses(test::Key::kReturn);
  EXPECT_EQ(level_with(1), 5);
  EXPECT_FALSE(Can(kCommandNew) || Can(kCommandOpen));
  EXPECT_THAT(log, ElementsAre("LOWM"));
}

TEST_F(CommandsTest, ScriptsMakeAndOpenDocuments) {
  using namespace platform;
  const auto file_type = [](const char(&code)[5]) {
    return std::vector<AEKeyDesc>{
        {FourCC("ftyp"), AECreateValueDesc(kTypeEnumerated, FourCC(code))}};
  };
  test::SendAppleEvent(kCoreEventClass, kAEOpenApplication);
  test::SendAppleEvent(FourCC("Core"), FourCC("ndoc"));
  test::SendAppleEvent(FourCC("Core"), FourCC("ndoc"), file_type("TEXT"));
  test::SendAppleEvent(FourCC("Core"), FourCC("ndoc"), file_type("none"));
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("new TEXT", "new SCLD", "new TEXT"));

  FSSpec spec;
  std::string path;
  FSPathMakeFSSpec(test::MakeFile("b.txt"), spec);
  FSpMakeHFSPath(spec, path);
  FSPathMakeFSSpec(test::MakeFile("a.txt"), spec);
  AEDesc files = AECreateList(false);
  AEPutDesc(files, 0, AECreateValueDesc(kTypeFSS, spec));
  AEPutDesc(files, 0, AECreateValueDesc(kTypeSInt32, 5));
  AEPutDesc(files, 0, AECreateTextDesc(kTypeChar, path));
  test::SendAppleEvent(kCoreEventClass, kAEOpenDocuments, {{kKeyDirectObject, files}});
  test::SendAppleEvent(kCoreEventClass, kAEOpenDocuments,
                       {{kKeyDirectObject, files.items[0].desc}});
  EXPECT_THAT(log, ElementsAre("open a.txt", "open b.txt", "open a.txt"));
}

TEST_F(CommandsTest, ScriptsPickWindowsByPositionAndName) {
  using enum SCLElementPosition;
  std::vector<SCLWindow*> windows;
  for (const char* title : {"One", "Two", "Three"}) {
    windows.push_back(app().GetWindows().Add(test::MakeWindow()));
    windows.back()->SetTitle(title);
  }
  const std::tuple<SCLElementPosition, int32_t, SCLWindow*> cases[] = {
      {kFirst, 0, windows[0]},    {kMiddle, 0, windows[1]},       {kLast, 0, windows[2]},
      {kAbsolute, 3, windows[2]}, {kAbsolute, 0, nullptr},        {kAbsolute, 4, nullptr},
      {kFromEnd, 1, windows[1]},  {kFromEnd, INT32_MIN, nullptr}, {kNext, 1, nullptr}};
  for (const auto& [position, index, expected] : cases) {
    EXPECT_EQ(app().GetScriptElementByIndex(platform::kClassWindow, index, position), expected);
  }
  EXPECT_FALSE(app().GetScriptElementByIndex(platform::kClassDocument, 0, kFirst));
  EXPECT_EQ(app().GetScriptElementByName(platform::kClassWindow, "Two"), windows[1]);

  const platform::AEDesc two =
      CreateObjSpecifier(platform::kClassWindow, {}, platform::kFormName,
                         platform::AECreateTextDesc(platform::kTypeChar, "Two"));
  test::SendAppleEvent(platform::kAECoreSuite, platform::kAEDelete, {{kKeyDirectObject, two}});
  EXPECT_THAT(app().GetWindows().Snapshot(), ElementsAre(windows[0], windows[2]));
}

class Lamp : public SCLMessageHandler {
  SCL_CLASS(Lamp, SCLMessageHandler);

 public:
  bool GetScriptProperty(OSType, SCLASMessage& message) override {
    message.PutReplyBool(lit_);
    return true;
  }
  bool SetScriptProperty(OSType, SCLASMessage& message) override {
    lit_ = message.GetDataBool().value_or(false);
    return true;
  }

 private:
  bool lit_ = false;
};
SCL_DEFINE_CLASS(Lamp);

TEST_F(CommandsTest, ScriptsMakeObjectsAndSetTheirProperties) {
  using namespace platform;
  Restart(test::MakeScriptableApplication());
  const auto result_of = [](const AEDesc& reply, DescType type) {
    AEDesc result;
    EXPECT_EQ(AEGetParamDesc(reply, kKeyDirectObject, type, result), kNoErr);
    return result;
  };
  const AEDesc lamp =
      result_of(test::SendAppleEvent(FourCC("deve"), FourCC("neob"),
                                     {{kKeyDirectObject, AECreateTextDesc(kTypeChar, "Lamp")}}),
                kTypeObjectSpecifier);
  const AEDesc lit = CreateObjSpecifier(kClassProperty, lamp, kFormPropertyID,
                                        AECreateValueDesc(kTypeType, FourCC("lit ")));
  test::SendAppleEvent(
      kAECoreSuite, kAESetData,
      {{kKeyDirectObject, lit}, {kKeyAEData, AECreateValueDesc(kTypeBoolean, true)}});
  const AEDesc reply = test::SendAppleEvent(kAECoreSuite, kAEGetData, {{kKeyDirectObject, lit}});
  EXPECT_EQ(AEGetDescValue<bool>(result_of(reply, kTypeBoolean)), true);
}

TEST_F(CommandsTest, TheTableSaysWhichMessageCarriesAnEvent) {
  EXPECT_EQ(app().GetAEVTMessageClass(FourCC("Core"), FourCC("ndoc")), "SCLASMessage");
  EXPECT_EQ(app().GetAEVTMessageClass(FourCC("misc"), FourCC("ndoc")), "AEVTMessage");

  // A plain message takes the other road: it makes no document at launch, and still quits.
  app().GetAEVTMessageTable().clear();
  test::SendAppleEvent(platform::kCoreEventClass, platform::kAEOpenApplication);
  test::SendAppleEvent(platform::kCoreEventClass, platform::kAEQuitApplication);
  EXPECT_THAT(log, ElementsAre());
  EXPECT_EQ(app().GetState(), SCLRunState::kQuitRequested);
}

// A document that the disk never lets be.
class Unwritable : public SCLDocument {
  SCL_CLASS(Unwritable, SCLDocument);

 public:
  void CreateContent() override { SCLFailOSErr(platform::kDiskFullErr); }
  void ReadContent() override { SCLFailOSErr(platform::kDiskFullErr); }
};
SCL_DEFINE_CLASS(Unwritable);

using DocumentFailureTest = test::ToolkitTest;

TEST_F(DocumentFailureTest, ADocumentThatFailsIsNoAnswer) {
  constexpr OSType kFileType = FourCC("SCLD");
  constexpr int16_t kDocumentDescription = 129;
  SCLBundleResources resources(
      test::MakeBundle("Documents", {{kObjectDescriptionType, kDocumentDescription,
                                      test::Describe(SCLNew<Unwritable>().get())}}));
  const SCLBundleResources::Scope in_use(resources);
  ASSERT_TRUE(SCLDocument::GetDocumentList().IsEmpty());
  auto file = SCLNew<SCLFileAcc>();
  file->SetPOSIXPath(std::filesystem::path(test::MakeFile("doc")).u16string());
  ASSERT_EQ(file->SetCreatorAndType(app().GetCreator(), kFileType), platform::kNoErr);

  user.Presses(test::Key::kReturn).Presses(test::Key::kReturn);
  EXPECT_FALSE(app().NewDocument(*app().FindDocumentTypeByFileType(kFileType)));
  EXPECT_FALSE(app().OpenDocumentFile(*file));
  EXPECT_TRUE(SCLDocument::GetDocumentList().IsEmpty());
}

}  // namespace

/*
 * Tests descriptor coercion, event dispatch, object specifiers and the file events sent to the
 * Finder. Descriptors carry everything: helpers turn text, files and process numbers into them,
 * events are built around them, and results are read back as text for comparison. Handlers and
 * accessors are registered outside the test that installs them, so they are removed again, often
 * by the handler itself while it runs. The first Finder test puts a fake desktop in place that
 * records each request as a string.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "platform/system/AEObjects.h"
#include "platform/system/AppleEvents.h"
#include "platform/system/Files.h"
#include "platform/system/Processes.h"
#include "platform/windows/Events.h"
#include "support/FakeFinder.h"
#include "support/TemporaryHome.h"

namespace platform {
namespace {

constexpr OSType kTestSuite = FourCC("test");

AEDesc Text(std::string_view text) { return AECreateTextDesc(kTypeChar, text); }

AEDesc EventFor(ProcessSerialNumber process, OSType event_class, OSType event_id) {
  return AECreateAppleEvent(event_class, event_id,
                            AECreateValueDesc(kTypeProcessSerialNumber, process));
}

// The text of `desc` after it has been coerced to each type in turn.
std::string Through(AEDesc desc, std::initializer_list<DescType> types) {
  for (const DescType type : types) {
    // Source and result are the same descriptor, so each step feeds the next. The first refusal
    // ends the chain with "fails", the word the tables below expect for a conversion that must not
    // happen.
    if (AECoerceDesc(desc, type, desc) != kNoErr) return "fails";
  }
  return std::string(AEGetDescText(desc));
}

FSRef MakeFile(const std::string& name) {
  const std::string path = test::TemporaryHome() / name;
  // The stream is a temporary, so the content is flushed and the file closed before the next line
  // makes a reference to it.
  std::ofstream(path) << "content";
  FSRef ref;
  EXPECT_EQ(FSPathMakeRef(path, ref), kNoErr);
  return ref;
}

std::string HomeURL() { return "file://" + test::TemporaryHome().string(); }

// Sends one file descriptor as the direct object. The error of AESend is the outcome of the
// request, although no reply is asked for.
OSErr TellFinder(OSType event_class, OSType event_id, const AEDesc& files) {
  AEDesc event = EventFor(kFinderProcess, event_class, event_id);
  AEPutParamDesc(event, kKeyDirectObject, files);
  return AESend(event, kAENoReply);
}

TEST(AECoercionTest, ConvertsWhatFitsAndRefusesTheRest) {
  struct Case {
    const char* text;
    DescType type;
    const char* back;
  };
  // Each text is coerced to the type and back to characters. The rows sit at the limits: 32767 is
  // the largest signed 16-bit number and 32768 one too many, a code needs four characters, so
  // "SCL" fails, and 0x8E is é in Mac Roman, which has to survive the trip through Unicode.
  const Case cases[] = {
      {"-2000000000", kTypeSInt32, "-2000000000"},
      {"32767", kTypeSInt16, "32767"},
      {"32768", kTypeSInt16, "fails"},
      {"-1", kTypeUInt32, "fails"},
      {"2.5", kTypeFloat32, "2.5"},
      {"nan", kTypeSInt32, "fails"},
      {"12 apples", kTypeSInt32, "fails"},
      {"1", kTypeBoolean, "1"},
      {"2", kTypeBoolean, "fails"},
      {"SCLD", kTypeEnumerated, "SCLD"},
      {"SCL", kTypeType, "fails"},
      {"Caf\x8E", kTypeUnicodeText, "Caf\x8E"},
      {"alone", kTypeAEList, "alone"},
      {"/etc", kTypeFSRef, "fails"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Through(Text(each.text), {each.type, kTypeChar}), each.back) << each.text;
  }
  // The type promises a 32-bit number but the data is one byte long, so the size must be checked
  // before the value is read.
  EXPECT_EQ(Through(AECreateTextDesc(kTypeSInt32, "x"), {kTypeSInt16}), "fails");
}

TEST(AECoercionTest, ConvertsAmongTheKindsOfFile) {
  const AEDesc file = AECreateValueDesc(kTypeFSRef, MakeFile("a é.txt"));
  // The last form is escaped: the space becomes %20 and é its two UTF-8 bytes, C3 and A9.
  EXPECT_EQ(Through(file, {kTypeAlias, kTypeFSS, kTypeFileURL, kTypeFSRef, kTypeFileURL}),
            HomeURL() + "/a%20%C3%A9.txt");
  // One URL each for a wrong scheme, a foreign host and a file that does not exist.
  for (const char* url : {"http://host/etc", "file://elsewhere/etc", "file:///no/such/file"}) {
    EXPECT_EQ(Through(AECreateTextDesc(kTypeFileURL, url), {kTypeFSRef}), "fails") << url;
  }
}

TEST(AppleEventsTest, TheMostExactHandlerIsAskedFirst) {
  std::string asked;
  // The handler removes itself when it runs, so a repeated event falls through to the next less
  // exact one. It copies the arguments of install(), which are gone by then, and refers only to
  // `asked`, which outlives it.
  const auto install = [&](OSType event_class, OSType event_id, char name, OSErr result) {
    AEInstallEventHandler(event_class, event_id, [=, &asked](AEDesc&, AEDesc&) {
      asked += name;
      AERemoveEventHandler(event_class, event_id);
      return result;
    });
  };
  install(kTypeWildCard, kTypeWildCard, 'c', kNoErr);
  install(kTestSuite, kTypeWildCard, 'b', kParamErr);
  install(kTestSuite, kAEMove, 'a', kAEEventNotHandledErr);

  const AEDesc event = EventFor(GetCurrentProcess(), kTestSuite, kAEMove);
  // Handler a declines with kAEEventNotHandledErr, so b is asked. Its kParamErr is an answer and
  // ends the search before c. With a and b removed, the second send reaches c, and the third finds
  // nobody.
  EXPECT_EQ(AESend(event, kAENoReply), kParamErr);
  EXPECT_EQ(asked, "ab");
  EXPECT_EQ(AESend(event, kAENoReply), kNoErr);
  EXPECT_EQ(AESend(event, kAENoReply), kAEEventNotHandledErr);
}

TEST(AppleEventsTest, AQueuedReplyComesBackThroughTheEventLoop) {
  std::string error;
  AEInstallEventHandler(kCoreEventClass, kAEAnswer, [&](AEDesc& reply, AEDesc&) {
    AEDesc text;
    AEGetParamDesc(reply, kKeyErrorNumber, kTypeChar, text);
    error = AEGetDescText(text);
    return AERemoveEventHandler(kCoreEventClass, kAEAnswer);
  });
  ASSERT_EQ(AESend(EventFor(kCurrentProcess, kTestSuite, kAEMove), kAEQueueReply), kNoErr);
  // The reply is still queued, so the handler has not run.
  EXPECT_EQ(error, "");

  EventRecord record;
  ASSERT_TRUE(WaitNextEvent(kEveryEvent, record, 0));
  EXPECT_EQ(record.what, kHighLevelEvent);
  EXPECT_EQ(AEProcessAppleEvent(), kNoErr);
  // Nothing handles the test event, so the reply carries kAEEventNotHandledErr, -1708, turned into
  // text by the request for kTypeChar.
  EXPECT_EQ(error, "-1708");
}

TEST(AppleEventsTest, SendingFailsWithoutAReachableTarget) {
  // The three failures differ: an event without an address, an address that matches no process,
  // and a send mode that does not say what to do about a reply.
  EXPECT_EQ(AESend(AECreateAppleEvent(kTestSuite, kAEMove, {}), kAENoReply),
            kAEUnknownAddressTypeErr);
  EXPECT_EQ(AESend(EventFor(kNoProcess, kTestSuite, kAEMove), kAENoReply), kProcessNotFoundErr);
  EXPECT_EQ(AESend(EventFor(kCurrentProcess, kTestSuite, kAEMove), 0), kAEUnknownSendModeErr);
}

TEST(AEObjectsTest, ContainersResolveFromTheOutsideIn) {
  AEObjectInit();
  AEInstallObjectAccessor(kClassWindow, kTypeWildCard,
                          [](const AEObjectQuery& query, AEDesc& token) {
                            // Appends the key to the container's token. The outermost container
                            // has an empty token, so resolving gives "/outer" first and then
                            // "/outer/inner".
                            token = Text(std::string(AEGetDescText(query.container_token)) + "/" +
                                         std::string(AEGetDescText(query.key_data)));
                            return kNoErr;
                          });
  const AEDesc outer = CreateObjSpecifier(kClassWindow, {}, kFormName, Text("outer"));
  AEDesc token;
  EXPECT_EQ(AEResolve(CreateObjSpecifier(kClassWindow, outer, kFormName, Text("inner")), {}, token),
            kNoErr);
  EXPECT_EQ(AEGetDescText(token), "/outer/inner");
  // The container resolves, but no accessor is installed for documents.
  EXPECT_EQ(AEResolve(CreateObjSpecifier(kClassDocument, outer, kFormName, {}), {}, token),
            kAEAccessorNotFoundErr);
  EXPECT_EQ(AEResolve({.type = kTypeObjectSpecifier}, {}, token), kAENotAnObjectSpecErr);
  AERemoveObjectAccessor(kClassWindow, kTypeWildCard);
}

TEST(FinderTest, OpensAndRevealsByURL) {
  test::FakeFinder finder;
  const AEDesc file = AECreateValueDesc(kTypeFSRef, MakeFile("-a b"));
  EXPECT_EQ(TellFinder(kCoreEventClass, kAEOpenDocuments, file), kNoErr);
  EXPECT_EQ(TellFinder(kAEMiscStandards, kAEMakeObjectsVisible, file), kNoErr);
  // Without a file manager, revealing falls back to opening the folder that holds the file, the
  // third request below.
  finder.has_file_manager = false;
  EXPECT_EQ(TellFinder(kAEMiscStandards, kAEMakeObjectsVisible, file), kNoErr);
  EXPECT_EQ(TellFinder(kAECoreSuite, kAEMove, file), kAEEventNotHandledErr);
  EXPECT_EQ(TellFinder(kCoreEventClass, kAEOpenDocuments,
                       AECreateTextDesc(kTypeFileURL, "mailto:someone")),
            kAECoercionFailErr);
  // The desktop's services take URLs that are ASCII, whatever the sender put in.
  EXPECT_EQ(TellFinder(kCoreEventClass, kAEOpenDocuments,
                       AECreateTextDesc(kTypeFileURL, HomeURL() + "/caf\xE9 \xC3\xA9")),
            kNoErr);
  // The move event and the mail URL leave no trace here. In the last entry the lone byte E9 is
  // escaped as it stands, beside the proper UTF-8 pair C3 A9.
  EXPECT_EQ(finder.requests,
            (std::vector{"open " + HomeURL() + "/-a%20b", "reveal " + HomeURL() + "/-a%20b",
                         "open " + HomeURL(), "open " + HomeURL() + "/caf%E9%20%C3%A9"}));
}

TEST(FinderTest, TheDesktopsTrashTakesAFileWithItsCompanion) {
  const FSRef file = MakeFile("old.txt");
  ASSERT_EQ(FSSetComment(file, "stale"), kNoErr);
  const auto previous = signal(SIGPIPE, SIG_DFL);
  EXPECT_EQ(TellFinder(kAECoreSuite, kAEDelete, AECreateValueDesc(kTypeFSRef, file)), kNoErr);
  // signal() returns the setting it replaces, so this line both checks that the deletion left
  // SIGPIPE at its default and restores what was there before.
  EXPECT_EQ(signal(SIGPIPE, previous), SIG_DFL);

  EXPECT_FALSE(std::filesystem::exists(test::TemporaryHome() / "old.txt"));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(getenv("XDG_DATA_HOME")) /
                                      "Trash/files/old.txt"));
  std::string comment;
  // A new file under the old name has no comment, so the companion did not stay behind.
  EXPECT_EQ(FSGetComment(MakeFile("old.txt"), comment), kItemNotFoundErr);
}

}  // namespace
}  // namespace platform

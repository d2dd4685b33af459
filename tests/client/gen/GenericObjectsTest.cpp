#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "client/gen/CARM.h"
#include "client/gen/FileSpecPlus.h"
#include "client/gen/String.h"
#include "platform/system/Files.h"
#include "support/TemporaryHome.h"
#include "support/client/StandInCore.h"

namespace ostrel::ktl::gen {
namespace {

using Text = String<char16_t>;
using Spec = FileSpecPlus<char16_t>;
using standins::LiveObjectCount;
using testing::ElementsAre;

class GenericObjectsTest : public testing::Test {
 protected:
  test::BoundCore core;
};

TEST_F(GenericObjectsTest, ABorrowedHandleIsWrittenAndAnOwnedOneIsACopy) {
  auto* hosts = static_cast<GenObject*>(StandInNewString("host"));
  // Owning means working on a copy, so the question mark vanishes with the temporary. The borrowed
  // handle on the next line writes through, and "host" becomes "hosté".
  Text(hosts, /*own=*/true) += u'?';
  Text(hosts, /*own=*/false) += u'é';
  EXPECT_STREQ(StandInGetText(hosts), "hosté");

  Text(hosts, /*own=*/false) = Text(u"answer");
  { const ErrorContainer copy(hosts, /*own=*/true); }
  EXPECT_STREQ(StandInGetText(hosts), "answer");
  // Neither kind of wrapper took over this handle, so it is still the test's to delete.
  StandInDeleteText(hosts);

  EXPECT_TRUE(Text(nullptr, /*own=*/true).Empty());
  EXPECT_TRUE(Text(static_cast<const char16_t*>(nullptr)).Empty());
}

TEST_F(GenericObjectsTest, TextsAreSearchedCutAndJoined) {
  Text text(u"art/cover/front");
  EXPECT_EQ(text.Find(u'/'), 3u);
  EXPECT_EQ(text.Find(u"/", 4), 9u);
  EXPECT_EQ(text.RFind(u'/'), 9u);
  EXPECT_EQ(text.Find(Text(u"back")), Text::NPos());
  EXPECT_TRUE(text.SubStr(4, 5) == Text(u"cover"));
  EXPECT_TRUE(text.SubStr(10) != Text(u"cover"));

  text.Erase(3, Text::NPos());
  // Appending a text to itself and then assigning from inside its own buffer must both cope with
  // the source changing underneath: "art" becomes "artart", then "rtart".
  text += text;
  text = text.CStr() + 1;
  EXPECT_EQ(text.ConvertToUTF8(), "rtart");
  EXPECT_EQ(text[1], u't');
}

TEST_F(GenericObjectsTest, ConversionsKeepEveryCharacter) {
  // The lengths are explicit because of the null inside: 1 + 1 + 2 units here, 2 + 1 + 4 bytes
  // below.
  const std::u16string wide(u"é\0😀", 4);
  const std::string bytes("\xC3\xA9\0\xF0\x9F\x98\x80", 7);
  EXPECT_EQ(Text(wide).ConvertToUTF8(), bytes);

  String<char> by_bytes;
  for (const char byte : bytes) by_bytes += byte;
  EXPECT_EQ(by_bytes.ConvertToUTF16(), wide);

  standins::FailNthCall(1);
  EXPECT_EQ(by_bytes.ConvertToUTF16(), u"");
}

TEST_F(GenericObjectsTest, APathGoesToTheDiskAndBack) {
  // The second name is not valid UTF-8, so its bytes have to survive without loss on the way
  // through the spec.
  for (const std::string name : {"Größe 写真.tif", "not \xFF UTF-8"}) {
    const std::string path = test::TemporaryHome() / name;
    std::ofstream{path};
    auto* hosts = static_cast<GenObject*>(StandInNewFileSpec(path.c_str()));
    const Spec spec(hosts, /*own=*/true);
    StandInDeleteText(hosts);

    EXPECT_STREQ(StandInGetText(Spec(spec.GetFSRef()).GetHandle()), path.c_str());
    EXPECT_EQ(Spec(spec.GetFSSpec()).GetPlatformPath().View(), path);
    EXPECT_EQ(spec.GetErrNo(), 0);
  }
  EXPECT_EQ(Spec("/usr/lib").GetHFSPath().View(), "Computer:usr:lib");
}

TEST_F(GenericObjectsTest, AFailureStaysUntilClearedAndThrowsOnRequest) {
  Spec missing(u"/no/such/file");
  missing.GetFSRef();
  EXPECT_EQ(missing.GetErrNo(), 1602);
  missing.ClearErrNo();
  EXPECT_EQ(missing.GetErrNo(), 0);

  // From here on the failure that was stored above is thrown instead.
  missing.SetCanThrow(true);
  EXPECT_THROW(missing.GetFSRef(), CError);
  EXPECT_THROW(missing.At(99), CError);
  EXPECT_EQ(Spec(platform::FSRef()).GetErrNo(), -1401);
}

TEST_F(GenericObjectsTest, CopiesOfASpecAreIndependentAndDeletedAsSpecs) {
  std::vector<Spec> specs(2, Spec(u"/a"));
  specs[1].SetFullName(Text(u"/b"));
  EXPECT_EQ(specs[0].GetFullName().ConvertToUTF8(), "/a");
  specs[0] = specs[1];
  specs[1] += Spec::GetDelimiter();
  EXPECT_EQ(specs[0].ConvertToUTF8() + specs[1].ConvertToUTF8(), "/b/b/");

  standins::StartCallLog();
  specs.clear();
  EXPECT_THAT(standins::TakeCallLog(), ElementsAre("GenFileSpecPlusInterface.DeleteFileSpecPlus",
                                                   "GenFileSpecPlusInterface.DeleteFileSpecPlus"));
}

TEST_F(GenericObjectsTest, WhicheverCallFailsNothingLeaks) {
  int failures = 0;
  // Each pass lets a later call fail. The loop ends when the steps finish with the failure still
  // pending, which means that each call has had its turn.
  do {
    standins::FailNthCall(++failures);
    Spec spec(u"/usr");
    spec = Spec(spec.GetFSRef());
    Text name = spec.GetFullName().SubStr(1);
    name = String<char>(name.ConvertToUTF8()).ConvertToUTF16().c_str();
  } while (!standins::IsFailurePending());
  // Guards against a loop that ends early and so tests nothing.
  EXPECT_GT(failures, 10);
}

TEST_F(GenericObjectsTest, ReplicaWrappersHoldTheirOwnReferences) {
  auto* manager = static_cast<arm::ARMManager*>(StandInNewReplicaManager(core.session()));
  auto* watched = static_cast<arm::ARMMonitor*>(StandInNewReplicaMonitor("/work/é.tif", 1));
  const CARM arm(manager);
  const CARMReplicaMonitor monitor(watched);
  // The test gives up its references, so the objects stay alive through the wrappers alone.
  StandInRelease(manager);
  StandInRelease(watched);
  EXPECT_EQ(arm.GetQSession(), core.session());
  EXPECT_TRUE(monitor.IsTemporaryVersion());
  EXPECT_EQ(CARM(nullptr).GetQSession(), nullptr);

  CARMData path;
  const int objects = LiveObjectCount();
  path = monitor.GetReplicaPath();
  path = std::as_const(path);
  EXPECT_EQ(std::u16string(path.GetFullName()), u"/work/é.tif");
  // An equal count shows that the object which path held before was released when the new one came
  // in.
  EXPECT_EQ(LiveObjectCount(), objects);
}

}  // namespace
}  // namespace ostrel::ktl::gen

/*
 * Checks the stored settings, the names for kinds of asset, the project lookup for files on the
 * disk, and small helpers for text and time. The settings tests write through one function, then
 * look at the raw string held by the session and at what the reading function makes of it. The key
 * is the name of the running test, so the tests do not see each other's values.
 */
#include <gmock/gmock.h>

#include "client/core/QClient.h"
#include "projects/CUIQUtilities.h"
#include "support/ScriptedUser.h"
#include "support/client/StandInCore.h"

namespace CUIQUtilities {
namespace {

using namespace std::chrono_literals;
using namespace ostrel::q;
using ostrel::ktl::gen::FileSpecPlus;
using testing::ElementsAre;
using testing::Optional;

class CUIQUtilitiesTest : public testing::Test {
 protected:
  // The fallback "(nothing)" tells a missing value from a stored empty one, which is what an empty
  // list leaves.
  std::string Stored() {
    QString value = QString::New();
    GlobalSession().GetSettingsValue(section, key, value, QString::NewString("(nothing)"));
    return value.GetString();
  }

  test::BoundCore core;
  const QString section = QString::NewString("ui");
  const QString key =
      QString::NewString(testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(CUIQUtilitiesTest, ABooleanIsItsDefaultUntilStoredAndThenOnlyTrueIsTrue) {
  EXPECT_TRUE(GetUIBoolSetting(key, true));
  EXPECT_FALSE(GetUIBoolSetting(key, false));
  ASSERT_TRUE(SetUISetting(key, QString::NewString("true")));
  EXPECT_EQ(Stored(), "true");
  EXPECT_TRUE(GetUIBoolSetting(key, false));
  // This text is stored but reads as false even with a default of true, so the default counts only
  // while nothing is stored.
  ASSERT_TRUE(SetUISetting(key, QString::NewString("yes")));
  EXPECT_FALSE(GetUIBoolSetting(key, true));
}

TEST_F(CUIQUtilitiesTest, AListIsStoredInFieldsOfFourAndClamped) {
  const int32_t values[] = {12, -5, 10000, -1000};
  EXPECT_FALSE(SetSettingsIntArray(section, QString::New(), values));
  ASSERT_TRUE(SetSettingsIntArray(section, key, values));
  // Read in fours this is 9996, the count 0004, then 0012, -005, 9999 and -999, and a closing
  // 9996. 10000 and -1000 do not fit four characters, so they are clamped.
  EXPECT_EQ(Stored(), "999600040012-0059999-9999996");
  EXPECT_THAT(GetSettingsIntArray(section, key, 4), Optional(ElementsAre(12, -5, 9999, -999)));
  EXPECT_FALSE(GetSettingsIntArray(section, key, 3));

  ASSERT_TRUE(SetSettingsIntArray(section, key, {}));
  EXPECT_EQ(Stored(), "");
}

TEST_F(CUIQUtilitiesTest, ADamagedListReadsAsNothing) {
  // In order: no text, no value after the count, a wrong opening field, a count of 2 with one
  // value, a wrong closing field, and one character too many.
  for (const char* text : {"", "99960001", "9995000100079996", "9996000200079996",
                           "9996000100079995", "99960001000799960"}) {
    SetUISetting(key, QString::NewString(text));
    EXPECT_FALSE(GetSettingsIntArray(section, key, 1)) << text;
  }
  // Inside an intact frame a field that is no number reads as 0 and does not spoil the list.
  SetUISetting(key, QString::NewString("99960001abcd9996"));
  EXPECT_THAT(GetSettingsIntArray(section, key, 1), Optional(ElementsAre(0)));
}

TEST_F(CUIQUtilitiesTest, AKindGoesByMimeTypeAndThenByExtension) {
  // IMAGE/JPEG wins over the extension db, but application/pdf gives way to VX. image/png has no
  // kind of its own, so without an extension it is just a document. Capitals make no difference in
  // either column.
  const struct {
    const char *mime_type, *extension, *kind;
  } cases[] = {
      {"IMAGE/JPEG", "db", "JPEG image"},
      {"application/pdf", "pdf", "Ostrel PDF document"},
      {"application/pdf", "VX", "Vectrelle document"},
      {"application/octet-stream", "DB", "system file"},
      {"", "ttf", "TrueType font file"},
      {"image/png", "png", "PNG document"},
      {"image/png", "", "document"},
      {"", nullptr, "document"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(GetAssetKindText(QString::NewString(c.mime_type), c.extension).GetString(),
                 c.kind);
  }
}

TEST_F(CUIQUtilitiesTest, AFileOnTheDiskLiesInTheDesktopProjectWithoutLocks) {
  const QString path = QString::NewString("/tmp/cover.tif");
  QProject project;
  for (const QStatus& status : {FindProjectForReplicaSpec(QFileSpec(path), project),
                                FindProjectForURL(GlobalSession().GetURL(path), project)}) {
    EXPECT_TRUE(status.IsSuccess());
    EXPECT_TRUE(project.IsDesktopProject());
  }

  // A relative path names no place at all.
  const QStatus status =
      FindProjectForReplicaSpec(QFileSpec(QString::NewString("cover.tif")), project);
  EXPECT_EQ(status.GetStatusCode(), 3);
  EXPECT_TRUE(status.CheckStatusByGenerator(QString::NewString("ARM"), 3));
  // The variable still held the desktop project from the loop; a failed lookup empties it.
  EXPECT_FALSE(project);

  ostrel::ktl::gen::String<char16_t> owner(u"untouched");
  EXPECT_FALSE(GetLockOwnerName(FileSpecPlus<char16_t>(u"/tmp/cover.tif"), owner));
  EXPECT_EQ(owner.View(), u"untouched");
}

TEST_F(CUIQUtilitiesTest, Texts) {
  // Four characters from position 2 are "-005".
  EXPECT_EQ(ParseInt(u"12-00534", 2, 4), -5);
  EXPECT_EQ(ParseInt(u"1234", 2, kToEndOfText), 1234);
  EXPECT_EQ(FormatUInt64(UINT64_MAX), u"18446744073709551615");
  EXPECT_EQ(GetLeafName(FileSpecPlus<char16_t>(u"/tmp/art/cover.tif")), u"cover.tif");
  EXPECT_EQ(GetLeafName(FileSpecPlus<char16_t>()), u"");
}

TEST_F(CUIQUtilitiesTest, TimeElapsesOnTheEventLoopsClock) {
  test::ScriptedUser user;
  const AbsoluteTime start = GetUpTime();
  user.Waits(1).Acts();
  EXPECT_TRUE(HasTimeElapsed(start, 900ms));
  EXPECT_FALSE(HasTimeElapsed(start, 1500ms));
}

}  // namespace
}  // namespace CUIQUtilities

/*
 * Checks how an application is written to and read from object streams of several versions, and
 * how a stored description turns into live objects. The first part stores one application, reads
 * it back and compares both the fields and the raw bytes. The second part puts two descriptions,
 * one whole and one cut short, into a resource file and loads them through the running
 * application. Loaded windows are counted in the visible and the hidden list together, so that a
 * leftover of either kind is noticed.
 */
#include "app/application/ApplicationFixtures.h"
#include "support/foundation/StreamBytes.h"

namespace {

using test::Long;
using test::NullObject;
using test::Short;

using ApplicationStreamTest = test::ToolkitTest;

// The version must be set before the object is written, since it decides which fields go out and
// in what form.
std::string Store(SCLApplication& application, uint32_t version) {
  SCLObjStream stream;
  stream.OpenNew();
  stream.SetVersion(version);
  stream.WriteObject(&application);
  return std::string(stream.GetBytes());
}

std::unique_ptr<SCLApplication> Restore(const std::string& bytes) {
  SCLObjStream stream;
  test::Open(stream, bytes);
  auto application = stream.ReadOwnedObject<SCLApplication>();
  // Both checks are needed: a reader that skips a field may still report no damage, but then it
  // does not stop at the end of the bytes.
  EXPECT_FALSE(stream.IsDamaged());
  EXPECT_TRUE(stream.IsAtEnd());
  return application;
}

TEST_F(ApplicationStreamTest, EachVersionKeepsWhatItKnew) {
  const SCLDocumentType standard{FourCC("SCLD"), FourCC("NEW "), 129};
  const SCLDocumentType text{FourCC("TEXT"), FourCC("NTXT"), 300, true, {7, 8}};
  SCLDocumentType text_not_at_launch = text;
  text_not_at_launch.new_at_launch = false;
  const SCLAEVTClassEntry own_events{FourCC("sktc"), FourCC("draw"), "AEVTMessage", false};

  const auto application = SCLNew<SCLApplication>();
  application->SetPrefsFileName(u"Prefs");
  application->GetDocumentTypes() = {text};
  application->GetAEVTMessageTable() = {own_events};

  // What a version does not store comes back as the default. Version 1 loses all three settings; 5
  // has the name and the document types, but not the flag for a new document at launch; 7 adds the
  // event table, so one entry replaces the three default ones; 11 adds the flag. Version 12 keeps
  // the same values as 11 in another form.
  const struct {
    uint32_t version;
    std::u16string_view name;
    SCLDocumentType type;
    size_t event_classes;
  } cases[] = {{1, u"", standard, 3},
               {5, u"Prefs", text_not_at_launch, 3},
               {7, u"Prefs", text_not_at_launch, 1},
               {11, u"Prefs", text, 1},
               {12, u"Prefs", text, 1}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.version);
    const auto read = Restore(Store(*application, each.version));
    EXPECT_EQ(read->GetPrefsFileName(), each.name);
    EXPECT_EQ(read->GetDocumentTypes(), std::vector{each.type});
    ASSERT_EQ(read->GetAEVTMessageTable().size(), each.event_classes);
    // The test's own entry is at the front exactly when the table was stored, which is when it
    // holds one entry and not the three defaults.
    EXPECT_EQ(read->GetAEVTMessageTable()[0] == own_events, each.event_classes == 1);
  }

  const std::string head = "APPL" + NullObject() + NullObject() + NullObject();
  // Version 11 counts and writes the closing null of the name, 5 + 1 = 6 bytes; version 12 writes
  // the 5 characters alone.
  EXPECT_THAT(Store(*application, 11), testing::HasSubstr(head + Long(6) + "Prefs" + '\0'));
  const std::string newest = Store(*application, 12);
  EXPECT_THAT(newest, testing::HasSubstr(head + Long(5) + "Prefs"));
  // After the two codes come the number 300, the flag as 1, the values 7 and 8 (octal 10), and 29
  // zeros that fill the rest.
  EXPECT_THAT(newest, testing::HasSubstr("TEXTNTXT" + Short(300) + "\1\7\10" + std::string(29, 0)));
  EXPECT_THAT(newest, testing::EndsWith("sktcdrawAEVTMessage" + std::string(247, 0)));
}

TEST_F(ApplicationStreamTest, ASecondApplicationObjectLeavesTheRunningOneItsEvents) {
  // Deleting the spare object must not take down the handlers of the running application: the quit
  // event sent next still arrives.
  SCLNew<SCLApplication>().reset();
  test::SendAppleEvent(platform::kCoreEventClass, platform::kAEQuitApplication);
  EXPECT_EQ(app().GetState(), SCLRunState::kQuitRequested);
}

class DescriptionTest : public test::ToolkitTest {
 protected:
  // The originals live only in this constructor. The windows are gone when a test begins, so each
  // test counts from zero.
  DescriptionTest() {
    const auto main = SCLNew<SCLMessageHandler>();
    const auto other = SCLNew<SCLObject>();
    const auto shown = test::MakeWindow({100, 100, 200, 100}, /*visible=*/true);
    const auto hidden = test::MakeWindow();
    hidden->SetInitiallyVisible(false);
    main->SetID(FourCC("main"));
    const std::string whole =
        test::Describe(main.get(), {shown.get(), hidden.get()}, {other.get()});
    resources.Open(test::MakeBundle(
        "Layouts", {{kObjectDescriptionType, kWhole, whole},
                    {kObjectDescriptionType, kCut, whole.substr(0, whole.size() - 2)}}));
    resources.Use();
  }

  static int32_t CountWindows() {
    return SCLWindow::GetWindowList().GetCount() + SCLWindow::GetHiddenWindowList().GetCount();
  }

  static constexpr int16_t kWhole = 200;
  static constexpr int16_t kCut = 201;
  // No resource is made under this number.
  static constexpr int16_t kMissing = 202;

  SCLBundleResources resources;
};

TEST_F(DescriptionTest, GivesItsMainObject) {
  EXPECT_EQ(app().CreateObjectFromResource(kWhole)->GetID(), FourCC("main"));
}

TEST_F(DescriptionTest, ShowsItsVisibleWindowsWhetherOrNotTheCallerTakesThem) {
  SCLList windows;
  SCLList objects;
  ASSERT_TRUE(app().LoadObjectsFromResource(kWhole, &windows, &objects));
  EXPECT_EQ(windows.GetCount(), 2);
  EXPECT_EQ(objects.GetCount(), 1);
  EXPECT_EQ(platform::GetVisibleWindows(),
            std::vector{windows.GetItem<SCLWindow>(0)->GetWindowRef()});
  // The caller owns what the lists received, and deletes it here so that the next load is counted
  // alone.
  windows.DeleteItems();
  objects.DeleteItems();

  ASSERT_TRUE(app().LoadObjectsFromResource(kWhole, nullptr));
  EXPECT_EQ(platform::GetVisibleWindows().size(), 1U);
  // Nobody took the windows of this load. One is deleted by hand and the other is left to
  // Shutdown, which must cope with both.
  delete SCLWindow::GetWindowList().GetFirst();
  Shutdown();
  EXPECT_EQ(CountWindows(), 0);
}

TEST_F(DescriptionTest, OneThatIsMissingOrCutOffMakesNothing) {
  for (int16_t id : {kCut, kMissing}) {
    EXPECT_FALSE(app().CreateObjectFromResource(id));
    EXPECT_FALSE(app().LoadObjectsFromResource(id, nullptr));
    EXPECT_EQ(CountWindows(), 0);
  }
}

}  // namespace

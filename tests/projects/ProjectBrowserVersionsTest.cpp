#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <string>

#include "foundation/object/SCLControlMsg.h"
#include "projects/CUIVersionInfoView.h"
#include "tests/projects/ProjectBrowserFixture.h"
#include "tests/projects/VersionsDialogFixture.h"

namespace test {
namespace {

constexpr OSType kShowVersions = FourCC("SHVS");

class ProjectBrowserVersionsTest : public ProjectBrowserTest {
 protected:
  ProjectBrowserVersionsTest() {
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudioAddress, "ann", "secret"));
    browser.BrowseSession();
    SCLFinderObject* catalogue = Child(Open({"Design Studio"}), "Catalogue");
    browser.NavigateTo(catalogue, true);
    spring = Child(catalogue, "Spring");
    spring->Expand();
  }
  bool Query() { return SendControlMessage(nullptr, &browser, kShowVersions); }

  SCLFinderObject* spring = nullptr;
};

TEST_F(ProjectBrowserVersionsTest, AnImagesVersionThatIsOpenedBecomesTheDialogsResult) {
  EXPECT_FALSE(Query());  // Nothing is selected.
  Child(spring, "Blossom.jpg")->SetSelected(true, false, true);
  ASSERT_TRUE(Query());

  // Blossom has two versions: the earlier list holds the first, which is opened.
  user.Clicks(OnRow<CUIVersionInfoView>(1, 0)).Clicks(OnLabel(u"Open"));
  EXPECT_TRUE(SendControlMessageNoFlag(nullptr, &browser, kShowVersions));
  BrowserModule::Notes& notes = dialog->module.notes;
  ASSERT_EQ(notes.accepted.size(), 1u);
  EXPECT_THAT(notes.ended, testing::ElementsAre(1));
  std::ifstream file(SCLWString(notes.accepted[0]).ToUTF8(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), {});
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xD8");  // A JPEG picture.

  // Closed without a choice, the dialog gives the file dialog nothing.
  user.Presses(Key::kEscape);
  EXPECT_TRUE(SendControlMessageNoFlag(nullptr, &browser, kShowVersions));
  EXPECT_EQ(notes.accepted.size(), 1u);

  // A folder has no versions, and a save dialog shows none.
  Child(spring, "Blossom.jpg")->SetSelected(false, false, true);
  spring->SetSelected(true, false, true);
  EXPECT_FALSE(Query());
  spring->SetSelected(false, false, true);
  Child(spring, "Blossom.jpg")->SetSelected(true, false, true);
  dialog->module.SetDialogKind(2);
  EXPECT_FALSE(Query());
}

}  // namespace
}  // namespace test

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "support/TemporaryHome.h"
#include "support/client/SampleStudio.h"

namespace ostrel::q {
namespace {

using test::Text;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> TextsOf(const QTypedContainer<QString>& strings) {
  std::vector<std::string> texts;
  for (const QString& string : strings) texts.push_back(test::TextOf(string));
  return texts;
}

class EditingTest : public test::SampleStudio {
 protected:
  // "product id/name" of each application that has the file open or linked.
  std::vector<std::string> Editing(const std::string& path) const {
    QTypedContainer<QString> ids, names;
    const bool is_open = session.IsEditing(Text(path), ids, names, true, true, false);
    EXPECT_EQ(is_open, ids.Size() > 0);
    return Joined(ids, names);
  }
  std::vector<std::string> Linked(const std::string& path) const {
    QTypedContainer<QString> ids, names;
    const bool is_linked = session.IsLinked(Text(path), ids, names, false);
    EXPECT_EQ(is_linked, ids.Size() > 0);
    return Joined(ids, names);
  }
  static std::vector<std::string> Joined(const QTypedContainer<QString>& ids,
                                         const QTypedContainer<QString>& names) {
    std::vector<std::string> joined;
    const std::vector<std::string> shown = TextsOf(names);
    for (const std::string& id : TextsOf(ids)) joined.push_back(id + "/" + shown[joined.size()]);
    return joined;
  }
};

TEST_F(EditingTest, TheHostsDocumentsAndDeclaredApplicationsHaveWorkingCopiesOpen) {
  const std::string blossom = WorkingCopyOf("Spring/Blossom.jpg");
  EXPECT_THAT(Editing(blossom), IsEmpty());
  void* document = StandInNewDocument(blossom.c_str(), 0);
  standins::DeclareOpenFileForTests(blossom.c_str(), "org.example.paint", "Paint", false);
  standins::DeclareOpenFileForTests(blossom.c_str(), "org.example.layout", "Layout", true);

  EXPECT_THAT(Editing(blossom), ElementsAre("Test Host/Test Host", "org.example.paint/Paint"));
  EXPECT_EQ(test::TextOf(session.GetProductID()), "Test Host");
  EXPECT_THAT(Linked(blossom), ElementsAre("org.example.layout/Layout"));
  // The same file however its path is spelled, and through the file itself.
  const std::string spelled = blossom.substr(0, blossom.rfind('/')) + "//./Blossom.jpg";
  EXPECT_THAT(Editing(spelled), ElementsAre("Test Host/Test Host", "org.example.paint/Paint"));
  QTypedContainer<QString> ids, names;
  EXPECT_TRUE(File("Spring/Blossom.jpg").IsEditing(ids, names, true, true, false));
  EXPECT_THAT(TextsOf(names), ElementsAre("Test Host", "Paint"));
  EXPECT_FALSE(File("Spring/Lake.jpg").IsEditing(ids, names, true, true, false));
  EXPECT_THAT(TextsOf(ids), IsEmpty());

  StandInRelease(document);
  standins::ForgetOpenFilesForTests();
  EXPECT_THAT(Editing(blossom), IsEmpty());
  EXPECT_THAT(Linked(blossom), IsEmpty());
}

TEST_F(EditingTest, AHostsDocumentInAProjectKnowsItsAsset) {
  void* in_project = StandInNewDocument(WorkingCopyOf("Spring/Blossom.jpg").c_str(), 0);
  const std::string elsewhere_path = (test::TemporaryHome() / "notes.txt").native();
  void* elsewhere = StandInNewDocument(elsewhere_path.c_str(), 0);
  EXPECT_EQ(
      test::TextOf(QDocument(static_cast<QCDocument*>(in_project)).GetAssetURL().GetCompleteURL()),
      URLOf("Spring/Blossom.jpg"));
  EXPECT_FALSE(QDocument(static_cast<QCDocument*>(elsewhere)).GetAssetURL());
  StandInRelease(in_project);
  StandInRelease(elsewhere);
}

}  // namespace
}  // namespace ostrel::q

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "support/client/SampleStudio.h"

namespace ostrel::q {
namespace {

using test::PropertyOf;
using test::Text;
using testing::ElementsAreArray;

// What the framework's operations mark for a browser that shows the folder Spring.
class ChangeNoticeTest : public test::SampleStudio {
 protected:
  ChangeNoticeTest() {
    LogIn();
    for (const int32_t kind : {kChildren, kState, kChildState}) {
      interests_.emplace_back(kind, session.AcquireInterest(kind));
    }
    spring_ = Node("Spring");
    watched_ = test::List(spring_, {1, 9});
    watched_.push_back(spring_);
    for (const QNode& node : watched_) {
      for (const auto& [kind, interest] : interests_) node.RegisterInterest(&listener_, interest);
    }
  }
  ~ChangeNoticeTest() override {
    for (const QNode& node : watched_) {
      for (const auto& [kind, interest] : interests_) node.UnregisterInterest(&listener_, interest);
    }
  }

  // "kind:name" for each mark, by kind; the marks are acknowledged.
  std::vector<std::string> TakeMarks() const {
    std::vector<std::string> marks;
    for (const auto& [kind, interest] : interests_) {
      QTypedContainer<QNode> nodes;
      session.ExploreAffectedNodes(interest, nodes);
      for (const QNode& node : nodes) {
        marks.push_back(std::to_string(kind) + ":" + PropertyOf(node, 13));
        session.AcknowledgeAffectedNode(interest, node);
      }
    }
    return marks;
  }

  QTypedContainer<QNode> Only(const std::string& path) const {
    QTypedContainer<QNode> nodes;
    nodes.Add(Node(path));
    return nodes;
  }

  QNode spring_;

 private:
  int listener_ = 0;
  std::vector<std::pair<int32_t, int32_t>> interests_;
  std::vector<QNode> watched_;
};

TEST_F(ChangeNoticeTest, EachOperationMarksWhatItChangedAndNothingElse) {
  const std::vector<std::string> file_changed = {"8:Blossom.jpg", "16:Spring"};
  struct Case {
    const char* operation;
    std::function<QStatus()> run;
    std::vector<std::string> marks;
  };
  const Case cases[] = {
      {"mark in use",
       [&] {
         return Node("Spring/Blossom.jpg")
             .MarkInUseUI(Only("Spring/Blossom.jpg"), nullptr, QFlags::New());
       },
       file_changed},
      {"check in",
       [&] {
         return Node("Spring/Blossom.jpg")
             .CheckInUI(Only("Spring/Blossom.jpg"), nullptr, QFlags::New());
       },
       file_changed},
      {"revert",
       [&] {
         return Node("Spring/Meadow.jpg")
             .RevertUI(Only("Spring/Meadow.jpg"), nullptr, QFlags::New());
       },
       {"8:Meadow.jpg", "16:Spring"}},
      // A deleted file keeps its row, drawn as deleted, until the folder is listed again.
      {"delete",
       [&] {
         return Node("Spring/Lake.jpg").DeleteUI(Only("Spring/Lake.jpg"), nullptr, QFlags::New());
       },
       {"8:Lake.jpg", "16:Spring"}},
      {"restore",
       [&] {
         return Node("Spring/Lake.jpg").RestoreUI(Only("Spring/Lake.jpg"), nullptr, QFlags::New());
       },
       {"4:Spring", "8:Lake.jpg", "16:Spring"}},
      {"search",
       [&] {
         QTypedContainer<QString> properties;
         properties.Add(Text("keywords"));
         QTypedContainer<QNode> results;
         const QStatus status = Catalogue().SearchText(properties, QTypedContainer<QNode>(),
                                                       Text("PINK"), false, results, QFlags::New());
         EXPECT_EQ(results.Size(), 1);
         return status;
       },
       {}},
      {"promote",
       [&] {
         QTypedContainer<QVersion> versions;
         Catalogue().ExploreVersions(File("Spring/Morning.jpg"), QFlags::New(), versions);
         return CoreObjectCast<QNode>(versions.GetAt(versions.Size() - 1))
             .PromoteUI(nullptr, QFlags::New());
       },
       {"8:Morning.jpg", "16:Spring"}},
  };
  for (const Case& each : cases) {
    EXPECT_TRUE(each.run().IsSuccess()) << each.operation;
    EXPECT_THAT(TakeMarks(), ElementsAreArray(each.marks)) << each.operation;
  }
  EXPECT_EQ(File("Spring/Blossom.jpg").GetVersionNumber(3), 3);
  EXPECT_EQ(File("Spring/Morning.jpg").GetVersionNumber(3), 4);
  EXPECT_EQ(File("Spring/Meadow.jpg").GetVersionBadge(), 0);
}

}  // namespace
}  // namespace ostrel::q

/*
 * Checks what the core reports about a file: its lock, its version badge, the action that a
 * preflight picks and the wording of its state. The fixture turns project paths into preflight
 * results, and the tests change the sample through the standins and then read the state again. In
 * the longest test the changes build on one another, so a step starts from what the steps before
 * it left. Logging in comes first except where a test looks at the state before it.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "support/TemporaryHome.h"
#include "support/client/SampleStudio.h"
#include "tessaryui/standins.h"

namespace ostrel::q {
namespace {

using test::ChildNamed;
using test::TextOf;

using test::kStudio;
// The trailing slash lets a path within the project be appended directly.
const std::string kCatalogue = std::string(kStudio) + "Catalogue/";

class FileStateTest : public test::SampleStudio {
 protected:
  // The files that a preflight of the assets answers, with their actions.
  std::vector<std::pair<std::string, int32_t>> Preflight(std::initializer_list<std::string> paths) {
    QTypedContainer<QAsset> assets;
    for (const std::string& path : paths) assets.Add(CoreObjectCast<QAsset>(Node(path)));
    QTypedContainer<QFile> files;
    const QProject project = Catalogue();
    // A fatal ASSERT cannot stand in a function that returns a value, so a failed preflight is
    // recorded and the caller still gets the list.
    EXPECT_TRUE(project.Preflight(0, files, assets, QFlags::New()).IsSuccess());
    std::vector<std::pair<std::string, int32_t>> actions;
    for (const QFile& file : files) {
      // Property 13 is the display name, so Spring/Lake.jpg comes back as Lake.jpg, without its
      // folder.
      actions.emplace_back(test::PropertyOf(CoreObjectCast<QNode>(file), 13), file.GetSyncAction());
    }
    return actions;
  }
  // Gives -1 unless the preflight answers exactly one file. The actions expected in these tests
  // lie between 0 and 6, so neither an empty answer nor a surplus file can pass for one of them.
  int32_t ActionOf(const std::string& path) {
    const auto actions = Preflight({path});
    return actions.size() == 1 ? actions[0].second : -1;
  }
};

TEST_F(FileStateTest, TheSampleFilesShowTheirCopiesAndLocks) {
  LogIn();
  struct Case {
    const char* path;
    int32_t lock;
    int32_t badge;
    int32_t action;
    bool has_copy;
  };
  // Lake.jpg and Vineyard.jpg share badge 1 and action 1, the one with an old copy and the other
  // with none; has_copy tells them apart. Orchard.jpg differs from Blossom.jpg just in its lock,
  // and Rain.jpg is the one in the trash, with badge 4.
  const Case cases[] = {
      {"Spring/Blossom.jpg", 0, 0, 0, true},   {"Spring/Meadow.jpg", 0, 2, 3, true},
      {"Spring/Lake.jpg", 0, 1, 1, true},      {"Spring/Orchard.jpg", 2, 0, 0, true},
      {"Autumn/Vineyard.jpg", 0, 1, 1, false}, {"Spring/Rain.jpg", 0, 4, 0, false},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.path);
    const QFile file = File(expected.path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file.GetLockState(), expected.lock);
    EXPECT_EQ(file.GetVersionBadge(), expected.badge);
    EXPECT_EQ(CoreObjectCast<QAsset>(file).GetExists(1), expected.has_copy);
    // Nothing is known of the action before a preflight.
    EXPECT_EQ(file.GetSyncAction(), 0);
    // One in the trash is left out of a preflight.
    if (expected.badge != 4) {
      EXPECT_EQ(ActionOf(expected.path), expected.action);
    }
  }
  const QLockInfo lock = File("Spring/Orchard.jpg").GetLockInfo();
  ASSERT_TRUE(lock);
  EXPECT_EQ(TextOf(lock.GetOwnerDisplayName()), "Ben Okafor");
  // A file that nobody holds answers an empty lock info, so the object itself can be tested.
  EXPECT_FALSE(File("Spring/Blossom.jpg").GetLockInfo());
}

TEST_F(FileStateTest, APreflightOfAFolderAnswersItsFilesWithoutThoseInTheTrash) {
  LogIn();
  // Lake.jpg is asked for twice, through its folder and by itself, yet it is answered once.
  const auto actions = Preflight({"Spring", "Spring/Lake.jpg"});
  std::vector<std::string> names;
  for (const auto& [name, action] : actions) names.push_back(name);
  EXPECT_THAT(names, testing::ElementsAre("Blossom.jpg", "Lake.jpg", "Meadow.jpg", "Morning.jpg",
                                          "Orchard.jpg"));
}

TEST_F(FileStateTest, LocksVersionsAndWorkingCopiesDecideTheAction) {
  LogIn();
  // The standins take the full URL, while File and ActionOf take the path within the project.
  const std::string blossom = kCatalogue + "Spring/Blossom.jpg";
  // In use by me, unchanged and then changed.
  ASSERT_TRUE(standins::SetLockForTests(core.session(), blossom.c_str(), "ann"));
  EXPECT_EQ(standins::GetLockForTests(core.session(), blossom.c_str()), "ann");
  EXPECT_EQ(File("Spring/Blossom.jpg").GetLockState(), 1);
  EXPECT_EQ(ActionOf("Spring/Blossom.jpg"), 4);
  // The last two arguments say which version the copy is of and whether it was edited. Version 2
  // is still the head, so the edit alone turns action 4 into 3.
  ASSERT_TRUE(standins::SetWorkingCopyForTests(core.session(), blossom.c_str(), 2, true));
  EXPECT_EQ(ActionOf("Spring/Blossom.jpg"), 3);

  // In use by another and changed here.
  ASSERT_TRUE(standins::SetLockForTests(core.session(), blossom.c_str(), "ben"));
  EXPECT_EQ(ActionOf("Spring/Blossom.jpg"), 6);
  EXPECT_EQ(File("Spring/Blossom.jpg").GetVersionState(), 2);

  // Both changed: a new version came while the copy was edited.
  ASSERT_EQ(
      standins::AddVersionForTests(core.session(), blossom.c_str(), "ben", "new bytes", "Brighter"),
      3);
  EXPECT_THAT(standins::GetVersionsForTests(core.session(), blossom.c_str()),
              testing::ElementsAre(1, 2, 3));
  // The edited copy is of version 2 and the head is now 3.
  EXPECT_EQ(File("Spring/Blossom.jpg").GetVersionState(), 3);
  // A null holder releases the lock, and the standin then reports an empty name. With nobody
  // holding the file, action 5 comes from the diverging versions alone.
  ASSERT_TRUE(standins::SetLockForTests(core.session(), blossom.c_str(), nullptr));
  EXPECT_EQ(standins::GetLockForTests(core.session(), blossom.c_str()), "");
  EXPECT_EQ(File("Spring/Blossom.jpg").GetVersionBadge(), 3);
  EXPECT_EQ(ActionOf("Spring/Blossom.jpg"), 5);

  // A fresh copy of the head, then none at all.
  ASSERT_TRUE(standins::SetWorkingCopyForTests(core.session(), blossom.c_str(), 3, false));
  EXPECT_EQ(File("Spring/Blossom.jpg").GetVersionBadge(), 0);
  EXPECT_EQ(File("Spring/Blossom.jpg").GetVersionNumber(0), 3);
  // Version 0 stands for no copy, which leads to the same action as for Vineyard.jpg in the
  // sample.
  ASSERT_TRUE(standins::SetWorkingCopyForTests(core.session(), blossom.c_str(), 0, false));
  EXPECT_FALSE(CoreObjectCast<QAsset>(File("Spring/Blossom.jpg")).GetExists(1));
  EXPECT_EQ(ActionOf("Spring/Blossom.jpg"), 1);

  // Nobody of that name, and no such file.
  EXPECT_FALSE(standins::SetLockForTests(core.session(), blossom.c_str(), "carl"));
  EXPECT_FALSE(
      standins::SetLockForTests(core.session(), (kCatalogue + "Nothing.jpg").c_str(), "ann"));
}

TEST_F(FileStateTest, TheContactHintSaysWhenALoginIsNeeded) {
  // The node is fetched once, before the login, so the step of its hint from 4 to 1 shows that a
  // held node follows the session.
  const QNode catalogue = Node("");
  EXPECT_EQ(catalogue.GetContactHint(), 4);
  EXPECT_EQ(File("Spring/Blossom.jpg").GetLockState(), 0);
  LogIn();
  EXPECT_EQ(catalogue.GetContactHint(), 1);
  EXPECT_EQ(Node("Spring/Blossom.jpg").GetContactHint(), 0);
}

// A file's state is one of the core's own words, which the session's texts translate; the owner's
// name follows the words for a file in use by another.
TEST_F(FileStateTest, TheStateOfAFileIsWordedInTheLanguageOfTheLocale) {
  const std::filesystem::path folder = test::TemporaryHome() / "dictionaries";
  std::filesystem::create_directories(folder);
  // The text is UTF-16 as it lies in memory, and the byte order mark tells the reader its byte
  // order. The third key and its translation end in a space because the owner's name is appended.
  const std::u16string texts =
      u"\uFEFF\"$$$/Core/Not Logged In=Nicht angemeldet\"\n"
      u"\"$$$/Core/Synchronized=Synchronisiert\"\n"
      u"\"$$$/Core/In Use by =In Benutzung von \"\n";
  // The stream is a temporary that closes with this statement, so the dictionary is complete
  // before the core is pointed at its folder. The length is given in bytes, not characters.
  std::ofstream(folder / "tessaryui_de_de.zstrings", std::ios::binary)
      .write(reinterpret_cast<const char*>(texts.data()),
             static_cast<std::streamsize>(texts.size() * sizeof(char16_t)));
  StandInSetDictionaryFolder(core.session(), folder.c_str());
  StandInSetLocale(core.session(), "de_de");
  constexpr int32_t kState = 1;
  EXPECT_EQ(test::PropertyOf(Node("Spring/Blossom.jpg"), kState), "Nicht angemeldet");
  LogIn();
  EXPECT_EQ(test::PropertyOf(Node("Spring/Blossom.jpg"), kState), "Synchronisiert");
  EXPECT_EQ(test::PropertyOf(Node("Spring/Orchard.jpg"), kState), "In Benutzung von Ben Okafor");
  EXPECT_EQ(test::PropertyOf(Node("Spring/Lake.jpg"), kState), "Outdated Copy")
      << "a word that the texts leave out stays English";
}

}  // namespace
}  // namespace ostrel::q

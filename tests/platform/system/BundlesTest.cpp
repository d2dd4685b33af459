/*
 * Tests bundles and preferences on folders and property lists that really exist on disk. A
 * TestBundle writes a folder with an Info.plist made from its pairs, files are added where a test
 * needs them, and Open() gives the bundle that is then queried. Many calls open the folder anew
 * for a single statement, so they also show what lasts without a held reference, such as a
 * resource map or loaded code. Preferences are kept in a file named after the main bundle, which
 * the last test replaces and then resets.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/Bundles.h"
#include "platform/system/Preferences.h"
#include "support/ScopedVariable.h"
#include "support/TestBundle.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test::TestBundle;
using testing::ElementsAre;

TEST(BundlesTest, AFolderHasOneBundleWhileItIsInUse) {
  const TestBundle folder("A.bundle", {{"CFBundleIdentifier", "test.a"},
                                       {"CFBundleName", "Café &amp; Co"},
                                       {"CFBundleSignature", "TSTA"}});
  CFBundleRef bundle = folder.Open();
  // Appending an empty component gives the path a trailing slash, which must still lead to the
  // same bundle object.
  EXPECT_EQ(CFBundleCreate(folder.folder() / ""), bundle);
  EXPECT_EQ(CFBundleGetBundleWithIdentifier(u"test.a"), bundle);
  EXPECT_EQ(CFBundleGetValueForInfoDictionaryKey(bundle, kCFBundleNameKey), u"Café & Co");
  EXPECT_EQ(CFBundleGetPackageInfo(bundle).creator, FourCC("TSTA"));
  EXPECT_EQ(CFBundleGetPackageInfo(bundle).type, std::nullopt);
  // This is the last reference, so the lookup by identifier must not keep the bundle alive itself.
  bundle.reset();
  EXPECT_EQ(CFBundleGetBundleWithIdentifier(u"test.a"), nullptr);
}

TEST(BundlesTest, ADamagedInfoFileMakesNoBundle) {
  std::string deep = "<plist>";
  // Half a million open arrays would exhaust the stack of a parser that recurses without a limit.
  for (int i = 0; i < 500'000; ++i) deep += "<array>";
  const TestBundle folder("A.bundle");
  for (const std::string& plist : std::vector<std::string>{
           "", "bplist00", "<plist><dict><key>a</key><str", "<plist><array/></plist>", deep}) {
    folder.AddFile("Info.plist", plist);
    // Cuts the message short, since the nested list is millions of characters long.
    EXPECT_EQ(folder.Open(), nullptr) << plist.substr(0, 40);
  }
  EXPECT_EQ(CFBundleCreate(test::TemporaryHome()), nullptr);
}

TEST(BundlesTest, VersionsAreNumberedAsInAResource) {
  // The top byte is the major version in decimal digits, so "12" gives 0x12. Two digits of four
  // bits follow, then the stage (0x80 final, 0x60 beta, 0x20 development) and its number: 2.5b17
  // is 02 50 60 11, as 17 is 0x11. "100" and "1.10" have more digits than their places hold and
  // give 0, like other malformed versions.
  const std::pair<const char*, uint32_t> cases[] = {{"1.2.3", 0x01238000},
                                                    {"12", 0x12008000},
                                                    {"2.5b17", 0x02506011},
                                                    {"1.0d1", 0x01002001},
                                                    {"100", 0},
                                                    {"1.10", 0},
                                                    {"1.2.3.4", 0},
                                                    {"", 0}};
  for (const auto& [version, number] : cases) {
    const TestBundle folder("A.bundle", {{"CFBundleVersion", version}});
    EXPECT_EQ(CFBundleGetVersionNumber(folder.Open()), number) << version;
  }
}

TEST(BundlesTest, TheUsersLanguageHidesTheDevelopmentRegion) {
  const test::ScopedVariable lang("LANG", "fr_CA.UTF-8");
  const TestBundle folder("A.bundle", {{"CFBundleDevelopmentRegion", "English"}});
  const std::string global = folder.AddResource("z.txt");
  const std::string canadian = folder.AddResource("fr_CA.lproj/b.txt");
  const std::string french = folder.AddResource("fr.lproj/a.txt");
  const std::string english = folder.AddResource("en.lproj/c.txt");
  const std::string german = folder.AddResource("de.lproj/d.txt");
  // Each of these loses to a file above: b.txt to the Canadian one, a.txt to the French one, z.txt
  // to the one outside all languages. The last has the wrong type.
  for (const char* hidden : {"fr.lproj/b.txt", "en.lproj/a.txt", "en.lproj/z.txt", "other.png"}) {
    folder.AddResource(hidden);
  }
  const CFBundleRef bundle = folder.Open();
  EXPECT_THAT(CFBundleCopyResourceURLsOfType(bundle, "txt"),
              ElementsAre(global, canadian, french, english));
  EXPECT_EQ(CFBundleCopyResourceURL(bundle, "a", "txt"), french);
  EXPECT_EQ(CFBundleCopyResourceURL(bundle, "d", "txt"), "");
  // German is neither the user's language nor the development region, so it is found only when
  // named.
  EXPECT_EQ(CFBundleCopyResourceURL(bundle, "d", "txt", "", "de"), german);
}

TEST(BundlesTest, NoNameLeadsOutOfTheResources) {
  const TestBundle folder("A.bundle", {{"CFBundleExecutable", "/bin/sh"}});
  folder.AddResource("a.txt");
  const CFBundleRef bundle = folder.Open();
  EXPECT_EQ(CFBundleCopyResourceURL(bundle, "../Info", "plist"), "");
  EXPECT_EQ(CFBundleCopyResourceURL(bundle, "Info", "plist", ".."), "");
  // With std::filesystem, joining an absolute path to a folder discards the folder, so refusing
  // ".." alone would not be enough.
  EXPECT_EQ(CFBundleCopyResourceURL(bundle, "/bin/sh", ""), "");
  EXPECT_EQ(CFBundleCopyExecutableURL(bundle), "");
}

TEST(BundlesTest, TheDefaultMainBundleIsEmptyAndNamedAfterTheProgram) {
  const CFBundleRef bundle = CFBundleGetMainBundle();
  EXPECT_EQ(CFBundleCopyExecutableURL(bundle), fs::canonical("/proc/self/exe"));
  EXPECT_THAT(CFBundleCopyResourceURLsOfType(bundle, ""), ElementsAre());
  EXPECT_EQ(CFBundleOpenBundleResourceMap(bundle), kNoResFile);
}

TEST(BundlesTest, OpensTheResourceFileOfItsName) {
  const TestBundle folder("A.bundle");
  FSRef file;
  ASSERT_EQ(FSPathMakeRef(folder.AddResource("A.rsrc"), file), kNoErr);
  ASSERT_EQ(FSCreateResourceFork(file, Fork::kData), kNoErr);
  const ResFileRefNum map = CFBundleOpenBundleResourceMap(folder.Open());
  ASSERT_NE(map, kNoResFile);
  // The opened map becomes the current resource file and stays so although the bundle reference
  // was a temporary.
  EXPECT_EQ(CurResFile(), map);
  CFBundleCloseBundleResourceMap(folder.Open(), map);
  EXPECT_NE(CurResFile(), map);
}

TEST(BundlesTest, CodeStaysLoadedUntilItIsUnloaded) {
  const TestBundle folder("A.bundle", {{"CFBundleExecutable", "code"}});
  const std::string code = folder.AddFile("code", "no library");
  // The failed load must not be remembered: the same path loads once a real library is copied over
  // it.
  EXPECT_FALSE(CFBundleLoadExecutable(folder.Open()));

  fs::copy_file(BUNDLE_CODE_PATH, code, fs::copy_options::overwrite_existing);
  void* answer = CFBundleGetFunctionPointerForName(folder.Open(), "BundleAnswer");
  ASSERT_NE(answer, nullptr);
  // The pointer is valid only until the executable is unloaded below.
  EXPECT_EQ(reinterpret_cast<int (*)()>(answer)(), 42);
  EXPECT_TRUE(CFBundleIsExecutableLoaded(folder.Open()));
  CFBundleUnloadExecutable(folder.Open());
  EXPECT_FALSE(CFBundleIsExecutableLoaded(folder.Open()));
}

TEST(PreferencesTest, ProcessesThatWriteAtOnceKeepEachOthersKeys) {
  // Writes ten keys marked with the writer, such as "1a" to "1j". A process that saved a stale
  // copy of the file would wipe out keys of the other. The value needs escaping in XML.
  const auto write_keys = [](char16_t writer) {
    for (char16_t key = u'a'; key <= u'j'; ++key) {
      CFPreferencesSetAppValue(std::u16string{writer, key}, u"<é&>");
    }
  };
  const pid_t child = fork();
  write_keys(child == 0 ? u'1' : u'2');
  // Leaves without running the test framework's remaining work a second time in the child.
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  for (char16_t key = u'a'; key <= u'j'; ++key) {
    EXPECT_EQ(CFPreferencesCopyAppValue(std::u16string{u'1', key}), u"<é&>");
    EXPECT_EQ(CFPreferencesCopyAppValue(std::u16string{u'2', key}), u"<é&>");
  }
}

TEST(PreferencesTest, ADamagedFileHoldsNothingAndIsStartedAfresh) {
  SetMainBundle(TestBundle("A.bundle", {{"CFBundleIdentifier", "test.a"}}).Open());
  const fs::path file = test::TemporaryHome() / ".config/test.a.plist";
  ASSERT_EQ(CFPreferencesSetAppValue(u"key", u"old"), kNoErr);
  // Losing its last 30 bytes leaves the property list without its end.
  fs::resize_file(file, fs::file_size(file) - 30);
  EXPECT_EQ(CFPreferencesCopyAppValue(u"key"), std::nullopt);
  EXPECT_EQ(CFPreferencesSetAppValue(u"key", u"new"), kNoErr);
  EXPECT_EQ(CFPreferencesCopyAppValue(u"key"), u"new");
  // The main bundle is shared by the whole process, so later tests need the default back.
  SetMainBundle(nullptr);
}

}  // namespace
}  // namespace platform

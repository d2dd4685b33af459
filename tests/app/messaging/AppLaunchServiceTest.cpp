/*
 * Checks how a launch target is found in a tree of name, version and locale folders, how
 * specifiers are completed from that tree, how programs are started, and how launch texts are
 * converted. The lookup tests build their tree with Install and Link and then ask for the file
 * that the alias leads to. Results are cached, so a test that changes the tree after a lookup must
 * forget the targets before it asks again.
 */
#include <gmock/gmock.h>

#include <thread>

#include "app/messaging/AppLaunchService.h"
#include "app/messaging/LarskTalk.h"
#include "app/messaging/LaunchText.h"
#include "app/messaging/LaunchTreeFixture.h"
#include "platform/system/Files.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Vexobjects::LarskTalk;

class AppLaunchServiceTest : public LaunchTreeFixture {
 protected:
  // The name of the application's file; empty when the lookup fails.
  static std::string Locate(const LaunchKey& target, const LaunchKey& caller = {}) {
    char16_t path[kMaxUniLength];
    // An empty buffer means that this result is not wanted. Only the path is asked for here; the
    // last buffer would take the name of the alias.
    if (!LaunchLocateApplication(target, caller, path, {}, {})) return {};
    return fs::path(path).filename();
  }
};

TEST_F(AppLaunchServiceTest, TakesTheAskedOrTheHighestVersionInTheAskedOrTheUsersLocale) {
  Install("Larsk/1.5/en_US/alias", "old");
  Install("Larsk/10/en_US/alias", "new");
  Install("Larsk/10/de_DE/alias", "neu");
  // As text "beta" would sort after "10", yet it must not win as the highest version.
  Install("Larsk/beta/en_US/alias", "beta");
  Install("any/alias", "any");

  EXPECT_EQ(Locate({u"larsk"}), "new");
  EXPECT_EQ(Locate({u"larsk", u"1.5"}), "old");
  // The empty version stands for the highest one, so this finds the German alias in 10. The next
  // line asks for the same locale in 1.5, which has only en_US, and gets nothing.
  EXPECT_EQ(Locate({u"larsk", u"", u"de_de"}), "neu");
  EXPECT_EQ(Locate({u"larsk", u"1.5", u"de_de"}), "");
  // An alias directly in the target's folder serves whatever version and locale are asked for.
  EXPECT_EQ(Locate({u"any", u"3", u"fr_fr"}), "any");
}

TEST_F(AppLaunchServiceTest, AnOverrideServesOnlyItsCaller) {
  Install("larsk/1.5/en_US/alias", "old");
  Install("larsk/2/en_US/alias", "new");
  // This override leads to a version folder, in which the alias is still looked up by locale. The
  // one for viewer leads straight to a program.
  Link("editor/3.0/en_US/larsk override", root / "larsk/1.5");
  Install("viewer/larsk override", "special");

  EXPECT_EQ(Locate({u"larsk"}, {u"editor", u"3.0", u"en_us"}), "old");
  EXPECT_EQ(Locate({u"larsk"}, {u"viewer"}), "special");
  // Version 4.0 of the editor has no override, so the ordinary search applies and takes version 2.
  EXPECT_EQ(Locate({u"larsk"}, {u"editor", u"4.0"}), "new");
  // A folder that holds only an override for another target is no target itself.
  EXPECT_EQ(Locate({u"viewer"}), "");
  EXPECT_EQ(LaunchCountTargets(), 2);
}

TEST_F(AppLaunchServiceTest, NoPartLeadsOutOfTheTree) {
  Install("larsk/2/alias");
  // The alias outside does exist, so the lookups below fail because of the ".." and not for want
  // of a file.
  Install("../outside/alias");
  EXPECT_EQ(Locate({u"../outside"}), "");
  EXPECT_EQ(Locate({u"larsk", u"../../outside"}), "");
  // A bad caller makes the lookup fail even though the target alone could be found.
  EXPECT_EQ(Locate({u"larsk"}, {u".."}), "");
}

TEST_F(AppLaunchServiceTest, AFolderIsSearchedInItsFirst256ItemsOnly) {
  Install("larsk/zz alias");
  for (int i = 0; i < 256; ++i) {
    if (i == 255) {
      // With 255 items made, "zz alias" is the 256th by name and is still found. One more item
      // makes it the 257th.
      ASSERT_EQ(Locate({u"larsk"}), "application");
      // Without this the cached answer would hide the effect of the last item.
      LaunchForgetTargets();
    }
    std::ofstream(root / "larsk" / ("item " + std::to_string(1000 + i))).flush();
  }
  EXPECT_EQ(Locate({u"larsk"}), "");
}

TEST_F(AppLaunchServiceTest, TheCacheOutlivesTheAliasAndFillsOnlyBuffersThatFit) {
  Install("larsk/start");
  ASSERT_EQ(Locate({u"larsk"}), "application");
  // From here on only the cache can answer.
  fs::remove_all(root);

  // "start" takes five characters and a terminator, so six units fit exactly and five are refused.
  char16_t exact[6];
  char16_t small[5];
  ASSERT_TRUE(LaunchLocateApplication({u"larsk"}, {}, {}, {}, exact));
  EXPECT_FALSE(UniStrDiffer(exact, u"start"));
  EXPECT_FALSE(LaunchLocateApplication({u"larsk"}, {}, {}, {}, small));
}

TEST_F(AppLaunchServiceTest, SpecifiersResolveToInstalledTargets) {
  for (const char* target :
       {"larsk/1.0/en_US", "larsk/2.0/de_DE", "larsk/2.0/en_US", "only/2.0/de_DE"}) {
    Install(std::string(target) + "/alias");
  }
  // A missing version becomes the highest and a short one the installed version it matches, as 1
  // becomes 1.0. The user's locale is preferred, but "only" falls back on the one it has. What is
  // not installed, like larsk-3, is merely put in lower case.
  for (const auto& [specifier, resolved] : {std::pair{"LARSK", "larsk-2.0-en_us"},
                                            {"larsk#4", "larsk-2.0-en_us#4"},
                                            {"larsk-1", "larsk-1.0-en_us"},
                                            {"larsk-3", "larsk-3"},
                                            {"larsk-2-fr_FR", "larsk-2-fr_fr"},
                                            {"only", "only-2.0-de_de"}}) {
    EXPECT_EQ(LarskTalk::ResolveTarget(specifier, true), resolved);
  }
  // Without resolving, the tree is not consulted and only the case changes.
  EXPECT_EQ(LarskTalk::ResolveTarget("LARSK", false), "larsk");
  EXPECT_EQ(LarskTalk::ResolveTarget(std::string(256, 'a'), true), "");
}

TEST_F(AppLaunchServiceTest, AFailedLaunchIsReported) {
  Install("larsk/alias", "not a program");
  EXPECT_FALSE(LaunchApplication((test::TemporaryHome() / "not a program").u16string(), false));
  // An empty path leaves nothing to launch and counts as success.
  EXPECT_TRUE(LaunchApplication(u"", false));
}

TEST_F(AppLaunchServiceTest, DocumentsArriveAsArgumentsWhateverTheirNames) {
  // A shell would split this name or run part of it. The file disappears only if rm gets the name
  // whole, as one argument.
  const fs::path document = test::TemporaryHome() / "it's; $(a) file";
  std::ofstream(document).flush();
  const std::u16string documents[] = {document.u16string()};
  ASSERT_TRUE(LaunchOpenWithDocuments(u"/bin/rm", documents));
  // The started program runs on its own, so its effect is awaited for up to about ten seconds.
  for (int i = 0; i < 2000 && fs::exists(document); ++i) std::this_thread::sleep_for(5ms);
  EXPECT_FALSE(fs::exists(document));
}

TEST(LaunchTextTest, DecodesOnlyWellFormedTextThatFits) {
  char16_t buffer[4];
  // A stray continuation byte, a sequence cut short, a lead byte without its continuation, and an
  // overlong form. "four" is well formed but needs five units with its terminator.
  for (const char* bad : {"\x80", "a\xE2\x82", "\xC3(", "\xC0\xAF", "four"}) {
    EXPECT_FALSE(UTF8ToUni(bad, buffer)) << bad;
  }
  // The first character takes two units and the second one, so the terminator fills the fourth.
  ASSERT_TRUE(UTF8ToUni("\xF0\x9F\x98\x80\xC3\xA9", buffer));
  EXPECT_FALSE(UniStrDiffer(buffer, u"\U0001F600\u00E9"));
}

// The same bytes name the same thing in a launch text and in a file name: what a file name keeps
// as raw bytes, the launch text refuses.
TEST(LaunchTextTest, AgreesWithFileNames) {
  const struct {
    const char* what;
    std::string bytes;
    bool characters;
  } cases[] = {
      {"two bytes", "\xC3\xA9", true},
      {"three bytes", "\xE2\x82\xAC", true},
      {"four bytes", "\xF0\x9F\x98\x80", true},
      {"the last character", "\xF4\x8F\xBF\xBF", true},
      {"overlong in two bytes", "\xC0\xAF", false},
      {"overlong in three bytes", "\xE0\x80\xAF", false},
      {"overlong in four bytes", "\xF0\x80\x80\xAF", false},
      {"a high surrogate", "\xED\xA0\xBD", false},
      {"a low surrogate", "\xED\xB8\x80", false},
      {"a pair of surrogates", "\xED\xA0\xBD\xED\xB8\x80", false},
      {"past U+10FFFF in four bytes", "\xF4\x90\x80\x80", false},
      {"five bytes", "\xF8\x88\x80\x80\x80", false},
      {"six bytes", "\xFC\x84\x80\x80\x80\x80", false},
  };
  for (const auto& [what, bytes, characters] : cases) {
    SCOPED_TRACE(what);
    // The letters on both sides show whether a decoder swallows a neighbour of the bad bytes.
    const std::string name = "a" + bytes + "z";
    const std::u16string file_name = platform::TextFromPath(name);
    char16_t buffer[16] = {};
    EXPECT_EQ(UTF8ToUni(name, buffer), characters);
    if (characters) {
      EXPECT_EQ(std::u16string_view(buffer), file_name);
    } else {
      // One raw byte for each.
      EXPECT_EQ(file_name.size(), name.size());
      EXPECT_EQ(platform::PathFromText(file_name), name);
      // A refused text leaves an empty string behind, not the part decoded so far.
      EXPECT_EQ(buffer[0], 0);
    }
  }
}

TEST(LaunchTextTest, CopiesStayInsideTheirBuffer) {
  char16_t buffer[4];
  ASSERT_TRUE(UniStrCpy(buffer, u"ab"));
  // "abcd" would need five units. The refusal leaves "ab" untouched, so the single "c" still fits
  // afterwards.
  EXPECT_FALSE(UniStrCat(buffer, u"cd"));
  EXPECT_TRUE(UniStrCat(buffer, u"c"));
  EXPECT_FALSE(UniStrDiffer(buffer, u"abc"));
}

}  // namespace

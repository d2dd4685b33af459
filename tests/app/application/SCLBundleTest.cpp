/*
 * Checks the bundle wrapper against small bundles made in a temporary place: their information,
 * resources, localizations and loadable code. A bundle is reached through its folder, through a
 * reference or through its identifier, and the answers can differ with the way. The code test
 * depends on its order, since it follows one bundle from a failed load to the release of its last
 * holder.
 */
#include <gtest/gtest.h>

#include "app/application/SCLBundle.h"
#include "foundation/system/SCLFileSpec.h"
#include "support/TestBundle.h"
#include "support/TestFiles.h"

namespace {

SCLBundle Wrap(const test::TestBundle& bundle) {
  SCLFileSpec file;
  file.SetFSRef(test::RefTo(bundle.folder()));
  return SCLBundle(file);
}

TEST(SCLBundleTest, AnswersItsInformationAndResources) {
  const test::TestBundle folder("Pens.bundle", {{"CFBundleName", "Pens"},
                                                {"CFBundleIdentifier", "org.example.pens"},
                                                {"CFBundleShortVersionString", "1.5"}});
  folder.AddResource("nib.png");
  folder.AddResource("en_US.lproj/tip.png");
  const SCLBundle bundle = Wrap(folder);
  // Wrapped by its folder, the bundle answers the folder's name; wrapped by reference, the name
  // from its information.
  EXPECT_EQ(bundle.GetName(), u"Pens.bundle");
  EXPECT_EQ(SCLBundle(bundle.GetBundleRef()).GetName(), u"Pens");
  EXPECT_EQ(SCLBundle(SCLString("org.example.pens")).GetVersion(), u"1.5");
  EXPECT_EQ(bundle.GetPreferredLocalization().name, u"en_US");
  EXPECT_EQ(bundle.GetResourceURL(u"nib", u"png")->GetName(), u"nib.png");
  EXPECT_FALSE(bundle.GetResourceURL(u"cap", u"png"));
  // One picture lies at the top and one in the localized folder, and both count.
  EXPECT_EQ(bundle.GetResourceURLsOfType(u"png").size(), 2U);
}

TEST(SCLBundleTest, ALocalizationNamedByItsLanguageAnswersALocale) {
  const test::TestBundle folder("Inks.bundle");
  folder.AddResource("English.lproj/tip.png");
  const SCLLocalizationInfo localization = Wrap(folder).GetPreferredLocalization();
  EXPECT_EQ(localization.name, u"en");
  EXPECT_EQ(localization.language_code, 0);
}

TEST(SCLBundleTest, WithoutABundleEveryAnswerIsEmpty) {
  SCLBundle bundle(platform::CFBundleRef{});
  EXPECT_EQ(bundle.GetName(), u"<invalid CFBundleRef>");
  EXPECT_EQ(bundle.GetIdentifier(), u"");
  EXPECT_EQ(bundle.GetPreferredLocalization().name, u"");
  EXPECT_FALSE(bundle.GetResourceURL(u"nib"));
  EXPECT_FALSE(bundle.Load());
  // Load fails without a bundle, yet Unload answers true, as no code remains loaded.
  EXPECT_TRUE(bundle.Unload());
}

TEST(SCLBundleTest, AFrameworkIsFoundByItsFolderAndNeverByIdentifier) {
  // Its identifier is the very name that is searched for, and it is open, so a search by
  // identifier would find it.
  const test::TestBundle impostor("Other.bundle", {{"CFBundleIdentifier", "Ink.framework"}});
  const platform::CFBundleRef in_use = impostor.Open();
  EXPECT_FALSE(FindBundleByName(u"Ink.framework"));
  const test::TestBundle framework(".local/share/Frameworks/Ink.framework");
  EXPECT_EQ(FindBundleByName(u"Ink.framework"), framework.Open());
}

TEST(SCLBundleTest, CodeGoesWithTheLastHolderAndAFailedLoadIsFinal) {
  const test::TestBundle folder("Code.bundle", {{"CFBundleExecutable", "Code"}});
  SCLBundle too_early = Wrap(folder);
  EXPECT_FALSE(too_early.Load());
  std::filesystem::copy_file(BUNDLE_CODE_PATH, folder.folder() / "Code");
  // The code is in place by now, but this object has failed once and keeps to that. A fresh
  // wrapper of the same folder loads it below.
  EXPECT_FALSE(too_early.Load());

  platform::CFBundleRef held = folder.Open();
  EXPECT_TRUE(Wrap(folder).Load());
  SCLBundle bundle = Wrap(folder);
  // The reference held above keeps the code in memory, so Unload answers false until that is
  // reset.
  EXPECT_FALSE(bundle.Unload());
  EXPECT_TRUE(bundle.IsLoaded());
  held.reset();
  EXPECT_TRUE(bundle.Unload());
  EXPECT_FALSE(bundle.IsLoaded());
}

}  // namespace

/*
 * Builds small bundles on disk and checks what a resource layer finds in them: translated texts,
 * images, text files and the preferred localization. A bundle has one layer, shared by its owners,
 * which loads its texts into a global dictionary. Image searches across layers follow a stack that
 * Push and Pop maintain. Tests that depend on the user's language set LANG before they open a
 * layer.
 */
#include <gtest/gtest.h>

#include "foundation/localisation/Localize.h"
#include "foundation/localisation/SCLResourceLayer.h"
#include "foundation/localisation/SCLZStringDict.h"
#include "support/ScopedVariable.h"
#include "support/TestBundle.h"

namespace {

using test::TestBundle;

// The text is UTF-16 in the machine's byte order, led by a byte order mark that tells the reader
// which order that is. The size is in bytes, two per unit.
std::string ZStringsFile(const std::u16string& literals) {
  const std::u16string text = u"\uFEFF" + literals;
  return {reinterpret_cast<const char*>(text.data()), 2 * text.size()};
}

// A file that was not found becomes an empty path, so a failed search shows up as a plain
// mismatch.
std::string PathOf(const std::unique_ptr<SCLFileAcc>& file) {
  return file ? file->GetFileSystemPath() : "";
}

TEST(SCLResourceLayerTest, AFrenchUserGetsFrenchTextsAndDefaultsForTheRest) {
  const test::ScopedVariable lang("LANG", "fr_FR.UTF-8");
  const TestBundle bundle("A.bundle");
  bundle.AddResource("en.lproj/A.zstrings", ZStringsFile(u"\"$$$/Open=Open\" \"$$$/Quit=Exit\""));
  bundle.AddResource("fr.lproj/A.zstrings", ZStringsFile(u"\"$$$/Open=Ouvrir…\""));
  bundle.AddResource("fr.lproj/Empty.zstrings");
  const auto layer = SCLResourceLayer::ForBundle(bundle.Open());
  EXPECT_EQ(LocalizeZString(u"$$$/Open=Open"), u"Ouvrir…");
  // The fallback is the text after the equals sign in the key, not the English file's "Exit".
  EXPECT_EQ(LocalizeZString(u"$$$/Quit=Quit"), u"Quit");
  // The dictionary outlives the layer, so it must be emptied or these texts would leak into later
  // tests.
  SCLZStringDict::GetGlobal() = {};
}

TEST(SCLResourceLayerTest, ABundleHasOneLayerUntilItsLastOwnerLetsGo) {
  const TestBundle bundle("A.bundle", {{"CFBundleName", "Alpha"}});
  SCLFileSpec file;
  file.SetCFURL(bundle.folder().native());
  auto first = SCLResourceLayer::ForBundle(bundle.Open());
  auto second = SCLResourceLayer::ForFileSpec(file);
  EXPECT_EQ(first, second);
  // The layer lives on through its second owner, and only the last reset takes it off the list of
  // layers.
  first.reset();
  EXPECT_EQ(second->GetName(), u"Alpha");
  second.reset();
  EXPECT_TRUE(SCLResourceLayer::GetAllLayers().empty());
  // The parent is a plain folder, not a bundle, and so has no layer.
  EXPECT_EQ(SCLResourceLayer::ForFileSpec(*file.GetParent()), nullptr);
}

TEST(SCLResourceLayerTest, FindsFilesWithOrWithoutTheirExtension) {
  const TestBundle bundle("A.bundle");
  const std::string logo = bundle.AddResource("PNG/Logo.png");
  const std::string readme = bundle.AddResource("de.lproj/Readme.txt");
  bundle.AddResource("en.lproj/Readme.txt");
  const auto layer = SCLResourceLayer::ForBundle(bundle.Open());
  layer->SetLocalization(u"de");
  EXPECT_EQ(PathOf(layer->CopyTextResource(u"Readme")), readme);
  EXPECT_EQ(PathOf(layer->FindImage(u"Logo")), logo);
  EXPECT_EQ(PathOf(layer->FindImage(u"Logo.png")), logo);
  // The layer remembers which files it has seen, so one added after the first searches is not
  // found.
  bundle.AddResource("PNG/Late.png");
  EXPECT_EQ(layer->FindImage(u"Late"), nullptr);
}

TEST(SCLResourceLayerTest, ImagesComeFromTheLayerPushedLast) {
  const TestBundle a("A.bundle");
  const TestBundle b("B.bundle");
  const std::string logo_a = a.AddResource("PNG/Logo.png");
  const std::string logo_b = b.AddResource("PNG/Logo.png");
  const auto layer_a = SCLResourceLayer::ForBundle(a.Open());
  auto layer_b = SCLResourceLayer::ForBundle(b.Open());
  const auto logo = [] { return PathOf(SCLResourceLayer::FindImageInAnyLayer(u"Logo")); };
  // Having a layer is not enough: until it is pushed, its images do not take part in this search.
  EXPECT_EQ(logo(), "");
  layer_a->Push();
  layer_b->Push();
  layer_a->Push();
  EXPECT_EQ(logo(), logo_a);
  // A layer can be on the stack more than once, and Pop undoes one push. Layer a's first push
  // remains below b and is reached once b's layer is destroyed, which takes b off the stack.
  layer_a->Pop();
  EXPECT_EQ(logo(), logo_b);
  layer_b.reset();
  EXPECT_EQ(logo(), logo_a);
}

TEST(SCLResourceLayerTest, ThePreferredLocalizationIsAnsweredAsALocale) {
  const test::ScopedVariable lang("LANG", "fr_FR.UTF-8");
  const std::tuple<std::string, const char16_t*, int> cases[] = {
      {"fr", u"fr", 1}, {"French", u"fr", 1}, {"Elvish", u"Elvish", -128}};
  // A folder may bear a language's English name, and "French" is answered as "fr" with code 1. A
  // name that is no known language is passed on unchanged with -128 as its code.
  for (const auto& [folder, name, language] : cases) {
    const TestBundle bundle(folder + ".bundle");
    bundle.AddResource(folder + ".lproj/file");
    bundle.AddResource("de.lproj/file");
    const SCLLocalizationInfo info =
        SCLResourceLayer::ForBundle(bundle.Open())->GetPreferredLocalization();
    EXPECT_EQ(info.name, name);
    EXPECT_EQ(info.language_code, language);
  }
}

TEST(SCLResourceLayerTest, ALayerWithoutABundleHasNothing) {
  const auto layer = SCLResourceLayer::ForBundle(nullptr);
  // A null bundle still gives a layer, so callers need no null check, but pushing it does not make
  // it active.
  layer->Push();
  EXPECT_FALSE(layer->IsActive());
  EXPECT_FALSE(layer->LoadZStrings());
  EXPECT_EQ(layer->FindImage(u"Logo"), nullptr);
  EXPECT_EQ(layer->GetVersionNumber(), 0u);
  EXPECT_EQ(layer->GetPreferredLocalization().region_code, -128);
}

}  // namespace

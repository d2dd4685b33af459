/*
 * Checks how a file dialog module picks icons for files, folders and assets, and that it hands out
 * the same icon object for requests that should share one. Identity is tested by comparing
 * pointers. Appearance is tested by drawing icons on a small canvas and comparing fingerprints,
 * with the system's own icons as the reference. The fixture owns the module under test, and the
 * tests borrow the icons it returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "client/core/QClient.h"
#include "dialogs/CUIFileDialogModule.h"
#include "graphics/draw/SCLIcon.h"
#include "support/Canvas.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryHome.h"
#include "support/client/CoreNodes.h"
#include "support/client/StandInCore.h"
#include "support/framework/BrowserModule.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {
namespace {

// A module that only keeps icons.
class IconModule : public BrowserModule {
 public:
  int32_t RunDialog(SCLWindow*, const platform::Rect&, ostrel::ktl::UIDataInternal*) override {
    return 4;
  }
  int32_t GetSelectionCount() override { return 0; }
  int32_t GetFirstSelectedFile(FileSpec&, String&) override { return 2; }
  int32_t GetNextSelectedFile(FileSpec&, String&) override { return 2; }
  int32_t SetLocationAndSelectFile(const FileSpec&, const String&) override { return 0; }
  int32_t GetTargetFileSpec(FileSpec&) override { return 0; }
  int32_t SetLocationFromPath(const FileSpec&) override { return 0; }
  void PostRefresh() override {}
  int32_t SetFormatIndex(OSType) override { return 0; }
  OSType GetFormatIndex() override { return 0; }
  void GetFileName(String&) override {}
  void SetFileName(const String&) override {}
  void CancelDialog() override {}
  void CopyStateToPlatformDialog() override {}
  void Close() override {}
};

// Draws at 32 by 32 whatever the icon's own size, so that a 16-pixel icon can be compared with a
// system icon.
uint64_t Look(SCLIcon* icon) {
  const Canvas canvas(32, 32);
  icon->DrawInRect({0, 0, 32, 32}, platform::kTransformNone);
  return canvas.Fingerprint();
}

// Uses up the reference it is given: it is released here, so a caller must pass a fresh one and
// not touch it afterwards.
uint64_t Look(platform::IconRef icon) {
  const Canvas canvas(32, 32);
  platform::PlotIconRef(platform::MakeRect(0, 0, 32, 32), platform::kTransformNone, icon);
  platform::ReleaseIconRef(icon);
  return canvas.Fingerprint();
}

class ExtensionIconsTest : public ToolkitTest {
 protected:
  // Deleted in the body, while the toolkit set up by the base class is still there.
  ~ExtensionIconsTest() override { delete module; }

  SCLIcon* Icon(const char16_t* name, int32_t size, bool folder = false) {
    return module->GetIconForItem(name, folder, size);
  }

  IconModule* module = new IconModule;
};

TEST_F(ExtensionIconsTest, AFolderOfMixedFilesCostsOneIconPerExtensionAndSize) {
  // The key that each name should share an icon under.
  const std::map<std::u16string, std::u16string> names = {
      {u"a.pdf", u"pdf"},         {u"b.pdf", u"pdf"},     {u"C.PDF", u"PDF"},
      {u"x.png", u"png"},         {u"y.tar.png", u"png"}, {u"photo.jpeg", u"jpeg"},
      {u"Makefile", u"Makefile"}, {u"README", u"README"}, {u"notes.", u""},
      {u"archive.", u""}};
  std::map<std::pair<std::u16string, int32_t>, SCLIcon*> by_key;
  std::set<SCLIcon*> all;
  // The second pass repeats the requests, which must be answered with the icons from the first.
  for (int pass = 0; pass < 2; ++pass) {
    for (const int32_t size : {16, 32, 48}) {
      for (const auto& [name, key] : names) {
        SCLIcon* icon = Icon(name.c_str(), size);
        ASSERT_NE(icon, nullptr) << SCLWString(name);
        EXPECT_EQ(icon->GetSize(), (SCLSize{float(size), float(size)}));
        // emplace leaves an existing entry alone, so at points to the first icon seen for this key
        // and size.
        const auto [at, added] = by_key.emplace(std::pair(key, size), icon);
        EXPECT_EQ(at->second, icon) << SCLWString(name) << " at " << size;
        all.insert(icon);
      }
    }
  }
  // The ten names have seven different keys, which at three sizes makes 21 icons for 60 requests.
  // Equal counts show that different keys do not share an icon either.
  EXPECT_EQ(all.size(), by_key.size());
  // Each icon is the system's for the name; an unknown kind looks like a document.
  EXPECT_EQ(Look(Icon(u"x.png", 32)), Look(platform::GetIconRefFromFileName("x.png")));
  EXPECT_NE(Look(Icon(u"x.png", 32)), Look(Icon(u"README", 32)));
  EXPECT_EQ(Look(Icon(u"README", 32)), Look(platform::GetIconRef(platform::kGenericDocumentIcon)));
}

TEST_F(ExtensionIconsTest, FoldersGetTheGenericFolderIconAt16Or32Or64) {
  SCLIcon* small = Icon(u"Projects", 16, true);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(Icon(u"pictures.png", 48, true), small) << "a folder's name does not count";
  // Sizes other than 32 and 64 fall back to the 16-pixel icon, as 48 did above and 20 does here.
  EXPECT_EQ(Icon(u"Other", 20, true), small);
  for (const int32_t size : {32, 64}) {
    SCLIcon* icon = Icon(u"Projects", size, true);
    EXPECT_EQ(icon->GetSize(), (SCLSize{float(size), float(size)}));
    EXPECT_NE(icon, small);
  }
  EXPECT_EQ(small->GetSize(), (SCLSize{16, 16}));
  EXPECT_EQ(Look(small), Look(platform::GetIconRef(platform::kGenericFolderIcon)));
  // The same name asked for as a file gets a file's icon: the folder flag decides, not the name.
  EXPECT_NE(Look(small), Look(Icon(u"Projects", 16)));
}

TEST_F(ExtensionIconsTest, ALookupTouchesNoFile) {
  namespace fs = std::filesystem;
  // Where a lookup through a file of the item's name would make that file.
  const fs::path temporary = TemporaryHome() / "system" / "temporary";
  fs::create_directories(temporary);
  // Points temporary files at the watched folder until the test ends, so that a file made there by
  // a lookup would be noticed.
  const ScopedVariable temporary_folder("TMPDIR", temporary.c_str());
  const fs::path present = temporary / "left alone by an icon lookup.txt";
  std::ofstream(present) << "kept";
  const auto before = fs::last_write_time(present);

  ASSERT_NE(Icon(u"never made by an icon lookup.pdf", 16), nullptr);
  ASSERT_NE(Icon(present.filename().u16string().c_str(), 16), nullptr);
  // A name that would lead out of the folder leads nowhere either.
  ASSERT_NE(Icon(u"../../escaped.png", 16), nullptr);
  // Two steps up from system/temporary is the home folder, where the name would have ended up.
  EXPECT_FALSE(fs::exists(TemporaryHome() / "escaped.png"));
  // The file written above must still be the single entry.
  EXPECT_EQ(std::distance(fs::directory_iterator(temporary), fs::directory_iterator()), 1);
  EXPECT_EQ(fs::last_write_time(present), before);
  std::ifstream in(present);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
}

TEST_F(ExtensionIconsTest, AnAssetIsKnownByItsNameAndKind) {
  using namespace ostrel::q;
  const BoundCore core;
  ASSERT_EQ(StandInUseSampleWorkspace(core.session()), 1);
  QNode catalogue = ChildNamed(CoreObjectCast<QNode>(GlobalSession()), "Design Studio", {1});
  catalogue = ChildNamed(catalogue, "Catalogue", {1});
  const QNode spring = ChildNamed(catalogue, "Spring", {1, 9});
  const QNode blossom = ChildNamed(spring, "Blossom.jpg", {1, 9});
  // Both sides must be the very same object: an asset shares its icon with any file name that has
  // its extension.
  EXPECT_EQ(module->GetIconForAsset(CoreObjectCast<QAsset>(blossom), 32), Icon(u"other.jpg", 32));
  // Spring is a folder, so it shares the folder icon of that size and the name "x" plays no part.
  EXPECT_EQ(module->GetIconForAsset(CoreObjectCast<QAsset>(spring), 32), Icon(u"x", 32, true));
}

}  // namespace
}  // namespace test

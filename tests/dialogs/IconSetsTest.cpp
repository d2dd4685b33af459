/*
 * Checks the icons that the dialogs look up by code, from the cache's loading and release to the
 * pixels drawn. ExpectedIcons is the one table of codes and resource IDs; the lookup tests walk it
 * through IconFor, and the picture test groups it by shared icons through IconRows. Cached icons
 * are shared pointers into a global cache, so lookups give null until LoadIconCache has run and
 * again after ReleaseIconCache. Icons made from PNG data and those made for menus belong to their
 * caller instead, and are compared by size and appearance.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "client/core/QClient.h"
#include "client/core/QImage.h"
#include "dialogs/IconSets.h"
#include "platform/draw/Images.h"
#include "platform/draw/Shapes.h"
#include "platform/draw/Theme.h"
#include "platform/text/TextDrawing.h"
#include "support/Canvas.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryHome.h"
#include "support/client/CoreNodes.h"
#include "support/framework/BrowserWindow.h"
#include "support/framework/FrameworkTest.h"
#include "tessaryui/standins.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// The position of a size here is also its position in IDs, so the loops use one index for both.
constexpr int32_t kSizes[] = {16, 32, 48};

// The resource IDs of each code's icons at 16, 32 and 48 pixels; 0 for none.
using IDs = std::array<int16_t, 3>;

// A row with one ID has zeros for the other two sizes: {3010} becomes {3010, 0, 0}, an icon at 16
// pixels only. Several codes may name the same ID, as 17, 33, 34 and 44 do with 3013.
std::map<int32_t, IDs> ExpectedIcons() {
  std::map<int32_t, IDs> icons = {
      {4, {3010}},
      {5, {3011}},
      {6, {3009}},
      {7, {3001}},
      {8, {3005}},
      {9, {3006}},
      {10, {3007}},
      {11, {3002}},
      {12, {3003}},
      {13, {3004}},
      {14, {3014}},
      {15, {3015}},
      {16, {3012}},
      {17, {3013}},
      {33, {3013}},
      {34, {3013}},
      {44, {3013}},
      {18, {3008}},
      {19, {3021}},
      {32, {3021}},
      {30, {3020}},
      {31, {3020}},
      {43, {3020}},
      {52, {5002}},
      {53, {5000}},
      {54, {5004}},
      {36, {4012, 4013, 4014}},
      {37, {4000, 4001, 4002}},
      {38, {4048, 4049, 4050}},
      {39, {4052, 4053, 4054}},
      {40, {4016, 4017, 4018}},
      {41, {4036, 4037, 4038}},
      {42, {4028, 4029, 4030}},
      {45, {5006, 5008, 5010}},
      {46, {4004, 4005, 4006}},
      {65, {4056, 4057, 4058}},
  };
  for (const int32_t code : {48, 49, 50, 51, 55}) icons[code] = {4008, 4009, 4010};
  for (const int32_t code : {56, 57, 58}) icons[code] = {4044, 4045, 4046};
  // Codes 66 to 73 take IDs 3022 to 3029. The cast is needed because braces do not allow an int
  // variable to narrow to int16_t.
  for (int32_t frame = 0; frame < 8; ++frame) icons[66 + frame] = {int16_t(3022 + frame)};
  return icons;
}

// Any size other than 16 or 32 falls to the 48-pixel lookup, so callers pass only values from
// kSizes.
SCLIcon* IconFor(int32_t code, int32_t size) {
  switch (size) {
    case 16:
      return GetIconForCode(code);
    case 32:
      return GetIconForCode32(code);
    default:
      return GetIconForCode48(code);
  }
}

class IconSetsTest : public FrameworkTest {};

TEST_F(IconSetsTest, EachCodeFindsTheOneIconOfItsIDAtEachSizeThatItHas) {
  const std::map<int32_t, IDs> expected = ExpectedIcons();
  const auto look_up_all = [&](auto check) {
    // The range runs past both ends of the table, whose codes go from 4 to 73, so unknown and
    // negative codes are checked for null as well.
    for (int32_t code = -2; code < 90; ++code) {
      const auto found = expected.find(code);
      for (size_t size = 0; size < std::size(kSizes); ++size) {
        check(code, found == expected.end() ? int16_t{0} : found->second[size],
              IconFor(code, kSizes[size]));
      }
    }
  };
  // The expected ID is ignored here, since before loading even a code that has an icon must give
  // null.
  look_up_all([](int32_t code, int16_t, SCLIcon* icon) {
    EXPECT_EQ(icon, nullptr) << "code " << code << " before the cache is loaded";
  });

  LoadIconCache();
  std::map<int16_t, SCLIcon*> by_id;
  std::set<SCLIcon*> icons;
  look_up_all([&](int32_t code, int16_t id, SCLIcon* icon) {
    EXPECT_EQ(icon != nullptr, id != 0) << "code " << code << ", ID " << id;
    if (!icon) return;
    icons.insert(icon);
    // emplace keeps the first icon stored for an ID and returns it, so a later code with the same
    // ID must give the same pointer: 33 is compared with what 17 found.
    EXPECT_EQ(by_id.emplace(id, icon).first->second, icon) << "code " << code << ", ID " << id;
  });
  // The opposite direction: if one icon served two IDs, the set of pointers would be smaller than
  // the map of IDs.
  EXPECT_EQ(icons.size(), by_id.size()) << "an icon that stands for two IDs";
}

// Every badge, frame and symbol of the three tables is the framework's own artwork, drawn at its
// size: none is missing, none is the class library's default icon, none is another size's form.
TEST_F(IconSetsTest, EachIconIsTheFrameworksOwnOfItsIDAndSize) {
  LoadIconCache();
  for (const auto& [code, ids] : ExpectedIcons()) {
    for (size_t size = 0; size < std::size(kSizes); ++size) {
      if (ids[size] == 0) continue;
      const SCLIcon* icon = IconFor(code, kSizes[size]);
      // An ASSERT, because the lines below dereference the icon; a missing one ends the test here.
      ASSERT_NE(icon, nullptr) << "code " << code;
      EXPECT_EQ(icon->GetResID(), ids[size]) << "code " << code << " at " << kSizes[size];
      EXPECT_TRUE(icon->IsValid()) << "code " << code << " at " << kSizes[size];
      EXPECT_EQ(icon->GetSize(), (SCLSize{float(kSizes[size]), float(kSizes[size])}))
          << "code " << code;
    }
  }
}

TEST_F(IconSetsTest, TheCacheIsLoadedOnceUntilItIsReleased) {
  LoadIconCache();
  SCLIcon* workspace = GetIconForCode(37);
  ASSERT_NE(workspace, nullptr);
  // A second load must keep the existing icons, since callers may still hold pointers to them; the
  // same address shows that nothing was replaced.
  LoadIconCache();
  EXPECT_EQ(GetIconForCode(37), workspace);

  ReleaseIconCache();
  EXPECT_EQ(GetIconForCode(37), nullptr);
  LoadIconCache();
  EXPECT_NE(GetIconForCode(37), nullptr);

  // A host that terminates and initialises again starts without icons.
  TYUI_Terminate();
  EXPECT_EQ(GetIconForCode(37), nullptr);
  EXPECT_EQ(GetIconForCode48(37), nullptr);
  // Initialising does not load the cache by itself, so the lookup stays null until LoadIconCache
  // is called again.
  ASSERT_EQ(TYUI_Initialize(StandInLookUp, nullptr, core.session()), 1);
  EXPECT_EQ(GetIconForCode(37), nullptr);
  LoadIconCache();
  EXPECT_NE(GetIconForCode(37), nullptr);
}

TEST_F(IconSetsTest, PNGBytesBecomeANewIconInMemoryAlone) {
  const fs::path temporary = TemporaryHome() / "temporary";
  fs::create_directories(temporary);
  const ScopedVariable temporary_folder("TMPDIR", temporary.c_str());
  // What writing through the temporary folder would spoil.
  const fs::path kept = TemporaryHome() / "kept.txt";
  std::ofstream(kept) << "kept";
  // A link under this name leads to kept.txt, so writing an icon to tmp-icon.png would overwrite
  // the kept text and show up at the end.
  fs::create_symlink(kept, temporary / "tmp-icon.png");

  // Encodes a square of one colour; the image's owner lives until the bytes have been returned.
  const auto png = [](int side, uint32_t pixel) {
    const std::vector<uint32_t> pixels(size_t(side) * side, pixel);
    const platform::OwnedCGImage image(platform::CGImageCreate(side, side, pixels));
    return platform::CGImageEncodePNG(image.get());
  };
  const ostrel::q::QImage red(standins::NewImage(u"image/png", png(20, 0xFFFF0000)));
  const ostrel::q::QImage blue(standins::NewImage(u"image/png", png(12, 0xFF0000FF)));
  // Both icons are made before either is drawn, so storage shared between them would show in the
  // sizes or the pixels.
  const std::unique_ptr<SCLIcon> first = CreateIconFromPNGData(red);
  const std::unique_ptr<SCLIcon> second = CreateIconFromPNGData(blue);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->GetSize(), (SCLSize{20, 20}));
  EXPECT_EQ(second->GetSize(), (SCLSize{12, 12}));
  const Canvas canvas(20, 20);
  first->Draw({0, 0});
  second->Draw({0, 0});
  // The 12-pixel blue icon lies over the 20-pixel red one: (4, 4) is inside both and shows blue,
  // while (16, 16) is beyond the blue and stays red.
  EXPECT_EQ(platform::GetCPixel(4, 4), platform::MakeColor(0x0000FF));
  EXPECT_EQ(platform::GetCPixel(16, 16), platform::MakeColor(0xFF0000));

  const std::vector<uint8_t> damaged = {0x89, 'P', 'N', 'G', 1, 2, 3};
  EXPECT_EQ(CreateIconFromPNGData(ostrel::q::QImage(standins::NewImage(u"image/png", damaged))),
            nullptr);
  EXPECT_EQ(CreateIconFromPNGData(ostrel::q::QImage(standins::NewImage(u"image/png", {}))),
            nullptr);
  EXPECT_EQ(CreateIconFromPNGData(ostrel::q::QImage()), nullptr);

  std::ifstream kept_file(kept);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept_file), {}), "kept");
  // The link is the single entry expected, so a file left behind in the temporary folder would
  // raise the count.
  EXPECT_EQ(std::distance(fs::directory_iterator(temporary), fs::directory_iterator()), 1);
}

// Reduces an icon to a fingerprint of its 16 by 16 drawing, so two separate icon objects can be
// compared by appearance where their pointers must differ.
uint64_t Look(SCLIcon* icon) {
  const Canvas canvas(16, 16);
  icon->DrawInRect({0, 0, 16, 16}, platform::kTransformNone);
  return canvas.Fingerprint();
}

// A Workspace by its symbol, a file and a folder by their names, and the session, which has
// neither a code nor a system icon.
TEST_F(IconSetsTest, APlaceShowsItsSymbolOrItsNamesIconAndAMenuGetsItsOwnCopy) {
  using namespace ostrel::q;
  ASSERT_EQ(StandInUseSampleWorkspace(core.session()), 1);
  const QNode session = CoreObjectCast<QNode>(GlobalSession());
  const QNode studio = ChildNamed(session, "Design Studio");
  // The checks below rest on this code: 41 has ID 4036 at 16 pixels, the ID expected of both the
  // place's icon and the menu's.
  ASSERT_EQ(IconOf(studio, 13), 41) << "a Workspace that the user has not logged in to";
  const QNode catalogue = ChildNamed(studio, "Catalogue", {1});
  const QNode spring = ChildNamed(catalogue, "Spring", {1, 9});
  const QNode blossom = ChildNamed(spring, "Blossom.jpg", {1, 9});
  BrowserDialogModule module;

  EXPECT_EQ(GetPlaceIcon(studio, nullptr, &module), nullptr) << "before the cache is loaded";
  LoadIconCache();
  SCLIcon* symbol = GetPlaceIcon(studio, nullptr, &module);
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->GetResID(), 4036);
  EXPECT_EQ(GetPlaceIcon(blossom, nullptr, &module),
            module.GetIconForItem(SCLWString(u"Blossom.jpg"), false, 16));
  EXPECT_EQ(GetPlaceIcon(spring, nullptr, &module),
            module.GetIconForItem(SCLWString(u"Spring"), true, 16));
  // Without a module there is nobody to ask for an icon by name, so a file gets null.
  EXPECT_EQ(GetPlaceIcon(blossom, nullptr, nullptr), nullptr);
  EXPECT_EQ(GetPlaceIcon(session, nullptr, &module), nullptr);
  EXPECT_EQ(GetPlaceIcon(QNode(), nullptr, &module), nullptr);

  // The menu's icons are its own, and need no cache.
  ReleaseIconCache();
  const std::unique_ptr<SCLIcon> menu_symbol = GetNodeMenuIcon(studio);
  ASSERT_NE(menu_symbol, nullptr);
  EXPECT_EQ(menu_symbol->GetResID(), 4036);
  EXPECT_TRUE(menu_symbol->IsValid());
  EXPECT_EQ(menu_symbol->GetSize(), (SCLSize{16, 16}));
  LoadIconCache();
  // The pointers differ because the menu owns its icon, which therefore survives a release of the
  // cache; the next line shows that both look alike.
  EXPECT_NE(menu_symbol.get(), GetIconForCode(41));
  EXPECT_EQ(Look(menu_symbol.get()), Look(GetIconForCode(41)));

  const std::unique_ptr<SCLIcon> menu_file = GetNodeMenuIcon(blossom);
  ASSERT_NE(menu_file, nullptr);
  EXPECT_EQ(menu_file->GetSize(), (SCLSize{16, 16}));
  // Another name with the same extension gives the same picture, so the extension and not the full
  // name decides; the folder's icon must look different.
  EXPECT_EQ(Look(menu_file.get()), Look(module.GetIconForItem(SCLWString(u"x.jpg"), false, 16)));
  EXPECT_NE(Look(menu_file.get()), Look(module.GetIconForItem(SCLWString(u"x"), true, 16)));
  EXPECT_EQ(GetNodeMenuIcon(session), nullptr);
  EXPECT_EQ(GetNodeMenuIcon(QNode()), nullptr);
}

// The codes that share their icons, in the order of their first code.
struct IconRow {
  int32_t code;
  std::u16string codes;
  IDs ids;
};

// The map is sorted by code, so each row opens with its lowest code. Codes join a row only if all
// three IDs agree: 17, 33, 34 and 44 become one row with the text "17 33 34 44".
std::vector<IconRow> IconRows() {
  std::vector<IconRow> rows;
  for (const auto& [code, ids] : ExpectedIcons()) {
    const std::u16string number(SCLWString(code).View());
    const auto same = std::ranges::find(rows, ids, &IconRow::ids);
    if (same == rows.end()) {
      rows.push_back({code, number, ids});
    } else {
      same->codes += u" " + number;
    }
  }
  return rows;
}

// Draws an icon with its top left corner there.
void DrawIcon(SCLIcon* icon, int32_t size, int x, int y, const std::u16string& codes) {
  // The ASSERT leaves only this function, so the caller goes on with the remaining icons after a
  // missing one.
  ASSERT_NE(icon, nullptr) << SCLWString(codes) << " at " << size;
  icon->Draw({float(x), float(y)});
}

// The picture shows each icon as it is drawn: the small ones on a list, a selected row, the window
// and a dark photograph, as badges are; the symbols at each of their sizes; the busy indicator's
// frames in turn.
TEST_F(IconSetsTest, EveryIconIsDrawnAtItsSizeIntoOnePicture) {
  // A 16-pixel icon gets 4 pixels above and below; in the symbol rows the 48-pixel form gets the
  // same margin.
  constexpr int kRowHeight = 24;
  constexpr int kSymbolRowHeight = 56;
  constexpr int kPanelWidth = 300;
  const platform::RGBColor backgrounds[] = {
      platform::kWhite,
      platform::GetThemeBrushAsColor(platform::kThemeBrushAlternatePrimaryHighlight),
      platform::GetThemeBrushAsColor(platform::kThemeBrushDialogBackgroundActive),
      platform::MakeColor(0x3E4A3C),
  };
  LoadIconCache();
  const auto rows = IconRows();
  // The height fits both columns: 28 small rows of 24 end at 680 with the strip of frames below
  // them down to 704, and 12 symbol rows of 56 also end at 680.
  const Canvas canvas(2 * kPanelWidth, 720);
  platform::EraseRect(platform::MakeRect(0, 0, 2 * kPanelWidth, 720));
  // Sets black each time, because the rows change the drawing colour for their backgrounds. The
  // text is centred by its height of 14: 5 down in a row of 24, 21 down in one of 56.
  const auto label = [](const std::u16string& text, int x, int y, int height) {
    platform::RGBForeColor(platform::kBlack);
    platform::DrawThemeTextBox(text, platform::ThemeFont::kSmallSystem,
                               platform::ThemeDrawState::kActive, false,
                               platform::MakeRect(x, y + (height - 14) / 2, x + 110, y + height),
                               platform::Justification::kFlushLeft);
  };

  int small_y = 8;
  int symbol_y = 8;
  for (const auto& [code, codes, ids] : rows) {
    // No ID at 32 pixels marks an icon that exists only at 16; it goes to the left column, and the
    // symbols go to the right with their own running height.
    if (ids[1] == 0) {
      label(codes, 8, small_y, kRowHeight);
      for (int i = 0; i < int(std::size(backgrounds)); ++i) {
        // The four backgrounds start at 130, 170, 210 and 250 and end at 290, within the panel's
        // 300. Each is painted before its icon, which would otherwise be covered.
        const int x = 130 + 40 * i;
        platform::RGBForeColor(backgrounds[i]);
        platform::PaintRect(platform::MakeRect(x, small_y, x + 40, small_y + kRowHeight));
        DrawIcon(GetIconForCode(code), 16, x + 12, small_y + 4, codes);
      }
      small_y += kRowHeight;
    } else {
      const int x = kPanelWidth + 8;
      label(codes, x, symbol_y, kSymbolRowHeight);
      // The offsets 20, 12 and 4 centre the three sizes in the row: 20 + 16 + 20, 12 + 32 + 12 and
      // 4 + 48 + 4 all make 56.
      DrawIcon(GetIconForCode(code), 16, x + 100, symbol_y + 20, codes);
      DrawIcon(GetIconForCode32(code), 32, x + 130, symbol_y + 12, codes);
      DrawIcon(GetIconForCode48(code), 48, x + 176, symbol_y + 4, codes);
      platform::RGBForeColor(backgrounds[1]);
      platform::PaintRect(platform::MakeRect(x + 236, symbol_y + 12, x + 268, symbol_y + 44));
      DrawIcon(GetIconForCode(code), 16, x + 244, symbol_y + 20, codes);
      symbol_y += kSymbolRowHeight;
    }
  }

  // The busy indicator turns: every frame differs from the others.
  std::set<uint64_t> frames;
  for (int32_t frame = 0; frame < 8; ++frame) {
    SCLIcon* icon = GetIconForCode(66 + frame);
    {
      // A canvas of its own keeps the labels and backgrounds out of the fingerprint; its block
      // ends before the frame is drawn again into the large picture.
      const Canvas alone(16, 16);
      icon->Draw({0, 0});
      EXPECT_FALSE(alone.Ink().IsEmpty()) << "frame " << frame;
      frames.insert(alone.Fingerprint());
    }
    icon->Draw({float(130 + 20 * frame), float(small_y + 8)});
  }
  // A set keeps equal fingerprints once, so eight entries mean that no two frames look the same.
  EXPECT_EQ(frames.size(), 8u);

  // The temporary image lives to the end of this statement, so the pointer from get() stays valid
  // while it is encoded.
  const auto png = platform::CGImageEncodePNG(
      platform::OwnedCGImage(platform::CGImageCreateFromPort(canvas.port())).get());
  std::ofstream(TESSARY_ICON_PICTURE, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
}

}  // namespace
}  // namespace test

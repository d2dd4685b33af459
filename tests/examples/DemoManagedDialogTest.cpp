// The demo's managed file dialogs, which browse the sample Workspace as well as the disk, worked by
// a user on a real desktop.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw/Theme.h"
#include "standins/TestAids.h"
#include "support/TemporaryHome.h"
#include "support/XDesktop.h"
#include "tessaryui/standins.h"

namespace {

namespace fs = std::filesystem;
using test::ChildProcess;
using test::XDesktop;
using testing::HasSubstr;

// Where the test clicks, in the window's coordinates. The browser stands right of the places, so
// what lies in it is measured from the left edge of its list, which the test finds on the screen
// (ListLeft); the tools menu stands at the window's right edge.
//
// The browser's rows: a save dialog has no tabs above its list.
constexpr int kNameFromList = 90;
constexpr int kIconFromList = 30;
constexpr int kFirstRowMiddle = 104;
constexpr int kFirstRowMiddleOfSave = 78;
constexpr int kRowHeight = 18;
// The row, below the places' own rows, at whose height the list's left edge is found, and a point
// in the window's margin left of the places.
constexpr int kListProbeRow = 10;
constexpr int kMarginLeft = 4;
// The host's check box and the type popup, from the window's bottom; the menu's next item.
constexpr int kCheckBoxFromBottom = 66;
constexpr int kCheckBoxLeft = 20;
constexpr int kTypeMenuFromBottom = 104;
constexpr int kMenuItemHeight = 24;
// The places at the left, and the pages' tabs.
constexpr int kPlaceLeft = 80;
constexpr int kFirstPlaceMiddle = 59;
constexpr int kTabMiddle = 57;
constexpr int kProjectsTabFromList = 4;
constexpr int kSearchTabFromList = 72;
constexpr int kTrashTabFromList = 134;
constexpr int kNameFieldLeft = 350;
constexpr int kNameFieldMiddle = 493;
// The tools menu, from the window's right edge, and its items, which open below it and reach past
// that edge: Add to Favorites and Show File Info Area.
constexpr int kToolsFromRight = 32;
constexpr int kTopBarMiddle = 24;
constexpr int kMenuPastRight = 20;
constexpr int kAddToFavoritesMiddle = 77;
constexpr int kShowFileInfoMiddle = 395;
// The look-in popup above the browser, which names the location.
constexpr platform::Rect kLookIn = platform::MakeRect(52, 16, 340, 33);
// The OK button's text, from the window's bottom right corner.
constexpr int kOKFromRight = 70;
constexpr int kOKFromBottom = 26;
// The divider above the information, from the list and the window's top, and as high as a user
// drags it; the information's title, labels and values, from the list; its list's bottom, from
// the window's bottom.
constexpr int kDividerFromList = 287;
constexpr int kDividerMiddle = 344;
constexpr int kDividerDraggedTo = 100;
constexpr int kInfoTitleFromList = 8;
constexpr int kInfoLabelFromList = 24;
constexpr int kInfoValueFromList = 109;
constexpr int kInfoValueRightFromList = 369;
constexpr int kInfoBottomFromBottom = 101;
// The busy indicator, from the window's corner.
constexpr int kSpinnerLeft = 424;
constexpr int kSpinnerTop = 16;
constexpr int kSpinnerSize = 16;
// The system dialog's button that switches back to the managed one.
constexpr int kSwitchFromBottom = 53;
constexpr int kSwitchLeft = 94;

// The context menu opens at the click, its first item's middle 18 points below; each item is 24
// points high and each separator 9. Columns of the list, from its left edge.
constexpr int kMenuFirstItem = 18;
constexpr int kMenuSeparatorHeight = 9;
constexpr int kMenuTextLeft = 22;
constexpr int kStatusFromList = 204;
constexpr int kVersionFromList = 404;
constexpr int kCommentFromList = 465;
// Where a row's context menu is opened: right of its status, and far enough to the left that the
// tallest menu opens where it is clicked rather than moved back onto the screen.
constexpr int kMenuFromList = 420;
constexpr int kDisclosureFromList = 17;
// A point of a row left of its disclosure triangle and its icon, where only the row's background
// or its selection stands.
constexpr int kRowStartFromList = 6;

// Where an item of the context menu opened at the click stands, below that many items and
// separators.
platform::Point MenuItem(platform::Point click, int items, int separators) {
  return {.v = static_cast<int16_t>(click.v + kMenuFirstItem + items * kMenuItemHeight +
                                    separators * kMenuSeparatorHeight),
          .h = static_cast<int16_t>(click.h + kMenuTextLeft)};
}

// Whether the pixel is as dark as text.
bool IsInk(uint32_t pixel) {
  return std::min({pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF}) < 0x80;
}

class DemoManagedDialogTest : public testing::Test {
 protected:
  DemoManagedDialogTest() : desktop_(XDesktop::WindowManager::kOpenbox) {
    fs::create_directories(folder_);
    for (const char* name : {"a,b.txt", "alpha.txt", "beta.md", "gamma.txt"})
      std::ofstream(folder_ / name) << name;
    desktop_.Run({"setxkbmap", "us"});
  }

  // Starts the demo in its managed dialog, and answers the id of the window once it has the keys
  // and shows its list.
  std::string Start(const std::string& command, std::vector<std::string> options = {}) {
    std::vector<std::string> line = {DEMO_PATH, command, "--managed"};
    line.insert(line.end(), options.begin(), options.end());
    demo_ = std::make_unique<ChildProcess>(line);
    title_ = command == "save" ? "^Save$" : command == "folder" ? "^Choose a Folder$" : "^Open$";
    first_row_ = command == "save" ? kFirstRowMiddleOfSave : kFirstRowMiddle;
    const std::string window = AwaitFocus(title_);
    list_left_ = ListLeft(window);
    return window;
  }

  std::string AwaitFocus(const std::string& title) {
    const std::string window = desktop_.FindWindow(title);
    EXPECT_TRUE(desktop_.WaitUntil([&] { return desktop_.Do("getwindowfocus") == window + "\n"; }))
        << title << " never gets the keyboard";
    return window;
  }
  // Until another window, such as an alert, has the keyboard.
  void AwaitFocusLeaves(const std::string& window) {
    EXPECT_TRUE(desktop_.WaitUntil([&] { return desktop_.Do("getwindowfocus") != window + "\n"; }))
        << "nothing is asked";
  }

  int Finish() {
    EXPECT_TRUE(desktop_.WaitUntil([this] { return demo_->GetStatus().has_value(); })) << Errors();
    return demo_->GetStatus().value_or(-1);
  }
  // For a check of its end or output that fails.
  std::string Errors() const { return test::ErrorsOf(*demo_); }

  // The left edge of the browser's list: right of the places bar, after the margin between them,
  // at the height of a row below the places. Found once the window shows both.
  int ListLeft(const std::string& window) {
    int left = 0;
    EXPECT_TRUE(desktop_.WaitUntil([&] {
      const platform::Rect bounds = desktop_.GetBounds(window);
      const auto pixel = [&](int h) {
        return desktop_.GetPixel(
            {.v = static_cast<int16_t>(bounds.top + first_row_ + kListProbeRow * kRowHeight),
             .h = static_cast<int16_t>(bounds.left + h)});
      };
      const uint32_t margin = pixel(kMarginLeft);
      const int half = bounds.Width() / 2;
      int h = kPlaceLeft;
      while (h < half && pixel(h) != margin) ++h;
      while (h < half && pixel(h) == margin) ++h;
      left = h;
      return h < half;
    })) << "no list beside the places";
    return left;
  }

  platform::Point At(const std::string& window, int left, int top) {
    const platform::Rect bounds = desktop_.GetBounds(window);
    return {.v = static_cast<int16_t>(bounds.top + top),
            .h = static_cast<int16_t>(bounds.left + left)};
  }
  // In the browser, from its list's left edge.
  platform::Point InList(const std::string& window, int from_list, int top) {
    return At(window, list_left_ + from_list, top);
  }
  platform::Point Tools(const std::string& window) {
    const platform::Rect bounds = desktop_.GetBounds(window);
    return {.v = static_cast<int16_t>(bounds.top + kTopBarMiddle),
            .h = static_cast<int16_t>(bounds.right - kToolsFromRight)};
  }
  platform::Point ToolsItem(const std::string& window, int middle) {
    const platform::Rect bounds = desktop_.GetBounds(window);
    return {.v = static_cast<int16_t>(bounds.top + middle),
            .h = static_cast<int16_t>(bounds.right + kMenuPastRight)};
  }

  platform::Point Place(const std::string& window, int row) {
    return At(window, kPlaceLeft, kFirstPlaceMiddle + row * kRowHeight);
  }

  // Whether a text stands in the band of the row around this point, from it to the right.
  bool HasText(platform::Point where, int width = 60) {
    for (int dv = -4; dv <= 4; ++dv) {
      for (int dh = 0; dh < width; ++dh) {
        if (IsInk(desktop_.GetPixel({.v = static_cast<int16_t>(where.v + dv),
                                     .h = static_cast<int16_t>(where.h + dh)}))) {
          return true;
        }
      }
    }
    return false;
  }
  // What the screen shows in that band, as a signature.
  uint64_t LookAt(platform::Point where, int width = 60) {
    return Look({}, platform::MakeRect(where.h, where.v - 5, where.h + width, where.v + 5), 1);
  }
  // Clicks and waits until the screen shows something else at `watched`: the menu, the row or
  // the state that the click brings.
  void ClickUntilChanged(platform::Point where, platform::Point watched,
                         const std::string& modifiers = "") {
    const uint64_t before = LookAt(watched);
    Click(where, modifiers);
    EXPECT_TRUE(desktop_.WaitUntil([&] { return LookAt(watched) != before; }))
        << "nothing changes at " << watched.h << "," << watched.v;
  }

  // The location that the look-in popup names, as a signature.
  uint64_t Location(const std::string& window) {
    return Look(desktop_.GetBounds(window), kLookIn, 1);
  }
  // Does what leads elsewhere, and waits until the look-in popup names the new location and the
  // list shows its first rows.
  void Navigates(const std::string& window, const std::function<void()>& action, int rows = 1) {
    const uint64_t before = Location(window);
    action();
    EXPECT_TRUE(desktop_.WaitUntil([&] { return Location(window) != before; }))
        << "the location stays";
    AwaitRows(window, rows);
  }
  // Until the list shows an icon or a name in each of its first `count` rows.
  void AwaitRows(const std::string& window, int count) {
    EXPECT_TRUE(desktop_.WaitUntil([&] {
      for (int row = 0; row < count; ++row) {
        if (!HasText(Cell(window, row, kIconFromList))) return false;
      }
      return true;
    })) << "fewer than "
        << count << " rows";
    if (testing::Test::HasFailure()) {
      desktop_.Run({"sh", "-c",
                    "xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > '" DEMO_PICTURES
                    "/demo-managed-rows.png'"});
    }
  }
  // Whether OK reads as enabled, its text as dark as the others.
  bool IsOKEnabled(const std::string& window) {
    const platform::Rect bounds = desktop_.GetBounds(window);
    return HasText({.v = static_cast<int16_t>(bounds.bottom - kOKFromBottom),
                    .h = static_cast<int16_t>(bounds.right - kOKFromRight)},
                   40);
  }

  // Shows the information below the browser from the tools menu, and drags the divider up until
  // every row shows.
  void ShowInformation(const std::string& window) {
    ClickUntilChanged(Tools(window), ToolsItem(window, kShowFileInfoMiddle));
    const platform::Point divider = InList(window, kDividerFromList, kDividerMiddle);
    ClickUntilChanged(ToolsItem(window, kShowFileInfoMiddle), divider);
    const platform::Point dragged = InList(window, kDividerFromList, kDividerDraggedTo);
    desktop_.Do("mousemove " + std::to_string(divider.h) + " " + std::to_string(divider.v) +
                " mousedown 1 mousemove " + std::to_string(divider.h) + " " +
                std::to_string((divider.v + dragged.v) / 2) + " sleep 0.1 mousemove " +
                std::to_string(dragged.h) + " " + std::to_string(dragged.v) +
                " sleep 0.1 mouseup 1");
  }

  // The information's rows, found as lines of text down its label column below its title, top to
  // bottom: where each stands, and whether a value stands beside its label.
  struct InformationRow {
    int top;
    bool has_value;
  };
  std::vector<InformationRow> InformationRows(const std::string& window) {
    const platform::Rect bounds = desktop_.GetBounds(window);
    const int title_left = list_left_ + kInfoTitleFromList;
    const int label_left = list_left_ + kInfoLabelFromList;
    const int value_left = list_left_ + kInfoValueFromList;
    const int value_right = list_left_ + kInfoValueRightFromList;
    const auto inked = [&](int v, int from, int to) {
      for (int h = bounds.left + from; h < bounds.left + to; ++h) {
        if (IsInk(desktop_.GetPixel({.v = static_cast<int16_t>(v), .h = static_cast<int16_t>(h)})))
          return true;
      }
      return false;
    };
    std::vector<InformationRow> rows;
    bool in_line = false;
    bool title = false;
    for (int v = bounds.top + kDividerDraggedTo + 8; v < bounds.bottom - kInfoBottomFromBottom;
         ++v) {
      if (!inked(v, title_left, value_right)) {
        in_line = false;
        continue;
      }
      if (!in_line) {
        in_line = true;
        title = inked(v, title_left, label_left);
        if (!title) rows.push_back({.top = v - bounds.top, .has_value = false});
      }
      if (!title && inked(v, value_left, value_right)) rows.back().has_value = true;
    }
    return rows;
  }
  // Until the information shows that many rows, once the divider has been dragged.
  std::vector<InformationRow> AwaitInformationRows(const std::string& window, size_t count) {
    std::vector<InformationRow> rows;
    EXPECT_TRUE(desktop_.WaitUntil([&] {
      rows = InformationRows(window);
      return rows.size() == count;
    })) << rows.size()
        << " rows of information";
    return rows;
  }

  platform::Point Row(const std::string& window, int row) {
    return Cell(window, row, kNameFromList);
  }
  // A point of the row in a column. A context menu opened at a column leaves the columns left of
  // it in sight.
  platform::Point Cell(const std::string& window, int row, int from_list) {
    return InList(window, from_list, first_row_ + row * kRowHeight);
  }

  // A click has reached the window when this returns, and the program takes it before any input
  // that follows; the caller waits for what it brings where that matters.
  void Click(platform::Point where, const std::string& modifiers = "") {
    const std::string move =
        "mousemove " + std::to_string(where.h) + " " + std::to_string(where.v) + " ";
    desktop_.Do(modifiers.empty() ? move + "click 1"
                                  : move + "keydown " + modifiers + " click 1 keyup " + modifiers);
  }

  // A signature of what the screen shows in a part of the window, sampled every `step` points.
  uint64_t Look(const platform::Rect& bounds, platform::Rect part, int step) {
    uint64_t look = 1469598103934665603ULL;
    for (int y = part.top; y < part.bottom; y += step) {
      for (int x = part.left; x < part.right; x += step) {
        const uint32_t pixel = desktop_.GetPixel({.v = static_cast<int16_t>(bounds.top + y),
                                                  .h = static_cast<int16_t>(bounds.left + x)});
        look = (look ^ pixel) * 1099511628211ULL;
      }
    }
    return look;
  }

  // The name of the row, as the list shows it.
  uint64_t RowLook(const platform::Rect& bounds, int row) {
    const int middle = first_row_ + row * kRowHeight;
    const int left = list_left_ + kNameFromList;
    return Look(bounds, platform::MakeRect(left, middle - 5, left + 120, middle + 5), 2);
  }

  // The colour of a selected row in a list that has the keyboard.
  static uint32_t FocusedSelection() {
    const platform::RGBColor color =
        platform::GetThemeBrushAsColor(platform::kThemeBrushAlternatePrimaryHighlight);
    return static_cast<uint32_t>(color.red >> 8) << 16 |
           static_cast<uint32_t>(color.green >> 8) << 8 | static_cast<uint32_t>(color.blue >> 8);
  }
  // Whether the row is drawn selected in a list that has the keyboard.
  bool IsSelectedInFocus(const std::string& window, int row) {
    return desktop_.GetPixel(Cell(window, row, kRowStartFromList)) == FocusedSelection();
  }
  // Until the row is drawn selected in the list that has the keyboard and `shows` is true of what
  // it shows. A look of a selected row is taken and compared only then: a row's look changes
  // with its selection and the list's focus, which come back drawn a moment after a menu or a
  // dialog leaves the window, as well as with what the row says.
  bool AwaitSelected(
      const std::string& window, int row,
      const std::function<bool()>& shows = [] { return true; }) {
    return desktop_.WaitUntil([&] {
      return IsSelectedInFocus(window, row) && shows() && IsSelectedInFocus(window, row);
    });
  }

  // Whether one of the demo's menus is on the screen.
  bool IsMenuShown() {
    std::istringstream windows(
        desktop_.Run({"xdotool", "search", "--onlyvisible", "--class", "tessary-demo"}));
    for (std::string id; std::getline(windows, id);) {
      if (desktop_.GetProperty(id, "_NET_WM_WINDOW_TYPE").find("POPUP_MENU") != std::string::npos)
        return true;
    }
    return false;
  }
  // Right-clicks the row, which selects it, once the menu before has gone, and waits until the
  // menu shows its entry below that many items and separators.
  platform::Point OpenContextMenu(platform::Point where, int items, int separators) {
    const platform::Point entry = MenuItem(where, items, separators);
    EXPECT_TRUE(desktop_.WaitUntil([&] { return !IsMenuShown(); })) << "a menu stays";
    desktop_.Do("mousemove " + std::to_string(where.h) + " " + std::to_string(where.v) +
                " click 1 click 3");
    EXPECT_TRUE(desktop_.WaitUntil([&] { return IsMenuShown() && HasText(entry); }))
        << "no menu with entry " << items;
    return where;
  }

  // Double-clicks the row's folder, project or Workspace.
  void DoubleClick(const std::string& window, int row) {
    const platform::Point where = Row(window, row);
    desktop_.Do("mousemove " + std::to_string(where.h) + " " + std::to_string(where.v) +
                " click --repeat 2 --delay 80 1");
  }
  // Enters the row's folder, project or Workspace.
  void Open(const std::string& window, int row) {
    Navigates(window, [&] { DoubleClick(window, row); });
  }

  // Design Studio, the first row, asks ann for her password on the way in.
  void EnterStudio(const std::string& window) {
    Navigates(window, [&] {
      DoubleClick(window, 0);
      AwaitFocus("^Workspace Login$");
      desktop_.Do("type --delay 20 secret");
      desktop_.Do("key Return");
      AwaitFocus(title_);
    });
  }

  std::string WorkingCopy(const std::string& path) const {
    return (test::TemporaryHome() / ".local/share/tessary/Workspaces/Design Studio" / path)
        .string();
  }

  XDesktop desktop_;
  const fs::path folder_ = test::TemporaryHome() / "files";
  std::unique_ptr<ChildProcess> demo_;
  std::string title_;
  int first_row_ = kFirstRowMiddle;
  int list_left_ = 0;
};

// Rows of Design Studio: Brand, Catalogue; of Catalogue: Autumn, cover.jpg, Spring; of Spring:
// Blossom.jpg, Lake.jpg, Meadow.jpg, Morning.jpg, Orchard.jpg.
TEST_F(DemoManagedDialogTest, TheHostGetsTwoPicturesOfAWorkspaceProject) {
  const std::string window = Start("open", {"--multiple"});
  EnterStudio(window);
  Open(window, 1);
  Open(window, 2);
  Click(Row(window, 0));
  Click(Row(window, 2), "ctrl");
  desktop_.Do("key Return");

  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), WorkingCopy("Catalogue/Spring/Blossom.jpg") + "\n" +
                                    WorkingCopy("Catalogue/Spring/Meadow.jpg") + "\n")
      << Errors();
}

TEST_F(DemoManagedDialogTest, TheHostGetsTheFolderThatTheUserChooses) {
  const std::string window = Start("folder");
  EnterStudio(window);
  Open(window, 1);
  Click(Row(window, 0));
  desktop_.Do("key Return");

  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), WorkingCopy("Catalogue/Autumn") + "\n") << Errors();
}

TEST_F(DemoManagedDialogTest, SavingOverAFileOfAProjectAsksFirst) {
  const std::string window = Start("save");
  EnterStudio(window);
  Open(window, 1);
  Open(window, 2);
  Click(Row(window, 1));  // Lake.jpg, whose name goes into the name field
  desktop_.Do("key Return");
  AwaitFocusLeaves(window);
  EXPECT_FALSE(demo_->GetStatus().has_value()) << Errors();
  desktop_.Do("key Tab space");  // Replace, beside Cancel, which Return presses

  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), WorkingCopy("Catalogue/Spring/Lake.jpg") + "\n") << Errors();
}

TEST_F(DemoManagedDialogTest, SavingOverAFileOnTheDiskAsksFirst) {
  const std::string window = Start("save", {"--at", folder_});
  desktop_.Do("key ctrl+a");
  desktop_.Do("type --delay 20 gamma.txt");
  desktop_.Do("key Return");
  AwaitFocusLeaves(window);
  EXPECT_FALSE(demo_->GetStatus().has_value()) << Errors();
  desktop_.Do("key Return");  // Yes

  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), (folder_ / "gamma.txt").string() + "\n") << Errors();
}

// A comma is one of the characters that a file name may not have on the host's system, which the
// dialog still finds as typed.
TEST_F(DemoManagedDialogTest, AFileIsOpenedByTypingItsName) {
  const std::string window = Start("open", {"--at", folder_});
  EXPECT_FALSE(IsOKEnabled(window));
  desktop_.Do("type --delay 20 a,b.txt");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return IsOKEnabled(window); })) << "the name is not found";
  desktop_.Do("key Return");

  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), (folder_ / "a,b.txt").string() + "\n") << Errors();
}

// Rows of the folder: a,b.txt, alpha.txt, beta.md, gamma.txt; with Markdown chosen only beta.md.
TEST_F(DemoManagedDialogTest, TheHostsItemsWorkTheTypeFiltersAndTheItemsFollowTheWindow) {
  const std::string window = Start("open", {"--at", folder_, "--custom"});
  const platform::Rect bounds = desktop_.GetBounds(window);
  // The check box stands at the left margin, above Cancel and Open.
  const platform::Point box = {.v = static_cast<int16_t>(bounds.bottom - kCheckBoxFromBottom),
                               .h = static_cast<int16_t>(bounds.left + kCheckBoxLeft)};
  const uint32_t unticked = desktop_.GetPixel(box);
  Click(box);
  EXPECT_TRUE(desktop_.WaitUntil([&] { return desktop_.GetPixel(box) != unticked; }))
      << "the box stays unticked";
  const uint32_t ticked = desktop_.GetPixel(box);

  const platform::Point menu = {.v = static_cast<int16_t>(bounds.bottom - kTypeMenuFromBottom),
                                .h = static_cast<int16_t>(bounds.left + 200)};
  const platform::Point markdown = {.v = static_cast<int16_t>(menu.v + kMenuItemHeight),
                                    .h = menu.h};
  AwaitRows(window, 3);  // the host's first type, plain text
  ClickUntilChanged(menu, markdown);
  Click(markdown);
  EXPECT_TRUE(desktop_.WaitUntil([&] { return !HasText(Cell(window, 1, kIconFromList)); }))
      << "not filtered";
  // Taller and wider: the box stays at the same distance from the bottom.
  desktop_.Do("windowsize " + window + " " + std::to_string(bounds.Width() + 120) + " " +
              std::to_string(bounds.Height() + 80));
  EXPECT_TRUE(desktop_.WaitUntil([&] { return desktop_.GetBounds(window) != bounds; }));
  const platform::Rect larger = desktop_.GetBounds(window);
  const platform::Point moved = {.v = static_cast<int16_t>(larger.bottom - kCheckBoxFromBottom),
                                 .h = box.h};
  EXPECT_TRUE(desktop_.WaitUntil([&] { return desktop_.GetPixel(moved) == ticked; }))
      << "the box does not follow the window's bottom";
  Click(Row(window, 0));
  desktop_.Do("key Return");

  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(),
            (folder_ / "beta.md").string() + "\ntype: Markdown\nfavourite: yes\n")
      << Errors();
}

// Places, top to bottom: Projects, Home, Desktop, Computer. The folder shown is chosen, or in the
// disk's top the folder whose name is typed.
TEST_F(DemoManagedDialogTest, EachPlaceShowsItsFolderAndProjectsTheWorkspaces) {
  fs::create_directories(test::TemporaryHome() / "Desktop");
  struct Case {
    int row;
    int listed;
    std::string typed;
    std::string chosen;
  };
  const Case kPlaces[] = {{1, 1, "", test::TemporaryHome().string()},
                          {2, 0, "", (test::TemporaryHome() / "Desktop").string()},
                          {3, 1, "tmp", "/tmp"}};
  for (const Case& place : kPlaces) {
    SCOPED_TRACE(place.chosen);
    const std::string window = Start("folder", {"--at", folder_});
    Navigates(
        window, [&] { Click(Place(window, place.row)); }, place.listed);
    if (!place.typed.empty()) {
      Click(At(window, kNameFieldLeft, kNameFieldMiddle));
      desktop_.Do("type --delay 20 " + place.typed);
    }
    desktop_.Do("key Return");
    EXPECT_EQ(Finish(), 0) << Errors();
    EXPECT_EQ(demo_->GetOutput(), place.chosen + "\n") << Errors();
  }

  const std::string window = Start("folder", {"--at", folder_});
  Navigates(window, [&] { Click(Place(window, 0)); });
  EnterStudio(window);
  Open(window, 1);
  Click(Row(window, 0));
  desktop_.Do("key Return");
  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), WorkingCopy("Catalogue/Autumn") + "\n") << Errors();
}

// The chosen file joins the places after Projects, Home and Computer, takes the dialog back to it
// from elsewhere, and leaves again through its context menu.
TEST_F(DemoManagedDialogTest, AFavouriteJoinsThePlacesShowsItsFileAndLeaves) {
  const std::string window = Start("open", {"--at", folder_});
  const platform::Point favourite = Place(window, 3);
  EXPECT_FALSE(HasText(favourite));
  Click(Row(window, 1));  // alpha.txt
  const platform::Point add = ToolsItem(window, kAddToFavoritesMiddle);
  ClickUntilChanged(Tools(window), add);
  Click(add);
  EXPECT_TRUE(desktop_.WaitUntil([&] { return HasText(favourite); })) << "no favourite";

  Navigates(window, [&] { Click(Place(window, 1)); });  // Home
  Navigates(window, [&] { Click(favourite); });
  // Remove from Favorites, the menu's only item.
  const platform::Point remove = {.v = static_cast<int16_t>(favourite.v + 12),
                                  .h = static_cast<int16_t>(favourite.h + 30)};
  const uint64_t before = LookAt(remove);
  desktop_.Do("mousemove " + std::to_string(favourite.h) + " " + std::to_string(favourite.v) +
              " click 3");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return LookAt(remove) != before; })) << "no menu";
  Click(remove);
  EXPECT_TRUE(desktop_.WaitUntil([&] { return !HasText(favourite); })) << "still a favourite";

  // The favourite chose its file again; Tab takes the keys from the places to the list, where the
  // next file is chosen.
  desktop_.Do("key Tab");
  desktop_.Do("key Down");
  desktop_.Do("key Return");
  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), (folder_ / "beta.md").string() + "\n") << Errors();
}

// Inside Catalogue, Project Search, Files In Use and Project Trash stand under Projects and show
// their pages; before, Home follows Projects, and a save dialog never has them.
TEST_F(DemoManagedDialogTest, TheProjectRowsServeAnOpenDialogInsideAProject) {
  std::string window = Start("open");
  const platform::Point projects_tab = InList(window, kProjectsTabFromList, kTabMiddle);
  const platform::Point search_tab = InList(window, kSearchTabFromList, kTabMiddle);
  const platform::Point trash_tab = InList(window, kTrashTabFromList, kTabMiddle);
  const uint32_t chosen = desktop_.GetPixel(projects_tab);
  const uint32_t other = desktop_.GetPixel(trash_tab);
  ASSERT_NE(chosen, other);
  Navigates(window, [&] { Click(Place(window, 1)); });  // Home, under which no project rows stand
  EXPECT_EQ(desktop_.GetPixel(projects_tab), chosen);
  Navigates(window, [&] { Click(Place(window, 0)); });
  EnterStudio(window);
  Open(window, 1);  // Catalogue

  const std::pair<int, platform::Point> kRows[] = {{2, trash_tab}, {1, search_tab}, {3, trash_tab}};
  for (const auto& [row, tab] : kRows) {
    SCOPED_TRACE(row);
    Click(Place(window, row));
    EXPECT_TRUE(desktop_.WaitUntil([&, tab = tab] { return desktop_.GetPixel(tab) == chosen; }))
        << "the page is not shown";
  }
  desktop_.Do("key Escape");
  EXPECT_EQ(Finish(), 1) << Errors();

  window = Start("save");
  EnterStudio(window);
  Open(window, 1);
  Navigates(window, [&] { Click(Place(window, 1)); });  // Home still
  desktop_.Do("key Return");
  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), (test::TemporaryHome() / "Untitled.txt").string() + "\n")
      << Errors();
}

TEST_F(DemoManagedDialogTest, TheSystemDialogAndBackKeepTheFolderAndTheName) {
  const std::string window = Start("save", {"--at", folder_});
  desktop_.Do("key ctrl+a");
  desktop_.Do("type --delay 20 Notes.txt");
  const platform::Rect bounds = desktop_.GetBounds(window);
  const platform::Point tools = {.v = static_cast<int16_t>(bounds.top + kTopBarMiddle),
                                 .h = static_cast<int16_t>(bounds.right - kToolsFromRight)};
  // The menu opens below its button; its last item asks for the system dialog.
  const platform::Point in_menu = {.v = static_cast<int16_t>(tools.v + 40),
                                   .h = static_cast<int16_t>(tools.h + 40)};
  const uint32_t under_menu = desktop_.GetPixel(in_menu);
  Click(tools);
  EXPECT_TRUE(desktop_.WaitUntil([&] { return desktop_.GetPixel(in_menu) != under_menu; }));
  desktop_.Do("key Up Return");

  // The system dialog, titled with the program's name, has the folder and the name, and its
  // switch button brings the managed dialog back with them, where the user left it and as large.
  const std::string system = AwaitFocus("^Save - ");
  const platform::Rect at = desktop_.GetBounds(system);
  EXPECT_EQ(at, bounds);
  Click({.v = static_cast<int16_t>(at.bottom - kSwitchFromBottom),
         .h = static_cast<int16_t>(at.left + kSwitchLeft)});
  const std::string back = AwaitFocus("^Save$");
  EXPECT_NE(back, system);
  EXPECT_EQ(desktop_.GetBounds(back), bounds);
  desktop_.Do("key Return");

  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), (folder_ / "Notes.txt").string() + "\n") << Errors();
}

TEST_F(DemoManagedDialogTest, CtrlAndADigitChangeTheView) {
  const std::string window = Start("open", {"--at", folder_});
  const platform::Rect bounds = desktop_.GetBounds(window);
  const platform::Rect list = platform::MakeRect(30, 90, 700, 400);
  const uint64_t as_list = Look(bounds, list, 9);
  std::set<uint64_t> looks = {as_list};
  uint64_t last = as_list;
  // Icons, thumbnails, tiles, and the list again.
  // Each view is taken once the screen stops changing, and the list once it looks as at first.
  for (const char* key : {"ctrl+2", "ctrl+3", "ctrl+4"}) {
    desktop_.Do(std::string("key ") + key);
    EXPECT_TRUE(desktop_.WaitUntil([&] { return Look(bounds, list, 9) != last; })) << key;
    EXPECT_TRUE(desktop_.WaitUntil([&] {
      const uint64_t look = Look(bounds, list, 9);
      return std::exchange(last, look) == look;
    })) << key;
    looks.insert(last);
  }
  EXPECT_EQ(looks.size(), 4U);
  desktop_.Do("key ctrl+1");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return Look(bounds, list, 9) == as_list; }))
      << "the list looks otherwise";
  desktop_.Do("key Escape");
  EXPECT_EQ(Finish(), 1) << Errors();
}

// The other user of examples/demo/other-user.txt keeps the Workspace busy from 15 to 17 seconds,
// adds Tulips.jpg at 15 and deletes Meadow.jpg at 21. Rows of Spring: Blossom.jpg, Lake.jpg,
// Meadow.jpg, Morning.jpg, Orchard.jpg.
TEST_F(DemoManagedDialogTest, TheRowsFollowAnotherUserAndTheSpinnerStopsAfterTheCore) {
  const std::string window =
      Start("open", {"--other-user", (fs::path(DEMO_SCRIPTS) / "other-user.txt").string()});
  EnterStudio(window);
  Open(window, 1);
  Open(window, 2);
  const platform::Rect bounds = desktop_.GetBounds(window);
  // Away from the rows, whose help tags would cover them.
  desktop_.Do("mousemove " + std::to_string(bounds.left + 20) + " " +
              std::to_string(bounds.bottom - 20));
  // Rows 5 and 7 are of one stripe, and both empty until the other user adds a file.
  EXPECT_TRUE(desktop_.WaitUntil([&] {
    return RowLook(bounds, 4) != RowLook(bounds, 6) && RowLook(bounds, 5) == RowLook(bounds, 7);
  })) << "Spring is not listed before the other user adds to it";
  const uint64_t meadow = RowLook(bounds, 2);

  const platform::Rect spinner = platform::MakeRect(
      kSpinnerLeft, kSpinnerTop, kSpinnerLeft + kSpinnerSize, kSpinnerTop + kSpinnerSize);
  const uint64_t still = Look(bounds, spinner, 1);
  std::set<uint64_t> frames;
  ASSERT_TRUE(desktop_.WaitUntil([&] { return Look(bounds, spinner, 1) != still; }));
  const auto began = std::chrono::steady_clock::now();
  EXPECT_TRUE(desktop_.WaitUntil([&] {
    const uint64_t look = Look(bounds, spinner, 1);
    if (look != still) frames.insert(look);
    return look == still;
  }));
  const double turned =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  EXPECT_GE(frames.size(), 4U) << "the indicator does not turn";
  // Two seconds of the core's, and one and a half after.
  EXPECT_GT(turned, 3.0);
  EXPECT_LT(turned, 5.5);

  EXPECT_TRUE(desktop_.WaitUntil([&] { return RowLook(bounds, 5) != RowLook(bounds, 7); }))
      << "the new file is not listed";
  EXPECT_TRUE(desktop_.WaitUntil([&] { return RowLook(bounds, 2) != meadow; }))
      << "the deleted file does not look deleted";
  desktop_.Do("type --delay 20 Tulips.jpg");
  desktop_.Do("key Return");
  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), WorkingCopy("Catalogue/Spring/Tulips.jpg") + "\n") << Errors();
}

// Rows of the sample's top, its folders opened by their triangles: 0 Design Studio, 1 Brand,
// 2 Catalogue, 3 Autumn, 4 cover.jpg, 5 Spring, 6 Blossom.jpg, 7 Lake.jpg, 8 Meadow.jpg,
// 9 Morning.jpg, 10 Orchard.jpg, 11 My Computer, 12 Archive, 13 2025.
class DemoManagedDragTest : public DemoManagedDialogTest {
 protected:
  // From the list's left edge.
  static constexpr int kTriangleLeft = 17;
  static constexpr int kLevelIndent = 24;
  static constexpr int kFileNameLeft = 150;
  static constexpr int kVersionCellLeft = kVersionFromList;

  platform::Point At(const std::string& window, int from_list, int row) {
    return InList(window, from_list, kFirstRowMiddle + row * kRowHeight);
  }
  static std::string Text(platform::Point where) {
    return std::to_string(where.h) + " " + std::to_string(where.v);
  }
  // Opens the row's folder by its triangle, and waits for the first row inside.
  void OpenTriangle(const std::string& window, int level, int row) {
    const platform::Point below = At(window, kTriangleLeft + (level + 1) * kLevelIndent, row + 1);
    const uint64_t before = LookAt(below);
    Click(At(window, kTriangleLeft + level * kLevelIndent, row));
    EXPECT_TRUE(desktop_.WaitUntil([&] { return LookAt(below) != before && HasText(below); }))
        << "row " << row << " does not open";
  }
  // Presses on the row's name and moves in steps onto the target's; Option, when asked for, is
  // pressed once the drag is under way, before the window manager could take the click. Answers
  // the colour of the dragged row's selection, left of its triangle, once the row is drawn
  // selected in the focused list, before the drop.
  uint32_t Drag(const std::string& window, int row, int left, int target, bool option,
                const std::string& picture) {
    const platform::Point from = At(window, kFileNameLeft, row);
    const platform::Point to = At(window, left, target);
    std::string steps = "mousemove " + Text(from) + " mousedown 1 sleep 0.3";
    for (int step = 1; step <= 8; ++step) {
      const platform::Point here = {.v = static_cast<int16_t>(from.v + (to.v - from.v) * step / 8),
                                    .h = static_cast<int16_t>(from.h + (to.h - from.h) * step / 8)};
      steps += " mousemove " + Text(here) + " sleep 0.1";
      if (step == 2 && option) steps += " keydown alt";
    }
    desktop_.Do(steps + " sleep 0.5");
    const platform::Point selection = At(window, kTriangleLeft - 12, row);
    EXPECT_TRUE(desktop_.WaitUntil([&] {
      return desktop_.GetPixel(selection) == FocusedSelection();
    })) << "the dragged row is not drawn selected";
    desktop_.Run({"sh", "-c",
                  "xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > '" DEMO_PICTURES
                  "/demo-managed-" +
                      picture + ".png'"});
    // The dragged row keeps its cells while the drag is under way: its version is no plain band.
    const platform::Point version = At(window, kVersionCellLeft, row);
    std::set<uint32_t> colours;
    for (int dv = -4; dv <= 4; ++dv) {
      for (int dh = 0; dh < 20; ++dh) {
        colours.insert(desktop_.GetPixel({.v = static_cast<int16_t>(version.v + dv),
                                          .h = static_cast<int16_t>(version.h + dh)}));
      }
    }
    EXPECT_GT(colours.size(), 1U) << "the dragged row shows no version";
    const uint32_t selected = desktop_.GetPixel(selection);
    desktop_.Do(option ? "mouseup 1 sleep 0.2 keyup alt" : "mouseup 1");
    return selected;
  }
};

TEST_F(DemoManagedDragTest, ACopyIntoAnotherProjectTakesACommentAndOneWithinAProjectNone) {
  const std::string window = Start("open");
  const platform::Point catalogue_row = At(window, kTriangleLeft + kLevelIndent, 2);
  Click(At(window, kTriangleLeft, 0));
  AwaitFocus("^Workspace Login$");
  desktop_.Do("type --delay 20 secret");
  desktop_.Do("key Return");
  AwaitFocus(title_);
  EXPECT_TRUE(desktop_.WaitUntil([&] { return HasText(catalogue_row); }))
      << "Design Studio is shut";
  OpenTriangle(window, 1, 2);
  OpenTriangle(window, 2, 5);
  OpenTriangle(window, 0, 11);
  OpenTriangle(window, 1, 12);

  // Blossom.jpg onto 2025, a folder of Archive on this computer.
  Drag(window, 6, kTriangleLeft + 3 * kLevelIndent, 13, false, "drag-to-archive");
  AwaitFocus("^Check In 1 Files$");
  desktop_.Run({"xdotool", "type", "--delay", "20", "Picked for the archive"});
  desktop_.Do("key Return");
  AwaitFocus(title_);
  // Lake.jpg onto Autumn with Option: a copy, and no question. The drop opens Autumn, whose seven
  // files push Lake.jpg's selection seven rows down.
  const platform::Point lake = At(window, kTriangleLeft - 12, 7);
  const platform::Point pushed = At(window, kTriangleLeft - 12, 7 + 7);
  const uint32_t selected =
      Drag(window, 7, kTriangleLeft + 3 * kLevelIndent, 3, true, "option-drag");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return desktop_.GetPixel(pushed) == selected; }))
      << "Autumn does not open";
  EXPECT_EQ(desktop_.Do("getwindowfocus"), window + "\n") << "something was asked";
  desktop_.Run({"sh", "-c",
                "xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > '" DEMO_PICTURES
                "/demo-managed-after-drags.png'"});
  // Nothing of the selection stays behind at the left of the list.
  EXPECT_NE(desktop_.GetPixel(lake), selected);
  desktop_.Do("key Escape");
  EXPECT_EQ(Finish(), 1) << Errors();

  const auto session = static_cast<ostrel::q::QCSession*>(StandInNewSession("Test Host"));
  const char* copy = "http://localhost:3703/Archive/2025/Blossom.jpg";
  EXPECT_THAT(standins::GetVersionsForTests(session, copy), testing::ElementsAre(1));
  EXPECT_EQ(standins::GetCommentForTests(session, copy, 1), "Picked for the archive");
  const std::string catalogue = "http://studio.example:3703/Catalogue/";
  EXPECT_THAT(standins::GetVersionsForTests(session, (catalogue + "Autumn/Lake.jpg").c_str()),
              testing::ElementsAre(1));
  EXPECT_THAT(standins::GetVersionsForTests(session, (catalogue + "Spring/Lake.jpg").c_str()),
              testing::ElementsAre(1, 2));
  EXPECT_TRUE(fs::exists(WorkingCopy("Catalogue/Spring/Blossom.jpg")));
  StandInRelease(session);
}

// A picture of the sample shows its properties, then after a blank row its metadata: Title,
// Description (which the sample lacks), Author, Credit, Keywords and Copyright. A file on the disk
// shows six rows.
TEST_F(DemoManagedDialogTest, TheInformationShowsAPicturesMetadataAndADiskFilesProperties) {
  std::string window = Start("open");
  EnterStudio(window);
  Open(window, 1);
  Open(window, 2);
  Click(Row(window, 0));  // Blossom.jpg
  ShowInformation(window);
  std::vector<InformationRow> rows = AwaitInformationRows(window, 15);
  std::vector<bool> values;
  for (const InformationRow& row : rows) values.push_back(row.has_value);
  EXPECT_THAT(values, testing::ElementsAre(true, true, true, true, true, true, true, true, true,
                                           true, false, true, true, true, true));
  ASSERT_EQ(rows.size(), 15U);
  EXPECT_NEAR(rows[9].top - rows[8].top, 2 * kRowHeight, 2) << "a blank row before the metadata";
  EXPECT_NEAR(rows[10].top - rows[9].top, kRowHeight, 2);
  desktop_.Do("key Escape");
  EXPECT_EQ(Finish(), 1) << Errors();

  window = Start("open", {"--at", folder_});
  Click(Row(window, 1));  // alpha.txt
  ShowInformation(window);
  AwaitInformationRows(window, 6);
  desktop_.Do("key Escape");
  EXPECT_EQ(Finish(), 1) << Errors();
}

// Meadow.jpg has changes of the user's own: its menu has every command of a file. Rows of Spring:
// Blossom.jpg, Lake.jpg, Meadow.jpg, Morning.jpg, Orchard.jpg.
TEST_F(DemoManagedDialogTest, AnImagesMenuChecksItInMarksAnotherInUseAndRevertsIt) {
  const std::string window = Start("open");
  EnterStudio(window);
  Open(window, 1);
  Open(window, 2);
  const platform::Rect bounds = desktop_.GetBounds(window);
  const auto cell = [&](int row, int from_list) {
    const int middle = first_row_ + row * kRowHeight;
    const int left = list_left_ + from_list;
    return Look(bounds, platform::MakeRect(left, middle - 5, left + 50, middle + 5), 1);
  };

  // Back; Open; Reveal in Finder, Add To Favorites; Versions...; Delete; Refresh Selected,
  // Synchronize...; Show File Info Area; Mark In Use, Check In, Revert; View, Arrange By.
  const platform::Point meadow = OpenContextMenu(Row(window, 2), 13, 8);
  const std::pair<int, int> kEntries[] = {{0, 0},  {1, 1},  {2, 2},  {3, 2}, {4, 3},
                                          {5, 4},  {6, 5},  {7, 5},  {8, 6}, {9, 7},
                                          {10, 7}, {11, 7}, {12, 8}, {13, 8}};
  for (const auto& [items, separators] : kEntries) {
    EXPECT_TRUE(HasText(MenuItem(meadow, items, separators))) << "no entry " << items;
  }
  // Below Back and below Revert stand separators, without text.
  for (const auto& [items, separators] : {std::pair{0, 0}, {11, 7}}) {
    platform::Point line = MenuItem(meadow, items, separators);
    line.v += (kMenuItemHeight + kMenuSeparatorHeight) / 2;
    EXPECT_FALSE(HasText(line)) << "an entry instead of a separator after " << items;
  }
  uint64_t version = 0;
  uint64_t comment = 0;
  EXPECT_TRUE(AwaitSelected(window, 2, [&] {
    version = cell(2, kVersionFromList);
    comment = cell(2, kCommentFromList);
    return true;
  })) << "Meadow.jpg is not selected";
  Click(MenuItem(meadow, 10, 7));  // Check In
  AwaitFocus("^Check In ");
  desktop_.Do("type --delay 20 Brighter");
  desktop_.Do("key Return");  // Continue
  AwaitFocus(title_);
  EXPECT_TRUE(AwaitSelected(window, 2, [&] {
    return cell(2, kVersionFromList) != version && cell(2, kCommentFromList) != comment;
  })) << "neither the version nor the comment changes";

  // Blossom.jpg: Mark In Use is its menu's tenth entry; in use, Revert is its eleventh. Its menu
  // opens at its comment, which leaves its status in sight, selected as it stays.
  const platform::Point blossom = OpenContextMenu(Cell(window, 0, kMenuFromList), 9, 7);
  uint64_t synchronized = 0;
  EXPECT_TRUE(AwaitSelected(window, 0, [&] {
    synchronized = cell(0, kStatusFromList);
    return true;
  })) << "Blossom.jpg is not selected";
  Click(MenuItem(blossom, 9, 7));
  EXPECT_TRUE(AwaitSelected(window, 0, [&] { return cell(0, kStatusFromList) != synchronized; }))
      << "not in use";
  OpenContextMenu(blossom, 10, 7);
  Click(MenuItem(blossom, 10, 7));
  AwaitFocus("^Warning$");
  desktop_.Do("key Return");
  AwaitFocus(title_);
  EXPECT_TRUE(AwaitSelected(window, 0, [&] { return cell(0, kStatusFromList) == synchronized; }))
      << "not reverted";
  desktop_.Do("key Escape");
  EXPECT_EQ(Finish(), 1) << Errors();
}

// Project Trash is the fourth place inside a project; its rows: Spring/Morning.jpg, once deleted,
// and Spring/Rain.jpg. Its menu: Open Containing Folder; Restore, Delete Permanently, Delete All
// Files; Arrange By; Refresh View.
TEST_F(DemoManagedDialogTest, AFileDeletedIsRestoredFromTheTrashAndAllOfItDeletedForGood) {
  const std::string window = Start("open");
  EnterStudio(window);
  Open(window, 1);
  Open(window, 2);
  // Deleted, the file is listed in the trash beside Rain.jpg.
  const auto delete_morning = [&](platform::Point to_trash) {
    const platform::Point morning = OpenContextMenu(Row(window, 3), 5, 4);
    Click(MenuItem(morning, 5, 4));  // Delete
    Click(to_trash);
    AwaitRows(window, 2);
  };
  delete_morning(Place(window, 3));
  const platform::Point first = OpenContextMenu(Row(window, 0), 1, 1);
  Click(MenuItem(first, 1, 1));  // Restore
  EXPECT_TRUE(desktop_.WaitUntil([&] { return !HasText(Cell(window, 1, kIconFromList)); }))
      << "not restored";

  // Spring's files again, Orchard.jpg the last.
  Click(InList(window, kProjectsTabFromList, kTabMiddle));
  EXPECT_TRUE(desktop_.WaitUntil([&] { return HasText(Cell(window, 4, kIconFromList)); }));
  delete_morning(InList(window, kTrashTabFromList, kTabMiddle));
  OpenContextMenu(first, 3, 1);
  Click(MenuItem(first, 3, 1));  // Delete All Files
  AwaitFocus("^Warning$");
  desktop_.Do("key Return");  // Yes
  AwaitFocus(title_);
  EXPECT_TRUE(desktop_.WaitUntil([&] { return !HasText(Cell(window, 0, kIconFromList)); }))
      << "files are left";
  desktop_.Do("key Escape");
  EXPECT_EQ(Finish(), 1) << Errors();
}

// The Workspaces: Design Studio, My Computer with Archive. Design Studio's menu: Back; Open; Add
// To Favorites; New Project...; Edit Properties...; Remove from List, Logout; Refresh Selected;
// Show File Info Area; View, Arrange By. Archive's: Back; Open; Reveal in Finder, Add To
// Favorites; Edit Properties..., Share Project; ... Below the rows: Back; New Project...,
// Connect to...; ...
TEST_F(DemoManagedDialogTest, TheWorkspacesAreLoggedOutOfEditedSharedAndTakenOffTheList) {
  const std::string window = Start("open");
  const platform::Rect bounds = desktop_.GetBounds(window);
  const auto status = [&](int row) {
    const int middle = first_row_ + row * kRowHeight;
    const int left = list_left_ + kStatusFromList;
    return Look(bounds, platform::MakeRect(left, middle - 5, left + 50, middle + 5), 1);
  };
  EnterStudio(window);
  Navigates(window, [&] { Click(Place(window, 0)); });  // Projects: the Workspaces again
  // The menu leaves the status in sight; were the logout missed, no password would be asked.
  const platform::Point studio = OpenContextMenu(Cell(window, 0, kMenuFromList), 6, 5);
  uint64_t logged_in = 0;
  EXPECT_TRUE(AwaitSelected(window, 0, [&] {
    logged_in = status(0);
    return true;
  })) << "Design Studio is not selected";
  Click(MenuItem(studio, 6, 5));  // Logout
  EXPECT_TRUE(AwaitSelected(window, 0, [&] { return status(0) != logged_in; }))
      << "still logged in";
  EnterStudio(window);  // asked again
  Navigates(window, [&] { Click(Place(window, 0)); });

  const platform::Point below = Row(window, 8);
  const std::pair<int, std::string> kDialogs[] = {{1, "^New Project$"}, {2, "^Connect To$"}};
  for (const auto& [items, title] : kDialogs) {
    OpenContextMenu(below, items, 1);
    Click(MenuItem(below, items, 1));
    AwaitFocus(title);
    desktop_.Do("key Escape");
    AwaitFocus(title_);
  }

  Click(InList(window, kDisclosureFromList, first_row_ + kRowHeight));  // My Computer
  AwaitRows(window, 3);
  const platform::Point archive = OpenContextMenu(Cell(window, 2, kMenuFromList), 4, 3);
  Click(MenuItem(archive, 4, 3));  // Edit Properties...
  AwaitFocus("^Edit Properties of Project ");
  desktop_.Do("key Escape");
  AwaitFocus(title_);
  uint64_t unshared = 0;
  EXPECT_TRUE(AwaitSelected(window, 2, [&] {
    unshared = status(2);
    return true;
  })) << "Archive is not selected";
  OpenContextMenu(archive, 5, 3);
  Click(MenuItem(archive, 5, 3));  // Share Project
  EXPECT_TRUE(AwaitSelected(window, 2, [&] { return status(2) != unshared; })) << "not shared";
  OpenContextMenu(archive, 5, 3);
  Click(MenuItem(archive, 5, 3));  // Unshare Project
  EXPECT_TRUE(AwaitSelected(window, 2, [&] { return status(2) == unshared; })) << "not unshared";

  OpenContextMenu(studio, 5, 5);
  Click(MenuItem(studio, 5, 5));  // Remove from List
  EXPECT_TRUE(desktop_.WaitUntil([&] { return !HasText(Cell(window, 2, kIconFromList)); }))
      << "Design Studio is still listed";
  desktop_.Do("key Escape");
  EXPECT_EQ(Finish(), 1) << Errors();
}

}  // namespace

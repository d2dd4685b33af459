/*
 * Tests where file dialogs open: how a saved rectangle is fitted to the screen, which placement
 * flags a window gets, and how the position survives from one dialog to the next. The first two
 * tests call the placement methods directly with tables of cases, so no dialog is run. The next
 * two script a user's steps, run a real dialog and compare its content bounds with the stored
 * setting or a computed centre. The last one loads and saves the setting text without a run. The
 * stored text is built in one helper, so the tests share one idea of its format.
 */
#include <cstdio>

#include "entry/UIDataInternalMac.h"
#include "platform/windows/Screens.h"
#include "tests/entry/SystemDialogFixture.h"

namespace {

using ostrel::ktl::UIDataInternal;
using platform::MakeRect;
using platform::Rect;
using test::Key;
using test::Place;

class DialogPlacementTest : public test::SystemDialogTest {
 protected:
  // Four fields of at least four characters stand between a fixed head and tail: left, top, width
  // and height, not right and bottom. The rectangle (120, 34, 720, 434) becomes 99960004 0120 0034
  // 0600 0400 9996, written without the spaces. A minus sign counts towards the four characters,
  // so -5 is written -005.
  static std::string StoredPosition(const Rect& r) {
    char text[64];
    std::snprintf(text, sizeof text, "99960004%04d%04d%04d%04d9996", r.left, r.top, r.Width(),
                  r.Height());
    return text;
  }
  static void Store(const char* group, const std::string& text) {
    ostrel::q::GlobalSession().SetSettingsValue(ostrel::q::QString::NewString(group),
                                                ostrel::q::QString::NewString("position"),
                                                ostrel::q::QString::NewString(text.c_str()));
  }
  static Rect Content() { return platform::GetWindowBounds(test::DialogWindow()); }
  // Where a rectangle of that size is centred on the main screen, counted from the origin.
  static Rect Centred(int width, int height) {
    // The screen's own left and top are not added. On an available area of (0, 30, 1280, 800), a
    // 700 by 500 window gets left (1280 - 700) / 2 = 290 and top (770 - 500) / 2 = 135, the
    // numbers that the table of the first test expects.
    const Rect screen = platform::GetMainScreen().available;
    const int left = (screen.Width() - width) / 2;
    const int top = (screen.Height() - height) / 2;
    return MakeRect(left, top, left + width, top + height);
  }
};

TEST_F(DialogPlacementTest, TheSavedRectangleIsFittedToTheScreen) {
  const Rect screen = MakeRect(0, 30, 1280, 800);
  const Rect usable = MakeRect(100, 100, 800, 600);
  const Rect none;
  // In each row, saved is the stored rectangle, window the current one, start tells a first
  // placement from a later one, and placed is the expected answer. The large case shows the
  // arithmetic: 1400 by 900 with its right and bottom edges at 1280 and 800 starts at -120 and
  // -100.
  struct Case {
    Kind kind;
    Rect saved;
    Rect window;
    bool start;
    bool placed;
    Rect fitted;
  } cases[] = {
      // Nowhere of its own: only a save dialog, or a later placement, is centred.
      {Kind::kOpen, none, usable, true, false, none},
      {Kind::kOpen, none, usable, false, true, MakeRect(290, 135, 990, 635)},
      {Kind::kSave, none, usable, true, true, MakeRect(290, 135, 990, 635)},
      // A save dialog is at least 520 wide and 500 high.
      {Kind::kSave, MakeRect(100, 100, 400, 400), usable, true, true, MakeRect(100, 100, 620, 600)},
      // It is moved onto the screen, and a large one lies against the right and bottom edges.
      {Kind::kOpen, MakeRect(-50, 10, 650, 510), usable, true, true, MakeRect(0, 30, 700, 530)},
      {Kind::kOpen, MakeRect(0, 0, 1400, 900), usable, true, true, MakeRect(-120, -100, 1280, 800)},
      // Without a usable window the default size is used.
      {Kind::kOpen, usable, none, true, true, MakeRect(290, 135, 990, 635)},
      {Kind::kOpen, none, none, true, false, none},
      {Kind::kOpen, none, MakeRect(2000, 100, 2500, 400), false, true,
       MakeRect(290, 135, 990, 635)},
      {Kind::kChooseFolder, usable, MakeRect(0, 0, 1500, 500), true, true,
       MakeRect(0, 0, 700, 500)},
      {Kind::kOpen, none, MakeRect(0, 0, 1500, 500), true, false, none},
  };
  for (const Case& c : cases) {
    UIDataInternal& dialog = Make(c.kind);
    dialog.SetSavedRect(c.saved);
    const Rect default_rect = MakeRect(0, 0, 700, 500);
    EXPECT_EQ(dialog.FitSavedRect(screen, c.window, default_rect, c.start), c.placed) << &c - cases;
    // The fitted rectangle is compared only when a placement is expected, so the value none in
    // that column is a filler and not an expectation.
    if (c.placed) {
      EXPECT_EQ(dialog.GetSavedRect(), c.fitted) << &c - cases;
    }
  }
}

TEST_F(DialogPlacementTest, AFixedSaveWindowIsMovedButNotResized) {
  const platform::OwnedWindow fixed(platform::CreateNewWindow(
      platform::kDocumentWindowClass, platform::kWindowNoAttributes, MakeRect(0, 0, 600, 500)));
  ASSERT_TRUE(fixed);
  struct Case {
    bool starts_managed;
    bool managed_used;
    bool back_to_system;
    bool start;
    int32_t flags;
  } cases[] = {{false, false, false, false, 7}, {false, false, false, true, 2},
               {true, false, false, true, 7},   {true, true, false, true, 7},
               {false, true, false, true, 6},   {true, true, true, true, 0}};
  for (const Case& c : cases) {
    // This has to come before the dialog is made, because the dialog settles at its making whether
    // it starts managed. The assertion after it stops the test if the row's precondition does not
    // hold.
    AllowManagedDialog(c.starts_managed);
    UIDataInternal& save = Make(Kind::kSave);
    ASSERT_EQ(save.StartsManaged(), c.starts_managed);
    save.SetManagedUsed(c.managed_used);
    save.SetBackToSystem(c.back_to_system);
    EXPECT_EQ(save.GetWindowPlacementFlags(fixed.get(), c.start), c.flags) << &c - cases;
    // A window that can be resized, or none, is moved and resized.
    EXPECT_EQ(save.GetWindowPlacementFlags(nullptr, c.start), c.flags == 0 ? 0 : 6);
  }
}

TEST_F(DialogPlacementTest, ADialogOpensWhereTheUserLastLeftOneOfItsKind) {
  UIDataInternal& open = Make(Kind::kOpen);
  Rect first;
  // The steps are given before ExecuteDialog, which returns when the dialog has ended. They write
  // to first and moved by reference, so both are filled when the expectations below read them.
  user.Does([&] { first = Content(); });
  // The place is a function because the dialog's window exists only during the run. It answers a
  // point 100 to the right of the title bar's left edge, halfway up the bar.
  const Place title = [] {
    const Rect bar = platform::GetWindowBounds(test::DialogWindow(), platform::kWindowTitleBarRgn);
    return platform::MakePoint(bar.left + 100, (bar.top + bar.bottom) / 2);
  };
  user.Drags(title, [&] { return title() + platform::MakePoint(-60, 40); });
  Rect moved;
  user.Does([&] { moved = Content(); }).Presses(Key::kEscape);
  EXPECT_EQ(open.ExecuteDialog(), 1);
  // All four edges shift by the same amounts, which proves that the drag moved the window without
  // resizing it.
  EXPECT_EQ(moved, platform::MakeRect(first.left - 60, first.top + 40, first.right - 60,
                                      first.bottom + 40));
  EXPECT_EQ(Setting("dialog-open", "position"), StoredPosition(moved));

  // The same dialog run again, and a new one.
  user.Does([&] { EXPECT_EQ(Content(), moved); }).Presses(Key::kEscape);
  EXPECT_EQ(open.ExecuteDialog(), 1);
  // The second run above could have kept its place in the object. This new dialog has no such
  // memory, so it must find the place in the stored setting.
  Make(Kind::kOpen);
  user.Does([&] { EXPECT_EQ(Content(), moved); }).Presses(Key::kEscape);
  EXPECT_EQ(dialog->ExecuteDialog(), 1);
  // Each kind has its own place.
  EXPECT_EQ(Setting("dialog-folder", "position"), "(none)");
}

TEST_F(DialogPlacementTest, AFirstSaveDialogIsCentredAndOneTooHighGetsTheDefault) {
  UIDataInternal& save = Make(Kind::kSave);
  user.Does([&] {
    const Rect content = Content();
    // The dialog's own size goes into the calculation, so the test checks the centring without
    // fixing the size of a first save dialog.
    EXPECT_EQ(content, Centred(content.Width(), content.Height()));
  });
  user.Presses(Key::kEscape);
  EXPECT_EQ(save.ExecuteDialog(), 1);

  const Rect screen = platform::GetMainScreen().available;
  // The stored top is just 2 below the top of the available area. The saved size is 700 by 598, so
  // opening at 700 by 500 in the centre shows that both place and size were dropped for the
  // default.
  Store("dialog-open", StoredPosition(MakeRect(200, screen.top + 2, 900, screen.top + 600)));
  Make(Kind::kOpen);
  user.Does([&] { EXPECT_EQ(Content(), Centred(700, 500)); }).Presses(Key::kEscape);
  EXPECT_EQ(dialog->ExecuteDialog(), 1);
}

TEST_F(DialogPlacementTest, AMalformedPositionIsReplacedByNone) {
  UIDataInternal& open = Make(Kind::kOpen);
  // The first text has no digits at all, the second differs in its head, and the third has the
  // right head but stops after three of the four fields.
  for (const char* text : {"garbage", "9996000301000100010099960", "99960004010001000100"}) {
    Store("dialog-open", text);
    // A rectangle that is not empty is set first. Otherwise a load that left the old value alone
    // would pass as one that cleared it.
    open.SetSavedRect(MakeRect(1, 2, 3, 4));
    open.LoadWindowPosition();
    EXPECT_EQ(open.GetSavedRect(), Rect{}) << text;
    EXPECT_EQ(Setting("dialog-open", "position"), "") << text;
  }
  Store("dialog-open", StoredPosition(MakeRect(120, 34, 720, 434)));
  open.LoadWindowPosition();
  EXPECT_EQ(open.GetSavedRect(), MakeRect(120, 34, 720, 434));
  open.SetSavedRect(MakeRect(-5, 10, 695, 510));
  open.SaveWindowPosition();
  // The text is spelled out here instead of built by StoredPosition, so the format is also checked
  // against a literal: left -005, top 0010, width 0700, height 0500.
  EXPECT_EQ(Setting("dialog-open", "position"),
            "99960004-005001007000500"
            "9996");
}

}  // namespace

/*
 * Checks the window calls from both ends: what the program is told through calls, events and
 * handlers, and what the headless display shows. Steps such as clicks and drags are queued on the
 * user and run by Acts, so expectations on their effects come after it or inside a Does step. Many
 * expected rectangles follow from the two overlapping bounds of the fixture, a 1280 by 800 screen
 * and a document title bar 22 pixels high.
 */
#include "platform/windows/WindowsFixture.h"

namespace platform {
namespace {

using WindowsTest = WindowsFixture;

constexpr WindowAttributes kStandard = kWindowStandardHandlerAttribute;
// Lies in both fixture rectangles, so the window found here depends on the stacking order.
constexpr Point kOverlap = MakePoint(260, 190);

test::Place PartOf(WindowRef window, WindowRegionCode code) {
  // The region is looked up when the place is asked for, not when the script is written, so a step
  // still hits the part after the window has moved or changed size.
  return [=] { return GetWindowBounds(window, code).Center(); };
}

TEST_F(WindowsTest, GroupsKeepTheirOrderOnTheScreenToo) {
  const WindowRef palette = Open(kFloatingWindowClass);
  const WindowRef first = Open();
  const WindowRef second = Open(kDocumentWindowClass, kSecondBounds);
  Paint(first, kWideOpenRect, 0xFF0000);
  // The palette was opened first and yet stands in front: the group decides before the order of
  // opening, and within a group the latest window leads.
  EXPECT_THAT(GetVisibleWindows(), ElementsAre(palette, second, first));
  EXPECT_EQ(FindWindow(kOverlap).window, palette);
  // The palette covers the point as well, so only a search by class gets to the document beneath.
  EXPECT_EQ(FindWindowOfClass(kOverlap, kDocumentWindowClass).window, second);
  EXPECT_EQ(GetNextWindowOfClass(second, kDocumentWindowClass, true), first);

  SelectWindow(first);
  // The selected window passes the other document but not the palette, whose unpainted white still
  // hides the red until it is hidden.
  EXPECT_EQ(user.Sees(kOverlap), 0xFFFFFFu);
  HideWindow(palette);
  EXPECT_EQ(user.Sees(kOverlap), 0xFF0000u);
  // In the utility group the second window stays ahead, even when the first is brought to the
  // front of the documents.
  SetWindowGroup(second, GetWindowGroupOfClass(kUtilityWindowClass));
  BringToFront(first);
  EXPECT_THAT(GetVisibleWindows(), ElementsAre(second, first));
}

TEST_F(WindowsTest, TheDesktopDecidesWhichWindowAClickHits) {
  const WindowRef behind = Open();
  Open(kDocumentWindowClass, kSecondBounds);
  // The list runs from front to back, so index 1 is the window behind. The point lies in both
  // windows, and the one named by the desktop must win over what the stacking order suggests.
  user.display().Inject(display::ButtonChanged{
      .down = true, .where = kOverlap, .window = user.display().GetWindows()[1].id});
  user.Acts();
  EXPECT_EQ(FindWindow(Unhandled(kMouseDown).at(0).where).window, behind);
}

TEST_F(WindowsTest, FindWindowTellsThePartsApart) {
  Open(kDocumentWindowClass, kFirstBounds, kWindowResizableAttribute);
  Open(kMenuBarWindowClass, MakeRect(0, 0, 1280, 24));
  // Covers the whole screen and is opened last, yet none of the points below may report it.
  Open(kOverlayWindowClass, MakeRect(0, 0, 1280, 800));
  // The content starts at y 100 and the title bar 22 above it, so y 78 still drags and y 77 is
  // desktop. Right edges are exclusive: x 300 is already outside.
  for (const auto& [point, part] : {std::pair{MakePoint(100, 100), kInContent},
                                    {MakePoint(150, 78), kInDrag},
                                    {MakePoint(150, 77), kInDesk},
                                    {MakePoint(285, 185), kInGrow},
                                    {MakePoint(300, 199), kInDesk},
                                    {MakePoint(5, 5), kInMenuBar}}) {
    EXPECT_EQ(FindWindow(point).part, part) << testing::PrintToString(point);
  }
  // The menu bar takes its 24 rows away from the space for other windows.
  EXPECT_EQ(GetMainScreen().available, MakeRect(0, 24, 1280, 800));
  EXPECT_EQ(GetRegionBounds(GetGrayRgn()), MakeRect(0, 24, 1280, 800));
}

TEST_F(WindowsTest, AClickInAnInactiveWindowOnlyActivatesItUnlessAHandlerSaysOtherwise) {
  const WindowRef first = Open(kDocumentWindowClass, kFirstBounds, kStandard);
  const WindowRef second = Open(kDocumentWindowClass, kSecondBounds, kStandard);
  On(second, kEventWindowDeactivated, Log("second off"));
  On(first, kEventWindowActivated, Log("first on"));
  On(first, kEventWindowFocusAcquired, Log("first focused"));
  // The click brings the first window forward and is used up by that. The old window hears of its
  // loss before the new one hears of its activation, and the focus comes last.
  user.Clicks(In(first, 5, 5)).Acts();
  EXPECT_THAT(log, ElementsAre("second off", "first on", "first focused"));
  EXPECT_THAT(Unhandled(kMouseDown), IsEmpty());

  // The handler keeps the default answer of not handled; the parameter it sets is what counts.
  On(second, kEventWindowGetClickActivation, [](EventRef event) {
    SetEventParameter(event, kEventParamClickActivation, kParamTypeClickActivation,
                      kDoNotActivateAndHandleClick);
  });
  // The first window is in front now. The point is (400, 230) on the screen, clear of that
  // window's corner at (300, 200), so the click really lands on the second.
  user.Clicks(In(second, 150, 80)).Acts();
  EXPECT_EQ(Unhandled(kMouseDown).size(), 1u);
  EXPECT_TRUE(IsWindowHilited(first));
  EXPECT_FALSE(IsWindowActive(second));
}

TEST_F(WindowsTest, TheFocusFollowsTheChoiceAndReturnsWhenTheWindowGoes) {
  const WindowRef document = Open();
  const WindowRef palette = Open(kFloatingWindowClass, kSecondBounds);
  // Showing a floating window does not take the focus from the document.
  EXPECT_EQ(GetUserFocusWindow(), document);
  SetUserFocusWindow(palette);
  EXPECT_EQ(GetUserFocusWindow(), palette);
  // Deactivating the palette hands the focus back to the document without a click.
  ActivateWindow(palette, false);
  EXPECT_EQ(GetUserFocusWindow(), document);
  ActivateWindow(palette, true);
  // The check is a step of the script, as the next click takes the focus away again before Acts
  // returns.
  user.Clicks(In(palette, 5, 5)).Does([&] { EXPECT_EQ(GetUserFocusWindow(), palette); });
  user.Clicks(In(document, 5, 5)).Acts();
  EXPECT_EQ(GetUserFocusWindow(), document);

  const WindowRef alert = Open(kAlertWindowClass);
  EXPECT_FALSE(IsWindowActive(document));
  DisposeWindow(alert);
  user.Acts();
  EXPECT_TRUE(IsWindowActive(document));
  // The palette floats in front at index 0, so the document is at index 1.
  EXPECT_EQ(user.desktop().focus, user.display().GetWindows()[1].id);
}

TEST_F(WindowsTest, ModalStatesNestAndBlockOlderWindows) {
  const WindowRef outer = Open(kMovableModalWindowClass);
  BeginAppModalStateForWindow(outer);
  // A plain document window: its modal hint below comes from the modal state and not from its
  // class.
  const WindowRef inner = Open(kDocumentWindowClass, kSecondBounds);
  BeginAppModalStateForWindow(inner);
  EXPECT_THAT(GetVisibleWindows(), ElementsAre(inner, outer));

  // Three acts aim at the blocked window. Two of them beep, and none leaves an event for the
  // program.
  user.Clicks(In(outer, 5, 5)).SwitchesTo(outer).ClosesWindow(outer).Acts();
  EXPECT_EQ(user.desktop().beeps, 2);
  EXPECT_THAT(user.TakeUnhandledEvents(), IsEmpty());
  const auto on_desktop = user.display().GetWindows();
  EXPECT_EQ(user.desktop().focus, on_desktop[0].id);
  EXPECT_TRUE(on_desktop[0].hints.modal);
  // The inner window is tied to the outer one, although no test step sets an owner.
  EXPECT_EQ(on_desktop[0].hints.owner, on_desktop[1].id);

  // The modal state is not ended by a call of its own; disposing of its window is enough to let
  // clicks reach the outer window again, which keeps its own state.
  DisposeWindow(inner);
  user.Clicks(In(outer, 5, 5)).Acts();
  EXPECT_EQ(Unhandled(kMouseDown).size(), 1u);
}

TEST_F(WindowsTest, TheCloseButtonClosesADocumentAndCancelsADialog) {
  const WindowRef document = Open(kDocumentWindowClass, kFirstBounds, kWindowCloseBoxAttribute);
  const WindowRef dialog = Open(kMovableModalWindowClass, kSecondBounds, kWindowCloseBoxAttribute);
  // No window is named and the dialog was opened last, so the request goes to it. It turns into an
  // Escape key for the program, and the dialog stays until the program reacts.
  user.ClosesWindow().Acts();
  EXPECT_EQ(Unhandled(kKeyDown).at(0).CharCode(), kEscapeCharCode);
  EXPECT_TRUE(IsWindowVisible(dialog));

  // Out of the way, so that the next request reaches the document.
  HideWindow(dialog);
  // The handler just listens and answers not handled, so the usual closing still follows and the
  // window disappears.
  On(document, kEventWindowClose, Log("asked"));
  user.ClosesWindow().Acts();
  EXPECT_THAT(log, ElementsAre("asked"));
  EXPECT_FALSE(IsWindowVisible(document));
}

TEST_F(WindowsTest, GeometryAnswersAtOnceAndTheEventComesInsideTheCall) {
  const WindowRef window = Open();
  std::vector<uint32_t> changes;
  On(window, kEventWindowBoundsChanged, [&](EventRef event) {
    changes.push_back(*GetEventParameter<uint32_t>(event, kEventParamAttributes, kParamTypeUInt32));
    // Inside the event the window already answers with its new bounds.
    EXPECT_EQ(GetEventParameter<Rect>(event, kEventParamCurrentBounds, kParamTypeRect),
              GetWindowBounds(window));
  });
  MoveWindowStructure(window, 10, 10);
  SizeWindow(window, 250, 100);
  // The same size again changes nothing and sends no event, hence two entries for three calls.
  SizeWindow(window, 250, 100);
  // The move reports 8 and the change of size 4.
  EXPECT_THAT(changes, ElementsAre(8, 4));
  // The structure starts at (10, 10) and the content 22 lower, at y 32. Content of 250 by 100 then
  // ends at (260, 132).
  EXPECT_EQ(GetWindowBounds(window, kWindowStructureRgn), MakeRect(10, 10, 260, 132));
  // Just the 50 new columns are damaged, from 10 + 200 to 10 + 250; the rest was drawn already and
  // moved along.
  EXPECT_EQ(GetWindowBounds(window, kWindowUpdateRgn), MakeRect(210, 32, 260, 132));
  const PortScope port(GetWindowPort(window));
  EXPECT_EQ(LocalToGlobal(MakePoint(1, 1)), MakePoint(11, 33));
}

TEST_F(WindowsTest, TheUserResizesAndZoomsWithinTheLimits) {
  const WindowRef window =
      Create(kDocumentWindowClass, kFirstBounds, kStandard | kWindowResizableAttribute);
  // Answers kNoErr so that the size is taken as the limit. It is installed before the window is
  // shown, which is why Create is used instead of Open.
  On(
      window, kEventWindowGetMaximumSize,
      [](EventRef event) {
        SetEventParameter(event, kEventParamDimensions, kParamTypePoint, MakePoint(400, 2000));
      },
      kNoErr);
  On(window, kEventWindowResizeCompleted, Log("resized"));
  ShowWindow(window);

  user.ResizesWindow(window, 900, 150).Acts();
  // The width of 900 is cut to the handler's 400, while the height of 150 is within its 2000.
  EXPECT_EQ(GetWindowBounds(window), MakeRect(100, 100, 500, 250));
  EXPECT_EQ(user.Sees(In(window, 399, 149)), 0xFFFFFFu);
  user.Drags(PartOf(window, kWindowGrowRgn), MakePoint(0, 0)).Acts();
  // Dragging far past the top left corner stops at the smallest size, 64 by 32.
  EXPECT_EQ(GetWindowBounds(window), MakeRect(100, 100, 164, 132));
  EXPECT_THAT(log, ElementsAre("resized", "resized"));

  ZoomWindow(window, kInZoomOut);
  EXPECT_TRUE(IsWindowInStandardState(window));
  // The standard state keeps the limit of 400 in width. In height it runs from 22, which leaves
  // room for the title bar, to the bottom of the screen at 800.
  EXPECT_EQ(GetWindowBounds(window), MakeRect(100, 22, 500, 800));
  // Zooming in returns to the size the user had chosen, not to the one at creation.
  ZoomWindow(window, kInZoomIn);
  EXPECT_EQ(GetWindowBounds(window), MakeRect(100, 100, 164, 132));
}

TEST_F(WindowsTest, WeTrackTheTitleBarOfAFloatingWindow) {
  const WindowRef palette =
      Open(kFloatingWindowClass, kFirstBounds,
           kStandard | kWindowCloseBoxAttribute | kWindowCollapseBoxAttribute);
  // A negative y is in the title bar above the content. The pointer goes 40 right and 20 down, and
  // the window with it.
  user.Drags(In(palette, 100, -3), In(palette, 140, 17)).Acts();
  EXPECT_EQ(GetWindowBounds(palette), MakeRect(140, 120, 340, 220));

  // Painted once, to see later that the picture survives collapsing without being drawn again.
  Paint(palette, kWideOpenRect, 0x00FF00);
  user.Clicks(PartOf(palette, kWindowCollapseBoxRgn)).Acts();
  // The window now ends at y 120, where its content used to begin, so only the title bar is left
  // and a point in the former content hits the desktop.
  EXPECT_EQ(user.display().GetWindows()[0].bounds.bottom, 120);
  EXPECT_EQ(FindWindow(MakePoint(150, 130)).part, kInDesk);
  user.Clicks(PartOf(palette, kWindowCollapseBoxRgn)).Acts();
  EXPECT_EQ(user.Sees(In(palette, 199, 99)), 0x00FF00u);

  // The button is pressed on the close box but let go over the content, which must not close the
  // window.
  user.Drags(PartOf(palette, kWindowCloseBoxRgn), In(palette, 100, 50)).Acts();
  EXPECT_TRUE(IsWindowVisible(palette));
  // The window goes in the middle of its own close event, and the handler then answers not
  // handled, so the code that sent the event has to cope with a window that no longer exists.
  On(palette, kEventWindowClose, [&](EventRef) { DisposeWindow(palette); });
  user.Clicks(PartOf(palette, kWindowCloseBoxRgn)).Acts();
  EXPECT_FALSE(IsValidWindowPtr(palette));
}

TEST_F(WindowsTest, ConstrainingBringsAWindowIntoView) {
  struct Case {
    Rect before;
    WindowRegionCode code;
    WindowConstrainOptions options;
    Rect after;
  };
  constexpr auto kPartly = kWindowConstrainMoveRegardlessOfFit | kWindowConstrainAllowPartial;
  // The structure reaches 22 above the content, so in the first case the top moves from 0 to 22. A
  // window wider than the screen stays put unless it may be resized. With kPartly a visible piece
  // of the title bar is enough; in the last case none is visible, and the bar is moved to y 778 to
  // 800, just above the bottom edge.
  const Case cases[] = {
      {MakeRect(1200, 0, 1400, 100), kWindowStructureRgn, 0, MakeRect(1080, 22, 1280, 122)},
      {MakeRect(50, 50, 2050, 150), kWindowStructureRgn, 0, MakeRect(50, 50, 2050, 150)},
      {MakeRect(50, 50, 2050, 150), kWindowStructureRgn, kWindowConstrainMayResize,
       MakeRect(0, 50, 1280, 150)},
      {MakeRect(1200, 50, 1400, 150), kWindowDragRgn, kPartly, MakeRect(1200, 50, 1400, 150)},
      {MakeRect(3000, 900, 3200, 1000), kWindowDragRgn, kPartly, MakeRect(1080, 800, 1280, 900)},
  };
  for (const Case& test : cases) {
    // Created but not shown: constraining works on the bounds alone.
    const WindowRef window = Create(kDocumentWindowClass, test.before);
    ConstrainWindowToScreen(window, test.code, test.options);
    EXPECT_EQ(GetWindowBounds(window), test.after);
  }
}

TEST_F(WindowsTest, WindowsLeaveAScreenThatIsUnplugged) {
  constexpr Rect kMain = MakeRect(0, 0, 1000, 700), kSide = MakeRect(-800, 0, 0, 600);
  user.display().SetMonitors({{kMain, kMain}, {kSide, kSide}});
  const WindowRef window = Open(kDocumentWindowClass, MakeRect(-500, 100, -300, 200));
  user.Acts();
  EXPECT_EQ(GetScreenFor(GetWindowBounds(window)).bounds, kSide);
  // The side screen is 100 shorter than the main one, so this point is below it and on no screen
  // at all.
  EXPECT_FALSE(GetScreenAt(MakePoint(-5, 650)));

  user.display().SetMonitors({{kMain, kMain}});
  user.Acts();
  // The window moves just as far as needed, to the left edge of the remaining screen; its height
  // on the screen and its size are kept.
  EXPECT_EQ(GetWindowBounds(window), MakeRect(0, 100, 200, 200));
}

TEST_F(WindowsTest, ShapesComeFromADefinitionOrAHandler) {
  const OwnedWindow bordered(CreateCustomWindow(
      {[](WindowRef window, WindowRegionCode, RgnHandle region) {
         // One pixel of border around the content on every side. The region is in screen
         // coordinates, so it has to be worked out again after a move: (510, 500) gives (509,
         // 499).
         RectRgn(region, InsetRect(GetWindowBounds(window), -1, -1));
         return kNoErr;
       },
       [](WindowRef, Point) { return kInContent; }},
      kFloatingWindowClass, kWindowCloseBoxAttribute, MakeRect(500, 500, 600, 600)));
  ShowWindow(bordered.get());
  MoveWindow(bordered.get(), 510, 500);
  EXPECT_EQ(GetWindowBounds(bordered.get(), kWindowStructureRgn), MakeRect(509, 499, 611, 601));
  // This corner is in the border, outside the content; the answer comes from the definition's own
  // hit test, which says kInContent everywhere.
  EXPECT_EQ(FindWindow(MakePoint(509, 499)).part, kInContent);

  const WindowRef docked = Open(kFloatingWindowClass);
  const EventHandlerRef shaper = On(
      docked, kEventWindowGetRegion,
      [](EventRef event) {
        // Unlike the definition above, the handler answers in coordinates of the window. Here (0,
        // 12) ends up at (100, 100) on the screen, so the origin is at (100, 88).
        RectRgn(*GetEventParameter<RgnHandle>(event, kEventParamRgnHandle, kParamTypeRgnHandle),
                MakeRect(0, 12, 16, 112));
      },
      kNoErr);
  ReshapeCustomWindow(docked);
  EXPECT_EQ(GetWindowBounds(docked, kWindowStructureRgn), MakeRect(100, 100, 116, 200));
  EXPECT_EQ(user.Sees(In(docked, 15, 0)), 0xFFFFFFu);
  // One pixel past the new shape the desktop shows through. The mask drops the alpha byte, which
  // Sees does not return.
  EXPECT_EQ(user.Sees(In(docked, 16, 0)), display::HeadlessDisplay::kDesktopPixel & 0xFFFFFF);
  RemoveEventHandler(shaper);
  // Removing the handler is not enough in itself: the shape is asked for again here, and the title
  // bar above the content is back.
  ReshapeCustomWindow(docked);
  EXPECT_EQ(FindWindow(MakePoint(150, 99)).part, kInDrag);
}

TEST_F(WindowsTest, AWindowIsPaintedBeforeItAppearsAndOnlyDamageIsSentLater) {
  const WindowRef window = Create();
  uint32_t color = 0xFF0000;
  // The color is captured by reference, so the later change to blue applies to the next drawing.
  On(
      window, kEventWindowDrawContent, [&](EventRef) { Paint(window, kWideOpenRect, color); },
      kNoErr);
  ShowWindow(window);
  // Showing does not put the window on the display yet; it has to be drawn first, so no empty
  // frame is seen.
  EXPECT_THAT(user.display().GetWindows(), IsEmpty());
  user.Acts();
  EXPECT_EQ(user.desktop().presented_pixels, 200 * 100);

  color = 0x0000FF;
  InvalWindowRect(window, MakeRect(10, 10, 30, 20));
  // Takes away all damage from x 20 on. Of the 20 by 10 pixels marked above, the 10 by 10 from
  // (10, 10) to (20, 20) remain.
  ValidWindowRect(window, MakeRect(20, 0, 99, 99));
  user.Waits(5).Acts();
  EXPECT_EQ(user.desktop().presented_pixels, 200 * 100 + 10 * 10);
  EXPECT_EQ(user.Sees(In(window, 19, 19)), 0x0000FFu);
  // The handler paints the whole window blue, but drawing is clipped to the damage, so the pixel
  // next to it stays red.
  EXPECT_EQ(user.Sees(In(window, 20, 19)), 0xFF0000u);
  // The handler answered kNoErr, which leaves no update event for the program.
  EXPECT_THAT(Unhandled(kUpdateEvent), IsEmpty());
}

TEST_F(WindowsTest, AnUpdateThatNobodyDrawsIsReportedOnce) {
  const WindowRef window = Open();
  InvalWindowRect(window, MakeRect(0, 0, 10, 10));
  user.Waits(1).Acts();
  EXPECT_THAT(Unhandled(kUpdateEvent),
              ElementsAre(testing::Property(&EventRecord::MessageWindow, window)));
  // Until EndUpdate drawing is clipped to the damaged 10 by 10 pixels, so painting the whole
  // window black changes (9, 9) but not (10, 9).
  BeginUpdate(window);
  Paint(window, kWideOpenRect, 0x000000);
  EndUpdate(window);
  EXPECT_EQ(user.Sees(In(window, 9, 9)), 0x000000u);
  EXPECT_EQ(user.Sees(In(window, 10, 9)), 0xFFFFFFu);
}

TEST_F(WindowsTest, ScreenUpdateBracketsNestAndHidingNeedsNoWait) {
  const WindowRef window = Open();
  // Reads the display itself, with the alpha byte on top, to tell what has been presented from
  // what is merely in the window's buffer.
  const auto shown = [this] { return user.display().Capture(MakeRect(100, 100, 101, 101))[0]; };
  {
    const ScreenUpdateScope outer;
    {
      const ScreenUpdateScope inner;
      Paint(window, kWideOpenRect, 0x000000);
      // Even an explicit flush is held back while a bracket is open. The end of the inner one
      // releases nothing; the outermost does.
      QDFlushPortBuffer(GetWindowPort(window));
    }
    EXPECT_EQ(shown(), 0xFFFFFFFF);
  }
  EXPECT_EQ(shown(), 0xFF000000);
  ShowHide(window, false);
  EXPECT_THAT(user.display().GetWindows(), IsEmpty());
}

TEST_F(WindowsTest, OverlaysAndTranslucentWindowsLetTheOthersShowThrough) {
  const WindowRef back = Open();
  const WindowRef overlay = Open(kOverlayWindowClass);
  Paint(overlay, MakeRect(0, 0, 10, 10), 0x000000);
  // Pixels of the overlay that were never painted are transparent.
  EXPECT_EQ(user.Sees(In(back, 10, 10)), 0xFFFFFFu);
  EXPECT_EQ(user.Sees(In(back, 9, 9)), 0x000000u);
  SetWindowAlpha(overlay, 0.8f);
  // Black at 0.8 over white leaves a fifth of the white: 255 * 0.2 is 51, or 0x33.
  EXPECT_EQ(user.Sees(In(back, 9, 9)), 0x333333u);

  const uint32_t start = TickCount();
  ZoomRects(MakeRect(0, 0, 10, 10), kFirstBounds, 10);
  // The call lasts for all of its 10 ticks and leaves no window behind in the list.
  EXPECT_EQ(TickCount() - start, 10u);
  EXPECT_THAT(GetVisibleWindows(), ElementsAre(overlay, back));
}

TEST_F(WindowsTest, TheFirstPopupHoldsTheGrabAndNoneTakesTheFocus) {
  const WindowRef document = Open();
  const WindowRef menu = Open(kPopupWindowClass);
  // Taken while the menu is the front window, before the submenu pushes it to index 1.
  const display::WindowId grab = user.display().GetWindows()[0].id;
  const WindowRef submenu = Open(kPopupWindowClass, kSecondBounds);
  EXPECT_EQ(GetUserFocusWindow(), document);
  DisposeWindow(submenu);
  // The submenu neither took the grab when it opened nor ends it when it goes.
  EXPECT_EQ(user.desktop().grab, grab);
  DisposeWindow(menu);
  EXPECT_EQ(user.desktop().grab, display::kNoWindow);
}

TEST_F(WindowsTest, MinimisingAndTheDesktopsMarksGoBothWays) {
  const WindowRef window = Open();
  On(window, kEventWindowCollapsed, Log("collapsed"));
  // Here the desktop minimises the window and the program learns of it; further down the program
  // restores it and the desktop learns of that.
  user.display().Inject(display::WindowMinimized{user.display().GetWindows()[0].id, true});
  user.Acts();
  EXPECT_THAT(log, ElementsAre("collapsed"));
  EXPECT_EQ(FindWindow(kOverlap).part, kInDesk);

  CollapseWindow(window, false);
  SetWindowTitle(window, u"Notes");
  SetWindowModified(window, true);
  user.SwitchesToAnotherProgram().Does([] { RequestUserAttention(true); }).Acts();
  const auto state = user.display().GetWindows()[0];
  EXPECT_FALSE(state.minimized);
  // The mark for unsaved changes is put in front of the title given to the desktop.
  EXPECT_EQ(state.hints.title, "• Notes");
  EXPECT_TRUE(state.hints.urgent);
  user.SwitchesTo(window).Acts();
  // The request for attention ends once the user comes back to the window.
  EXPECT_FALSE(user.display().GetWindows()[0].hints.urgent);
}

TEST_F(WindowsTest, AForeignWindowCanOwnADialog) {
  constexpr uint64_t kId = display::HeadlessDisplay::kForeignWindowId;
  // Without a window of that id on the desktop there is nothing to wrap.
  EXPECT_EQ(WrapForeignWindow(kId), nullptr);
  user.desktop().foreign_window = MakeRect(400, 300, 800, 700);
  const OwnedWindow parent(WrapForeignWindow(kId));
  const WindowRef dialog = Create(kMovableModalWindowClass);
  // Comes before CenterWindow, which goes by the owner here and not by the screen.
  SetWindowOwner(dialog, parent.get());
  SetWindowTitle(dialog, u"Größe");
  CenterWindow(dialog);
  ShowWindow(dialog);
  FlushWindows();

  const auto state = user.display().GetWindows().at(0);
  // Across, the spare 200 pixels are split evenly, 100 on each side. Down, 300 are spare and a
  // third goes above, so the dialog sits higher than the middle.
  EXPECT_EQ(state.bounds, MakeRect(500, 400, 700, 500));
  EXPECT_EQ(state.hints.owner, kId);
  EXPECT_EQ(state.hints.title, "Größe");
  // The dialog is not resizable, so the desktop is given its present size as the maximum.
  EXPECT_EQ(state.hints.maximum_size, MakePoint(200, 100));
}

TEST_F(WindowsTest, AttachmentsDieWithTheWindowWhichMayDisposeOfItself) {
  struct Note : WindowAttachment {
    Note(WindowRef window, std::vector<std::string>& log) : window(window), log(log) {}
    // Logs whether the window still exists when its attachment is destroyed, which code in such a
    // destructor may rely on.
    ~Note() override { log.push_back(IsValidWindowPtr(window) ? "released" : "too late"); }
    WindowRef window;
    std::vector<std::string>& log;
  };
  const WindowRef window = Open();
  // The first window is the one to attach to; what follows goes to the constructor of Note.
  const Note* note = AttachToWindow<Note>(window, window, log);
  EXPECT_EQ(GetWindowAttachment<Note>(window), note);
  On(window, kEventWindowClosed, Log("closed"));
  // The window disposes of itself while it is being asked to draw. Nothing may be drawn or
  // reported for it afterwards.
  On(window, kEventWindowDrawContent, [&](EventRef) { DisposeWindow(window); });
  InvalWindowRect(window, kWideOpenRect);
  user.Acts();
  EXPECT_THAT(log, ElementsAre("closed", "released"));
  EXPECT_THAT(Unhandled(kUpdateEvent), IsEmpty());
  // A reference to a window that is gone is recognised and gives a null port.
  EXPECT_EQ(GetWindowPort(window), nullptr);
}

}  // namespace
}  // namespace platform

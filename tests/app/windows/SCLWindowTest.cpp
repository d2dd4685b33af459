// Kinds, order, activation, and the life of windows.
#include "WindowFixtures.h"
#include "app/windows/SCLWindowProxy.h"
#include "graphics/container-views/SCLLineDraggerCarbonUtils.h"
#include "platform/widgets/Controls.h"

namespace test {
namespace {

using namespace platform;

// The table checks the static mapping alone, without making windows. The low bits of a kind count
// too: 0x12000000 and 0x1200007C are both modal here, yet the first gives class 3 and is
// frameless, while the second gives class 5 and is not.
TEST_F(WindowTest, KindsMapToClassesAndAttributes) {
  const struct {
    SCLWindowKind kind;
    SCLWindowLayer layer;
    int window_class;
    WindowAttributes attributes;
    bool frameless = false;
  } cases[] = {
      {0x00700000, kDocument, 6, 0x1200001F}, {0x00400000, kDocument, 6, 0x12000001},
      {0x00600000, kFloating, 5, 0x12000009}, {0x10700000, kModal, 3, 0x12000010},
      {0x14000000, kModal, 4, 0x12000000},    {0x12000000, kModal, 3, 0x12000000, true},
      {0x1200007C, kModal, 5, 0x12000000},    {0x15000000, kFloating, 6, 0x12000000},
      {0x2070007C, kFloating, 18, 0},         {0x00000041, kDocument, 1, 0},
  };
  for (const auto& c : cases) {
    const SCLWindowStyle expected{WindowClass(c.window_class), c.attributes, c.frameless};
    EXPECT_EQ(SCLWindow::MapKindToWindowClass(c.kind, c.layer), expected) << std::hex << c.kind;
  }
  // The layer asked for is not always the one kept: a movable dialog opened as modal is filed with
  // the documents.
  EXPECT_EQ(Open("d", kModal, kWindowKindMovableDialog)->GetLayer(), kDocument);
}

TEST_F(WindowTest, AnAlertShowsAboveALineBeingDragged) {
  // Nothing keeps the pointer that Open returns, so each window in this test is destroyed at the
  // end of its own statement, before the next one opens.
  EXPECT_EQ(GetWindowGroup(Open("a", kModal, kWindowKindAlert)->GetWindowRef()),
            WindowGroupRef::kModal);
  SCLLineDraggerCarbonUtils::OpenOverlay();
  EXPECT_EQ(GetWindowGroup(Open("b", kModal, kWindowKindAlert)->GetWindowRef()),
            WindowGroupRef::kOverlay);
  EXPECT_EQ(GetWindowGroup(Open("c", kModal, kWindowKindDialog)->GetWindowRef()),
            WindowGroupRef::kModal);
  // The overlay is opened by a static call and belongs to none of the windows here, so the test
  // has to close it itself.
  SCLLineDraggerCarbonUtils::CloseOverlay();
}

TEST_F(WindowTest, AWindowMovesOnlyWithinItsRun) {
  // The declarators are initialised from left to right, so the windows open as a, f, m, b, g, n.
  // Each lands at the front of its own layer, with modal windows above floating ones and those
  // above documents, which gives "nmgfba".
  const auto a = Open("a"), f = Open("f", kFloating), m = Open("m", kModal), b = Open("b"),
             g = Open("g", kFloating), n = Open("n", kModal);
  EXPECT_EQ(Order(), "nmgfba");
  // As g already leads the floating windows, raising it changes nothing; a passes b but stops
  // below f.
  g->BringToFront();
  a->BringToFront();
  EXPECT_EQ(Order(), "nmgfab");

  // A collapsed window falls behind m without leaving the modal run, and the activation goes to m.
  // Expanding it undoes both.
  CollapseWindow(n->GetWindowRef(), true);
  EXPECT_EQ(Order(), "mngfab");
  EXPECT_EQ(SCLWindow::GetActiveWindow(), m.get());
  CollapseWindow(n->GetWindowRef(), false);
  EXPECT_EQ(Order(), "nmgfab");
  EXPECT_EQ(SCLWindow::GetActiveWindow(), n.get());

  g->Hide();
  EXPECT_EQ(SCLWindow::FindByWindowRef(g->GetWindowRef()), nullptr);
  EXPECT_TRUE(SCLWindow::GetHiddenWindowList().HasItem(g.get()));
  EXPECT_EQ(SCLWindow::GetVisibleDocumentWindows()->GetCount(), 2);
}

TEST_F(WindowTest, AParentTakesAWindowToTheDocumentsAndBack) {
  const auto a = Open("a"), f = Open("f", kFloating), g = Open("g", kFloating);
  g->SetParentWindow(a.get());
  // The repeated call must change nothing: g still stands once in the list, directly in front of
  // its parent and below f.
  g->SetParentWindow(a.get());
  EXPECT_EQ(Order(), "fga");
  const auto b = Open("b");
  EXPECT_EQ(Order(), "fbga");
  g->SetParentWindow(nullptr);
  EXPECT_EQ(Order(), "gfba");
}

TEST_F(WindowTest, TheActivationPassesOn) {
  WindowOwner owner;
  const auto a = Open("a"), f = Open("f", kFloating);
  a->SetHandler(&owner);
  const WatchedView *in_a = AddView(*a), *in_f = AddView(*f);
  auto m = Open("m", kModal);
  EXPECT_FALSE(a->IsHilited());

  // Destroying the modal window is enough to hand the activation back to a, its owner and its
  // views.
  m.reset();
  EXPECT_EQ(SCLWindow::GetActiveWindow(), a.get());
  EXPECT_EQ(owner.active_window, a.get());
  EXPECT_TRUE(a->IsHilited() && in_a->active);

  // Selecting a palette moves the active state of the views from a to f, although the toolbox
  // still counts the window of a as active.
  f->Select();
  EXPECT_TRUE(in_f->active && !in_a->active && IsWindowActive(a->GetWindowRef()));
  f->Activate(false);
  EXPECT_TRUE(in_a->active && !in_f->active);

  f->Select();
  // Deactivating the document clears the floating window's activation as well, whereas
  // deactivating the palette above gave it back to the document.
  a->Activate(false);
  EXPECT_EQ(SCLWindow::GetActiveWindow(), nullptr);
  EXPECT_EQ(SCLWindow::GetActiveFloatingWindow(), nullptr);
}

// A toolbox dialog, such as an alert, dims the window behind it while it is in front.
TEST_F(WindowTest, TheActiveWindowIsDrawnAgainWhenADialogOfTheToolboxLeaves) {
  const auto a = Open("a");
  const WatchedView* view = AddView(*a);
  UpdateWindowsNow();
  const OwnedWindow dialog(
      CreateNewWindow(kMovableModalWindowClass, kWindowNoAttributes, MakeRect(0, 0, 100, 50)));
  ShowWindow(dialog.get());
  SelectWindow(dialog.get());
  ASSERT_FALSE(IsWindowActive(a->GetWindowRef()));
  // Flushing the updates that the dialog caused keeps them out of the baseline, so a higher count
  // later must come from a returning to the front.
  UpdateWindowsNow();
  const int draws = view->draws;

  SelectWindow(a->GetWindowRef());
  UpdateWindowsNow();
  EXPECT_EQ(SCLWindow::GetActiveWindow(), a.get());
  EXPECT_GT(view->draws, draws);
}

TEST_F(WindowTest, PalettesLeaveWithTheApplication) {
  const auto a = Open("a"), f = Open("f", kFloating);
  f->SetHidesOnDeactivate(true);
  SCLWindow::SuspendResumeWindows(false);
  EXPECT_FALSE(a->IsHilited() || IsWindowVisible(f->GetWindowRef()));
  SCLWindow::SuspendResumeWindows(true);
  EXPECT_TRUE(a->IsHilited() && f->IsHilited() && IsWindowVisible(f->GetWindowRef()));
}

TEST_F(WindowTest, AnOwnerMayRefuseHidingButNotDeletion) {
  WindowOwner owner;
  owner.lets_hide = false;
  auto window = Open("a");
  window->SetHandler(&owner);
  // The ref is copied now because the window object is gone by the time its validity is checked.
  const WindowRef ref = window->GetWindowRef();
  user.ClosesWindow(ref).Acts();
  EXPECT_TRUE(window->IsVisible());

  window.reset();
  // The single request comes from the refused close. Deletion tells the owner of the removal
  // without asking whether the window may hide.
  EXPECT_EQ(owner.hide_requests, 1);
  EXPECT_EQ(owner.removals, 1);
  EXPECT_FALSE(IsValidWindowPtr(ref));
  EXPECT_EQ(SCLWindow::GetActiveWindow(), nullptr);
}

// A document that is asked about its last window closes.
TEST_F(WindowTest, RebuildingAWindowDoesNotCloseIt) {
  // Declared before the window, the owner is destroyed after it and can still be told of the
  // removal.
  WindowOwner owner;
  const auto window = Open("a");
  window->SetHandler(&owner);
  WatchedView* view = AddView(*window);
  window->SetKeyFocus(view);
  const WindowRef old_ref = window->GetWindowRef();

  window->SetWindowKind(kWindowKindFramelessDialog);
  window->SetLayer(kModal);
  EXPECT_EQ(owner.hide_requests, 0);
  // The toolbox window has been replaced beneath the same SCLWindow, which carries its title,
  // frame, views and key focus over to the new one.
  EXPECT_FALSE(IsValidWindowPtr(old_ref));
  EXPECT_EQ(Order(), "a");
  EXPECT_EQ(window->GetFrame(), kFrame);
  // The frame spans 200 to 500 across and 200 to 400 down, so the structure lies one pixel outside
  // it on each side.
  EXPECT_EQ(GetWindowBounds(window->GetWindowRef(), kWindowStructureRgn),
            MakeRect(199, 199, 501, 401));
  EXPECT_EQ(window->GetKeyFocus(), view);
  EXPECT_EQ(view->GetWindow(), window.get());
}

TEST_F(WindowTest, ADialogWithAParentBecomesADocumentWithItsControls) {
  const auto parent = Open("p"), dialog = Open("d", kModal, kWindowKindMovableDialog);
  for (const char16_t* title : {u"1", u"2"}) {
    NewControl(dialog->GetWindowRef(), {}, title, true, 0, 0, 1, kControlCheckBoxProc);
  }
  // Taking a parent changes the window's class, and the controls have to arrive under the root of
  // the resulting window in their old order. Sub-controls are indexed from 1.
  dialog->SetParentWindow(parent.get());
  EXPECT_EQ(GetWindowClass(dialog->GetWindowRef()), kDocumentWindowClass);
  const ControlRef root = GetRootControl(dialog->GetWindowRef());
  EXPECT_EQ(GetControlTitle(GetIndexedSubControl(root, 1)), u"1");
  EXPECT_EQ(GetControlTitle(GetIndexedSubControl(root, 2)), u"2");
}

TEST_F(WindowTest, AWindowThatCannotBeMadeStaysHidden) {
  struct Unlucky : SCLWindow {
    // A null ref makes Create fail. Neither its visible argument nor a later Show may then put the
    // window in the list.
    WindowRef CreateCarbonWindow(WindowClass, WindowAttributes, const Rect&) override {
      return nullptr;
    }
  } window;
  EXPECT_FALSE(window.Create(kFrame, "a", true, kAllBoxes));
  window.Show();
  EXPECT_FALSE(window.IsVisible());
  EXPECT_EQ(Order(), "");
}

TEST_F(WindowTest, AProxyLeavesTheForeignWindowAlone) {
  const OwnedWindow foreign(CreateNewWindow(kDocumentWindowClass, 0, kFrame.ToQDRect()));
  ShowWindow(foreign.get());
  {
    auto made = SCLNewView<WatchedView>({0, 0, 20, 20});
    // The plain pointer is taken before the view moves into the proxy, and is good only while the
    // proxy lives.
    const WatchedView* view = made.get();
    SCLWindowProxy proxy(foreign.get(), MakeRect(10, 20, 110, 70), std::move(made));
    EXPECT_EQ(SCLWindow::FindByWindowRef(foreign.get()), nullptr);
    // The edges 30, 40, 90, 100 become an origin of 30, 40 and a size of 60 by 60.
    proxy.SetProxyFrame(MakeRect(30, 40, 90, 100));
    EXPECT_EQ(proxy.GetRootView()->GetFrame(), (SCLRect{30, 40, 60, 60}));
    EXPECT_EQ(view->draws, 1);
  }
  EXPECT_TRUE(IsWindowVisible(foreign.get()));
}

}  // namespace
}  // namespace test

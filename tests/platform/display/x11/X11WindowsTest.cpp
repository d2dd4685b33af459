#include <xcb/randr.h>
#include <xcb/xcbext.h>

#include <cstring>

#include "X11Fixture.h"
#include "platform/display/x11/Connection.h"
#include "platform/widgets/Alerts.h"
#include "platform/widgets/Menus.h"
#include "platform/windows/FrontProcess.h"

namespace platform {

INSTANTIATE_TEST_SUITE_P(, X11Test, testing::Values(WindowManager::kNone, WindowManager::kOpenbox),
                         [](const auto& info) {
                           return info.param == WindowManager::kNone ? "Bare" : "Openbox";
                         });

namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST_P(X11Test, AWindowShowsItsPixelsWhereTheToolboxPutsIt) {
  const std::string id = OpenMainWindow();
  EXPECT_EQ(GetMainScreen().bounds, test::XDesktop::kScreenBounds);
  EXPECT_EQ(desktop.GetBounds(id), kBounds);

  // Large enough to need many requests.
  const Rect larger = MakeRect(200, 60, 1200, 760);
  SetWindowBounds(window, kWindowContentRgn, larger);
  EXPECT_SOON(desktop.GetBounds(id), larger);
  EXPECT_SOON(desktop.GetPixel(MakePoint(1199, 759)), kRed);

  ValidWindowRect(window, GetWindowPortBounds(window));
  Paint(window, MakeRect(990, 690, 995, 695), kBlue);
  EXPECT_SOON(desktop.GetPixel(MakePoint(1194, 754)), kBlue);
  EXPECT_EQ(desktop.GetPixel(MakePoint(1190, 750)), kBlue);
  EXPECT_EQ(desktop.GetPixel(MakePoint(1195, 754)), kRed);
  EXPECT_EQ(desktop.GetPixel(MakePoint(1190, 749)), kRed);
  EXPECT_EQ(GetWindowBounds(window), larger);
}

TEST_P(X11Test, OnlyTheUsersMovesAreReportedAsSuch) {
  const std::string id = OpenMainWindow(kWindowResizableAttribute);
  int drags = 0;
  On(
      {kEventClassWindow, kEventWindowDragCompleted}, [&](EventRef) { ++drags; },
      GetWindowEventTarget(window));
  for (int left = 110; left <= 300; left += 10) {
    MoveWindow(window, left, 200);
    FlushWindows();
  }
  EXPECT_SOON(desktop.GetBounds(id), MakeRect(300, 200, 600, 400));

  desktop.Do("windowsize " + id + " 500 300");
  EXPECT_SOON(GetWindowBounds(window), MakeRect(300, 200, 800, 500));
  EXPECT_SOON(desktop.GetPixel(MakePoint(799, 499)), kRed);
  EXPECT_EQ(drags, 0);

  // Without a window manager another program places the outside of the window's edge.
  const int edge = desktop.HasWindowManager() ? 0 : 1;
  desktop.Do("windowmove " + id + " 50 70");
  EXPECT_SOON(GetWindowBounds(window), MakeRect(50 + edge, 70 + edge, 550 + edge, 370 + edge));
  EXPECT_EQ(drags, 1);
}

TEST_P(X11Test, WindowsAreStackedAndAnOverlayLetsPixelsAndClicksThrough) {
  OpenMainWindow();
  const Point middle = kBounds.Center();
  const WindowRef second = Create(kDocumentWindowClass, kBounds);
  SetWindowTitle(second, u"Second");
  Show(second, kBlue);
  SelectWindow(second);
  // The window manager must have finished with the new window, or it raises that one last.
  const std::string second_id = desktop.FindWindow("^Second$");
  EXPECT_SOON(desktop.Do("getwindowfocus"), second_id + "\n");
  SelectWindow(window);
  EXPECT_SOON(desktop.GetPixel(middle), kRed);

  const WindowRef overlay = Create(kOverlayWindowClass, kBounds);
  ShowWindow(overlay);
  ValidWindowRect(overlay, GetWindowPortBounds(overlay));
  Paint(overlay, MakeRect(10, 10, 20, 20), 0x00FF00);
  EXPECT_SOON(desktop.GetPixel(MakePoint(115, 135)), 0x00FF00u);
  EXPECT_EQ(desktop.GetPixel(middle), kRed);

  Point clicked;
  On({kEventClassMouse, kEventMouseDown},
     [&](EventRef event) { clicked = GetEventMouseLocation(event); });
  desktop.Do("mousemove 115 135 click 1");
  EXPECT_SOON(clicked, MakePoint(115, 135));
  EXPECT_EQ(FindWindow(clicked).window, window);
}

TEST_P(X11Test, AWindowSelectedRightAfterAnotherIsShownStaysInFront) {
  OpenMainWindow();
  const WindowRef second = Create(kDocumentWindowClass, kBounds);
  SetWindowTitle(second, u"Second");
  ShowWindow(second);
  Paint(second, GetWindowPortBounds(second), kBlue);
  ValidWindowRect(second, GetWindowPortBounds(second));
  FlushWindows();
  SelectWindow(window);
  EXPECT_EQ(FrontNonFloatingWindow(), window);
  // The window manager shows the new window once it has taken it in; what it does then, such as
  // giving that one the keyboard, follows at once.
  desktop.FindWindow("^Second$");
  const double later = display::Display::SystemTime() + 1;
  EXPECT_TRUE(desktop.WaitUntil([&] { return display::Display::SystemTime() > later; }));
  EXPECT_EQ(FrontNonFloatingWindow(), window);
  EXPECT_EQ(desktop.GetPixel(kBounds.Center()), kRed);
  EXPECT_EQ(desktop.Do("getwindowfocus"), desktop.FindWindow("^Main$") + "\n");
}

TEST_P(X11Test, ADialogTellsTheDesktopWhatItIs) {
  const std::string host_id = OpenMainWindow();
  const OwnedWindow host(WrapForeignWindow(std::stoul(host_id)));
  EXPECT_EQ(GetWindowBounds(host.get()), kBounds);
  EXPECT_EQ(WrapForeignWindow(0x12345), nullptr);

  const WindowRef dialog = Create(kMovableModalWindowClass, MakeRect(500, 200, 700, 300));
  SetWindowTitle(dialog, u"Größe 日本");
  SetWindowOwner(dialog, host.get());
  Show(dialog, kBlue);
  const std::string id = desktop.FindWindow("^Gr");
  EXPECT_THAT(desktop.GetProperty(id, "_NET_WM_NAME"), HasSubstr("Größe 日本"));
  EXPECT_THAT(desktop.GetProperty(id, "WM_CLASS"), HasSubstr("platform_display_x11_test"));
  EXPECT_THAT(desktop.GetProperty(id, "_NET_WM_WINDOW_TYPE"), HasSubstr("_TYPE_DIALOG"));
  EXPECT_THAT(desktop.GetProperty(id, "_NET_WM_STATE"), HasSubstr("_STATE_MODAL"));
  EXPECT_THAT(desktop.GetProperty(id, "WM_NORMAL_HINTS"),
              AllOf(HasSubstr("minimum size: 200 by 100"), HasSubstr("maximum size: 200 by 100")));
  // Some window managers take their buttons only from the parts of the frame that are asked for:
  // a border, a title and a menu, with neither a maximise nor a minimise button.
  EXPECT_THAT(desktop.GetProperty(id, "_MOTIF_WM_HINTS"), HasSubstr("= 0x3, 0x24, 0x1a, 0x0, 0x0"));
  const std::string owner = desktop.GetProperty(id, "WM_TRANSIENT_FOR");
  EXPECT_EQ(std::stoul(owner.substr(owner.find("0x")), nullptr, 16), std::stoul(host_id));
  EXPECT_SOON(desktop.Do("getwindowfocus"), id + "\n");

  HideWindow(dialog);
  EXPECT_SOON(desktop.Do("getwindowfocus"), host_id + "\n");
}

// A question over its dialog, in the same colour, stands out from it with a window manager's frame
// or without one.
TEST_P(X11Test, AWindowOverAnotherOfItsColourHasAVisibleEdge) {
  OpenMainWindow();
  const WindowRef question = Create(kMovableModalWindowClass, MakeRect(200, 200, 300, 260));
  Show(question, kRed);
  EXPECT_EQ(GetWindowBounds(question, kWindowContentRgn), MakeRect(200, 200, 300, 260));
  // A window manager frames the window a little after it shows.
  for (const Point outside : {MakePoint(199, 230), MakePoint(300, 230), MakePoint(250, 260)}) {
    EXPECT_SOON(desktop.GetPixel(outside) == kRed, false);
  }
  EXPECT_EQ(desktop.GetPixel(MakePoint(200, 200)), kRed);
  EXPECT_EQ(desktop.GetPixel(MakePoint(299, 259)), kRed);
}

TEST_P(X11Test, TheMenuBarKeepsItsStripOfTheScreen) {
  const WindowRef bar = Create(kMenuBarWindowClass, MakeRect(0, 0, 1280, 26));
  SetWindowTitle(bar, u"Menu bar");
  Show(bar, kBlue);
  const std::string id = desktop.FindWindow("^Menu bar$");
  EXPECT_THAT(desktop.GetProperty(id, "_NET_WM_STRUT_PARTIAL"),
              HasSubstr("= 0, 0, 26, 0, 0, 0, 0, 0, 0, 1279, 0, 0"));
  // The desktop places its own windows and ours below it.
  if (desktop.HasWindowManager()) EXPECT_SOON(GetMainScreen().available.top, 26);
}

// A panel of another program along the top of the screen, which the desktop leaves where it is.
class TopPanel {
 public:
  explicit TopPanel(int height) : connection_(display::x11::Connection::Open()) {
    const xcb_window_t root = connection_->root();
    window_ = xcb_generate_id(connection_->get());
    xcb_create_window(connection_->get(), XCB_COPY_FROM_PARENT, window_, root, 0, 0, 1280,
                      static_cast<uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    connection_->SetWords(window_, Intern("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                          {Intern("_NET_WM_WINDOW_TYPE_DOCK")});
    const auto bottom = static_cast<uint32_t>(height);
    connection_->SetWords(window_, connection_->atom(display::x11::Atom::kStrutPartial),
                          XCB_ATOM_CARDINAL, {0, 0, bottom, 0, 0, 0, 0, 0, 0, 1279, 0, 0});
    xcb_map_window(connection_->get(), window_);
    connection_->Flush();
  }

 private:
  xcb_atom_t Intern(const char* name) {
    const auto reply = connection_->Await(
        xcb_intern_atom_reply,
        xcb_intern_atom(connection_->get(), 0, static_cast<uint16_t>(strlen(name)), name));
    return reply ? reply->atom : XCB_NONE;
  }

  std::unique_ptr<display::x11::Connection> connection_;
  xcb_window_t window_ = 0;
};

// The room that the desktop leaves changes as the bar takes its strip, and again as a panel comes
// and goes: the bar goes to the top of that room and stays there, without creeping down.
TEST_P(X11Test, TheMenuBarStaysBelowTheDesktopsPanelsAndDoesNotWander) {
  const OwnedMenu menu(CreateNewMenu(300));
  SetMenuTitle(menu.get(), u"Edit");
  AppendMenuItem(menu.get(), u"Copy");
  InsertMenu(menu.get(), kInsertAtEnd);
  DrawMenuBar();
  const int height = GetThemeMetric(ThemeMetric::kMenuBarHeight);
  constexpr uint32_t kDesktop = 0;
  const auto bar_at = [&](int top) {
    return desktop.GetPixel(MakePoint(640, top + height / 2)) != kDesktop &&
           desktop.GetPixel(MakePoint(640, top + height + 2)) == kDesktop;
  };
  // A bar that wandered would be lower by now.
  const auto stays_at = [&](int top) {
    const double later = display::Display::SystemTime() + 1;
    EXPECT_TRUE(desktop.WaitUntil([&] { return display::Display::SystemTime() > later; }));
    EXPECT_TRUE(bar_at(top)) << "the bar is not at " << top;
    if (desktop.HasWindowManager()) {
      EXPECT_EQ(GetMainScreen().available.top, top + height);
    }
  };
  stays_at(0);
  if (!desktop.HasWindowManager()) return;

  constexpr int kPanelHeight = 30;
  std::optional<TopPanel> panel(std::in_place, kPanelHeight);
  EXPECT_SOON(bar_at(kPanelHeight), true);
  stays_at(kPanelHeight);

  // The bar's own strip, which the desktop still counts, does not hold it down.
  panel.reset();
  EXPECT_SOON(bar_at(0), true);
  stays_at(0);
}

TEST_P(X11Test, AResizableWindowOffersToBeMaximisedAndMinimised) {
  const std::string id = OpenMainWindow(kWindowResizableAttribute | kWindowCollapseBoxAttribute);
  // Resizing, moving, minimising, maximising and closing; and every part of the frame.
  EXPECT_THAT(desktop.GetProperty(id, "_MOTIF_WM_HINTS"), HasSubstr("= 0x3, 0x3e, 0x7e, 0x0, 0x0"));
}

TEST_P(X11Test, AnotherProgramTakesTheFocusAndIsBroughtForward) {
  const std::string id = OpenMainWindow();
  test::ChildProcess other({"xev", "-name", "Other", "-geometry", "100x100+600+100"});
  const std::string other_id = desktop.FindWindow("^Other$");
  const ProcessSerialNumber process{GetCurrentProcess().high, static_cast<uint32_t>(other.pid())};
  EXPECT_EQ(SetFrontProcess(process), kProcessNotFoundErr);

  desktop.Run({"xprop", "-id", other_id, "-f", "_NET_WM_PID", "32c", "-set", "_NET_WM_PID",
               std::to_string(other.pid())});
  EXPECT_EQ(SetFrontProcess(process), kNoErr);
  EXPECT_SOON(GetFrontProcess(), kNoProcess);
  EXPECT_EQ(SetFrontProcess(kCurrentProcess), kNoErr);
  EXPECT_SOON(GetFrontProcess(), GetCurrentProcess());
  EXPECT_EQ(desktop.Do("getwindowfocus"), id + "\n");
}

TEST_P(X11Test, AWindowIsMinimisedAndComesBack) {
  const std::string id = OpenMainWindow(kWindowCollapseBoxAttribute);
  if (desktop.HasWindowManager()) {
    desktop.Do("windowminimize " + id);
    EXPECT_SOON(IsWindowCollapsed(window), true);
  } else {
    CollapseWindow(window, true);
  }
  EXPECT_SOON(desktop.GetPixel(kBounds.Center()) == kRed, false);
  CollapseWindow(window, false);
  EXPECT_SOON(desktop.GetPixel(kBounds.TopLeft()), kRed);
  EXPECT_SOON(GetWindowBounds(window), kBounds);
  EXPECT_FALSE(IsWindowCollapsed(window));
}

// Builds the request by hand, since xcb_randr_set_monitor gets its length wrong.
void AddMonitor(const display::x11::Connection& connection, const xcb_randr_monitor_info_t& info,
                xcb_randr_output_t output = XCB_NONE) {
  struct {
    xcb_randr_set_monitor_request_t header;
    xcb_randr_monitor_info_t info;
    xcb_randr_output_t output;
  } request{{.window = connection.root()}, info, output};
  iovec parts[3] = {{}, {}, {&request, sizeof request - (info.nOutput ? 0 : sizeof output)}};
  const xcb_protocol_request_t kind{1, &xcb_randr_id, XCB_RANDR_SET_MONITOR, true};
  xcb_send_request(connection.get(), 0, parts + 2, &kind);
  connection.Flush();
}

TEST_P(X11Test, GlobalCoordinatesStartAtThePrimaryMonitor) {
  const auto other = display::x11::Connection::Open();
  const auto resources = other->Await(xcb_randr_get_screen_resources_reply,
                                      xcb_randr_get_screen_resources(other->get(), other->root()));
  EXPECT_EQ(GetScreens().size(), 1u);
  // The first takes the place of the server's only output.
  AddMonitor(*other, {.name = XCB_ATOM_SECONDARY, .nOutput = 1, .width = 480, .height = 800},
             *xcb_randr_get_screen_resources_outputs(resources.get()));
  AddMonitor(
      *other,
      {.name = XCB_ATOM_PRIMARY, .primary = true, .x = 480, .y = 50, .width = 800, .height = 600});
  EXPECT_SOON(GetMainScreen().bounds, MakeRect(0, 0, 800, 600));
  ASSERT_EQ(GetScreens().size(), 2u);
  EXPECT_EQ(GetScreens()[1].bounds, MakeRect(-480, -50, 0, 750));

  window = Create(kDocumentWindowClass, kBounds);
  SetWindowTitle(window, u"Main");
  ShowWindow(window);
  EXPECT_SOON(desktop.GetBounds(desktop.FindWindow("^Main$")), MakeRect(580, 170, 880, 370));
  desktop.Do("mousemove 600 200");
  EXPECT_SOON(GetGlobalMouse(), MakePoint(120, 150));
}

TEST_P(X11Test, ALostConnectionCancelsAnAlert) {
  OpenMainWindow();
  const DialogRef alert = CreateStandardAlert(kAlertNoteAlert, u"Hello", u"");
  const DialogItemIndex answer = RunStandardAlert(alert, [this](auto&&...) {
    desktop.StopServer();
    SysBeep();  // Writes before anything has been read.
    return std::nullopt;
  });
  EXPECT_EQ(answer, kAlertStdAlertCancelButton);
  EXPECT_TRUE(IsDisplayLost());

  // Every call stays harmless.
  SizeWindow(window, 500, 500);
  GetDisplay()->SetCursor({.shape = CursorShape::kWatch});
  GetDisplay()->SetClipboard({.text = "text"});
  EXPECT_EQ(GetDisplay()->ReadClipboard(), TransferData{});
  ShowWindow(Create(kOverlayWindowClass, kBounds));
  FlushWindows();
}

class OpenboxTest : public X11Test {};
INSTANTIATE_TEST_SUITE_P(, OpenboxTest, testing::Values(WindowManager::kOpenbox),
                         [](const auto&) { return "Openbox"; });

TEST_P(OpenboxTest, TheFrameIsTheStructureAndItsCloseButtonIsHeard) {
  const std::string id = OpenMainWindow(kWindowCloseBoxAttribute);
  Rect frame;
  const std::string extents = desktop.GetProperty(id, "_NET_FRAME_EXTENTS");
  ASSERT_EQ(std::sscanf(extents.c_str(), "%*[^=]= %hd, %hd, %hd, %hd", &frame.left, &frame.right,
                        &frame.top, &frame.bottom),
            4);
  EXPECT_SOON(GetWindowBounds(window, kWindowStructureRgn),
              MakeRect(100 - frame.left, 120 - frame.top, 400 + frame.right, 320 + frame.bottom));

  bool closed = false;
  On(
      {kEventClassWindow, kEventWindowClose}, [&](EventRef) { closed = true; },
      GetWindowEventTarget(window));
  desktop.Do("mousemove 391 110 click 1");
  EXPECT_SOON(closed, true);
}

TEST(X11DisplayTest, WithoutAServerThereIsNoDisplay) {
  EXPECT_EQ(display::OpenX11Display(), nullptr);
}

// The window's opacity as xprop prints it, or nothing.
std::string OpacityOf(test::XDesktop& desktop, const std::string& id) {
  const std::string property = desktop.GetProperty(id, "_NET_WM_WINDOW_OPACITY");
  const size_t equals = property.find("= ");
  return equals == std::string::npos
             ? ""
             : property.substr(equals + 2, property.find('\n') - equals - 2);
}

// A floating window that a program carries with the mouse, as palettes are when their tab is
// dragged: it goes where it is moved, keeps its shape and opacity, stays above the documents and
// never takes the keyboard.
TEST_P(OpenboxTest, AFloatingWindowCarriedWithTheButtonHeldGoesWhereItIsMoved) {
  const std::string main_id = OpenMainWindow();
  const WindowRef floating = Create(kFloatingWindowClass, MakeRect(300, 200, 500, 300));
  SetWindowTitle(floating, u"Floating");
  // Its shape is the content alone, less a corner of 20 x 20: no title bar shows.
  On(
      {kEventClassWindow, kEventWindowGetRegion},
      [](EventRef event) {
        const auto region =
            GetEventParameter<RgnHandle>(event, kEventParamRgnHandle, kParamTypeRgnHandle);
        const ScopedRgn corner(MakeRect(0, 0, 20, 20));
        RectRgn(*region, MakeRect(0, 0, 200, 100));
        DiffRgn(*region, corner, *region);
      },
      GetWindowEventTarget(floating));
  ReshapeCustomWindow(floating);
  SetWindowAlpha(floating, 0.7f);
  SetWindowContentColor(floating, MakeColor(kBlue));
  ShowHide(floating, true);
  Paint(floating, GetWindowPortBounds(floating), kBlue);
  ValidWindowRect(floating, GetWindowPortBounds(floating));
  const std::string id = desktop.FindWindow("^Floating$");
  EXPECT_SOON(desktop.GetPixel(MakePoint(350, 250)), kBlue);
  EXPECT_EQ(desktop.GetPixel(MakePoint(305, 205)), kRed);
  EXPECT_EQ(OpacityOf(desktop, id),
            std::to_string(static_cast<uint32_t>(double{0.7f} * UINT32_MAX)));
  EXPECT_EQ(desktop.Do("getwindowfocus"), main_id + "\n");

  desktop.Do("mousemove 350 250 mousedown 1");
  for (int step = 1; step <= 10; ++step) {
    MoveWindow(floating, 300 + step * 40, 200 + step * 10);
    FlushWindows();
  }
  EXPECT_SOON(GetWindowBounds(floating), MakeRect(700, 300, 900, 400));
  EXPECT_SOON(desktop.GetPixel(MakePoint(750, 350)), kBlue);
  // The corner is cut away, and the title bar with it.
  EXPECT_SOON(desktop.GetPixel(MakePoint(705, 305)) == kBlue, false);
  EXPECT_SOON(desktop.GetPixel(MakePoint(750, 295)) == kBlue, false);
  desktop.Do("mouseup 1");

  SetWindowAlpha(floating, 1.0f);
  FlushWindows();
  EXPECT_SOON(OpacityOf(desktop, id), "4294967295");
  SelectWindow(window);
  MoveWindow(floating, 200, 200);
  FlushWindows();
  EXPECT_SOON(desktop.GetPixel(MakePoint(250, 250)), kBlue);
  EXPECT_EQ(desktop.Do("getwindowfocus"), main_id + "\n");
  EXPECT_EQ(GetWindowBounds(floating), MakeRect(200, 200, 400, 300));
}

}  // namespace
}  // namespace platform

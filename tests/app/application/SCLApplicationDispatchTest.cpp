#include "app/application/ApplicationFixtures.h"
#include "app/application/SCLAppExtras.h"
#include "controls/menus/SCLMenuBar.h"
#include "controls/menus/SCLMenuItem.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "platform/windows/Scrap.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DispatchTest : public test::ToolkitTest {
 protected:
  void Post(const char (&command)[5], SCLObject* target, SCLObject* sender = nullptr) {
    app().PostMessage(std::make_unique<SCLControlMsg>(sender, FourCC(command)), target);
  }

  static std::unique_ptr<SCLWindow> ShowWindowOf(test::Recorder& handler, float left,
                                                 SCLWindowLayer layer = SCLWindowLayer::kDocument) {
    auto window = test::MakeWindow({left, 100, 200, 100}, /*visible=*/true, layer);
    window->Select();
    window->SetHandler(&handler);
    return window;
  }

  test::Log log;
  test::Recorder a{log, "a:"};
  test::Recorder b{log, "b:"};
  test::Recorder c{log, "c:"};
};

TEST_F(DispatchTest, RoutesToTheModalWindowOrElseThePaletteAndTheActiveWindow) {
  const auto dialog = ShowWindowOf(c, 700);
  const auto document = ShowWindowOf(a, 100);
  const auto palette = ShowWindowOf(b, 400, SCLWindowLayer::kFloating);
  const auto reaches_application = [this] {
    log.clear();
    return SendControlMessage(nullptr, kRoutedTarget, kCommandBeep);
  };
  EXPECT_TRUE(reaches_application());
  EXPECT_THAT(log, ElementsAre("b:BEEP", "a:BEEP"));

  b.react = [](SCLMessage& message) {
    message.SetHandled(true);
    return false;
  };
  EXPECT_FALSE(reaches_application());
  EXPECT_THAT(log, ElementsAre("b:BEEP"));

  const SCLModalSession session = app().BeginModalSession(dialog.get());
  EXPECT_TRUE(reaches_application());
  EXPECT_THAT(log, ElementsAre("c:BEEP"));
  c.react = b.react;
  EXPECT_FALSE(reaches_application());
  app().EndModalSession(session);
}

TEST_F(DispatchTest, PostedMessagesArriveInOrderUnlessWithdrawn) {
  a.react = [this](SCLMessage& message) {
    if (message.GetWhat() == FourCC("1111")) Post("6666", &a);
    return true;
  };
  auto doomed = std::make_unique<test::Recorder>(log);
  Post("1111", &a);
  Post("2222", &b);
  Post("3333", &c, &b);
  Post("4444", &c);
  Post("BEEP", kRoutedTarget);
  Post("5555", doomed.get());
  EXPECT_TRUE(app().RemovePostedMessages(&b));
  EXPECT_FALSE(app().RemovePostedMessages(&b));
  doomed.reset();
  app().DispatchPostedMessages();
  EXPECT_THAT(log, ElementsAre("a:1111", "c:4444", "a:6666"));
  EXPECT_EQ(user.desktop().beeps, 1);
}

// A queue that moved its elements up on each delivery would take minutes.
TEST_F(DispatchTest, ALongQueueIsDeliveredWhole) {
  constexpr size_t kCount = 200000;
  for (size_t i = 0; i < kCount; ++i) Post("many", &a);
  app().DispatchPostedMessages();
  EXPECT_EQ(log.size(), kCount);
}

TEST_F(DispatchTest, FiltersSeeEventsInOrderAndMayLeaveMeanwhile) {
  for (test::Recorder* filter : {&a, &b, &c}) app().AddEventFilter(filter);
  const auto next_is_consumed = [this] {
    log.clear();
    user.Waits(0.1);
    platform::EventRecord event;
    return app().GetNextEvent(event);
  };
  a.react = [this](SCLMessage&) {
    app().RemoveEventFilter(&a);
    return false;
  };
  EXPECT_FALSE(next_is_consumed());
  EXPECT_THAT(log, ElementsAre("a:SNUL", "b:SNUL", "c:SNUL"));
  b.answer = true;
  EXPECT_TRUE(next_is_consumed());
  EXPECT_THAT(log, ElementsAre("b:SNUL"));

  test::SendAppleEvent(platform::kCoreEventClass, platform::kAEQuitApplication);
  EXPECT_EQ(app().GetState(), SCLRunState::kRunning);
}

TEST_F(DispatchTest, ClicksBesideAModalWindowOnlyBeep) {
  const auto document = ShowWindowOf(a, 100);
  const auto dialog = ShowWindowOf(b, 400);
  const auto click = [this](int x) {
    app().DispatchEvent({.what = platform::kMouseDown, .where = platform::MakePoint(x, 150)});
    return std::exchange(user.desktop().beeps, 0);
  };
  const SCLModalSession session = app().BeginModalSession(dialog.get());
  EXPECT_EQ(click(900), 1);
  EXPECT_EQ(click(150), 1);
  EXPECT_EQ(click(450), 0);
  EXPECT_EQ(SCLWindow::GetActiveWindow(), dialog.get());
  app().EndModalSession(session);
  EXPECT_EQ(click(900), 0);
  EXPECT_EQ(click(150), 0);
  EXPECT_EQ(SCLWindow::GetActiveWindow(), document.get());
}

TEST_F(DispatchTest, KeysReachTheFocusWindowOnceHoweverOftenTheLibraryWasStarted) {
  Restart(SCLNew<SCLApplication>());
  const auto window = ShowWindowOf(a, 100);
  user.Presses(u'x').Acts();
  EXPECT_EQ(std::ranges::count(log, "a:text"), 1);
}

TEST_F(DispatchTest, ControlTabGoesToTheWindowMenuIfThereIsOne) {
  const auto window = ShowWindowOf(a, 100);
  const platform::EventRecord key{.what = platform::kKeyDown,
                                  .message = platform::kTabCharCode,
                                  .modifiers = platform::kControlKey};
  log.clear();
  {
    const SCLAppExtra window_menu(&SCLAppExtras::activate_next_window, [] { return true; });
    app().DispatchEvent(key);
    EXPECT_THAT(log, IsEmpty());
  }
  app().DispatchEvent(key);
  EXPECT_THAT(log, testing::Not(IsEmpty()));
}

class StandaloneEventsTest : public DispatchTest {
 protected:
  StandaloneEventsTest() {
    Shutdown();
    SCLApplication::SetStandalone(true);
    Restart(SCLNew<SCLApplication>());
    window = ShowWindowOf(a, 100);
    log.clear();
  }

  static bool Send(SCLCarbonEvent& event) {
    return event.SendToTarget(platform::GetApplicationEventTarget()) == platform::kNoErr;
  }

  static bool SendCommand(const platform::HICommand& command,
                          platform::EventKind kind = platform::kEventCommandProcess,
                          uint32_t context = platform::kMenuContextMenuBar) {
    SCLCarbonEvent event(nullptr, platform::kEventClassCommand, kind);
    SetEventParameter(event.GetEventRef(), platform::kEventParamDirectObject,
                      platform::kParamTypeHICommand, command);
    platform::SetEventParameter(event.GetEventRef(), platform::kEventParamMenuContext,
                                platform::kParamTypeUInt32, context);
    return Send(event);
  }

  std::unique_ptr<SCLWindow> window;
};

TEST_F(StandaloneEventsTest, TheSystemsMenuCommandsBecomeOurs) {
  a.answer = true;
  EXPECT_FALSE(SendCommand({.command_id = FourCC("cut ")}, platform::kEventCommandProcess, 0));
  EXPECT_FALSE(SendCommand({.command_id = FourCC("hide")}));
  for (const auto id : {FourCC("cut "), FourCC("copy"), FourCC("past"), FourCC("clea"),
                        FourCC("sall"), FourCC("quit")}) {
    EXPECT_TRUE(SendCommand({.command_id = id}));
  }
  EXPECT_THAT(log, ElementsAre("a:CUT ", "a:COPY", "a:PAST", "a:DELE", "a:SSAL"));
  EXPECT_EQ(app().GetState(), SCLRunState::kQuitRequested);
}

TEST_F(StandaloneEventsTest, MenuItemsFollowWhatCanBeDoneAndAnswerTheirKeys) {
  const auto menu = SCLNew<SCLMenu>(u"Edit");
  SCLMenuItem* item = menu->AddItem(SCLNew<SCLMenuItem>(u"Undo"));
  item->SetTarget(kRoutedTarget);
  item->SetCommand(kCommandUndo);
  item->SetCommandKey('Z');
  app().GetMenuBar()->AddMenu(menu.get());
  const auto is_enabled_as = [&](OSType command_id) {
    EXPECT_TRUE(
        SendCommand({.command_id = command_id, .menu = menu->GetMenuRef(), .menu_item_index = 1},
                    platform::kEventCommandUpdateStatus));
    return IsMenuItemEnabled(menu->GetMenuRef(), 1);
  };
  EXPECT_FALSE(is_enabled_as(0));
  EXPECT_EQ(item->GetText(), u"Undo");
  app().SetUndoAction(&b, FourCC("undo"), FourCC("redo"), FourCC("free"), u"Typing", 0);
  EXPECT_TRUE(is_enabled_as(0));
  EXPECT_EQ(item->GetText(), u"Undo Typing");

  user.Presses(u'z', platform::kCmdKey).Acts();
  EXPECT_EQ(std::ranges::count(log, "b:undo"), 1);
  EXPECT_TRUE(is_enabled_as(0));
  EXPECT_EQ(item->GetText(), u"Redo Typing");

  EXPECT_FALSE(is_enabled_as(platform::kHICommandCut));
  a.answer = true;
  EXPECT_TRUE(is_enabled_as(platform::kHICommandCut));
}

TEST_F(StandaloneEventsTest, ServicesCopyAndPasteText) {
  using namespace platform;
  const auto serve = [](EventKind kind, Scrap& scrap) {
    SCLCarbonEvent event(nullptr, kEventClassService, kind);
    SetEventParameter(event.GetEventRef(), kEventParamScrapRef, kParamTypeScrapRef, &scrap);
    return Send(event);
  };
  const auto count_copy_and_paste_types = [] {
    std::vector<OSType> copy;
    std::vector<OSType> paste;
    SCLCarbonEvent event(nullptr, kEventClassService, kEventServiceGetTypes);
    SetEventParameter(event.GetEventRef(), kEventParamServiceCopyTypes, kParamTypeTypeList, &copy);
    SetEventParameter(event.GetEventRef(), kEventParamServicePasteTypes, kParamTypeTypeList,
                      &paste);
    EXPECT_TRUE(Send(event));
    return std::vector{copy.size(), paste.size()};
  };
  Scrap scrap;
  EXPECT_THAT(count_copy_and_paste_types(), ElementsAre(0, 1));
  EXPECT_FALSE(serve(kEventServiceCopy, scrap));
  a.answer = true;
  EXPECT_THAT(count_copy_and_paste_types(), ElementsAre(1, 1));
  EXPECT_FALSE(serve(kEventServicePaste, scrap));

  PutScrapText(u"Hi");
  EXPECT_TRUE(serve(kEventServiceCopy, scrap));
  ClearCurrentScrap();
  EXPECT_TRUE(serve(kEventServicePaste, scrap));
  EXPECT_EQ(GetScrapText(), u"Hi");
  EXPECT_EQ(log.back(), "a:PAST");
}

}  // namespace

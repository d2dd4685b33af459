/*
 * Sends messages to handlers, delegates and broadcast listeners and checks which hook gets them,
 * in what order and with what answer. Recorder notes hooks as they run, and TakeCalls hands the
 * notes over and empties them, so one test can check several rounds. Listener passes a message to
 * a function, which lets a test act in the middle of a dispatch. Routing to the application and
 * toggling the palettes work only while a FakeAppServices object is alive, so the place where a
 * test declares it matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/object/SCLBroadcast.h"
#include "foundation/object/SCLMessageHandler.h"
#include "foundation/object/SCLObjectToken.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "foundation/system/SCLDragMessage.h"
#include "support/foundation/FakeAppServices.h"

namespace {

using namespace platform;

constexpr OSType kCommandNewProject = FourCC("NWPJ");

// Notes the hooks that are called.
class Recorder : public SCLMessageHandler {
 public:
  bool HandleIdle(SCLMessage&) override { return Note("idle"); }
  bool HandleOtherNullMessage(SCLMessage&) override { return Note("null"); }
  // A set flag makes the message a question, noted as save?; without it the save is to be
  // performed.
  bool DoSave(SCLControlMsg& message) override {
    return Note(message.GetFlag() ? "save?" : "save");
  }
  bool HandleCommand(SCLControlMsg&) override { return Note("command"); }
  bool DragEnter(SCLDragMessage&) override { return Note("enter"); }
  bool DragWithin(SCLDragMessage&) override { return Note("within"); }
  bool DragExit(SCLDragMessage&) override { return Note("exit"); }
  bool Drop(SCLDragMessage&) override { return Note("drop"); }
  bool HandleKeyDown(SCLEventMessage&) override { return Note("down"); }
  bool HandleAutoKey(SCLEventMessage&) override { return Note("auto"); }
  bool HandleKeyUp(SCLEventMessage&) override { return Note("up"); }
  bool HandleKey(SCLEventMessage&) override { return Note("key") && takes_keys; }
  bool HandleWindowEvent(SCLCarbonEvent&) override { return Note("window"); }
  bool HandleOtherCarbonEvent(SCLCarbonEvent&) override { return Note("other"); }
  bool MoveKeyFocus(SCLMessageHandler* target, bool) override {
    focus_moved_to = target;
    return false;
  }

  std::string TakeCalls() { return std::exchange(calls_, {}); }

  bool takes_keys = false;
  SCLMessageHandler* focus_moved_to = nullptr;

 private:
  bool Note(const std::string& hook) {
    calls_ += calls_.empty() ? hook : " " + hook;
    return true;
  }

  std::string calls_;
};

class Listener : public SCLObject {
 public:
  explicit Listener(std::function<bool(SCLMessage&)> answer) : answer_(std::move(answer)) {}
  bool HandleMessage(SCLMessage& message) override { return answer_(message); }

 private:
  std::function<bool(SCLMessage&)> answer_;
};

std::unique_ptr<SCLCarbonEvent> TabKey(uint32_t modifiers) {
  auto event = std::make_unique<SCLCarbonEvent>(nullptr, kEventClassKeyboard, kEventRawKeyDown);
  event->SetParameter(kEventParamKeyMacCharCodes, kParamTypeChar, 1, &kTabCharCode);
  event->SetParameter(kEventParamKeyModifiers, kParamTypeUInt32, sizeof(modifiers), &modifiers);
  return event;
}

// Expects the press to be handled, then takes the target out, so that a later press that moves
// nothing yields null and not the target of an earlier one.
SCLMessageHandler* PressTab(Recorder& focus, uint32_t modifiers = 0) {
  EXPECT_TRUE(focus.HandleMessage(*TabKey(modifiers)));
  return std::exchange(focus.focus_moved_to, nullptr);
}

TEST(SCLMessageHandlerTest, CommandsAreQueriedAndPerformed) {
  Recorder handler;
  EXPECT_TRUE(SendControlMessage(nullptr, &handler, kCommandSave));
  EXPECT_TRUE(SendControlMessageNoFlag(nullptr, &handler, kCommandSave));
  EXPECT_TRUE(SendControlMessageNoFlag(nullptr, &handler, kCommandNewProject));
  EXPECT_FALSE(SendControlMessageNoFlag(nullptr, &handler, kCommandQuit));
  EXPECT_FALSE(SendControlMessageNoFlag(nullptr, nullptr, kCommandSave));
  EXPECT_EQ(handler.TakeCalls(), "save? save command");
}

TEST(SCLMessageHandlerTest, TheRoutedTargetLeadsToTheApplication) {
  EXPECT_FALSE(SendControlMessageNoFlag(nullptr, kRoutedTarget, kCommandSave));

  Recorder application;
  test::FakeAppServices services;
  services.application = &application;
  EXPECT_TRUE(SendControlMessageNoFlag(nullptr, kRoutedTarget, kCommandSave));
  EXPECT_EQ(services.routed, std::vector{kCommandSave});
}

TEST(SCLMessageHandlerTest, EachKindOfMessageFindsItsHook) {
  Recorder handler;
  for (const OSType what : {kCommandNull, kCommandSave}) {
    SCLMessage message(nullptr, kMessageClassNull, what);
    handler.HandleMessage(message);
  }
  // kCommandNull closes the list as a value that is no drag phase: it reaches no hook and the
  // message stays unhandled.
  for (const OSType phase :
       {kDragPhaseEnter, kDragPhaseWithin, kDragPhaseExit, kDragPhaseDrop, kCommandNull}) {
    SCLDragMessage message;
    message.SetDrag(nullptr, {}, {}, phase, kDragKindDragManager, nullptr);
    EXPECT_EQ(handler.HandleMessage(message), phase != kCommandNull);
  }
  for (const OSType event_class : {kEventClassWindow, FourCC("zzzz")}) {
    SCLCarbonEvent event(&handler, event_class, 1);
    handler.HandleMessage(event);
  }
  EXPECT_EQ(handler.TakeCalls(), "idle null enter within exit drop window other");

  // The class code alone is not enough: a plain SCLMessage that claims to be a control message is
  // no SCLControlMsg, and is refused.
  SCLMessage impostor(nullptr, kMessageClassControl, kCommandSave);
  EXPECT_FALSE(handler.HandleMessage(impostor));
}

TEST(SCLMessageHandlerTest, HandleKeyHasTheLastWordOnKeyPresses) {
  struct Case {
    uint16_t what;
    const char* calls;
    bool handled;
  };
  Recorder handler;
  // The hook for the kind of press returns true, yet HandleKey runs after it and its false is the
  // result. Releasing a key calls only HandleKeyUp, whose true stands.
  for (const Case& each : {Case{kKeyDown, "down key", false}, Case{kAutoKey, "auto key", false},
                           Case{kKeyUp, "up", true}, Case{kHighLevelEvent, "", false}}) {
    const EventRecord record{.what = each.what};
    SCLEventMessage message(nullptr, record);
    EXPECT_EQ(handler.HandleMessage(message), each.handled);
    EXPECT_EQ(handler.TakeCalls(), each.calls);
  }
}

TEST(SCLMessageHandlerTest, ADelegateSeesMessagesFirstAndMayVetoThem) {
  Recorder handler;
  // The delegate gets the message wrapped in another, whose sender is the handler. Its true ends
  // the dispatch: Save counts as handled although DoSave does not run, while the new project
  // command goes on to HandleCommand. DoSave is reached only after the delegate is removed, hence
  // command save.
  Listener delegate([&](SCLMessage& message) {
    EXPECT_EQ(message.GetWhat(), kCommandDelegate);
    EXPECT_EQ(message.GetSender(), &handler);
    return SCLCast<SCLDelegateMsg>(&message)->GetCarriedMessage()->GetWhat() == kCommandSave;
  });
  handler.AddDelegate(&delegate);
  EXPECT_TRUE(SendControlMessageNoFlag(nullptr, &handler, kCommandSave));
  SendControlMessageNoFlag(nullptr, &handler, kCommandNewProject);
  handler.RemoveDelegate(&delegate);
  SendControlMessageNoFlag(nullptr, &handler, kCommandSave);
  EXPECT_EQ(handler.TakeCalls(), "command save");
}

TEST(SCLMessageHandlerTest, DelegatesAndHandlersMayBeDeleted) {
  auto handler = std::make_unique<Recorder>();
  // The delegate dies at the end of this statement, still registered, so the next send must get by
  // without it.
  handler->AddDelegate(std::make_unique<Listener>([](SCLMessage&) { return true; }).get());
  SendControlMessageNoFlag(nullptr, handler.get(), kCommandSave);
  EXPECT_EQ(handler->TakeCalls(), "save");

  // Deletes the handler during its own dispatch. Nothing in the handler may be touched once the
  // delegate returns, and the send must yield false.
  Listener destroyer([&](SCLMessage&) {
    handler.reset();
    return false;
  });
  handler->AddDelegate(&destroyer);
  EXPECT_FALSE(SendControlMessageNoFlag(nullptr, handler.get(), kCommandSave));
}

TEST(SCLMessageHandlerTest, TabCirclesAlongThePreviousLinksAndShiftTabAlongTheNext) {
  Recorder a;
  Recorder b;
  auto c = std::make_unique<Recorder>();
  b.InsertInFocusChain(&a);  // Which has never been in a chain.
  // Each insertion puts the newcomer on the previous side of a. The next links now run a, b, c and
  // back to a, so Tab goes a, c, b, a.
  c->InsertInFocusChain(&a);
  EXPECT_EQ(PressTab(a), c.get());
  EXPECT_EQ(PressTab(*c), &b);
  EXPECT_EQ(PressTab(b), &a);
  EXPECT_EQ(PressTab(a, kShiftKey), &b);

  c.reset();
  EXPECT_EQ(PressTab(a), &b);
  EXPECT_EQ(PressTab(b, kShiftKey), &a);

  // Out of the chain, b forms a ring of one, and so does a, which is left alone.
  b.InsertInFocusChain(nullptr);
  EXPECT_EQ(PressTab(a), &a);
  EXPECT_EQ(PressTab(b), &b);

  // HandleKey comes before the change of focus: when it takes the Tab, MoveKeyFocus is not called.
  a.takes_keys = true;
  EXPECT_EQ(PressTab(a), nullptr);
}

TEST(SCLMessageHandlerTest, ControlTabTogglesThePalettesAndIsNeverRoutedOn) {
  Recorder handler;
  const auto event = TabKey(kControlKey);
  // Without the services the answer is false, but the event is marked handled all the same, which
  // keeps it from being routed on.
  EXPECT_FALSE(handler.HandleMessage(*event));
  EXPECT_TRUE(event->IsHandled());

  const test::FakeAppServices services;
  EXPECT_EQ(PressTab(handler, kControlKey), nullptr);
  EXPECT_TRUE(services.palettes_hidden);
}

TEST(SCLMessageHandlerTest, FocusChainsAndTheRoutedTargetSurviveAStream) {
  const auto a = SCLNew<SCLMessageHandler>();
  const auto b = SCLNew<SCLMessageHandler>();
  b->InsertInFocusChain(a.get());
  SCLObjStream stream;
  stream.OpenNew();
  stream.WriteObject(a.get());
  stream.WriteObject(b.get());
  stream.WriteObject(kRoutedTarget);

  stream.Rewind();
  const auto first = stream.ReadOwnedObject<SCLMessageHandler>();
  const auto second = stream.ReadOwnedObject<SCLMessageHandler>();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetNextFocus(), second.get());
  EXPECT_EQ(second->GetPrevFocus(), first.get());
  EXPECT_EQ(stream.ReadObject<SCLMessageHandler>(), kRoutedTarget);
}

TEST(SCLMessageTest, StoresItsIDClassAndWhatCode) {
  SCLControlMsg message(nullptr, kCommandSave, true);
  SCLObjStream stream;
  stream.OpenNew();
  // OpenNew has already put a version number in front, so the comparison starts after it. The id
  // is 0000 because none was set; neither the sender nor the flag is stored.
  const int32_t start = stream.GetPosition();
  message.Write(stream);
  EXPECT_EQ(stream.GetBytes().substr(start), "0000MCTLSAVE");
}

TEST(SCLMessageTest, ASenderIsReadOnlyAsWhatItIs) {
  SCLPoint delta;
  SCLControlMsg message(SCLSender::Data(&delta), kCommandNull);
  EXPECT_EQ(message.GetSenderData<SCLPoint>(), &delta);
  // The type asked for must be the type stored; a mismatch yields null and not a pointer to the
  // wrong type.
  EXPECT_EQ(message.GetSenderData<float>(), nullptr);
  EXPECT_EQ(message.GetSender(), nullptr);

  message.SetSender(SCLSender::Number(-7));
  EXPECT_EQ(message.GetSenderNumber(), -7);
  EXPECT_EQ(message.GetSenderData<SCLPoint>(), nullptr);
}

TEST(SCLBroadcastTest, TellsThoseWhoListenedAtTheStartAndStillDo) {
  SCLBroadcast broadcast;
  std::string told;
  const auto noting = [&](char name) {
    // Always true, since the text has just grown. The broadcast goes on to the next listener in
    // spite of that answer.
    return [&told, name](SCLMessage&) { return !(told += name).empty(); };
  };
  Listener removed(noting('r'));
  Listener newcomer(noting('n'));
  Listener twice(noting('t'));
  auto deleted = std::make_unique<Listener>(noting('d'));
  // Runs first and changes the list under way: it removes itself and another, adds one and deletes
  // one. That leaves only twice in this round, which was added two times and is told two times,
  // giving mtt. The newcomer is told from the next round on, giving ttn.
  Listener meddler([&](SCLMessage& message) {
    EXPECT_EQ(message.GetSender(), &broadcast);
    broadcast.RemoveListener(kCommandSave, &meddler);
    broadcast.RemoveListener(kCommandSave, &removed);
    broadcast.AddListener(kCommandSave, &newcomer);
    deleted.reset();
    return noting('m')(message);
  });
  for (Listener* listener : {&meddler, &twice, &removed, deleted.get(), &twice}) {
    broadcast.AddListener(kCommandSave, listener);
  }

  broadcast.Broadcast(kCommandQuit, &broadcast);
  broadcast.Broadcast(kCommandSave, &broadcast);
  EXPECT_EQ(std::exchange(told, {}), "mtt");
  broadcast.Broadcast(kCommandSave, &broadcast);
  EXPECT_EQ(told, "ttn");
}

TEST(SCLBroadcastTest, TheInstanceIsMadeAgainAfterItsDeletion) {
  const SCLWeakRef<SCLBroadcast> first = SCLBroadcast::GetInstance();
  EXPECT_EQ(SCLBroadcast::GetInstance(), first.get());
  delete first.get();
  // The new instance may lie at the address of the old one, so comparing pointers would prove
  // nothing.
  EXPECT_EQ(SCLBroadcast::GetInstance()->GetLifeState(), SCLObject::LifeState::kInitialized);
}

TEST(SCLObjectTokenTest, ATokenNeverPassesToAnotherObjectAtTheSameAddress) {
  SCLObject lasting;
  const SCLObjectToken lasting_token = SCLGetObjectToken(&lasting);
  SCLObjectToken stale = 0;
  // Each round's object can take the stack address of the one before. The token kept from the
  // previous round must resolve to null even while a living object is at that address; in the
  // first round the value tried is 0, which names nothing.
  for (int round = 0; round < 200; ++round) {
    SCLObject brief;
    const SCLObjectToken token = SCLGetObjectToken(&brief);
    EXPECT_EQ(SCLResolveObjectToken(token), &brief);
    EXPECT_EQ(SCLResolveObjectToken(std::exchange(stale, token)), nullptr);
  }
  EXPECT_EQ(SCLGetObjectToken(&lasting), lasting_token);
}

}  // namespace

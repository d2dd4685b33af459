/*
 * Apple events are sent from the process to itself, and the handler's view, the reply and the last
 * status are then checked. The fixture installs a wildcard handler and the object accessor, ToSelf
 * builds a message addressed to the current process, and Send delivers it to a Scriptable, whose
 * callbacks hold the expectations. Specifiers are resolved by asking application_ for an element,
 * and it hands out window_. Other tests pass events straight to the dispatcher, as if they came
 * from elsewhere. A callback must be set before an event can reach it, since calling an empty
 * std::function throws.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/system/SCLASMessage.h"
#include "support/foundation/FakeAppServices.h"

// Counts its instances, to show that a sender cannot have one made.
class NotAMessage : public SCLObject {
  SCL_CLASS(NotAMessage, SCLObject);

 public:
  NotAMessage() { ++made; }
  static inline int made = 0;
};
SCL_DEFINE_CLASS(NotAMessage);

namespace {

using namespace platform;

constexpr OSType kTestSuite = FourCC("test");
constexpr OSType kPropertyVisible = FourCC("pvis");

// Has one element, however it is asked for.
class Scriptable : public SCLMessageHandler {
 public:
  SCLMessageHandler* GetScriptElementByIndex(OSType, int32_t index,
                                             SCLElementPosition position) override {
    // The request is kept as "index/position", so a single string comparison checks both; index 2
    // at position 6 reads "2/6".
    asked = std::to_string(index) + "/" + std::to_string(static_cast<int>(position));
    return element;
  }
  SCLMessageHandler* GetScriptElementByName(OSType, std::string_view name) override {
    asked = name;
    return element;
  }
  bool HandleScriptGetData(SCLASMessage& message) override { return on_get(message); }
  bool HandleOtherAppleEvent(AEVTMessage& message) override { return on_other(message); }
  // Assigns and returns in one step: the flag records the call and the true result reports the
  // command as handled.
  bool DoSave(SCLControlMsg&) override { return saved = true; }

  // Not owned. While it is null, the object answers that it has no such element.
  SCLMessageHandler* element = nullptr;
  std::function<bool(SCLASMessage&)> on_get;
  std::function<bool(AEVTMessage&)> on_other;
  std::string asked;
  bool saved = false;
};

AEDesc Window(OSType form, const AEDesc& key) {
  // The empty container stands for the application, the root of the object hierarchy, which is why
  // application_ is the one asked for the window.
  return CreateObjSpecifier(kClassWindow, {}, form, key);
}

AEDesc WindowAt(int32_t index) {
  return Window(kFormAbsolutePosition, AECreateValueDesc(kTypeSInt32, index));
}

AEDesc FromAnotherProcess(AEDesc event) {
  // Overwrites just the sender's address. Whatever else the event carries, such as its target and
  // its specifiers, stays as this process wrote it.
  AEPutAttributeDesc(event, kKeyOriginalAddressAttr,
                     AECreateValueDesc(kTypeProcessSerialNumber, kFinderProcess));
  return event;
}

class AEVTMessageTest : public testing::Test {
 protected:
  AEVTMessageTest() {
    // The members are already constructed when this body runs, so their addresses can be handed
    // out although they are declared further down.
    services_.application = &application_;
    application_.element = &window_;
    AEVTMessage::InstallEventHandler(kTypeWildCard, kTypeWildCard, nullptr);
    SCLASMessage::InstallObjectAccessor();
  }

  ~AEVTMessageTest() override {
    // Both registrations are static and would outlast the fixture, so they are undone here, before
    // application_ and window_ are destroyed.
    AEVTMessage::RemoveEventHandler(kTypeWildCard, kTypeWildCard);
    SCLASMessage::RemoveObjectAccessor();
  }

  template <typename Message = SCLASMessage>
  std::unique_ptr<Message> ToSelf(OSType event_class, OSType event_id, const AEDesc& direct = {}) {
    auto message = std::make_unique<Message>();
    message->Create(&sender_, event_class, event_id, false);
    message->SetTargetProcess(GetCurrentProcess());
    // Waiting for the reply lets a test read GetReply() as soon as Send() returns.
    message->SetReplyMode(kAEWaitReply);
    // A null descriptor means no direct parameter at all, the case in which an event concerns the
    // application itself.
    if (direct.type != kTypeNull) message->PutParamDesc(kKeyDirectObject, direct);
    return message;
  }

  // A specifier for the object itself, as a reply carries it.
  AEDesc SpecifierOf(SCLObject* object) {
    // Replaces application_.on_get and leaves the new callback in place, with a bare pointer to
    // the object. A test that needs its own on_get must set it after this call.
    application_.on_get = [object](SCLASMessage& message) {
      message.PutReplyObject(object);
      return true;
    };
    const auto message = ToSelf(kAECoreSuite, kAEGetData);
    message->Send();
    return message->GetReply()->GetParamDesc(kKeyDirectObject, kTypeObjectSpecifier).value();
  }

  // The result stays empty if the reply has no such parameter, so comparing it with 0 demands an
  // explicit false and does not pass on a missing answer.
  static std::optional<uint8_t> BoolReply(const AEVTMessage& message) {
    return message.GetReply()->GetParamValue<uint8_t>(kKeyDirectObject, kTypeBoolean);
  }

  test::FakeAppServices services_;
  Scriptable application_;
  Scriptable window_;
  SCLObject sender_;
};

TEST_F(AEVTMessageTest, AnEventToOneselfResolvesAPropertyAndGetsItsReply) {
  // These expectations run only if the event arrives. The reply value 1 checked after Send() shows
  // that it did.
  application_.on_get = [&](SCLASMessage& message) {
    EXPECT_EQ(message.GetSender(), &sender_);
    EXPECT_FALSE(message.IsLocal());
    EXPECT_EQ(message.GetTimeout(), 120);
    EXPECT_EQ(message.GetInteractMode(), 0x20);
    EXPECT_EQ(message.GetDirectToken().object, &window_);
    EXPECT_EQ(message.GetDirectToken().property, kPropertyVisible);
    // The direct object is a property of a window and not an object, so resolving it as an object
    // gives null although its token names window_.
    EXPECT_EQ(message.ResolveObjectParam(kKeyDirectObject), nullptr);
    message.PutReplyBool(true);
    // An error can accompany a result: the handler still returns true, Send() succeeds, and the
    // sender finds both the value and the error in the reply.
    message.PutReplyError(-34, "Disk full");
    return true;
  };
  const auto message = ToSelf(kAECoreSuite, kAEGetData,
                              CreateObjSpecifier(kClassProperty, WindowAt(1), kFormPropertyID,
                                                 AECreateValueDesc(kTypeType, kPropertyVisible)));
  message->SetTimeout(120);
  EXPECT_EQ(message->GetSendMode(), 0x63);
  ASSERT_TRUE(message->Send());
  EXPECT_EQ(BoolReply(*message), 1);
  EXPECT_EQ(message->GetErrorNumber(), -34);
  EXPECT_EQ(message->GetErrorString(), "Disk full");
  // The reply runs the other way, so the two parties swap roles: application_ is now the sender
  // and sender_ the target.
  EXPECT_EQ(message->GetReply()->GetSender(), &application_);
  EXPECT_EQ(message->GetReply()->GetTargetObject(), &sender_);
}

TEST_F(AEVTMessageTest, SpecifiersAskTheContainerByPositionOrName) {
  const auto ordinal = [](OSType code) {
    return Window(kFormAbsolutePosition, AECreateValueDesc(kTypeAbsoluteOrdinal, code));
  };
  // Each specifier is paired with the request the container should receive; an empty string means
  // that it must not be asked. A negative index counts from the end and is passed on as a positive
  // number, so -3 becomes "3/7". INT32_MIN has no positive counterpart in 32 bits and is refused,
  // as are a number given as a name and the form "rang".
  const std::pair<AEDesc, std::string> cases[] = {
      {WindowAt(2), "2/6"},
      {WindowAt(-3), "3/7"},
      {ordinal(kAEFirst), "0/1"},
      {ordinal(kAELast), "0/3"},
      {ordinal(FourCC("any ")), "0/0"},
      {Window(kFormRelativePosition, AECreateValueDesc(kTypeEnumerated, kAEPrevious)), "0/5"},
      {Window(kFormName, AECreateTextDesc(kTypeChar, "Tools")), "Tools"},
      {Window(kFormName, AECreateValueDesc(kTypeSInt32, 1)), ""},
      {Window(FourCC("rang"), {}), ""},
      {WindowAt(INT32_MIN), ""},
  };
  for (const auto& [specifier, asked] : cases) {
    // The message is never sent. Resolving works on its own parameters, in the process that built
    // it.
    const auto message = ToSelf(kAECoreSuite, kAEGetData, specifier);
    EXPECT_EQ(message->ResolveObjectParam(kKeyDirectObject), asked.empty() ? nullptr : &window_);
    EXPECT_EQ(AEVTGetLastStatus(), asked.empty() ? -1731 : 0);
    // Takes the recorded request and clears it, so that a refused specifier cannot pass or fail on
    // the text of the case before it.
    EXPECT_EQ(std::exchange(application_.asked, {}), asked);
  }
}

TEST_F(AEVTMessageTest, OnlyThisProcessIsBelievedAboutObjects) {
  const auto message = ToSelf<AEVTMessage>(kTestSuite, kTestSuite, SpecifierOf(&window_));
  message->SetTargetObject(&window_);
  window_.on_other = [](AEVTMessage&) { return true; };
  ASSERT_TRUE(message->Send());
  EXPECT_EQ(message->GetErrorNumber(), 0);

  // The same event now arrives with another process's address. window_ declines and application_
  // accepts only if the sender is unknown, so the object references inside the event no longer
  // count.
  window_.on_other = [](AEVTMessage&) { return false; };
  application_.on_other = [](AEVTMessage& received) { return !received.GetSender(); };
  AEDesc foreign = FromAnotherProcess(message->CopyEvent());
  AEDesc reply;
  EXPECT_EQ(AEDispatchAppleEvent(foreign, reply), kNoErr);

  SCLASMessage script;
  script.InitWithEvent(foreign, false);
  // This specifier came from this very process, yet it is refused because the event that carries
  // it claims another origin.
  EXPECT_EQ(script.ResolveObjectParam(kKeyDirectObject), nullptr);
  EXPECT_EQ(AEVTGetLastStatus(), -1731);
}

TEST_F(AEVTMessageTest, ASenderCanChooseOnlyAMessageClass) {
  AEDesc event = AECreateAppleEvent(kTestSuite, kTestSuite, {});
  AEPutParamDesc(event, FourCC("MCLS"), AECreateTextDesc(kTypeChar, "NotAMessage"));
  application_.on_other = [](AEVTMessage&) { return true; };
  AEDesc reply;
  // The unsuitable class name does not make the event fail: it is still handled, and the counter
  // shows that no NotAMessage was constructed on the way.
  EXPECT_EQ(AEDispatchAppleEvent(event, reply), kNoErr);
  EXPECT_EQ(NotAMessage::made, 0);
}

TEST_F(AEVTMessageTest, DeleteSparesTheApplicationAndLeavesOnlyStaleTokens) {
  // Without a direct object the request concerns the application. It must be refused, because
  // application_ is a member of the fixture and not a heap object.
  const auto message = ToSelf(kAECoreSuite, kAEDelete);
  message->Send();
  EXPECT_EQ(message->GetErrorNumber(), -1708);

  // Allocated with new because the event is expected to delete it. The weak reference does not own
  // it and turns null when it dies.
  const SCLWeakRef<Scriptable> victim = new Scriptable;
  message->PutParamDesc(kKeyDirectObject, SpecifierOf(victim.get()));
  message->SetTargetObject(victim.get());
  EXPECT_EQ(message->ResolveObjectParam(kKeyDirectObject), victim.get());
  message->Send();
  EXPECT_FALSE(victim);
  // The message still carries the specifier of the deleted object; it must resolve to null and not
  // to a dangling pointer.
  EXPECT_EQ(message->ResolveObjectParam(kKeyDirectObject), nullptr);

  const SCLWeakRef<Scriptable> bystander = new Scriptable;
  // The wildcard handler now names another object, while the message still refers to the dead one.
  // That object must not be deleted in its place.
  AEVTMessage::InstallEventHandler(kTypeWildCard, kTypeWildCard, bystander.get());
  message->Send();
  EXPECT_TRUE(bystander);
  delete bystander.get();
}

TEST_F(AEVTMessageTest, AScriptSendsACommandToAnObjectOrThroughTheApplication) {
  const auto send = [&](const AEDesc& target, std::string_view command) {
    // The command is the first four characters of the text, so "SAVE it" means SAVE. Shorter text
    // is filled with zero bytes: "AB" becomes 0x41420000.
    const auto message = ToSelf(kScriptLibrarySuite, kScriptSendCommand, target);
    message->PutParamDesc(kScriptKeyCommand, AECreateTextDesc(kTypeChar, command));
    message->Send();
    return BoolReply(*message);
  };
  EXPECT_EQ(send(WindowAt(1), "SAVE it"), 1);
  EXPECT_TRUE(window_.saved);
  EXPECT_EQ(send({}, "SAVE"), 1);
  EXPECT_EQ(send({}, "AB"), 0);
  // The command aimed at window_ is missing here because it went straight to DoSave; the two
  // without a target were routed through the services.
  EXPECT_EQ(services_.routed, (std::vector<OSType>{kCommandSave, 0x41420000}));
}

TEST_F(AEVTMessageTest, AScriptInitialisesOnlyANewObject) {
  const auto message = ToSelf(kScriptLibrarySuite, kScriptInitObject, WindowAt(1));
  message->Send();
  EXPECT_EQ(window_.GetLifeState(), SCLObject::LifeState::kInitialized);

  // The focus link serves as a marker: if the second event initialised the window afresh, the link
  // could be lost.
  window_.InsertInFocusChain(&application_);
  message->Send();
  EXPECT_EQ(window_.GetNextFocus(), &application_);
}

TEST_F(AEVTMessageTest, ListsCountFromZeroAndRecordsGoByKeyword) {
  AEVTRecord record;
  const int16_t number = 12;
  record.PutPtr(kTypeSInt16, kKeyAEData, &number, sizeof(number));
  AEVTList list;
  list.AppendPtr(kTypeChar, "gone", 4);
  list.AppendPtr(kTypeChar, "one", 3);
  list.AppendDesc(WindowAt(1));
  // Removing "gone" moves the others down: "one" is now item 0 and the window item 1, so index 2
  // lies past the end and yields a null descriptor.
  EXPECT_TRUE(list.DeleteItem(0));
  EXPECT_FALSE(list.DeleteItem(-1));
  EXPECT_EQ(list.GetItemDesc(2).type, kTypeNull);

  const auto message = ToSelf(kTestSuite, kTestSuite);
  message->PutListParam(kKeyDirectObject, list);
  message->PutRecordParam(kKeyAEData, record);
  EXPECT_TRUE(message->IsListParam(kKeyDirectObject));
  EXPECT_EQ(message->GetListCount(kKeyDirectObject), 2);
  EXPECT_EQ(message->GetListItemSize(kKeyDirectObject, 0), 3);
  EXPECT_EQ(message->GetListTextItem(kKeyDirectObject, 0), "one");
  EXPECT_EQ(message->ResolveListObjectItem(kKeyDirectObject, 1), &window_);
  // A missing parameter counts as an empty list; the status tells the two apart and must be read
  // before another call changes it.
  EXPECT_EQ(message->GetListCount(kKeyErrorString), 0);
  EXPECT_EQ(AEVTGetLastStatus(), -1701);

  int32_t wide = 0;
  // The number was stored in 16 bits and is read as 32, so the record has to convert it and not
  // just copy its bytes.
  EXPECT_TRUE(
      message->GetRecordParam(kKeyAEData).value().GetPtr(kTypeSInt32, kKeyAEData, &wide, 4));
  EXPECT_EQ(wide, 12);
}

}  // namespace

/*
 * Carbon events are sent through a chain of two handlers to see what passing an event on returns,
 * and are converted to classic event records. SCLCarbonEvent wraps either a received event with
 * its call reference or a new one it creates itself.
 */
#include <gtest/gtest.h>

#include "foundation/system/SCLCarbonEvent.h"

namespace {

using namespace platform;

constexpr EventTypeSpec kTestEvent{FourCC("test"), 7};

TEST(SCLCarbonEventTest, TheNextHandlerIsCalledOnceAndLeavesItsStatus) {
  for (const OSStatus status : {OSStatus{kParamErr}, OSStatus{kEventNotHandledErr}}) {
    EventTarget target;
    int calls = 0;
    InstallEventHandler(&target, {kTestEvent}, [&](EventHandlerCallRef, EventRef) {
      ++calls;
      return status;
    });
    // Carbon calls the handler installed last first, so this one runs before the counting one and
    // decides whether that is reached.
    InstallEventHandler(&target, {kTestEvent}, [&](EventHandlerCallRef call, EventRef event) {
      SCLCarbonEvent message(nullptr, event, call);
      EXPECT_EQ(message.CallNextHandler(), status == kParamErr);
      EXPECT_FALSE(message.CallNextHandler());
      return message.GetResult();
    });

    SCLCarbonEvent message(nullptr, kTestEvent.event_class, kTestEvent.kind);
    // An error from the next handler reaches the sender, but its kEventNotHandledErr does not: the
    // result is then kNoErr.
    EXPECT_EQ(message.SendToTarget(&target), status == kParamErr ? kParamErr : kNoErr);
    EXPECT_EQ(calls, 1);
  }
}

TEST(SCLCarbonEventTest, OnlySomeEventsHaveAClassicForm) {
  SCLObject receiver;
  EventRecord record;
  const SCLCarbonEvent unknown(&receiver, kTestEvent.event_class, kTestEvent.kind);
  EXPECT_FALSE(unknown.CreateEventMessage(record));
  EXPECT_FALSE(unknown.GetPointParameter(kEventParamMouseLocation));

  SCLCarbonEvent click(&receiver, kEventClassMouse, kEventMouseDown);
  click.SetPointParameter(kEventParamMouseLocation, MakePoint(30, 40));
  const auto message = click.CreateEventMessage(record);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->GetSender(), &receiver);
  EXPECT_EQ(message->GetEventRecord().what, kMouseDown);
  EXPECT_EQ(message->GetEventRecord().where.h, 30);
}

}  // namespace

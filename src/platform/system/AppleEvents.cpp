/*
 * Builds Apple events and delivers them to handlers in this process or to the Finder. AESend finds
 * the addressee, makes a copy with the attributes its receiver should see, dispatches it at once
 * and turns the outcome into a reply. A reply to be queued goes into a deque while a notice is
 * posted to the event queue, and AEProcessAppleEvent later takes it out and dispatches it. The
 * handlers, the deque and the last return id are one state for the process.
 */
#include "platform/system/AppleEvents.h"

#include <deque>

#include "platform/system/AEDispatchTable.h"
#include "platform/system/Finder.h"
#include "platform/system/Global.h"
#include "platform/system/Processes.h"
#include "platform/windows/Events.h"

namespace platform {
namespace {

struct State {
  internal::AEDispatchTable<AEEventHandler> handlers;
  std::deque<AEDesc> queue;
  int16_t last_return_id = 0;
};

// Never destroyed, as handlers are removed while the process exits.
State& GetState() { return Global<State, kKeptForEver>(); }

// The getter's error can be ignored: on failure `value` stays null without data, so a missing
// attribute, like one of the wrong size, reads as zero.
template <typename T>
T GetAttribute(const AEDesc& event, AEKeyword key, DescType type) {
  AEDesc value;
  AEGetAttributeDesc(event, key, type, value);
  return AEGetDescValue<T>(value).value_or(T());
}

OSType ClassOf(const AEDesc& event) {
  return GetAttribute<OSType>(event, kKeyEventClassAttr, kTypeType);
}

OSType IDOf(const AEDesc& event) { return GetAttribute<OSType>(event, kKeyEventIDAttr, kTypeType); }

int16_t NextReturnID() {
  int16_t& last = GetState().last_return_id;
  // Runs from 1 to 32767 and then starts again, as 32767 % 32767 + 1 is 1. It thus never gives 0
  // or -1, which is kAutoGenerateReturnID.
  return last = static_cast<int16_t>(last % INT16_MAX + 1);
}

OSErr FindProcessBySignature(OSType signature, ProcessSerialNumber& process) {
  // The Finder is asked first, so it wins if both have the same signature.
  for (const ProcessSerialNumber candidate : {kFinderProcess, kCurrentProcess}) {
    ProcessInfo info;
    if (GetProcessInformation(candidate, info) == kNoErr && info.signature == signature) {
      process = candidate;
      return kNoErr;
    }
  }
  return kProcessNotFoundErr;
}

OSErr FindAddressee(const AEDesc& address, ProcessSerialNumber& process) {
  if (address.type == kTypeApplSignature) {
    return FindProcessBySignature(AEGetDescValue<OSType>(address).value_or(0), process);
  }
  if (address.type != kTypeProcessSerialNumber) return kAEUnknownAddressTypeErr;
  // A number of the wrong size becomes kNoProcess and still answers kNoErr; comparing the result
  // with the processes that can be reached is left to AESend.
  process = AEGetDescValue<ProcessSerialNumber>(address).value_or(kNoProcess);
  return kNoErr;
}

AEDesc OwnAddress() { return AECreateValueDesc(kTypeProcessSerialNumber, kCurrentProcess); }

// The event as its receiver sees it. One that is only passed on keeps its original sender.
AEDesc AsDelivered(AEDesc event, AESendMode mode, int32_t timeout) {
  if (AEIsFromThisProcess(event)) AEPutAttributeDesc(event, kKeyOriginalAddressAttr, OwnAddress());
  AEPutAttributeDesc(event, kKeyAddressAttr, OwnAddress());
  AEPutAttributeDesc(event, kKeyTimeoutAttr, AECreateValueDesc(kTypeSInt32, timeout));
  // Only the reply bits are dropped: kAEWaitReply with kAECanInteract is 0x23 and is stored as
  // 0x20. kAECanSwitchLayer stays in the value too.
  AEPutAttributeDesc(event, kKeyInteractLevelAttr,
                     AECreateValueDesc(kTypeSInt32, mode & ~kAEReplyModeMask));
  return event;
}

// The reply repeats the return and transaction ids of the event, by which the sender can tell what
// it answers.
AEDesc CreateReply(const AEDesc& event) {
  return AECreateAppleEvent(kCoreEventClass, kAEAnswer, OwnAddress(),
                            GetAttribute<int16_t>(event, kKeyReturnIDAttr, kTypeSInt16),
                            GetAttribute<int32_t>(event, kKeyTransactionIDAttr, kTypeSInt32));
}

// An error that the handler has put into the reply says more than its result.
void NoteError(AEDesc& reply, OSErr error) {
  AEDesc noted;
  // The wild card finds an error number of any type, so whatever the handler noted is kept. On
  // success nothing is added.
  if (error == kNoErr || AEGetParamDesc(reply, kKeyErrorNumber, kTypeWildCard, noted) == kNoErr) {
    return;
  }
  AEPutParamDesc(reply, kKeyErrorNumber, AECreateValueDesc(kTypeSInt32, int32_t{error}));
}

// The notice carries only the class and id, while the event itself waits in the deque. Both codes
// must be read before the event is moved, and the event is queued before its notice is posted.
void Enqueue(AEDesc event) {
  const OwnedEvent notice(CreateEvent(kEventClassAppleEvent, kEventAppleEvent));
  SetEventParameter(notice.get(), kEventParamAEEventClass, kParamTypeCode, ClassOf(event));
  SetEventParameter(notice.get(), kEventParamAEEventID, kParamTypeCode, IDOf(event));
  GetState().queue.push_back(std::move(event));
  PostEventToQueue(notice.get());
}

OSErr DispatchToFinder(const AEDesc& event) {
  AEDesc files;
  // Coercing to a list lets a single file be sent without wrapping it. An event without a direct
  // object fails here.
  if (const OSErr error = AEGetParamDesc(event, kKeyDirectObject, kTypeAEList, files)) return error;
  return internal::HandleFinderEvent(ClassOf(event), IDOf(event), files);
}

}  // namespace

AEDesc AECreateAppleEvent(OSType event_class, OSType event_id, const AEDesc& target,
                          int16_t return_id, int32_t transaction_id) {
  // The number is settled when the event is made, so sending the same event twice uses the same
  // return id.
  if (return_id == kAutoGenerateReturnID) return_id = NextReturnID();
  return {.type = kTypeAppleEvent,
          .attributes = {{kKeyEventClassAttr, AECreateValueDesc(kTypeType, event_class)},
                         {kKeyEventIDAttr, AECreateValueDesc(kTypeType, event_id)},
                         {kKeyAddressAttr, target},
                         {kKeyReturnIDAttr, AECreateValueDesc(kTypeSInt16, return_id)},
                         {kKeyTransactionIDAttr, AECreateValueDesc(kTypeSInt32, transaction_id)}}};
}

bool AEIsFromThisProcess(const AEDesc& event) {
  AEDesc origin;
  // An event gets an original address only on delivery, so one without it was made here and has
  // not been sent yet.
  if (AEGetAttributeDesc(event, kKeyOriginalAddressAttr, kTypeWildCard, origin) != kNoErr) {
    return true;
  }
  const auto process = AEGetDescValue<ProcessSerialNumber>(origin);
  // An original address of another type or size counts as foreign.
  return origin.type == kTypeProcessSerialNumber && process &&
         SameProcess(*process, kCurrentProcess);
}

void AEInstallEventHandler(OSType event_class, OSType event_id, AEEventHandler handler) {
  GetState().handlers.Install(event_class, event_id, std::move(handler));
}

OSErr AERemoveEventHandler(OSType event_class, OSType event_id) {
  return GetState().handlers.Remove(event_class, event_id) ? kNoErr : kAEHandlerNotFoundErr;
}

OSErr AEDispatchAppleEvent(AEDesc& event, AEDesc& reply) {
  // Match returns copies, so a handler may install or remove handlers, itself included, during the
  // loop. What a declining handler changed in `event` or `reply` is seen by the next one.
  for (const AEEventHandler& handler : GetState().handlers.Match(ClassOf(event), IDOf(event))) {
    const OSErr result = handler(event, reply);
    if (result != kAEEventNotHandledErr) return result;
  }
  return kAEEventNotHandledErr;
}

OSErr AESend(const AEDesc& event, AESendMode mode, AEDesc* reply, int32_t timeout) {
  const AESendMode reply_mode = mode & kAEReplyModeMask;
  // The masked value must be 1, 2 or 3, so a mode with only interaction flags, such as 0x20, is
  // refused.
  if (reply_mode < kAENoReply || reply_mode > kAEWaitReply) return kAEUnknownSendModeErr;

  AEDesc address;
  ProcessSerialNumber addressee;
  if (const OSErr error = AEGetAttributeDesc(event, kKeyAddressAttr, kTypeWildCard, address)) {
    return error;
  }
  if (const OSErr error = FindAddressee(address, addressee)) return error;
  const bool for_finder = addressee == kFinderProcess;
  if (!for_finder && !SameProcess(addressee, kCurrentProcess)) return kProcessNotFoundErr;

  AEDesc delivered = AsDelivered(event, mode, timeout);
  AEDesc answer = reply_mode == kAENoReply ? AEDesc() : CreateReply(event);
  const OSErr result =
      for_finder ? DispatchToFinder(delivered) : AEDispatchAppleEvent(delivered, answer);
  // Past this point the call answers kNoErr even if the handler failed; the caller has to look for
  // kKeyErrorNumber in the reply.
  if (reply_mode == kAENoReply) return result;

  NoteError(answer, result);
  // A queued reply leaves the `reply` argument untouched.
  if (reply_mode == kAEQueueReply) {
    Enqueue(std::move(answer));
  } else if (reply) {
    *reply = std::move(answer);
  }
  return kNoErr;
}

OSErr AEProcessAppleEvent() {
  std::deque<AEDesc>& queue = GetState().queue;
  if (queue.empty()) return kAEEventNotHandledErr;
  // Taken out of the queue before dispatch, since a handler may itself queue a reply or call this
  // function again.
  AEDesc event = std::move(queue.front());
  queue.pop_front();
  AEDesc no_reply;
  return AEDispatchAppleEvent(event, no_reply);
}

}  // namespace platform

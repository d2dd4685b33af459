// Apple events. They travel inside this process, and to the Finder, which stands for the desktop.
#pragma once

#include <functional>

#include "platform/system/AEDescriptors.h"

namespace platform {

// The required suite.
inline constexpr OSType kCoreEventClass = FourCC("aevt");
inline constexpr OSType kAEOpenApplication = FourCC("oapp");
inline constexpr OSType kAEReopenApplication = FourCC("rapp");
inline constexpr OSType kAEOpenDocuments = FourCC("odoc");
inline constexpr OSType kAEPrintDocuments = FourCC("pdoc");
inline constexpr OSType kAEQuitApplication = FourCC("quit");
inline constexpr OSType kAEAnswer = FourCC("ansr");

// The core suite.
inline constexpr OSType kAECoreSuite = FourCC("core");
inline constexpr OSType kAEClose = FourCC("clos");
inline constexpr OSType kAEDelete = FourCC("delo");
inline constexpr OSType kAECountElements = FourCC("cnte");
inline constexpr OSType kAEGetData = FourCC("getd");
inline constexpr OSType kAESetData = FourCC("setd");
inline constexpr OSType kAEMove = FourCC("move");
inline constexpr OSType kAESave = FourCC("save");

inline constexpr OSType kAEMiscStandards = FourCC("misc");
inline constexpr OSType kAEMakeObjectsVisible = FourCC("mvis");

// Parameters.
inline constexpr AEKeyword kKeyDirectObject = FourCC("----");
inline constexpr AEKeyword kKeyAEData = FourCC("data");
inline constexpr AEKeyword kKeyErrorNumber = FourCC("errn");
inline constexpr AEKeyword kKeyErrorString = FourCC("errs");

// Attributes. The address names the target until the event is sent, and the sender afterwards.
inline constexpr AEKeyword kKeyEventClassAttr = FourCC("evcl");
inline constexpr AEKeyword kKeyEventIDAttr = FourCC("evid");
inline constexpr AEKeyword kKeyAddressAttr = FourCC("addr");
inline constexpr AEKeyword kKeyOriginalAddressAttr = FourCC("from");
inline constexpr AEKeyword kKeyReturnIDAttr = FourCC("rtid");
inline constexpr AEKeyword kKeyTransactionIDAttr = FourCC("tran");
inline constexpr AEKeyword kKeyTimeoutAttr = FourCC("timo");
inline constexpr AEKeyword kKeyInteractLevelAttr = FourCC("inte");

using AESendMode = int32_t;
inline constexpr AESendMode kAENoReply = 0x01;
inline constexpr AESendMode kAEQueueReply = 0x02;
inline constexpr AESendMode kAEWaitReply = 0x03;
inline constexpr AESendMode kAEReplyModeMask = 0x0F;
inline constexpr AESendMode kAENeverInteract = 0x10;
inline constexpr AESendMode kAECanInteract = 0x20;
inline constexpr AESendMode kAEAlwaysInteract = 0x30;
inline constexpr AESendMode kAEInteractModeMask = 0x30;
inline constexpr AESendMode kAECanSwitchLayer = 0x40;

inline constexpr int16_t kAutoGenerateReturnID = -1;
inline constexpr int32_t kAnyTransactionID = 0;
inline constexpr int32_t kAEDefaultTimeout = -1;
inline constexpr int32_t kNoTimeOut = -2;

// `target` holds a process serial number or an application's signature.
AEDesc AECreateAppleEvent(OSType event_class, OSType event_id, const AEDesc& target,
                          int16_t return_id = kAutoGenerateReturnID,
                          int32_t transaction_id = kAnyTransactionID);

// Whether the event was made here, as opposed to having come from another process.
bool AEIsFromThisProcess(const AEDesc& event);

// The handler may change `event`, which is its own copy. `reply` is null when none is wanted.
using AEEventHandler = std::function<OSErr(AEDesc& event, AEDesc& reply)>;

// A later handler replaces an earlier one. kTypeWildCard stands for any class or any id; the most
// exact handler is asked first, and the next one when it answers kAEEventNotHandledErr.
void AEInstallEventHandler(OSType event_class, OSType event_id, AEEventHandler handler);
OSErr AERemoveEventHandler(OSType event_class, OSType event_id);

// Hands an event that has arrived to its handlers.
OSErr AEDispatchAppleEvent(AEDesc& event, AEDesc& reply);

// Nothing ever waits. An event for this process is handled inside the call. With kAEWaitReply the
// handler's error is in `reply`; with kAEQueueReply the reply comes back as a high-level event;
// with kAENoReply the error is the call's own.
//
// The Finder opens (kAEOpenDocuments), reveals (kAEMakeObjectsVisible) or moves to the trash
// (kAEDelete) the files in the direct object. No other process can be reached.
OSErr AESend(const AEDesc& event, AESendMode mode, AEDesc* reply = nullptr,
             int32_t timeout = kAEDefaultTimeout);

// Dispatches the oldest Apple event in the queue. Call it once for each high-level event.
OSErr AEProcessAppleEvent();

}  // namespace platform

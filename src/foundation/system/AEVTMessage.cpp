/*
 * Wraps one Apple event as a message, for sending and for receiving. For sending, Create makes an
 * event, the setters fill it in, and Send adds the class name and passes it on. For receiving, the
 * installed handler calls Receive, which makes a message of the named class, finds the target
 * object, attaches an answer and lets the target handle it. Parameters and attributes are read and
 * written directly in the event that event_ points to, whether the message owns it or borrows it;
 * timeout, send mode and priority are kept in the message.
 */
#include "foundation/system/AEVTMessage.h"

#include "foundation/object/SCLAppServices.h"
#include "foundation/object/SCLMessageHandler.h"

using platform::AECreateValueDesc;
using platform::AEDesc;
using platform::AEKeyword;
using platform::AESendMode;
using platform::DescType;

namespace {

// The class library's own parameters: two object tokens and a terminated class name.
constexpr DescType kTypeObjectToken = FourCC("SCLT");
constexpr AEKeyword kKeySenderObject = FourCC("SOBJ");
constexpr AEKeyword kKeyTargetObject = FourCC("TOBJ");
// Written by Send and read by MessageClassFor, which is how the receiving side picks the class to
// create.
constexpr AEKeyword kKeyMessageClass = FourCC("MCLS");

constexpr size_t kMaxTextLength = 255;
constexpr AESendMode kDefaultSendMode =
    platform::kAENoReply | platform::kAECanInteract | platform::kAECanSwitchLayer;

std::optional<AEDesc> GetAttribute(const AEDesc& event, AEKeyword key, DescType type) {
  AEDesc desc;
  if (!AEVTSetLastStatus(platform::AEGetAttributeDesc(event, key, type, desc))) return std::nullopt;
  return desc;
}

template <typename T>
T GetAttributeValue(const AEDesc& event, AEKeyword key, DescType type, T fallback = 0) {
  const auto desc = GetAttribute(event, key, type);
  // The fallback covers both a missing attribute and data that does not convert to T. A failed
  // lookup still shows in the last status.
  return desc ? platform::AEGetDescValue<T>(*desc).value_or(fallback) : fallback;
}

OSType GetCodeAttribute(const AEDesc& event, AEKeyword key) {
  return GetAttributeValue<OSType>(event, key, platform::kTypeType);
}

std::string ShortText(const AEDesc& desc) {
  // The cut to 255 comes first, so a terminator beyond it has no effect: 300 chars without a null
  // give 255, and "ab", a null and "cd" give "ab".
  const std::string_view text = platform::AEGetDescText(desc).substr(0, kMaxTextLength);
  return std::string(text.substr(0, text.find('\0')));
}

std::string MessageClassFor(const AEDesc& event) {
  if (const auto name = AEVTGetParam(event, kKeyMessageClass, platform::kTypeChar)) {
    return ShortText(*name);
  }
  // An event without a class name, such as a plain one, gets its class from the application's
  // mapping of event class and ID.
  return SCLAppServices::Get().GetAEVTMessageClass(
      GetCodeAttribute(event, platform::kKeyEventClassAttr),
      GetCodeAttribute(event, platform::kKeyEventIDAttr));
}

// The name comes from the sender, so nothing is made until the class is known to be a message.
std::unique_ptr<AEVTMessage> CreateMessage(const std::string& class_name) {
  const SCLClassInfo* info = SCLClassInfo::Find(class_name);
  if (info && info->IsKindOf(AEVTMessage::GetClassInfo())) {
    if (auto message = SCLCast<AEVTMessage>(SCLClassInfo::CreateObject(class_name))) return message;
  }
  // Also reached when the object could not be created or cast, so the caller gets a message in
  // each case and needs no null check.
  return std::make_unique<AEVTMessage>();
}

}  // namespace

SCL_DEFINE_CLASS(AEVTMessage);

void AEVTMessage::InstallEventHandler(OSType event_class, OSType event_id, SCLObject* target) {
  platform::AEInstallEventHandler(
      event_class, event_id,
      [for_application = !target, target = SCLWeakRef<SCLObject>(target)](AEDesc& event,
                                                                          AEDesc& reply) {
        return Receive(event, reply,
                       for_application ? SCLAppServices::Get().GetApplication() : target.get());
      });
}

void AEVTMessage::RemoveEventHandler(OSType event_class, OSType event_id) {
  AEVTSetLastStatus(platform::AERemoveEventHandler(event_class, event_id));
}

platform::OSErr AEVTMessage::Receive(AEDesc& event, AEDesc& reply, SCLObject* default_target) {
  const auto message = CreateMessage(MessageClassFor(event));
  message->InitWithEvent(event, /*plain=*/false);
  // Must follow InitWithEvent, whose Reset sets local_ to true. The same holds for the answer
  // below.
  message->local_ = false;

  // An event for an object that is gone must not reach another one in its place.
  const SCLObjectToken named_target = message->GetObjectParam(kKeyTargetObject);
  // A token of 0 means that no target was named, and the default target applies. A token that is
  // not 0 but resolves to null ends in the error below, even if there is a default target.
  SCLObject* target = named_target ? SCLResolveObjectToken(named_target) : default_target;
  if (!target) return platform::kAEEventNotHandledErr;

  auto answer = std::make_unique<AEVTMessage>();
  answer->InitWithEvent(reply, /*plain=*/false);
  // The roles swap in the answer: the target becomes its sender, and the sender of the event
  // becomes its target.
  answer->SetSender(target);
  answer->SetTargetObject(message->GetSender());
  answer->local_ = false;
  // Attached before the target runs, so that the handler can fill in a result or an error through
  // the message. Message and answer are destroyed when this method returns, so a handler must not
  // keep pointers to them.
  message->SetReply(std::move(answer));

  return target->HandleMessage(*message) ? platform::kNoErr : platform::kAEEventNotHandledErr;
}

void AEVTMessage::Reset(SCLObject* sender, bool plain) {
  Set(sender, kMessageClassAppleEvent, kCommandNull);
  plain_ = plain;
  local_ = true;
  reply_.reset();
}

void AEVTMessage::InitWithEvent(AEDesc& event, bool plain) {
  Reset(nullptr, plain);
  SetEvent(event);
}

void AEVTMessage::Create(SCLObject* sender, OSType event_class, OSType event_id, bool plain) {
  Reset(sender, plain);
  own_event_ = platform::AECreateAppleEvent(event_class, event_id, AEDesc());
  // Points event_ back to the message's own event, in case it borrowed another one before.
  SetEvent(own_event_);
  // Must follow SetEvent, which overwrites the send mode with what it finds in the event.
  send_mode_ = kDefaultSendMode;
  // Clears what the attribute lookups in SetEvent left behind, so a failure seen after Create
  // comes from storing the sender.
  AEVTSetLastStatus(platform::kNoErr);
  // The sender is a parameter of the event, so it can be stored only once the new event is in
  // place.
  SetSender(sender);
}

void AEVTMessage::SetEvent(AEDesc& event) {
  // Borrowing another event drops the message's own. Create and Send pass own_event_ itself, which
  // must not be emptied here.
  if (&event != &own_event_) own_event_ = {};
  event_ = &event;
  timeout_ = GetAttributeValue(event, platform::kKeyTimeoutAttr, platform::kTypeSInt32,
                               platform::kAEDefaultTimeout);
  send_mode_ =
      GetAttributeValue<AESendMode>(event, platform::kKeyInteractLevelAttr, platform::kTypeSInt32);
  priority_ = 0;
}

SCLObjectToken AEVTMessage::GetObjectParam(AEKeyword key) const {
  // A token has meaning only within the process that made it. For a foreign event the answer is 0,
  // as for a missing parameter, and Receive then uses its default target.
  if (!platform::AEIsFromThisProcess(*event_)) return 0;
  return GetParamValue<SCLObjectToken>(key, kTypeObjectToken).value_or(0);
}

void AEVTMessage::PutObjectParam(AEKeyword key, SCLObject* object) {
  // A plain event gets no object parameters, so SetSender and SetTargetObject leave it unchanged.
  if (!plain_) PutParamDesc(key, AECreateValueDesc(kTypeObjectToken, SCLGetObjectToken(object)));
}

SCLObject* AEVTMessage::GetSender() const {
  return SCLResolveObjectToken(GetObjectParam(kKeySenderObject));
}

void AEVTMessage::SetSender(SCLSender sender) {
  PutObjectParam(kKeySenderObject, sender.AsObject());
}

SCLObject* AEVTMessage::GetTargetObject() const {
  return SCLResolveObjectToken(GetObjectParam(kKeyTargetObject));
}

void AEVTMessage::SetTargetObject(SCLObject* target) { PutObjectParam(kKeyTargetObject, target); }

bool AEVTMessage::PutAttribute(AEKeyword key, const AEDesc& value) {
  // Writes into the event itself, also when it is borrowed. The setters for codes and IDs drop the
  // answer, so their failures show only in the last status.
  return AEVTSetLastStatus(platform::AEPutAttributeDesc(*event_, key, value));
}

OSType AEVTMessage::GetEventClass() const {
  return GetCodeAttribute(*event_, platform::kKeyEventClassAttr);
}

void AEVTMessage::SetEventClass(OSType event_class) {
  PutAttribute(platform::kKeyEventClassAttr, AECreateValueDesc(platform::kTypeType, event_class));
}

OSType AEVTMessage::GetEventID() const {
  return GetCodeAttribute(*event_, platform::kKeyEventIDAttr);
}

void AEVTMessage::SetEventID(OSType event_id) {
  PutAttribute(platform::kKeyEventIDAttr, AECreateValueDesc(platform::kTypeType, event_id));
}

int32_t AEVTMessage::GetTransactionID() const {
  return GetAttributeValue<int32_t>(*event_, platform::kKeyTransactionIDAttr,
                                    platform::kTypeSInt32);
}

void AEVTMessage::SetTransactionID(int32_t id) {
  PutAttribute(platform::kKeyTransactionIDAttr, AECreateValueDesc(platform::kTypeSInt32, id));
}

int16_t AEVTMessage::GetReturnID() const {
  return GetAttributeValue<int16_t>(*event_, platform::kKeyReturnIDAttr, platform::kTypeSInt16);
}

void AEVTMessage::SetReturnID(int16_t id) {
  PutAttribute(platform::kKeyReturnIDAttr, AECreateValueDesc(platform::kTypeSInt16, id));
}

bool AEVTMessage::SetTargetAddress(DescType type, const void* data, size_t size) {
  return SetAddressDesc(AEVTMakeDesc(type, data, size));
}

// The other address setters end here and write the same attribute, so the latest call decides
// where the event goes.
bool AEVTMessage::SetAddressDesc(const AEDesc& address) {
  return PutAttribute(platform::kKeyAddressAttr, address);
}

bool AEVTMessage::SetTargetProcess(const platform::ProcessSerialNumber& process) {
  return SetAddressDesc(AECreateValueDesc(platform::kTypeProcessSerialNumber, process));
}

bool AEVTMessage::SetTargetSignature(OSType creator) {
  return SetAddressDesc(AECreateValueDesc(platform::kTypeApplSignature, creator));
}

std::optional<AEDesc> AEVTMessage::GetAddressDesc() const {
  return GetAttribute(*event_, platform::kKeyAddressAttr, platform::kTypeWildCard);
}

void AEVTMessage::SetSendModeBits(AESendMode mask, AESendMode bits) {
  // Clears the masked bits, then takes them from the new value; bits outside the mask are ignored.
  // With mask 0011, mode 0101 and bits 1110, the result is 0100 | 0010 = 0110.
  send_mode_ = (send_mode_ & ~mask) | (bits & mask);
}

void AEVTMessage::SetReplyMode(AESendMode mode) {
  SetSendModeBits(platform::kAEReplyModeMask, mode);
}

void AEVTMessage::SetInteractMode(AESendMode mode) {
  SetSendModeBits(platform::kAEInteractModeMask, mode);
}

// Takes the flag itself to allow switching, or 0 to forbid it, and not a truth value.
void AEVTMessage::SetCanSwitchLayer(AESendMode bit) {
  SetSendModeBits(platform::kAECanSwitchLayer, bit);
}

bool AEVTMessage::PutParamDesc(AEKeyword key, const AEDesc& desc) {
  return AEVTSetLastStatus(platform::AEPutParamDesc(*event_, key, desc));
}

bool AEVTMessage::PutParamPtr(AEKeyword key, DescType type, const void* data, size_t size) {
  return PutParamDesc(key, AEVTMakeDesc(type, data, size));
}

bool AEVTMessage::PutListParam(AEKeyword key, const AEVTList& list) {
  return list.PutInto(key, *event_);
}

bool AEVTMessage::PutRecordParam(AEKeyword key, const AEVTRecord& record) {
  return record.PutInto(key, *event_);
}

std::optional<AEDesc> AEVTMessage::GetParamDesc(AEKeyword key, DescType type) const {
  return AEVTGetParam(*event_, key, type);
}

bool AEVTMessage::GetParamPtr(AEKeyword key, DescType type, void* buffer, size_t size) const {
  return AEVTCopyData(GetParamDesc(key, type), buffer, size);
}

std::optional<AEVTList> AEVTMessage::GetListParam(AEKeyword key) const {
  AEVTList list;
  // A list is itself a descriptor, so the call can fill it directly. Asking for the list type
  // makes sure that the result really is one.
  if (!AEVTSetLastStatus(platform::AEGetParamDesc(*event_, key, platform::kTypeAEList, list))) {
    return std::nullopt;
  }
  return list;
}

std::optional<AEVTRecord> AEVTMessage::GetRecordParam(AEKeyword key) const {
  AEVTRecord record;
  if (!AEVTSetLastStatus(platform::AEGetParamDesc(*event_, key, platform::kTypeAERecord, record))) {
    return std::nullopt;
  }
  return record;
}

bool AEVTMessage::Send() {
  if (!plain_) {
    const std::string_view name = GetClassName();
    // The extra byte sends the terminator along, so the name must be followed by one in memory.
    // ShortText cuts there on the receiving side.
    PutParamPtr(kKeyMessageClass, platform::kTypeChar, name.data(), name.size() + 1);
  }
  auto reply = std::make_unique<AEVTMessage>();
  const platform::OSErr status =
      platform::AESend(*event_, send_mode_, &reply->own_event_, timeout_);
  if (status == platform::kNoErr && GetReplyMode() == platform::kAEWaitReply) {
    // The reply's event already sits in its own_event_, so SetEvent keeps it, and the reply
    // message owns the event.
    reply->InitWithEvent(reply->own_event_, plain_);
    SetReply(std::move(reply));
  }
  // Stored last, because adding the class name and reading the reply's attributes have set the
  // status in the meantime.
  return AEVTSetLastStatus(status);
}

void AEVTMessage::SetErrorNumber(int32_t code) {
  if (!reply_) return;
  reply_->PutParamDesc(platform::kKeyErrorNumber, AECreateValueDesc(platform::kTypeSInt32, code));
}

void AEVTMessage::SetErrorString(std::string_view text) {
  if (!reply_) return;
  reply_->PutParamDesc(platform::kKeyErrorString,
                       platform::AECreateTextDesc(platform::kTypeChar, text));
}

int32_t AEVTMessage::GetErrorNumber() const {
  if (!reply_) return 0;
  // An error of 0 and a reply without an error number give the same answer.
  return reply_->GetParamValue<int32_t>(platform::kKeyErrorNumber, platform::kTypeSInt32)
      .value_or(0);
}

std::string AEVTMessage::GetErrorString() const {
  if (!reply_) return {};
  const auto text = reply_->GetParamDesc(platform::kKeyErrorString, platform::kTypeChar);
  return text ? ShortText(*text) : std::string();
}

void AEVTMessage::PutReplyBool(bool value) {
  if (!reply_) return;
  reply_->PutParamDesc(platform::kKeyDirectObject,
                       AECreateValueDesc(platform::kTypeBoolean, uint8_t{value}));
}

std::optional<bool> AEVTMessage::GetDataBool() const {
  // Reads this event's own data, not the reply's. An absent value gives nullopt, so a caller can
  // tell it from false.
  const auto value = GetParamValue<uint8_t>(platform::kKeyAEData, platform::kTypeBoolean);
  if (!value) return std::nullopt;
  return *value != 0;
}

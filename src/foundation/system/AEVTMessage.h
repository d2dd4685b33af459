#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/object/SCLMessage.h"
#include "foundation/object/SCLObjectToken.h"
#include "foundation/system/AEVTCollections.h"
#include "platform/system/AppleEvents.h"
#include "platform/system/Processes.h"

// One Apple event, to be sent or just received. Unless it is plain, the event also names its
// sending object, its target object and the class of its message, so that it arrives as the same
// kind of message. Only an event that this process sent is believed about objects.
//
// Nothing here throws; AEVTGetLastStatus tells why a call failed.
class AEVTMessage : public SCLMessage {
  SCL_CLASS(AEVTMessage, SCLMessage);

 public:
  // Has such events delivered to `target`: null for the application, or kRoutedTarget. Either code
  // may be platform::kTypeWildCard.
  static void InstallEventHandler(OSType event_class, OSType event_id, SCLObject* target);
  static void RemoveEventHandler(OSType event_class, OSType event_id);

  // Wraps an event, which must outlive the message.
  virtual void InitWithEvent(platform::AEDesc& event, bool plain);
  // Makes an event of the message's own, without a target address, that wants no reply.
  virtual void Create(SCLObject* sender, OSType event_class, OSType event_id, bool plain);

  // Borrows another event, and takes the timeout and the send mode from it.
  void SetEvent(platform::AEDesc& event);
  platform::AEDesc CopyEvent() const { return *event_; }
  // False for the messages that a received event and its reply arrive in.
  bool IsLocal() const { return local_; }

  void SetReply(std::unique_ptr<AEVTMessage> reply) { reply_ = std::move(reply); }
  AEVTMessage* GetReply() const { return reply_.get(); }

  // Objects that have been deleted since read as null.
  SCLObject* GetSender() const override;
  void SetSender(SCLSender sender) override;
  SCLObject* GetTargetObject() const;
  void SetTargetObject(SCLObject* target);

  // Attributes.
  OSType GetEventClass() const;
  void SetEventClass(OSType event_class);
  OSType GetEventID() const;
  void SetEventID(OSType event_id);
  int32_t GetTransactionID() const;
  void SetTransactionID(int32_t id);
  int16_t GetReturnID() const;
  void SetReturnID(int16_t id);

  // The target's address.
  bool SetTargetAddress(platform::DescType type, const void* data, size_t size);
  bool SetAddressDesc(const platform::AEDesc& address);
  bool SetTargetProcess(const platform::ProcessSerialNumber& process);
  bool SetTargetSignature(OSType creator);
  std::optional<platform::AEDesc> GetAddressDesc() const;

  // How the event is sent. The last three pairs each stand for their own bits of the send mode.
  int32_t GetTimeout() const { return timeout_; }
  void SetTimeout(int32_t ticks) { timeout_ = ticks; }
  int16_t GetPriority() const { return priority_; }
  void SetPriority(int16_t priority) { priority_ = priority; }
  platform::AESendMode GetSendMode() const { return send_mode_; }
  void SetSendMode(platform::AESendMode mode) { send_mode_ = mode; }
  platform::AESendMode GetReplyMode() const { return send_mode_ & platform::kAEReplyModeMask; }
  void SetReplyMode(platform::AESendMode mode);
  platform::AESendMode GetInteractMode() const {
    return send_mode_ & platform::kAEInteractModeMask;
  }
  void SetInteractMode(platform::AESendMode mode);
  platform::AESendMode GetCanSwitchLayer() const {
    return send_mode_ & platform::kAECanSwitchLayer;
  }
  void SetCanSwitchLayer(platform::AESendMode bit);

  // Parameters. Getters coerce to the type that is asked for; GetParamPtr copies as much as fits.
  bool PutParamDesc(platform::AEKeyword key, const platform::AEDesc& desc);
  bool PutParamPtr(platform::AEKeyword key, platform::DescType type, const void* data, size_t size);
  bool PutListParam(platform::AEKeyword key, const AEVTList& list);
  bool PutRecordParam(platform::AEKeyword key, const AEVTRecord& record);
  std::optional<platform::AEDesc> GetParamDesc(platform::AEKeyword key,
                                               platform::DescType type) const;
  bool GetParamPtr(platform::AEKeyword key, platform::DescType type, void* buffer,
                   size_t size) const;
  std::optional<AEVTList> GetListParam(platform::AEKeyword key) const;
  std::optional<AEVTRecord> GetRecordParam(platform::AEKeyword key) const;

  template <typename T>
  std::optional<T> GetParamValue(platform::AEKeyword key, platform::DescType type) const {
    const auto desc = GetParamDesc(key, type);
    return desc ? platform::AEGetDescValue<T>(*desc) : std::nullopt;
  }

  // Answers whether it was sent. With platform::kAEWaitReply, GetReply then has the reply.
  bool Send();

  // The reply's error. Without a reply the setters do nothing, and the getters answer 0 and "".
  void SetErrorNumber(int32_t code);
  void SetErrorString(std::string_view text);
  int32_t GetErrorNumber() const;
  std::string GetErrorString() const;

  // For property hooks: the answer to a "get", and the new value in a "set".
  void PutReplyBool(bool value);
  std::optional<bool> GetDataBool() const;

 protected:
  const platform::AEDesc& GetEvent() const { return *event_; }

 private:
  static platform::OSErr Receive(platform::AEDesc& event, platform::AEDesc& reply,
                                 SCLObject* default_target);

  void Reset(SCLObject* sender, bool plain);
  bool PutAttribute(platform::AEKeyword key, const platform::AEDesc& value);
  void SetSendModeBits(platform::AESendMode mask, platform::AESendMode bits);
  SCLObjectToken GetObjectParam(platform::AEKeyword key) const;
  void PutObjectParam(platform::AEKeyword key, SCLObject* object);

  platform::AEDesc own_event_;
  platform::AEDesc* event_ = &own_event_;
  std::unique_ptr<AEVTMessage> reply_;
  int32_t timeout_ = platform::kAEDefaultTimeout;
  platform::AESendMode send_mode_ = 0;
  int16_t priority_ = 0;
  bool local_ = false;
  bool plain_ = false;
};

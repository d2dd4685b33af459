#pragma once

#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLObject.h"
#include "foundation/object/SCLSender.h"

// The message classes, by which SCLMessageHandler chooses a hook.
inline constexpr OSType kMessageClassNull = FourCC("MNUL");
inline constexpr OSType kMessageClassControl = FourCC("MCTL");
inline constexpr OSType kMessageClassDrag = FourCC("MDRG");
inline constexpr OSType kMessageClassUser = FourCC("MUSR");
inline constexpr OSType kMessageClassEvent = FourCC("MEVT");
inline constexpr OSType kMessageClassAppleEvent = FourCC("AEVT");
inline constexpr OSType kMessageClassScript = FourCC("ASCP");
inline constexpr OSType kMessageClassCarbonEvent = FourCC("MCEV");

// What objects hand to each other's HandleMessage. The class says what kind of message it is, and
// the what code says which one: a command, a drag phase, an event class. The idle message is a
// plain SCLMessage of the null class with the what code kCommandNull.
class SCLMessage : public SCLObject {
  SCL_CLASS(SCLMessage, SCLObject);

 public:
  SCLMessage() = default;
  SCLMessage(SCLSender sender, OSType message_class, OSType what);

  // Initialises the message, as not yet handled. A message may be set again and reused.
  void Set(SCLSender sender, OSType message_class, OSType what);

  // Only the class and the what code are stored.
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  // Each getter answers null or 0 when the sender is of another kind.
  virtual SCLObject* GetSender() const { return sender_.AsObject(); }
  int32_t GetSenderNumber() const { return sender_.AsNumber(); }
  template <typename T>
  T* GetSenderData() const {
    return sender_.AsData<T>();
  }
  virtual void SetSender(SCLSender sender) { sender_ = sender; }

  OSType GetClass() const { return class_; }
  OSType GetWhat() const { return what_; }
  void SetWhat(OSType what) { what_ = what; }

  // A message marked handled is routed no further, whatever its receiver answered. So a receiver
  // refuses a command by marking it and answering false.
  void SetHandled(bool handled) { handled_ = handled; }
  bool IsHandled() const { return handled_; }

 protected:
  void SetClass(OSType message_class) { class_ = message_class; }

 private:
  OSType class_ = 0;
  OSType what_ = 0;
  SCLSender sender_;
  bool handled_ = false;
};

#pragma once

#include "foundation/object/SCLMessage.h"

// A command for a target. With the flag set it is a query: the receiver answers whether it could
// carry the command out, and does nothing.
class SCLControlMsg : public SCLMessage {
  SCL_CLASS(SCLControlMsg, SCLMessage);

 public:
  SCLControlMsg() = default;
  SCLControlMsg(SCLSender sender, OSType command, bool flag = false);

  // Clears the flag.
  void Set(SCLSender sender, OSType command);

  void SetFlag(bool flag) { flag_ = flag; }
  bool GetFlag() const { return flag_; }

  // Answers whether the target handled it. The target may be kRoutedTarget; null handles nothing.
  bool Send(SCLObject* target);

 private:
  bool flag_ = false;
};

// Shows a delegate a message that its sender, a handler, is about to dispatch.
class SCLDelegateMsg : public SCLControlMsg {
  SCL_CLASS(SCLDelegateMsg, SCLControlMsg);

 public:
  void Set(SCLObject* handler, SCLMessage& carried);
  SCLMessage* GetCarriedMessage() const { return carried_; }

 private:
  SCLMessage* carried_ = nullptr;
};

// Asks whether the target could carry the command out.
bool SendControlMessage(SCLSender sender, SCLObject* target, OSType command);

// Has the target carry the command out, and answers whether it did.
bool SendControlMessageNoFlag(SCLSender sender, SCLObject* target, OSType command);

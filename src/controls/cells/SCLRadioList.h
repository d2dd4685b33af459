#pragma once

#include <cstdint>

#include "foundation/containers/SCLList.h"
#include "foundation/object/SCLMessageHandler.h"

class SCLControl;

// What the buttons of a radio list send it.
inline constexpr OSType kCommandRadioButton = FourCC("RADI");

// Makes one exclusive choice of several buttons. Each has the list as its target and
// kCommandRadioButton as its command. After a click the list sends a command of its own.
class SCLRadioList : public SCLMessageHandler {
  SCL_CLASS(SCLRadioList, SCLMessageHandler);

 public:
  static constexpr OSType kNoCommand = FourCC("NONE");

  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

  // Borrowed; it may be null or kRoutedTarget.
  virtual void SetTarget(SCLMessageHandler* target) { target_ = target; }
  SCLMessageHandler* GetTarget() const { return target_.get(); }
  virtual void SetCommand(OSType command) { command_ = command; }
  OSType GetCommand() const { return command_; }
  virtual bool SendCommand();

  // They are borrowed: take a button out before deleting it.
  SCLListOf<SCLControl>& GetButtons() { return buttons_; }

  // kSCLNotFound stands for none. The setter redraws the buttons that change.
  virtual void SetSelectedIndex(int32_t index);
  int32_t GetSelectedIndex() const { return selected_index_; }

  bool HandleCommand(SCLControlMsg& message) override;

 private:
  OSType command_ = kNoCommand;
  SCLWeakRef<SCLMessageHandler> target_;
  SCLListOf<SCLControl> buttons_;
  int32_t selected_index_ = kSCLNotFound;
};

#pragma once

#include "foundation/object/SCLMessageHandler.h"

class SCLWindow;

inline constexpr OSType kCommandDontSave = FourCC("SMNS");
inline constexpr OSType kCommandSaveAlertKey = FourCC("SAKS");
inline constexpr int32_t kModalResultDontSave = 3;

// Gives the save alert its "Don't Save" button and its keys. Command-S saves, Command-D does not,
// and Command-period cancels. Every other key is the window's, so that Return saves and Escape and
// the desktop's close button cancel, as in any alert.
class CUISaveAlertMessageHandler : public SCLMessageHandler {
  SCL_CLASS(CUISaveAlertMessageHandler, SCLMessageHandler);

 public:
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;
  bool HandleCommand(SCLControlMsg& message) override;

 private:
  bool HandleWindowKey();

  SCLWeakRef<SCLWindow> window_;
};

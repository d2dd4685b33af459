// Holds the texts of the window that asks which copy of a file wins when it has changed both on
// this computer and in the project, and runs that window. Its check box applies the choice to the
// conflicts that follow; the window's buttons end it, and ticking the box does not.
#pragma once

#include <cstdint>

#include "foundation/object/SCLMessageHandler.h"

class SCLControl;
class SCLWindow;

inline constexpr OSType kCommandApplyToAll = FourCC("AAAA");

class CUIFileCollisionHandler : public SCLMessageHandler {
  SCL_CLASS(CUIFileCollisionHandler, SCLMessageHandler);

 public:
  void Read(SCLObjStream& stream) override;
  bool HandleCommand(SCLControlMsg& message) override;

  // The window's modal result: 1 keep mine, 2 save mine as a new file, 0 skip. 0 without a window.
  virtual int32_t RunModal();

  // The texts that the service fills: the message names the file, its folder and its project; the
  // project's copy is described second and this computer's first.
  SCLControl* GetMessageText() const { return message_.get(); }
  SCLControl* GetProjectDescription() const { return second_description_.get(); }
  SCLControl* GetLocalDescription() const { return first_description_.get(); }
  SCLControl* GetFolderText() const { return folder_.get(); }
  SCLControl* GetProjectText() const { return project_.get(); }
  // May be null.
  SCLControl* GetApplyToAllBox() const { return apply_to_all_.get(); }
  SCLWindow* GetWindow() const { return window_.get(); }

 private:
  SCLWeakRef<SCLControl> message_;
  SCLWeakRef<SCLControl> second_description_;
  SCLWeakRef<SCLControl> first_description_;
  SCLWeakRef<SCLControl> folder_;
  SCLWeakRef<SCLControl> project_;
  SCLWeakRef<SCLControl> apply_to_all_;
  SCLWeakRef<SCLWindow> window_;
};

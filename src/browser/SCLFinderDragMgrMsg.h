#pragma once

#include "foundation/system/SCLDragMgrMsg.h"

class SCLEventMessage;
class SCLFinderView;
class SCLWindow;

// The drag that a browser view starts with its selection. It answers the Drag Manager's requests
// for promised data by asking the view, which asks its handler.
class SCLFinderDragMgrMsg : public SCLDragMgrMsg {
  SCL_CLASS(SCLFinderDragMgrMsg, SCLDragMgrMsg);

 public:
  void Finalize() override;

  // Starts the drag and installs the send-data routine, with the view as its reference.
  void BeginFinderDrag(SCLEventMessage& mouse_down, SCLFinderView* view);

  // The window whose view started the drag that is running; null when none is.
  static SCLWindow* GetSourceWindow();

 private:
  // The view answers for the routine; one that is gone supplies nothing.
  SCLWeakRef<SCLFinderView> view_;
  bool send_data_installed_ = false;
};

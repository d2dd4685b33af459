#pragma once

#include <memory>

#include "client/core/QFile.h"
#include "client/core/QPresentation.h"
#include "foundation/object/SCLMessageHandler.h"
#include "platform/Types.h"

class SCLWindow;

// The core's test window: the core presents a file in it as it will in its own panels, draws that
// presentation on every update, hears every click in it, and has its session pumped on every idle
// pass while the handler lives. The window is made in code.
class CUIGenericDialogHandler : public SCLMessageHandler {
  SCL_CLASS(CUIGenericDialogHandler, SCLMessageHandler);

 public:
  CUIGenericDialogHandler();

  // Registers the handler for idle passes.
  void Init() override;
  void Finalize() override;
  bool HandleCommand(SCLControlMsg& message) override;
  bool HandleIdle(SCLMessage& message) override;

  // Has the core build its presentation of the file.
  void SetFile(const ostrel::q::QFile& file);
  SCLWindow* BuildWindow();
  // Runs the window modally over the parent; OK ends it with 1.
  int32_t Run(platform::WindowRef parent);

  virtual SCLWindow* GetWindow() const { return window_.get(); }
  const ostrel::q::QPresentation& GetPresentation() const { return presentation_; }

 private:
  std::unique_ptr<SCLWindow> window_;
  ostrel::q::QPresentation presentation_;
  ostrel::q::QFile file_;
};

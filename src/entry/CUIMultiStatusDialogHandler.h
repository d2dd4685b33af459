#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "client/core/QStatus.h"
#include "foundation/object/SCLMessageHandler.h"
#include "foundation/text/SCLWString.h"

class CUIMultiStatusView;
class SCLControl;
class SCLIcon;
class SCLWindow;

// The main object of the module "MultiStatus", which lists the items that an operation failed on.
// It reads the window, the list and the message's control, in that order.
class CUIMultiStatusDialogHandler : public SCLMessageHandler {
  SCL_CLASS(CUIMultiStatusDialogHandler, SCLMessageHandler);

 public:
  CUIMultiStatusDialogHandler();

  void Read(SCLObjStream& stream) override;
  void AfterRead() override;
  // The rows go with it, since they borrow its icons.
  void Finalize() override;

  // Each has a text of its own for an empty one.
  void SetTitle(const SCLWString& title);
  void SetMessage(const SCLWString& message);
  // The list is empty unless it is a multi-status.
  void Fill(const ostrel::q::QStatus& status);
  // Fills the list, runs the window and answers its modal result.
  int32_t Run(const ostrel::q::QStatus& status, platform::WindowRef parent);

 private:
  SCLIcon* FindIcon(int32_t severity) const;

  SCLWeakRef<SCLWindow> window_;
  SCLWeakRef<CUIMultiStatusView> list_;
  SCLWeakRef<SCLControl> message_;
  std::map<int32_t, std::unique_ptr<SCLIcon>> icons_;  // By severity.
};

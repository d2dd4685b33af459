/*
 * Installs itself as the application services while it lives, and records the messages and actions
 * that pass through it so that tests can inspect them.
 */
#pragma once

#include <vector>

#include "foundation/object/SCLAppServices.h"
#include "foundation/object/SCLMessageHandler.h"
#include "foundation/object/SCLUserMessage.h"

namespace test {

// Stands in for the application while it lives. Routed messages go to `application`.
class FakeAppServices : public SCLAppServices {
 public:
  FakeAppServices() { Install(this); }
  // Leaves no services installed rather than restoring earlier ones, so two of these must not
  // overlap.
  ~FakeAppServices() override { Install(nullptr); }

  SCLMessageHandler* GetApplication() override { return application; }

  bool RouteMessage(SCLMessage& message) override {
    routed.push_back(message.GetWhat());
    return application && application->HandleMessage(message);
  }

  bool PerformUserMessage(std::unique_ptr<SCLUserMessage>& action,
                          SCLMessageHandler* receiver) override {
    // Handled at once, before the move below empties `action`. The receiver must not be null.
    receiver->HandleMessage(*action);
    performed.push_back(std::move(action));
    return true;
  }

  bool TogglePalettes() override {
    palettes_hidden = !palettes_hidden;
    return true;
  }

  SCLMessageHandler* application = nullptr;
  std::vector<OSType> routed;
  std::vector<std::unique_ptr<SCLUserMessage>> performed;
  bool palettes_hidden = false;
};

}  // namespace test

/*
 * Starts the class library with an application for each test, lets the user's waits run that
 * application's loop, and afterwards shuts down and resets the process-wide settings, which would
 * otherwise carry over into the next test.
 */
#include "support/toolkit/ToolkitTest.h"

#include "app/application/SCLLibrary.h"
#include "platform/system/Gestalt.h"

namespace test {

ToolkitTest::ToolkitTest() {
  user.SetEventLoop([this] { app().RunLoopPass(); });
  EXPECT_TRUE(Restart(SCLNew<SCLApplication>()));
}

ToolkitTest::~ToolkitTest() {
  Shutdown();
  SCLApplication::SetStandalone(false);
  SCLApplication::SetUseAppModalState(false);
  platform::ResetSystemAnswers();
}

bool ToolkitTest::Restart(std::unique_ptr<SCLApplication> application,
                          std::u16string_view modules_folder_name) {
  Shutdown();
  library_ = SCLInitWithApplication(std::move(application), modules_folder_name);
  return library_ != nullptr;
}

// The exchange empties library_ first, so a repeated call passes null, as the first Restart does.
void ToolkitTest::Shutdown() { SCLShutdownApplication(std::exchange(library_, nullptr)); }

}  // namespace test

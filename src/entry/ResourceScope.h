#pragma once

#include "app/application/SCLBundleResources.h"
#include "platform/Types.h"

// Keeps the framework's resources in front of the host's. Scopes may end in any order; the host's
// file is current again after the last.
class ResourceFileScope : public SCLBundleResources::Scope {
 public:
  ResourceFileScope();

  // The framework's resource file, kNoResFile when it has none.
  platform::ResFileRefNum GetFile() const;
};

// The same for work that may show a window. It starts the class library unless that is running.
class ResourceScope {
 public:
  // The window, which may be null, is the one that the work is done for.
  explicit ResourceScope(platform::WindowRef window);
  ~ResourceScope();

  platform::WindowRef GetWindow() const { return window_; }

 private:
  ResourceFileScope files_;
  platform::WindowRef window_ = nullptr;
};

// The next ResourceScope starts it again.
void StopClassLibrary();

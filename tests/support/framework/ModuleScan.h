// Reading the framework's modules again, for tests that put another bundle's in their way.
#pragma once

#include "app/application/SCLModule.h"
#include "entry/ResourceScope.h"
#include "platform/system/Resources.h"

namespace test {

// The framework's modules are forgotten and read again, after those of the bundles opened since,
// so that another bundle's module of the same name is found first.
inline void RescanFrameworkModules() {
  const ResourceFileScope framework;
  SCLModule::RemoveDescriptorsOfFile(framework.GetFile());
  const platform::CurResFileScope keep_current_file;
  platform::UseResFile(framework.GetFile());
  SCLModule::ScanCurrentResourceFile();
}

}  // namespace test

/*
 * Creates a dialog module with the class library's and the framework's resources both open.
 */
#include "entry/LoadModule.h"

#include "app/application/SCLBundleResources.h"
#include "app/application/SCLSystemUtilities.h"
#include "entry/CatchAll.h"
#include "entry/ResourceScope.h"

std::unique_ptr<SCLModule> CommonUI_Private::LoadModule(const char* name) {
  std::unique_ptr<SCLModule> module;
  CatchAll([&] {
    // Both scopes end with the lambda, so they are closed before the beep.
    const SCLLibraryResourcesScope library;
    const ResourceFileScope framework;
    module = SCLModule::CreateObject(name);
  });
  if (!module) SCLSysBeep();
  return module;
}

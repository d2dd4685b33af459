#pragma once

#include <memory>

#include "app/application/SCLModule.h"

namespace CommonUI_Private {

// Loads one of the framework's dialogs. It never throws: after any failure it beeps and answers
// null.
std::unique_ptr<SCLModule> LoadModule(const char* name);

}  // namespace CommonUI_Private

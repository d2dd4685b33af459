// The kinds of document. Each goes into the current resource file.
#pragma once

#include <cstdint>

#include "resource-compiler/Item.h"

namespace compiler {

// One entry of a "resources" list.
void CompileResource(const Item& item);

// The window that a module's "alert" stands for.
Item LayOutAlert(const Item& alert);

// A document with "module", "description" or "application".
void CompileModule(const Item& document, int16_t id);
void CompileDescription(const Item& document);
void CompileApplication(const Item& document);

}  // namespace compiler

// The managed dialogs' module class lives with the dialogs.
#pragma once

#include "dialogs/CUIFileDialogModule.h"

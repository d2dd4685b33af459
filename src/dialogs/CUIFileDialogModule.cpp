#include "dialogs/CUIFileDialogModule.h"

SCL_DEFINE_CLASS(CUIFileDialogModule);

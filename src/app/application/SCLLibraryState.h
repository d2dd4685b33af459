// What the files of the application share. Nothing outside this folder includes it.
#pragma once

#include <vector>

#include "foundation/localisation/SCLLocStrings.h"
#include "foundation/localisation/SCLResourceLayer.h"
#include "foundation/text/SCLWString.h"

class SCLApplication;
class SCLAppServices;
class SCLWindow;

inline constexpr char kPureThemePrefKey[] = "SCLPureTheme";

// What outlives any one application object.
struct SCLLibraryState {
  // Never destroyed: a host that ends without shutting down must not have it torn down at exit.
  static SCLLibraryState& Get();

  SCLApplication* application = nullptr;  // Owned, and still set while it is being deleted.
  bool standalone = false;
  bool use_app_modal_state = false;
  SCLWString application_name;
  SCLWString modules_folder_name;
  SCLResourceLayer::Ref main_layer;
  SCLLocStrings::Ref own_strings;
  SCLLocStrings* current_strings = nullptr;
};

// Gives the foundation's questions to the application.
SCLAppServices& SCLGetApplicationServices();

// Restores the placement of windows that were just read, and shows the visible ones.
void SCLShowDescribedWindows(const std::vector<SCLWindow*>& windows);

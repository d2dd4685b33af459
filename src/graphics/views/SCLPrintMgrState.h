// What the files of the print manager share. Nothing outside them includes it.
#pragma once

#include "graphics/views/SCLPrintMgr.h"

struct SCLPrintMgrState {
  // Kept for ever, as the print manager is.
  static SCLPrintMgrState& Get();

  SCLPrintMgr* print_mgr = nullptr;  // The one that GetPrintMgr hands out.
  bool page_layout_done = false;
};

// Null without an application, or when it has no page format.
platform::PMPageFormat* SCLGetApplicationPageFormat();

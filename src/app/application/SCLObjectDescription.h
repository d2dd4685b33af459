#pragma once

#include "foundation/streams/SCLObjStream.h"

class SCLMenu;
class SCLWindow;

// An object description that has been read, with all its objects as links.
struct SCLObjectDescription {
  explicit SCLObjectDescription(int16_t id);

  // What a damaged description has made is unfinished, and must not come to life.
  void Discard();

  SCLObjStream stream;
  SCLListOf<SCLObject> main;
  SCLListOf<SCLWindow> windows;
  SCLListOf<SCLMenu> menus;
  SCLListOf<SCLObject> objects;
};

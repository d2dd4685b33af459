// What all toolbars share: the toolbar window, its rows, the floating windows and a drag's state.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "controls/palettes/SCLToolbarView.h"
#include "controls/palettes/SCLToolbarWindow.h"
#include "foundation/system/SCLGeometry.h"
#include "graphics/draw/SCLPict.h"

namespace toolbars {

using Row = std::vector<SCLToolbarView*>;

struct DragState {
  bool docked = false;
  bool tracking = false;
  int32_t row = -1;
  SCLPoint grab;
};

struct Statics {
  // Toolbars leave these lists when they are deleted.
  std::vector<SCLToolbarView*> registry;
  std::vector<Row> rows;
  // The windows are owned here.
  std::vector<SCLToolbarWindow*> floating;
  // Windows whose toolbar docked while they were being dragged: they go once that is over.
  std::vector<SCLToolbarWindow*> retired;
  std::unique_ptr<SCLWindow> window;
  std::unique_ptr<SCLPict> grip;
  DragState drag;
};

Statics& Shared();

// The toolbar window's width, or 0 without one.
float GetWindowWidth();
// Into the toolbar window's coordinates.
SCLPoint ToWindow(SCLPoint global);
SCLView* GetRoot();
// The floating window that holds the toolbar, or null.
SCLToolbarWindow* FindFloatingWindow(const SCLToolbarView& view);
void DeleteFloatingWindow(SCLToolbarWindow* window);
void DeleteRetiredWindows();
void SaveRowFrames(int32_t row);
void RestoreRowFrames(int32_t row);
// Moves the view into the toolbar window's root view.
void AdoptView(SCLToolbarView& view);

}  // namespace toolbars

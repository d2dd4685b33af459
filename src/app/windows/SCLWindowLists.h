#pragma once

#include <cstdint>

#include "app/windows/SCLWindowKind.h"
#include "foundation/containers/SCLList.h"

class SCLWindow;

// Which windows exist, in what order, and which are active. Only SCLWindow changes it.
//
// The shown windows lie in three runs, modal, floating and document, each from front to back.
class SCLWindowLists {
 public:
  static SCLWindowLists& Get();

  const SCLListOf<SCLWindow>& GetShown() const { return shown_; }
  const SCLListOf<SCLWindow>& GetHidden() const { return hidden_; }

  // Each first takes the window from wherever it stands.
  void PutInFront(SCLWindow* window, SCLWindowLayer run);
  void PutAtBack(SCLWindow* window, SCLWindowLayer run);
  void PutAmongHidden(SCLWindow* window);
  void Remove(const SCLWindow* window);

  // The window that becomes active after this one; null for none.
  SCLWindow* FindSuccessor(const SCLWindow* window) const;

  SCLWindow* active = nullptr;
  SCLWindow* active_floating = nullptr;

 private:
  void Insert(SCLWindow* window, SCLWindowLayer run, bool in_front);

  SCLListOf<SCLWindow> shown_;
  SCLListOf<SCLWindow> hidden_;
  int32_t first_floating_ = 0;
  int32_t first_document_ = 0;
};

#pragma once

class SCLPrefSpace;
class SCLWindow;

// What a window tells and asks a handler that owns it, as a document does. A handler that does not
// derive from this only gets the window's messages.
class SCLWindowOwner {
 public:
  // The window is being deleted.
  virtual void RemoveWindow(SCLWindow* window) = 0;
  virtual void SetActiveWindow(SCLWindow* window) = 0;
  // False keeps the window from hiding. The owner may delete the window instead.
  virtual bool WindowWillHide(SCLWindow* window) = 0;
  // Where the window keeps its placement; null for nowhere.
  virtual SCLPrefSpace* GetPrefSpace() = 0;

 protected:
  ~SCLWindowOwner() = default;
};

/*
 * Keeps the shown windows in one list, cut into modal, floating and document runs by two indexes,
 * and the hidden ones in another. Each insertion first removes the window, then moves the
 * boundaries behind it. Those indexes must change along with the list, or later windows land in
 * the wrong run.
 */
#include "app/windows/SCLWindowLists.h"

#include "app/windows/SCLWindow.h"
#include "platform/system/Global.h"

SCLWindowLists& SCLWindowLists::Get() { return platform::Global<SCLWindowLists>(); }

void SCLWindowLists::PutInFront(SCLWindow* window, SCLWindowLayer run) {
  Insert(window, run, true);
}

void SCLWindowLists::PutAtBack(SCLWindow* window, SCLWindowLayer run) {
  Insert(window, run, false);
}

void SCLWindowLists::Insert(SCLWindow* window, SCLWindowLayer run, bool in_front) {
  Remove(window);
  if (run == SCLWindowLayer::kModal) {
    // The back of the modal run is the index where floating windows begin.
    shown_.Insert(window, in_front ? 0 : first_floating_);
    ++first_floating_;
    ++first_document_;
  } else if (run == SCLWindowLayer::kFloating) {
    shown_.Insert(window, in_front ? first_floating_ : first_document_);
    ++first_document_;
  } else {
    shown_.Insert(window, in_front ? first_document_ : shown_.GetCount());
  }
}

void SCLWindowLists::PutAmongHidden(SCLWindow* window) {
  Remove(window);
  hidden_.Add(window);
}

void SCLWindowLists::Remove(const SCLWindow* window) {
  hidden_.Remove(window);
  const int32_t index = shown_.IndexOf(window);
  if (index == kSCLNotFound) return;
  shown_.RemoveAt(index);
  if (index < first_floating_) --first_floating_;
  if (index < first_document_) --first_document_;
}

// Floating windows are passed over. With one modal and two floating windows, the modal one at 0 is
// followed by the document at 3.
SCLWindow* SCLWindowLists::FindSuccessor(const SCLWindow* window) const {
  const int32_t index = shown_.IndexOf(window);
  if (index == kSCLNotFound) return nullptr;
  const int32_t next = index + 1;
  const bool is_floating = next >= first_floating_ && next < first_document_;
  return shown_.GetItem(is_floating ? first_document_ : next);
}

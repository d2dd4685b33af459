#include "app/application/SCLObjectDescription.h"

#include <initializer_list>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLMenu.h"

SCLObjectDescription::SCLObjectDescription(int16_t id) {
  stream.OpenWithResource(kObjectDescriptionType, id);
  stream.ReadShort();
  if (SCLObject* object = stream.ReadObject()) main.Add(object);
  stream.ReadList(windows);
  stream.ReadList(menus);
  stream.ReadList(objects);
}

void SCLObjectDescription::Discard() {
  SCLOwnedObjects<SCLObject> unfinished;
  // A window may have been read though the list that names it was cut off.
  for (const SCLList* list : std::initializer_list<const SCLList*>{
           &main, &SCLWindow::GetWindowList(), &SCLWindow::GetHiddenWindowList(), &windows, &menus,
           &objects}) {
    for (SCLObject* object : list->Items()) {
      if (stream.IsUnclaimed(object) && stream.Claim(object)) {
        unfinished.Add(std::unique_ptr<SCLObject>(object));
      }
    }
  }
}

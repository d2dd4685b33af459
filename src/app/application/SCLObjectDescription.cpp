#include "app/application/SCLObjectDescription.h"

#include <array>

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
  for (const SCLList* list : std::array<const SCLList*, 4>{&main, &windows, &menus, &objects}) {
    for (SCLObject* object : list->Items()) {
      if (stream.Claim(object)) unfinished.Add(std::unique_ptr<SCLObject>(object));
    }
  }
}

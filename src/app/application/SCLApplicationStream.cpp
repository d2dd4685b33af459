// The application's stored form, and the object descriptions that it reads.

#include "app/application/SCLApplication.h"
#include "app/application/SCLLibraryState.h"
#include "app/application/SCLObjectDescription.h"
#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLMenu.h"
#include "controls/menus/SCLMenuBar.h"
#include "foundation/containers/SCLArray.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLCursor.h"
#include "platform/windows/Windows.h"

namespace {

// The stream versions that brought each of these.
constexpr uint32_t kVersionWithDocumentTypes = 2;
constexpr uint32_t kVersionWithAEVTClasses = 6;
constexpr uint32_t kVersionWithNewAtLaunch = 8;
constexpr uint32_t kVersionWithCountedName = 12;

// A table is stored as an array whose elements have a fixed size.
constexpr int32_t kDocumentTypeSize = 42;
constexpr int32_t kAEVTClassEntrySize = 266;
constexpr size_t kClassNameSize = 256;

void WriteEntry(SCLStream& stream, const SCLDocumentType& type) {
  stream << type.file_type << type.new_command;
  stream.WriteShort(type.description_id);
  stream.WriteBool(type.new_at_launch);
  stream.WriteData(type.further_bytes.data(), static_cast<int32_t>(type.further_bytes.size()));
}

void ReadEntry(SCLStream& stream, SCLDocumentType& type) {
  stream >> type.file_type >> type.new_command;
  type.description_id = stream.ReadShort();
  type.new_at_launch = stream.ReadBool();
  stream.ReadData(type.further_bytes.data(), static_cast<int32_t>(type.further_bytes.size()));
}

void WriteEntry(SCLStream& stream, const SCLAEVTClassEntry& entry) {
  std::array<char, kClassNameSize> name{};
  entry.class_name.copy(name.data(), name.size() - 1);
  stream << entry.event_class << entry.event_id;
  stream.WriteData(name.data(), kClassNameSize);
  stream.WriteBool(entry.install);
  stream.WriteByte(0);
}

void ReadEntry(SCLStream& stream, SCLAEVTClassEntry& entry) {
  std::array<char, kClassNameSize> name{};
  stream >> entry.event_class >> entry.event_id;
  stream.ReadData(name.data(), kClassNameSize);
  name.back() = '\0';
  entry.class_name = name.data();
  entry.install = stream.ReadBool();
  stream.Skip(1);
}

// `array` stands for the table in the stream, and must live until both tables are written.
template <typename Entry>
void WriteTable(SCLObjStream& stream, const std::vector<Entry>& table, SCLArray& array) {
  SCLStream elements;
  elements.OpenNew();
  for (const Entry& entry : table) WriteEntry(elements, entry);
  array.SetCount(static_cast<int32_t>(table.size()));
  elements.Rewind();
  elements.ReadData(array.GetData().data(), elements.GetSize());
  SCLWriteArray(&array, stream, nullptr);
}

template <typename Entry>
std::vector<Entry> ReadTable(SCLObjStream& stream, uint32_t entry_size) {
  const std::unique_ptr<SCLArray> array = SCLReadArray(stream, nullptr);
  if (!array || array->GetCount() == 0) return {};
  if (array->GetElementSize() != entry_size) {
    stream.MarkDamaged();
    return {};
  }
  SCLStream elements;
  elements.OpenWithBytes(array->GetData().data(), static_cast<int32_t>(array->GetData().size()));
  std::vector<Entry> table(array->GetCount());
  for (Entry& entry : table) ReadEntry(elements, entry);
  return table;
}

template <typename T>
void ReadOwned(SCLObjStream& stream, SCLOwnedObjects<T>& owner) {
  SCLListOf<T> list;
  stream.ReadOwnedList(list);
  for (T* object : list) owner.Add(std::unique_ptr<T>(object));
}

}  // namespace

void SCLApplication::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteObject(default_cursor_.get());

  const uint32_t version = stream.GetVersion();
  if (version < kVersionWithDocumentTypes) return;
  const SCLString name(prefs_file_name_);
  if (version >= kVersionWithCountedName) {
    stream << name;
  } else {
    stream.WriteCString(name);
  }

  SCLArray document_types(kDocumentTypeSize);
  SCLArray aevt_classes(kAEVTClassEntrySize);
  WriteTable(stream, document_types_, document_types);
  if (version >= kVersionWithAEVTClasses) WriteTable(stream, aevt_classes_, aevt_classes);
}

void SCLApplication::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  default_cursor_ = stream.ReadObject<SCLCursor>();

  const uint32_t version = stream.GetVersion();
  if (version >= kVersionWithDocumentTypes) {
    SCLString name;
    if (version >= kVersionWithCountedName) {
      stream >> name;
    } else {
      name = stream.ReadCString();
    }
    prefs_file_name_ = SCLWString(name);
    document_types_ = ReadTable<SCLDocumentType>(stream, kDocumentTypeSize);
  }
  if (version < kVersionWithNewAtLaunch) {
    for (SCLDocumentType& type : document_types_) type.new_at_launch = false;
  }
  if (version >= kVersionWithAEVTClasses) {
    aevt_classes_ = ReadTable<SCLAEVTClassEntry>(stream, kAEVTClassEntrySize);
  }

  if (stream.IsUnclaimed(default_cursor_.get()) && stream.Claim(default_cursor_.get())) {
    adopted_.Add(std::unique_ptr<SCLObject>(default_cursor_.get()));
  }
  SetUp();
}

void SCLApplication::AfterRead() {
  Inherited::AfterRead();
  InstallAppleEventHandlers();
}

void SCLApplication::ReadContents(SCLObjStream& stream) {
  ReadOwned(stream, windows_);
  ReadOwned(stream, menus_);
  // The default cursor may be listed too.
  SCLListOf<SCLObject> objects;
  stream.ReadList(objects);
  for (SCLObject* object : objects) {
    if (stream.IsUnclaimed(object) && stream.Claim(object)) {
      objects_.Add(std::unique_ptr<SCLObject>(object));
    }
  }
  if (stream.IsDamaged()) return;

  for (SCLMenu* menu : menus_.Snapshot()) {
    if (menu->GetOptionFlag()) GetMenuBar()->AddMenu(menu);
  }
  stream.CallAfterRead();
}

// Gives the objects that have no owner yet to `taker` or, without one, keeps them.
void SCLApplication::AdoptUnclaimed(SCLObjStream& stream, const SCLList& objects, SCLList* taker) {
  for (SCLObject* object : objects.Items()) {
    if (!stream.IsUnclaimed(object) || !stream.Claim(object)) continue;
    if (taker) {
      taker->Add(object);
    } else {
      adopted_.Add(std::unique_ptr<SCLObject>(object));
    }
  }
}

std::unique_ptr<SCLObject> SCLApplication::CreateObjectFromResource(int16_t id) {
  SCLObjectDescription description(id);
  SCLObjStream& stream = description.stream;
  if (stream.IsDamaged() || !stream.Claim(description.main.GetFirst())) {
    description.Discard();
    return nullptr;
  }
  std::unique_ptr<SCLObject> main(description.main.GetFirst());
  AdoptUnclaimed(stream, description.windows, nullptr);
  AdoptUnclaimed(stream, description.menus, nullptr);
  AdoptUnclaimed(stream, description.objects, nullptr);
  stream.CallAfterRead();
  return main;
}

bool SCLApplication::LoadObjectsFromResource(int16_t id, SCLList* windows, SCLList* objects,
                                             SCLList* menus) {
  SCLObjectDescription description(id);
  SCLObjStream& stream = description.stream;
  if (stream.IsDamaged()) {
    description.Discard();
    return false;
  }
  AdoptUnclaimed(stream, description.windows, windows);
  AdoptUnclaimed(stream, description.menus, menus);
  AdoptUnclaimed(stream, description.objects, objects);
  AdoptUnclaimed(stream, description.main, nullptr);
  stream.CallAfterRead();
  SCLShowDescribedWindows(description.windows.Snapshot());
  return true;
}

void SCLShowDescribedWindows(const std::vector<SCLWindow*>& windows) {
  for (SCLWindow* window : windows) {
    window->RestorePlacement(true);
    if (window->IsVisible()) {
      window->PlaceOnScreen();
      window->Select();
      platform::ShowHide(window->GetWindowRef(), true);
      window->Draw();
    }
    if (window->IsFloating()) window->SetHilite(true);
  }
}

// The C functions through which a host works its file dialogs' values.
#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/FileURLs.h"
#include "platform/system/Files.h"
#include "platform/system/Unicode.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/HostValues.h"
#include "platform/windows/Windows.h"

using namespace platform;

namespace {

// Null for a window that is no dialog; the two item value functions below turn a null control into
// -1.
ControlRef ItemControl(void* window, int16_t item) {
  DialogRef dialog = GetDialogFromWindow(static_cast<WindowRef>(window));
  return dialog ? GetDialogItemAsControl(dialog, item) : nullptr;
}

// Writes the text, terminated and cut at a whole character, and answers its whole length.
long CopyOut(std::string_view text, char* buffer, size_t size) {
  // A null buffer or a size of 0 writes nothing, so a host can ask for the length first. A result
  // of size or more means that the text was cut. The loop steps back while the first byte left out
  // continues a UTF-8 character: "é" is two bytes, so with a size of 2 the length goes from 1 to
  // 0, the buffer holds "" and 2 is returned.
  if (buffer && size > 0) {
    size_t length = std::min(text.size(), size - 1);
    while (length > 0 && length < text.size() && (text[length] & 0xC0) == 0x80) --length;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
  }
  return static_cast<long>(text.size());
}

}  // namespace

void* ToolboxWindowFromXID(unsigned long xid) { return WrapForeignWindow(xid); }

void ToolboxReleaseForeignWindow(void* window) {
  if (window) DisposeWindow(static_cast<WindowRef>(window));
}

ToolboxType ToolboxDescriptorType(const ToolboxDescriptor* descriptor) {
  return descriptor ? FromHost(descriptor)->type : 0;
}

long ToolboxDescriptorCount(const ToolboxDescriptor* descriptor) {
  if (!descriptor || FromHost(descriptor)->type != kTypeAEList) return 0;
  return static_cast<long>(FromHost(descriptor)->items.size());
}

const ToolboxDescriptor* ToolboxDescriptorItem(const ToolboxDescriptor* descriptor, long index) {
  // Indexes count from 1. ToolboxDescriptorCount answers 0 for null and for anything but a list,
  // so this one test also keeps those from being dereferenced below.
  if (index < 1 || index > ToolboxDescriptorCount(descriptor)) return nullptr;
  // Points into the list's own items: the host must not free it, nor use it after the list is
  // gone.
  return ToHost(&FromHost(descriptor)->items[static_cast<size_t>(index - 1)].desc);
}

long ToolboxDescriptorGetPath(const ToolboxDescriptor* descriptor, char* buffer, size_t size) {
  if (!descriptor) return -1;
  const AEDesc& desc = *FromHost(descriptor);
  std::string path;
  if (desc.type == kTypeFileURL) {
    const std::optional<std::string> local = PathFromFileURL(AEGetDescText(desc));
    if (!local) return -1;
    path = *local;
  } else {
    FSRef ref;
    // The size must match exactly, since the copy below always reads the whole of ref.hidden.
    if (desc.type != kTypeFSRef || desc.data.size() != sizeof ref.hidden) return -1;
    std::memcpy(ref.hidden.data(), desc.data.data(), sizeof ref.hidden);
    if (FSRefMakePath(ref, path) != kNoErr) return -1;
  }
  return CopyOut(path, buffer, size);
}

long ToolboxDescriptorGetURL(const ToolboxDescriptor* descriptor, char* buffer, size_t size) {
  if (!descriptor) return -1;
  const AEDesc& desc = *FromHost(descriptor);
  if (desc.type != kTypeFileURL) return -1;
  return CopyOut(AEGetDescText(desc), buffer, size);
}

int ToolboxGetDialogItemValue(void* window, int16_t item) {
  ControlRef control = ItemControl(window, item);
  // Any value but 0 counts as 1, which leaves -1 free to mean that there is no such control.
  return control ? (GetControlValue(control) != 0 ? 1 : 0) : -1;
}

int ToolboxSetDialogItemValue(void* window, int16_t item, int value) {
  ControlRef control = ItemControl(window, item);
  if (!control) return -1;
  SetControlValue(control, value != 0 ? 1 : 0);
  return 0;
}

int16_t ToolboxFindDialogItem(void* window, ToolboxPoint where) {
  const auto ref = static_cast<WindowRef>(window);
  DialogRef dialog = GetDialogFromWindow(ref);
  if (!dialog) return kNoDialogItem;
  // The host gives a global point, while FindDialogItem is handed one in the window's coordinates.
  const Point local = GlobalToWindow(ref, {.v = where.v, .h = where.h});
  return FindDialogItem(dialog, local);
}

// Null when memory runs out. The host gives the array back through NavMenuItemArrayRelease.
NavMenuItemArray* NavMenuItemArrayCreate() { return new (std::nothrow) NavMenuItemArray; }

int NavMenuItemArrayAppend(NavMenuItemArray* array, ToolboxType creator, ToolboxType type,
                           const char* name) {
  if (!array) return -1;
  // Growing the array or converting the name can throw, and no exception may cross into the host's
  // C code. A null name is stored as an empty one.
  try {
    array->items.push_back({.menu_creator = creator,
                            .menu_type = type,
                            .menu_item_name = UTF8ToUTF16(name ? name : "")});
  } catch (...) {
    return -1;
  }
  return 0;
}

long NavMenuItemArrayCount(const NavMenuItemArray* array) {
  return array ? static_cast<long>(array->items.size()) : 0;
}

void NavMenuItemArrayRelease(NavMenuItemArray* array) { delete array; }

void NavDisposeReply(::NavReplyRecord* reply) {
  if (!reply) return;
  // The selection was made with new as an AEDesc by NewHostDescriptor, so it must be deleted as
  // that type. Clearing the record afterwards makes a second call delete null, which does nothing.
  delete reinterpret_cast<AEDesc*>(reply->selection);
  *reply = {};
}

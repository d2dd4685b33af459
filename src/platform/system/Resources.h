// Resources: blocks of bytes with a type, an id and a name, kept in resource files.
//
// Open files form a chain, the newest on top. A search starts at the current file and goes down;
// the calls with "1" in their name look at the current file alone. Every call but CurResFile and
// ResError sets the code that ResError answers. For the UI thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Errors.h"
#include "platform/Types.h"
#include "platform/system/Forks.h"

namespace platform {

using ResType = OSType;
using ResID = int16_t;

// Names an open resource file. A number is never used twice.
using ResFileRefNum = int32_t;
inline constexpr ResFileRefNum kNoResFile = -1;
// The empty file at the bottom of the chain, which is current while no other is.
inline constexpr ResFileRefNum kSystemResFile = 0;

OSErr ResError();

// Files

// Replaces a fork of an existing file by a resource file without resources.
OSErr FSCreateResourceFork(const FSRef& file, Fork fork);

// Opens a fork, puts it on top of the chain and makes it current. An empty resource fork opens for
// writing as a file without resources; any other empty fork gives kEndOfFileErr, and a damaged one
// kMapReadErr. `ref_num` is kNoResFile after a failure.
OSErr FSOpenResourceFile(const FSRef& file, Fork fork, Permission permission,
                         ResFileRefNum& ref_num);

// Stores the file's changes, all of them or none, and closes it. The handles of its resources are
// disposed of. When it was current, the file below it becomes so.
void CloseResFile(ResFileRefNum ref_num);

ResFileRefNum CurResFile();
void UseResFile(ResFileRefNum ref_num);

// Puts an open file on top of the chain and makes it current. Insertions nest: DetachResourceFile
// takes the topmost one away, and the file stays open.
OSErr InsertResourceFile(ResFileRefNum ref_num);
OSErr DetachResourceFile(ResFileRefNum ref_num);

// Makes the file that is current now current again at the end of the scope.
class CurResFileScope {
 public:
  CurResFileScope() = default;
  ~CurResFileScope() { UseResFile(saved_); }
  CurResFileScope(const CurResFileScope&) = delete;
  CurResFileScope& operator=(const CurResFileScope&) = delete;

 private:
  const ResFileRefNum saved_ = CurResFile();
};

// Reading. The handle belongs to the file, and is the same each time until it is detached. A
// missing resource gives null and kResNotFoundErr.

Handle GetResource(ResType type, ResID id);
Handle Get1Resource(ResType type, ResID id);
// Names are in the application encoding, and compared without regard to ASCII case.
Handle GetNamedResource(ResType type, std::string_view name);
int Count1Resources(ResType type);
// Indexes start at 1.
Handle Get1IndResource(ResType type, int index);

struct ResInfo {
  ResType type = 0;
  ResID id = 0;
  std::string name;
};
std::optional<ResInfo> GetResInfo(Handle resource);

// Makes the handle the caller's. The resource stays in its file.
void DetachResource(Handle resource);

// Changing. The file must be open for writing; the disk changes when it is closed.

// Adds a resource with the handle's bytes to the current file, which takes the handle over. Fails
// with kAddResFailedErr when the type and id are taken or the name is longer than 255 bytes.
void AddResource(Handle data, ResType type, ResID id, std::string_view name);
// Makes the handle's present bytes the resource's.
void WriteResource(Handle resource);
// Removes a resource from the current file, and makes the handle the caller's.
void RemoveResource(Handle resource);

}  // namespace platform

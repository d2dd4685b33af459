// Finding other programs, running or installed, and handing them documents.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Errors.h"
#include "platform/system/Files.h"
#include "platform/system/Processes.h"

namespace platform {
struct AEDesc;
}

class SCLFileAcc;
class SCLFileSpec;

bool SCLIsFrontProcess();

// The bundle of this process, or its executable when it has none. Null when that is gone.
std::unique_ptr<SCLFileSpec> SCLGetProcessBundleSpec();

// The first running process of that type and creator; kProcessNotFoundErr when there is none.
platform::OSStatus SCLFindProcess(OSType type, OSType creator,
                                  platform::ProcessSerialNumber& process);

struct SCLVersion {
  int32_t major = 0;
  int32_t minor = 0;
  int32_t revision = 0;

  friend constexpr auto operator<=>(const SCLVersion&, const SCLVersion&) = default;
};

struct SCLApplicationVersion {
  platform::FSSpec application;
  SCLVersion version;
};

// An application, and the first two bytes of its 'vers' resource as they stand.
struct SCLVersionListEntry {
  platform::FSSpec application;
  int32_t first_byte = 0;
  int32_t second_byte = 0;
};

// The searches below fail with kNoSuchVolumeErr when there is no such application.

platform::OSStatus SCLFindApplicationByCreator(OSType creator, std::unique_ptr<SCLFileAcc>& file);
// The newest copy, unless it is older than `minimum`.
platform::OSStatus SCLFindNewestApplication(OSType creator, SCLVersion minimum, SCLVersion& version,
                                            std::unique_ptr<SCLFileAcc>& file);

// Every installed copy that has a 'vers' resource.
std::vector<SCLVersionListEntry> SCLCollectApplicationVersions(OSType creator);

// Fills in the greater of the versions in the application's bundle and in its 'vers' resource.
platform::OSStatus SCLGetApplicationVersion(SCLApplicationVersion& record);

// With a record, SCLOpenDocumentInProcess broadcasts these, with the record as the sender's data.
inline constexpr OSType kBroadcastWillOpenExternally = FourCC("Ext-");
inline constexpr OSType kBroadcastExternalOpenEvent = FourCC("ExtO");
inline constexpr OSType kBroadcastDidOpenExternally = FourCC("-Ext");

struct SCLOpenDocumentRecord {
  intptr_t listener_data = 0;
  // Set during kBroadcastExternalOpenEvent, whose listeners may add to the event.
  platform::AEDesc* event = nullptr;
};

// Asks the process to open the file, and then brings it to the front.
platform::OSStatus SCLOpenDocumentInProcess(const SCLFileSpec& file,
                                            platform::ProcessSerialNumber process,
                                            SCLOpenDocumentRecord* record = nullptr);

// After a failure these have changed nothing.
platform::OSStatus SCLGetFSSpecFromDesc(const platform::AEDesc& desc, platform::FSSpec& spec);
platform::OSStatus SCLGetFolderOfDesc(const platform::AEDesc& desc, int32_t& directory_id,
                                      platform::VolumeRefNum& volume);

#include "app/application/SCLProcessUtilities.h"

#include <algorithm>
#include <optional>

#include "foundation/object/SCLBroadcast.h"
#include "foundation/streams/SCLStream.h"
#include "foundation/system/SCLFileAcc.h"
#include "platform/system/Aliases.h"
#include "platform/system/AppleEvents.h"
#include "platform/system/DesktopDatabase.h"
#include "platform/system/Memory.h"
#include "platform/windows/FrontProcess.h"

using platform::kNoErr;
using platform::OSStatus;

namespace {

constexpr OSType kVersionResourceType = FourCC("vers");
constexpr int16_t kVersionResourceID = 1;

std::optional<platform::FSSpec> ToFSSpec(const platform::FSRef& ref) {
  platform::FSSpec spec;
  if (FSGetCatalogInfo(ref, platform::kFSCatInfoNone, nullptr, nullptr, &spec)) return std::nullopt;
  return spec;
}

// The number that the file's own 'vers' resource starts with. A bundle's is in its resource map.
OSStatus ReadVersionResource(SCLFileAcc& file, uint32_t& number) {
  const platform::CurResFileScope keep_current_file;
  if (const OSStatus error = file.OpenFork(SCLFileAcc::kResourceMap, platform::kReadPermission)) {
    return error;
  }
  const auto bytes =
      platform::GetHandleBytes(platform::Get1Resource(kVersionResourceType, kVersionResourceID));
  SCLStream stream;
  stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  number = stream.ReadULong();
  file.CloseFork(SCLFileAcc::kResourceMap);
  return stream.IsDamaged() ? platform::kResNotFoundErr : kNoErr;
}

// Two decimal digits of the major version, then one each of the minor version and the revision.
SCLVersion DecodeVersion(uint32_t number) {
  const auto digit = [number](int index) {
    return static_cast<int32_t>(number >> (28 - 4 * index) & 0xF);
  };
  return {.major = digit(0) * 10 + digit(1), .minor = digit(2), .revision = digit(3)};
}

std::optional<SCLApplicationVersion> GetVersionOf(const platform::FSRef& application) {
  const auto spec = ToFSSpec(application);
  if (!spec) return std::nullopt;
  SCLApplicationVersion record{.application = *spec, .version = {}};
  if (SCLGetApplicationVersion(record) != kNoErr) return std::nullopt;
  return record;
}

OSStatus SendOpenEvent(const SCLFileSpec& file, platform::ProcessSerialNumber process,
                       SCLOpenDocumentRecord* record) {
  platform::FSRef ref;
  std::vector<uint8_t> alias;
  if (const OSStatus error = file.GetFSRef(ref)) return error;
  if (const OSStatus error = platform::FSNewAlias(ref, alias)) return error;

  platform::AEDesc event =
      AECreateAppleEvent(platform::kCoreEventClass, platform::kAEOpenDocuments,
                         AECreateValueDesc(platform::kTypeProcessSerialNumber, process));
  AEPutParamDesc(event, platform::kKeyDirectObject,
                 platform::AECreateDesc(platform::kTypeAlias, std::as_bytes(std::span(alias))));
  if (record) {
    record->event = &event;
    SCLBroadcast::GetInstance()->Broadcast(kBroadcastExternalOpenEvent, SCLSender::Data(record));
    record->event = nullptr;
  }
  return AESend(event, platform::kAENoReply);
}

}  // namespace

bool SCLIsFrontProcess() {
  return SameProcess(platform::GetCurrentProcess(), platform::GetFrontProcess());
}

std::unique_ptr<SCLFileSpec> SCLGetProcessBundleSpec() {
  platform::FSRef location;
  // A main bundle that the program has named need not hold its executable.
  const std::string main_bundle = CFBundleCopyBundleURL(platform::CFBundleGetMainBundle());
  const platform::OSErr error = platform::CFBundleCreate(main_bundle)
                                    ? FSPathMakeRef(main_bundle, location)
                                    : GetProcessBundleLocation(platform::kCurrentProcess, location);
  auto spec = SCLNew<SCLFileSpec>();
  if (error || spec->SetFSRef(location)) return nullptr;
  return spec;
}

OSStatus SCLFindProcess(OSType type, OSType creator, platform::ProcessSerialNumber& process) {
  process = platform::kNoProcess;
  while (true) {
    if (const OSStatus error = GetNextProcess(process)) return error;
    // A process may end between the two calls.
    platform::ProcessInfo info;
    if (GetProcessInformation(process, info) != kNoErr) continue;
    if (info.type == type && info.signature == creator) return kNoErr;
  }
}

OSStatus SCLFindApplicationByCreator(OSType creator, std::unique_ptr<SCLFileAcc>& file) {
  const std::vector<platform::FSRef> installed = platform::DTGetApplications(creator);
  if (installed.empty()) return platform::kNoSuchVolumeErr;
  file = SCLNew<SCLFileAcc>();
  return file->SetFSRef(installed.front());
}

std::vector<SCLVersionListEntry> SCLCollectApplicationVersions(OSType creator) {
  std::vector<SCLVersionListEntry> list;
  for (const platform::FSRef& application : platform::DTGetApplications(creator)) {
    const auto spec = ToFSSpec(application);
    SCLFileAcc file;
    uint32_t number = 0;
    if (!spec || file.SetFSSpec(*spec) || ReadVersionResource(file, number)) continue;
    list.push_back({.application = *spec,
                    .first_byte = static_cast<int32_t>(number >> 24),
                    .second_byte = static_cast<int32_t>(number >> 16 & 0xFF)});
  }
  return list;
}

OSStatus SCLGetApplicationVersion(SCLApplicationVersion& record) {
  SCLFileAcc file;
  if (const OSStatus error = file.SetFSSpec(record.application)) return error;
  const platform::CFBundleRef bundle = file.CreateBundle();
  const std::string executable = platform::CFBundleCopyExecutableURL(bundle);
  if (SCLPathExists(executable)) file.SetCFURL(executable);

  uint32_t number = 0;
  const OSStatus status = ReadVersionResource(file, number);
  record.version = DecodeVersion(std::max(number, platform::CFBundleGetVersionNumber(bundle)));
  return bundle ? kNoErr : status;
}

OSStatus SCLFindNewestApplication(OSType creator, SCLVersion minimum, SCLVersion& version,
                                  std::unique_ptr<SCLFileAcc>& file) {
  std::optional<SCLApplicationVersion> best;
  for (const platform::FSRef& application : platform::DTGetApplications(creator)) {
    const auto found = GetVersionOf(application);
    if (found && (!best || found->version > best->version)) best = found;
  }
  if (platform::FSRef favourite; LSFindApplicationForInfo(creator, favourite) == kNoErr) {
    const auto found = GetVersionOf(favourite);
    if (found && (!best || found->version >= best->version)) best = found;
  }
  if (!best || best->version < minimum) return platform::kNoSuchVolumeErr;

  version = best->version;
  file = SCLNew<SCLFileAcc>();
  return file->SetFSSpec(best->application);
}

OSStatus SCLOpenDocumentInProcess(const SCLFileSpec& file, platform::ProcessSerialNumber process,
                                  SCLOpenDocumentRecord* record) {
  const auto announce = [record](OSType code) {
    if (record) SCLBroadcast::GetInstance()->Broadcast(code, SCLSender::Data(record));
  };
  announce(kBroadcastWillOpenExternally);
  const OSStatus status = SendOpenEvent(file, process, record);
  if (status == kNoErr) SetFrontProcess(process);
  announce(kBroadcastDidOpenExternally);
  return status;
}

OSStatus SCLGetFSSpecFromDesc(const platform::AEDesc& desc, platform::FSSpec& spec) {
  platform::AEDesc coerced;
  if (const OSStatus error = AECoerceDesc(desc, platform::kTypeFSS, coerced)) return error;
  const auto value = platform::AEGetDescValue<platform::FSSpec>(coerced);
  if (!value) return platform::kAEWrongDataTypeErr;
  spec = *value;
  return kNoErr;
}

OSStatus SCLGetFolderOfDesc(const platform::AEDesc& desc, int32_t& directory_id,
                            platform::VolumeRefNum& volume) {
  platform::FSSpec spec;
  platform::FSRef ref;
  platform::FSCatalogInfo info;
  if (const OSStatus error = SCLGetFSSpecFromDesc(desc, spec)) return error;
  if (const OSStatus error = FSpMakeFSRef(spec, ref)) return error;
  if (const OSStatus error = FSGetCatalogInfo(ref, platform::kFSCatInfoNodeID, &info)) return error;
  directory_id = static_cast<int32_t>(info.node_id);
  volume = spec.volume;
  return kNoErr;
}

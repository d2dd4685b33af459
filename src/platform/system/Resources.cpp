#include "platform/system/Resources.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/system/Global.h"
#include "platform/system/Memory.h"
#include "platform/system/ResourceFormat.h"
#include "platform/system/TextUtilities.h"

namespace platform {

using namespace internal;

namespace {

struct ResourceFile {
  FSRef ref;
  Fork fork = Fork::kData;
  bool writable = false;
  bool changed = false;
  ResourceMap resources;
};

// Where the resource of a handle is listed.
struct Home {
  ResFileRefNum file;
  ResType type;
};

struct Manager {
  std::map<ResFileRefNum, ResourceFile> files = {{kSystemResFile, {}}};
  // From the top down. A file stands here once for each insertion.
  std::vector<ResFileRefNum> chain = {kSystemResFile};
  std::unordered_map<Handle, Home> homes;
  ResFileRefNum current = kSystemResFile;
  ResFileRefNum last_ref_num = kSystemResFile;
  OSErr error = kNoErr;
};

// Never destroyed: libraries close their resource files while the process exits.
Manager& State() { return Global<Manager, kKeptForEver>(); }

OSErr Report(OSErr error) { return State().error = error; }

auto FindInChain(ResFileRefNum ref_num) {
  return std::find(State().chain.begin(), State().chain.end(), ref_num);
}

bool IsInChain(ResFileRefNum ref_num) { return FindInChain(ref_num) != State().chain.end(); }

bool IsOpen(ResFileRefNum ref_num) {
  return ref_num != kSystemResFile && State().files.contains(ref_num);
}

std::span<StoredResource> ResourcesOf(ResFileRefNum ref_num, ResType type) {
  ResourceMap& resources = State().files.at(ref_num).resources;
  const auto found = resources.find(type);
  return found == resources.end() ? std::span<StoredResource>() : found->second;
}

template <typename Predicate>
StoredResource* FindResource(ResFileRefNum ref_num, ResType type, const Predicate& matches) {
  const auto list = ResourcesOf(ref_num, type);
  const auto found = std::find_if(list.begin(), list.end(), matches);
  return found == list.end() ? nullptr : &*found;
}

auto HasID(ResID id) {
  return [id](const StoredResource& resource) { return resource.id == id; };
}

// Null, and reported, unless the handle is a resource's.
StoredResource* ResourceOf(Handle handle) {
  const auto home = State().homes.find(handle);
  if (Report(home == State().homes.end() ? kResNotFoundErr : kNoErr)) return nullptr;
  return FindResource(home->second.file, home->second.type,
                      [&](const StoredResource& resource) { return resource.handle == handle; });
}

Handle HandOut(StoredResource* resource, const Home& home) {
  if (Report(resource ? kNoErr : kResNotFoundErr)) return nullptr;
  if (resource->handle) return resource->handle;
  resource->handle = PtrToHand(resource->bytes.data(), resource->bytes.size());
  if (Report(resource->handle ? kNoErr : kMemFullErr)) return nullptr;
  State().homes.emplace(resource->handle, home);
  return resource->handle;
}

Handle Disown(StoredResource& resource) {
  State().homes.erase(resource.handle);
  return std::exchange(resource.handle, nullptr);
}

template <typename Predicate>
Handle SearchChain(ResType type, const Predicate& matches) {
  for (auto file = FindInChain(State().current); file != State().chain.end(); ++file) {
    if (StoredResource* resource = FindResource(*file, type, matches)) {
      return HandOut(resource, {*file, type});
    }
  }
  Report(kResNotFoundErr);
  return nullptr;
}

// Tells why the fork cannot be opened, without reading all of a large file of another kind.
OSErr ProbeFork(const FSRef& file, Fork fork, Permission permission) {
  ForkRefNum fork_ref = kNoFork;
  if (const OSErr error = FSOpenFork(file, fork, permission | kReadPermission, fork_ref)) {
    return error;
  }
  std::array<uint8_t, kResourceHeaderSize> header = {};
  size_t bytes_read = 0;
  int64_t size = 0;
  OSErr error = FSGetForkSize(fork_ref, size);
  if (!error) error = FSReadFork(fork_ref, header, bytes_read);
  FSCloseFork(fork_ref);
  if (size == 0 || (error && error != kEndOfFileErr)) return error;
  return IsResourceHeader(header, static_cast<size_t>(size)) ? kNoErr : kMapReadErr;
}

OSErr Load(ResourceFile& file, Permission permission) {
  const OSErr probed = ProbeFork(file.ref, file.fork, permission);
  if (probed == kEndOfFileErr && file.fork == Fork::kResource && file.writable) return kNoErr;
  if (probed) return probed;

  std::vector<uint8_t> bytes;
  if (const OSErr error = FSReadWholeFork(file.ref, file.fork, bytes)) return error;
  std::optional<ResourceMap> resources = DecodeResources(bytes);
  if (!resources) return kMapReadErr;
  file.resources = std::move(*resources);
  return kNoErr;
}

OSErr Store(const ResourceFile& file) {
  const std::optional<std::vector<uint8_t>> bytes = EncodeResources(file.resources);
  return bytes ? FSReplaceFork(file.ref, file.fork, *bytes) : kAddResFailedErr;
}

}  // namespace

OSErr ResError() { return State().error; }

OSErr FSCreateResourceFork(const FSRef& file, Fork fork) {
  return Report(Store({.ref = file, .fork = fork}));
}

OSErr FSOpenResourceFile(const FSRef& file, Fork fork, Permission permission,
                         ResFileRefNum& ref_num) {
  ref_num = kNoResFile;
  ResourceFile opened = {
      .ref = file, .fork = fork, .writable = (permission & kWritePermission) != 0};
  if (const OSErr error = Load(opened, permission)) return Report(error);
  ref_num = ++State().last_ref_num;
  State().files.emplace(ref_num, std::move(opened));
  return InsertResourceFile(ref_num);
}

void CloseResFile(ResFileRefNum ref_num) {
  if (Report(IsOpen(ref_num) ? kNoErr : kResFileNotFoundErr)) return;
  while (IsInChain(ref_num)) DetachResourceFile(ref_num);

  ResourceFile& file = State().files.at(ref_num);
  Report(file.changed ? Store(file) : kNoErr);
  for (auto& [type, list] : file.resources) {
    for (StoredResource& resource : list) DisposeHandle(Disown(resource));
  }
  State().files.erase(ref_num);
}

ResFileRefNum CurResFile() { return State().current; }

void UseResFile(ResFileRefNum ref_num) {
  if (Report(IsInChain(ref_num) ? kNoErr : kResFileNotFoundErr)) return;
  State().current = ref_num;
}

OSErr InsertResourceFile(ResFileRefNum ref_num) {
  if (!IsOpen(ref_num)) return Report(kResFileNotFoundErr);
  State().chain.insert(State().chain.begin(), ref_num);
  State().current = ref_num;
  return Report(kNoErr);
}

OSErr DetachResourceFile(ResFileRefNum ref_num) {
  if (!IsOpen(ref_num) || !IsInChain(ref_num)) return Report(kResFileNotFoundErr);
  const auto below = State().chain.erase(FindInChain(ref_num));
  if (State().current == ref_num) State().current = *below;
  return Report(kNoErr);
}

Handle GetResource(ResType type, ResID id) { return SearchChain(type, HasID(id)); }

Handle Get1Resource(ResType type, ResID id) {
  return HandOut(FindResource(CurResFile(), type, HasID(id)), {CurResFile(), type});
}

Handle GetNamedResource(ResType type, std::string_view name) {
  return SearchChain(type, [name](const StoredResource& resource) {
    return !name.empty() && EqualIgnoringASCIICase(resource.name, name);
  });
}

int Count1Resources(ResType type) {
  Report(kNoErr);
  return static_cast<int>(ResourcesOf(CurResFile(), type).size());
}

Handle Get1IndResource(ResType type, int index) {
  const auto list = ResourcesOf(CurResFile(), type);
  const bool exists = index >= 1 && index <= std::ssize(list);
  return HandOut(exists ? &list[static_cast<size_t>(index - 1)] : nullptr, {CurResFile(), type});
}

std::optional<ResInfo> GetResInfo(Handle resource) {
  const StoredResource* stored = ResourceOf(resource);
  if (!stored) return std::nullopt;
  return ResInfo{State().homes.at(resource).type, stored->id, stored->name};
}

void DetachResource(Handle resource) {
  if (StoredResource* stored = ResourceOf(resource)) Disown(*stored);
}

void AddResource(Handle data, ResType type, ResID id, std::string_view name) {
  ResourceFile& file = State().files.at(CurResFile());
  const bool possible = file.writable && data && !State().homes.contains(data) &&
                        name.size() <= kMaxResourceNameLength &&
                        !FindResource(CurResFile(), type, HasID(id));
  if (Report(possible ? kNoErr : kAddResFailedErr)) return;
  file.resources[type].push_back({.id = id, .name = std::string(name), .handle = data});
  State().homes.emplace(data, Home{CurResFile(), type});
  WriteResource(data);
}

void WriteResource(Handle resource) {
  StoredResource* stored = ResourceOf(resource);
  if (!stored) return;
  ResourceFile& file = State().files.at(State().homes.at(resource).file);
  if (Report(file.writable ? kNoErr : kWritePermissionErr)) return;
  const auto bytes = GetHandleBytes(resource);
  stored->bytes.assign(bytes.begin(), bytes.end());
  file.changed = true;
}

void RemoveResource(Handle resource) {
  ResourceFile& file = State().files.at(CurResFile());
  const auto home = State().homes.find(resource);
  const bool possible =
      file.writable && home != State().homes.end() && home->second.file == CurResFile();
  if (Report(possible ? kNoErr : kRemoveResFailedErr)) return;

  const auto list = file.resources.find(home->second.type);
  std::erase_if(list->second,
                [&](const StoredResource& other) { return other.handle == resource; });
  if (list->second.empty()) file.resources.erase(list);
  State().homes.erase(home);
  file.changed = true;
}

}  // namespace platform

/*
 * Keeps a table of open forks by reference number and runs each read, write, resize and seek on
 * one of them at its mark. A call passes through WithFork, which looks the number up under the
 * table's lock and then works under the fork's own lock. Behind that, a ForkStore either passes
 * the work on to a file descriptor or edits a copy in memory, which closing stores through
 * FSReplaceFork. The whole-fork functions use the same opening checks but never enter the table.
 * Handlers around the forking of a process keep the table consistent and empty it in the child.
 */
#include "platform/system/Forks.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/system/CompanionFile.h"
#include "platform/system/FileNodes.h"
#include "platform/system/Global.h"
#include "platform/system/Memory.h"
#include "platform/system/PosixFiles.h"

namespace platform {

using namespace internal;

namespace {

// The bytes of an open fork.
class ForkStore {
 public:
  virtual ~ForkStore() = default;
  virtual OSErr Read(int64_t offset, std::span<uint8_t> buffer, size_t& bytes_read) = 0;
  virtual OSErr Write(int64_t offset, std::span<const uint8_t> bytes) = 0;
  virtual OSErr GetSize(int64_t& size) = 0;
  virtual OSErr SetSize(int64_t size) = 0;
  virtual OSErr Close() = 0;
  // Gives up the fork without storing anything, in a child process.
  virtual void Abandon() {}
};

class DataFork final : public ForkStore {
 public:
  explicit DataFork(Descriptor file) : file_(std::move(file)) {}

  OSErr Read(int64_t offset, std::span<uint8_t> buffer, size_t& bytes_read) override {
    return ReadAt(file_, offset, buffer, bytes_read);
  }
  OSErr Write(int64_t offset, std::span<const uint8_t> bytes) override {
    return WriteAt(file_, offset, bytes);
  }
  // Asked of the system each time, since other descriptors may have changed the file's length.
  OSErr GetSize(int64_t& size) override {
    struct stat status;
    if (fstat(file_.Get(), &status) != 0) return ErrorFromErrno();
    size = status.st_size;
    return kNoErr;
  }
  OSErr SetSize(int64_t size) override { return Check(ftruncate(file_.Get(), size)); }
  OSErr Close() override { return file_.Close(); }
  // The descriptor would keep its parent's claim to write alive.
  void Abandon() override { file_.Close(); }

 private:
  Descriptor file_;
};

// Held in memory, since the companion file is only ever replaced as a whole.
class ResourceFork final : public ForkStore {
 public:
  ResourceFork(const FSRef& file, std::vector<uint8_t> bytes)
      : file_(file), bytes_(std::move(bytes)) {}

  // `offset` must not lie beyond the end, or the subtraction would wrap around. The callers' mark
  // keeps to that, as seeking stops at the end and shrinking pulls the mark back. With 100 bytes
  // held, 20 asked for at 90 give 10 and kEndOfFileErr.
  OSErr Read(int64_t offset, std::span<uint8_t> buffer, size_t& bytes_read) override {
    bytes_read = std::min(buffer.size(), bytes_.size() - static_cast<size_t>(offset));
    std::copy_n(bytes_.begin() + offset, bytes_read, buffer.begin());
    return bytes_read < buffer.size() ? kEndOfFileErr : kNoErr;
  }
  // Grows the fork only when the bytes reach past its end: with 10 held, 4 bytes at 8 make it 12,
  // while 4 at 2 leave it at 10. Going through SetSize applies the size limit before any byte
  // changes, and marks the fork as changed even when its size stays.
  OSErr Write(int64_t offset, std::span<const uint8_t> bytes) override {
    const OSErr error = SetSize(std::max(std::ssize(bytes_), offset + std::ssize(bytes)));
    if (!error) std::copy(bytes.begin(), bytes.end(), bytes_.begin() + offset);
    return error;
  }
  OSErr GetSize(int64_t& size) override {
    size = std::ssize(bytes_);
    return kNoErr;
  }
  OSErr SetSize(int64_t size) override {
    if (static_cast<size_t>(size) > kMaxResourceForkSize) return kDiskFullErr;
    bytes_.resize(static_cast<size_t>(size));
    changed_ = true;
    return kNoErr;
  }
  // An untouched fork is not written back. A changed one goes through FSReplaceFork, which opens
  // the file anew, so the file's permissions are checked again here and closing can fail.
  OSErr Close() override {
    return changed_ ? FSReplaceFork(file_, Fork::kResource, bytes_) : kNoErr;
  }

 private:
  const FSRef file_;
  std::vector<uint8_t> bytes_;
  bool changed_ = false;
};

// Each call on an open fork holds its lock, so that threads that share a fork see each call done
// whole, and a fork is never closed under a call.
struct OpenFork {
  std::mutex mutex;
  // Null once the fork is closed.
  std::unique_ptr<ForkStore> store;
  Permission permission = 0;
  int64_t mark = 0;
};

// `mutex` guards all the other members. The forks are shared pointers so that a call under way
// keeps its fork alive after FSCloseFork has taken it out of the map. A fork in the map always has
// a store: it is entered with one, and removed before the store is reset.
struct ForkTable {
  std::mutex mutex;
  std::map<ForkRefNum, std::shared_ptr<OpenFork>> forks;
  // Raised before use, so the first fork gets 1 and kNoFork is not handed out for it.
  ForkRefNum last_ref = kNoFork;
  // What a child process gave up of its parent's forks. Another thread of the parent may have been
  // in one of them, so they are never destroyed.
  std::vector<std::shared_ptr<OpenFork>> left_to_parent;
};

ForkTable& Table();

// A child process has none of its parent's open forks, and so holds none of its claims to write.
void LeaveForksToParent() {
  ForkTable& table = Table();
  for (auto& entry : table.forks) {
    entry.second->store->Abandon();
    table.left_to_parent.push_back(std::move(entry.second));
  }
  table.forks.clear();
  table.mutex.unlock();
}

// Never destroyed: forks are still closed while the process exits.
ForkTable& Table() {
  struct Watched {
    Watched() {
      // Holding the table's lock while the process is copied ensures that the child doesn't get a
      // map that another thread was halfway through changing. The parent just unlocks it again.
      pthread_atfork([] { Table().mutex.lock(); }, [] { Table().mutex.unlock(); },
                     LeaveForksToParent);
    }
    ForkTable table;
  };
  return Global<Watched, kKeptForEver>().table;
}

// Runs `call` on the open fork with the fork's lock held.
template <typename Call>
OSErr WithFork(ForkRefNum fork_ref, const Call& call) {
  // Declared before the fork's lock, so it is released after it: if FSCloseFork has dropped the
  // table's reference, this may be the last one, and the mutex must be unlocked before it is
  // destroyed.
  std::shared_ptr<OpenFork> fork;
  {
    // Held only for the lookup. Waiting for a fork with the table locked would let one slow call
    // hold up the calls on every other fork.
    const std::lock_guard lock(Table().mutex);
    const auto found = Table().forks.find(fork_ref);
    if (found == Table().forks.end()) return kRefNumErr;
    fork = found->second;
  }
  const std::lock_guard lock(fork->mutex);
  // The fork may have been closed between the lookup and the locking, so the store is checked
  // again.
  return fork->store ? call(*fork) : kRefNumErr;
}

// The file's own permissions decide for both of its forks.
OSErr OpenFile(const FSRef& ref, Permission permission, Item& item, Descriptor& file) {
  // Reading or writing must be asked for; kSharedPermission alone, 4 & 3 = 0, is refused.
  if (!(permission & kReadWritePermission)) return kParamErr;
  if (const OSErr error = FindTarget(ref, item)) return error;
  if (!S_ISREG(item.status.st_mode)) return kNotAFileErr;
  const bool writes = permission & kWritePermission;
  if (writes && IsLocked(item.status.st_mode)) return kPermissionErr;
  const int flags = !writes ? O_RDONLY : permission & kReadPermission ? O_RDWR : O_WRONLY;
  return OpenRegularFile(item.path, flags, file, item.status);
}

// A file system that has no locks admits everyone.
OSErr ClaimForWriting(const Descriptor& file, Permission permission) {
  if (!(permission & kWritePermission)) return kNoErr;
  const int kind = permission & kSharedPermission ? LOCK_SH : LOCK_EX;
  const bool refused = flock(file.Get(), kind | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  return refused ? kOpenForWritingErr : kNoErr;
}

OSErr OpenStore(const FSRef& ref, Fork fork, Permission permission,
                std::unique_ptr<ForkStore>& store) {
  Item item;
  Descriptor file;
  if (const OSErr error = OpenFile(ref, permission, item, file)) return error;
  if (fork == Fork::kData) {
    if (const OSErr error = ClaimForWriting(file, permission)) return error;
    store = std::make_unique<DataFork>(std::move(file));
  } else {
    // No claim is made for a resource fork, so several writers may have it open, and the last one
    // to close a changed copy decides its content. The descriptor only served to check that the
    // file opens with this permission.
    Companion companion;
    if (const OSErr error = ReadCompanion(item.path, companion)) return error;
    // Refers to the item that was found, so that the changes are stored in that file even if `ref`
    // was an alias that has since been pointed elsewhere.
    store = std::make_unique<ResourceFork>(RefOfNode(item.id), std::move(companion.resource_fork));
  }
  return kNoErr;
}

}  // namespace

OSErr FSOpenFork(const FSRef& file, Fork fork, Permission permission, ForkRefNum& fork_ref) {
  fork_ref = kNoFork;
  std::unique_ptr<ForkStore> store;
  if (const OSErr error = OpenStore(file, fork, permission, store)) return error;
  auto open = std::make_shared<OpenFork>();
  open->store = std::move(store);
  open->permission = permission;
  const std::lock_guard lock(Table().mutex);
  fork_ref = ++Table().last_ref;
  Table().forks.emplace(fork_ref, std::move(open));
  return kNoErr;
}

// `index` moves only on success. A file with both forks gives data at 0 and resource at 1, then
// kNoMoreItemsErr at 2; one without resources ends at 1.
OSErr FSIterateForks(const FSRef& file, size_t& index, Fork& fork) {
  FSCatalogInfo info;
  if (const OSErr error =
          FSGetCatalogInfo(file, kFSCatInfoNodeFlags | kFSCatInfoRsrcSizes, &info)) {
    return error;
  }
  if (info.IsFolder()) return kNotAFileErr;
  if (index == 0) {
    fork = Fork::kData;
  } else if (index == 1 && info.resource_size > 0) {
    fork = Fork::kResource;
  } else {
    return kNoMoreItemsErr;
  }
  ++index;
  return kNoErr;
}

OSErr FSCloseFork(ForkRefNum fork_ref) {
  std::shared_ptr<OpenFork> fork;
  {
    const std::lock_guard lock(Table().mutex);
    // Taken out of the table first, so that new calls and a second close get kRefNumErr while this
    // one waits for a call under way.
    auto entry = Table().forks.extract(fork_ref);
    if (!entry) return kRefNumErr;
    fork = std::move(entry.mapped());
  }
  const std::lock_guard lock(fork->mutex);
  const OSErr error = fork->store->Close();
  // The fork is gone even when storing it failed, so the caller cannot try again with the same
  // number.
  fork->store.reset();
  return error;
}

OSErr FSReadFork(ForkRefNum fork_ref, std::span<uint8_t> buffer, size_t& bytes_read) {
  bytes_read = 0;
  return WithFork(fork_ref, [&](OpenFork& fork) {
    if (!(fork.permission & kReadPermission)) return kPermissionErr;
    const OSErr error = fork.store->Read(fork.mark, buffer, bytes_read);
    // Moves by what was read even after an error, so a short read leaves the mark at the end.
    fork.mark += static_cast<int64_t>(bytes_read);
    return error;
  });
}

OSErr FSWriteFork(ForkRefNum fork_ref, std::span<const uint8_t> bytes) {
  return WithFork(fork_ref, [&](OpenFork& fork) {
    if (!(fork.permission & kWritePermission)) return kWritePermissionErr;
    if (const OSErr error = fork.store->Write(fork.mark, bytes)) return error;
    fork.mark += std::ssize(bytes);
    return kNoErr;
  });
}

OSErr FSGetForkSize(ForkRefNum fork_ref, int64_t& size) {
  return WithFork(fork_ref, [&](OpenFork& fork) { return fork.store->GetSize(size); });
}

OSErr FSSetForkSize(ForkRefNum fork_ref, int64_t size) {
  return WithFork(fork_ref, [&](OpenFork& fork) {
    if (!(fork.permission & kWritePermission)) return kWritePermissionErr;
    if (size < 0) return kPositionErr;
    if (const OSErr error = fork.store->SetSize(size)) return error;
    fork.mark = std::min(fork.mark, size);
    return kNoErr;
  });
}

OSErr FSGetForkPosition(ForkRefNum fork_ref, int64_t& position) {
  return WithFork(fork_ref, [&](OpenFork& fork) {
    position = fork.mark;
    return kNoErr;
  });
}

OSErr FSSetForkPosition(ForkRefNum fork_ref, PositionMode mode, int64_t offset) {
  return WithFork(fork_ref, [&](OpenFork& fork) {
    int64_t size = 0;
    if (const OSErr error = fork.store->GetSize(size)) return error;
    const int64_t origin = mode == PositionMode::kFromEnd    ? size
                           : mode == PositionMode::kFromMark ? fork.mark
                                                             : 0;
    // Comparing against the distances to start and end avoids adding first, which could overflow.
    // With a size of 100 and a mark of 40, an offset of -50 from the mark is below -40 and
    // refused, while 70 exceeds the 60 left and stops at 100.
    if (offset < -origin) return kPositionErr;
    const bool beyond_end = offset > size - origin;
    fork.mark = beyond_end ? size : origin + offset;
    return beyond_end ? kEndOfFileErr : kNoErr;
  });
}

OSErr FSReadWholeFork(const FSRef& file, Fork fork, std::vector<uint8_t>& bytes) {
  bytes.clear();
  std::unique_ptr<ForkStore> store;
  int64_t size = 0;
  if (const OSErr error = OpenStore(file, fork, kReadPermission, store)) return error;
  if (const OSErr error = store->GetSize(size)) return error;
  if (static_cast<size_t>(size) > kMaxHandleSize) return kMemFullErr;

  bytes.resize(static_cast<size_t>(size));
  size_t bytes_read = 0;
  const OSErr error = store->Read(0, bytes, bytes_read);
  // A file that shrank after its size was taken gives a short read, and no partial content is
  // handed out.
  if (error) bytes.clear();
  return error;
}

OSErr FSReplaceFork(const FSRef& file, Fork fork, std::span<const uint8_t> bytes) {
  Item item;
  Descriptor descriptor;
  if (const OSErr error = OpenFile(file, kWritePermission, item, descriptor)) return error;
  if (fork == Fork::kData) {
    // The descriptor holds the claim until the function returns, so it covers the whole write.
    if (const OSErr error = ClaimForWriting(descriptor, kWritePermission)) return error;
    return WriteAtomically(item.path, bytes, &item.status);
  }

  // Only the resource fork is replaced; the companion's other contents stay as they are.
  const OSErr error = ChangeCompanion(item, [&](Companion& companion) {
    companion.resource_fork.assign(bytes.begin(), bytes.end());
  });
  // The file counts as modified whichever fork changed.
  if (!error) futimens(descriptor.Get(), nullptr);
  return error;
}

OSErr ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  bytes.clear();
  FSRef ref;
  if (const OSErr error = FSPathMakeRef(path, ref)) return error;
  return FSReadWholeFork(ref, Fork::kData, bytes);
}

OSErr ReplaceFile(const std::string& path, std::span<const uint8_t> bytes) {
  FSRef ref;
  const OSErr error = FSPathMakeRef(path, ref);
  // Only a missing file is created; any other error is passed on.
  if (error == kFileNotFoundErr) return WriteAtomically(path, bytes, nullptr);
  return error ? error : FSReplaceFork(ref, Fork::kData, bytes);
}

}  // namespace platform

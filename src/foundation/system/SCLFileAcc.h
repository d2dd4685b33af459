#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "foundation/system/SCLFileSpec.h"
#include "platform/system/Forks.h"
#include "platform/system/Resources.h"

// A file specification that can open the file's data fork, its resource fork as plain bytes, and
// its resource map. Whatever is still open is closed with the object.
class SCLFileAcc : public SCLFileSpec {
  SCL_CLASS(SCLFileAcc, SCLFileSpec);

 public:
  // Fork selectors. Arguments named `forks` take any sum of them.
  enum Forks : uint32_t { kDataFork = 1, kResourceFork = 2, kResourceMap = 4, kAllForks = 7 };

  // Open modes, to be summed. kModeCreate first replaces the file by an empty one.
  enum Mode : uint32_t { kModeRead = 1, kModeWrite = 2, kModeCreate = 4, kModeShared = 16 };

  enum Origin : int32_t { kFromStart = 0, kFromEnd = 1, kFromCurrent = 2 };

  SCLFileAcc() = default;
  // Both resolve an alias and open the data fork, or throw SCLFileException.
  SCLFileAcc(std::string_view hfs_path, uint32_t mode);
  SCLFileAcc(std::u16string_view posix_path, uint32_t mode);
  // Opens what the other has open, at the same positions. Where the other is the sole writer, the
  // copy only reads.
  SCLFileAcc(const SCLFileAcc& other);

  void Finalize() override;

  // The data fork

  OSErr OpenWithMode(uint32_t mode);
  OSErr Close() { return CloseFork(kDataFork); }
  OSErr Read(void* buffer, size_t& count) { return ReadFork(kDataFork, buffer, count); }
  OSErr Write(const void* buffer, size_t count) { return WriteFork(kDataFork, buffer, count); }
  OSErr GetSize(int64_t& size) const { return GetForkSize(kDataFork, size); }
  OSErr SetSize(int64_t size) { return SetForkSize(kDataFork, size); }
  OSErr GetPosition(int64_t& position) const { return GetForkPosition(kDataFork, position); }
  // Anything but an Origin gives kPositionErr.
  OSErr SetPosition(int32_t origin, int64_t offset);
  using SCLFileSpec::Read;
  using SCLFileSpec::Write;

  // Closes the data fork and makes the bytes its whole content. A failure leaves the old content.
  OSErr ReplaceData(std::span<const uint8_t> bytes);

  // Maps the data read-only into memory. An empty file cannot be mapped.
  bool MapFile(const void*& address, size_t& size) const;
  static bool UnmapFile(const void* address, size_t size);

  // Any fork

  // The resource map is that of a bundle, or lies in the resource fork or else in the data fork.
  // Opening it makes it the current resource file.
  OSErr OpenFork(uint32_t forks, platform::Permission permission);
  // Answers the last error.
  OSErr CloseFork(uint32_t forks);
  // `count` becomes the number of bytes read, also when the end gives kEndOfFileErr.
  OSErr ReadFork(uint32_t fork, void* buffer, size_t& count);
  OSErr WriteFork(uint32_t fork, const void* buffer, size_t count);
  // These two pass over forks that are not open.
  OSErr GetForkSize(uint32_t forks, int64_t& size) const;
  OSErr SetForkSize(uint32_t forks, int64_t size);
  // The position is -1 while the fork is not open, and cannot be set.
  OSErr GetForkPosition(uint32_t fork, int64_t& position) const;
  OSErr SetForkPosition(uint32_t fork, platform::PositionMode mode, int64_t offset);

  // kNoFork for a closed fork or a wrong selector; kNoResFile for a closed resource map.
  int32_t GetRefNum(uint32_t fork) const;
  // Makes the resource map the current resource file.
  OSErr UseResourceMap() const;

 private:
  struct ByteFork {
    Forks selector;
    platform::Fork fork;
    platform::ForkRefNum ref_num = platform::kNoFork;
    platform::Permission permission = 0;

    bool IsOpenAndAmong(uint32_t forks) const {
      return (forks & selector) && ref_num != platform::kNoFork;
    }
  };

  platform::ForkRefNum GetByteForkRefNum(uint32_t fork) const;
  OSErr OpenResourceMap(const platform::FSRef& ref, platform::Permission permission);
  OSErr CloseResourceMap();

  std::array<ByteFork, 2> byte_forks_ = {
      {{kDataFork, platform::Fork::kData}, {kResourceFork, platform::Fork::kResource}}};
  platform::ResFileRefNum map_ref_num_ = platform::kNoResFile;
  platform::Permission map_permission_ = 0;
  // The bundle whose resource map is open.
  platform::CFBundleRef map_bundle_;
};

// The operating system's file calls, as the file manager uses them.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Errors.h"

namespace platform::internal {

// Starts the name of every file that is the file manager's own business.
inline constexpr std::string_view kHiddenPrefix = ".~tessary.";

// The result code for the present errno.
OSErr ErrorFromErrno();
// The result code for a call that answers 0 or sets errno.
inline OSErr Check(int result) { return result == 0 ? kNoErr : ErrorFromErrno(); }

// An owned file descriptor.
class Descriptor {
 public:
  explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
  Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~Descriptor() { Close(); }

  int Get() const { return descriptor_; }
  bool IsOpen() const { return descriptor_ >= 0; }
  OSErr Close();

 private:
  int descriptor_;
};

// Anything but a regular file gives kNotAFileErr, and does not block.
OSErr OpenRegularFile(const std::string& path, int flags, Descriptor& file, struct stat& status);

// Fewer bytes than asked for give kEndOfFileErr.
OSErr ReadAt(const Descriptor& file, int64_t offset, std::span<uint8_t> buffer, size_t& bytes_read);
OSErr WriteAt(const Descriptor& file, int64_t offset, std::span<const uint8_t> bytes);

// Writes a temporary file and gives it the path, so that the old content stays whole until the new
// is. A writer that is killed midway leaves nothing behind, where the file system can make a file
// without a name. It takes the owner and the permissions of `model`, or the usual ones without it.
OSErr WriteAtomically(const std::string& path, std::span<const uint8_t> bytes,
                      const struct stat* model);

// Copies the open file's bytes into a new hidden file of the folder, which `temporary` then names,
// with the permissions of `model`. The caller gives it its name, or removes it.
OSErr CopyToTemporaryFile(const Descriptor& from, const std::string& folder,
                          const struct stat& model, std::string& temporary);

// Gives `from` the name `to`, and replaces what has that name only when told.
OSErr RenameInto(const std::string& from, const std::string& to, bool replace);

inline bool IsLocked(mode_t mode) { return !(mode & S_IWUSR); }

// The absolute path without aliases, "." or "..".
OSErr RealPath(const std::string& path, std::string& real_path);

std::string JoinPath(std::string_view folder, std::string_view component);

struct SplitPath {
  // Slashes at the end are passed over. The root has no component.
  explicit SplitPath(std::string_view path);

  std::string folder;
  std::string component;
};

}  // namespace platform::internal

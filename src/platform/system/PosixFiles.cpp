/*
 * Wraps the system's file calls so that failures come back as OSErr, and builds whole files under
 * cover of a temporary one. WriteAtomically and CopyToTemporaryFile follow the same order: create
 * the file in the given folder, imitate a model's owner and permissions, write, sync, name, close.
 * The first then renames the result over its target; the second leaves it under its temporary name
 * for the caller. The state shared by the process is a counter for temporary names and a
 * remembered test of whether unnamed files can be named.
 */
#include "platform/system/PosixFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/system/Global.h"

namespace platform::internal {
namespace {

constexpr size_t kCopyBlockSize = 1 << 20;

constexpr std::pair<int, OSErr> kErrors[] = {
    {ENOENT, kFileNotFoundErr},      {ENOTDIR, kFileNotFoundErr},
    {ELOOP, kFileNotFoundErr},       {EEXIST, kDuplicateNameErr},
    {EACCES, kAccessDeniedErr},      {EPERM, kPermissionErr},
    {EROFS, kVolumeLockedErr},       {ENOSPC, kDiskFullErr},
    {EDQUOT, kDiskFullErr},          {EFBIG, kDiskFullErr},
    {EBUSY, kFileBusyErr},           {ETXTBSY, kFileBusyErr},
    {ENOTEMPTY, kFileBusyErr},       {EISDIR, kNotAFileErr},
    {ENAMETOOLONG, kNameTooLongErr}, {EMFILE, kTooManyFilesOpenErr},
    {ENFILE, kTooManyFilesOpenErr},  {ENOMEM, kMemFullErr},
    {EXDEV, kDifferentVolumeErr},    {EINVAL, kParamErr},
};

// A hidden name in the folder that nothing else has taken, which `create` takes.
template <typename Create>
OSErr TakeTemporaryName(const std::string& folder, std::string& path, const Create& create) {
  std::atomic<unsigned>& counter =
      Global<std::atomic<unsigned>, kKeptForEver, struct TemporaryNames>();
  const std::string stem = JoinPath(folder, kHiddenPrefix) + "new." + std::to_string(getpid());
  for (;;) {
    // The process id keeps processes apart and the atomic counter keeps threads apart. A file left
    // by an earlier process with the same id gives EEXIST, and the loop moves on to the next
    // number.
    path = stem + '.' + std::to_string(counter++);
    if (create(path) == 0) return kNoErr;
    if (errno != EEXIST) return ErrorFromErrno();
  }
}

// A new file in the folder. Where the system allows, it has no name until NameTemporaryFile, so
// that a writer that is killed before leaves nothing behind; else `path` is its hidden name.
OSErr CreateTemporaryFile(const std::string& folder, mode_t mode, std::string& path,
                          Descriptor& file) {
  // An unnamed file is named through its descriptor's link.
  struct UnnamedFiles {
    bool can_be_named = access("/proc/self/fd", X_OK) == 0;
  };
  // An empty path marks a file that has no name yet: NameTemporaryFile then gives it one, and the
  // callers' clean-up has nothing to unlink.
  path.clear();
  if (Global<UnnamedFiles, kKeptForEver>().can_be_named) {
    // A failure here, as on a file system without O_TMPFILE, is not reported: the named file below
    // is tried, and its error counts.
    file = Descriptor(open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (file.IsOpen()) return kNoErr;
  }
  return TakeTemporaryName(folder, path, [&](const std::string& name) {
    file = Descriptor(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    return file.IsOpen() ? 0 : -1;
  });
}

OSErr NameTemporaryFile(const std::string& folder, const Descriptor& file, std::string& path) {
  if (!path.empty()) return kNoErr;
  const std::string unnamed = "/proc/self/fd/" + std::to_string(file.Get());
  return TakeTemporaryName(folder, path, [&](const std::string& name) {
    // AT_SYMLINK_FOLLOW links the open file itself and not the symbolic link in /proc. linkat
    // never replaces a file, so a taken name gives the EEXIST that TakeTemporaryName expects.
    return linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
  });
}

// Not every user may give a file away, and not every file system keeps permissions.
void Imitate(const Descriptor& file, const struct stat& model) {
  const bool same_group = fchown(file.Get(), model.st_uid, model.st_gid) == 0 ||
                          fchown(file.Get(), static_cast<uid_t>(-1), model.st_gid) == 0;
  // If the group could not be set, the model's group bits would favour a different group, so they
  // are dropped: 0664 becomes 0604.
  fchmod(file.Get(), model.st_mode & (S_IRWXU | S_IRWXO | (same_group ? S_IRWXG : 0)));
}

}  // namespace

// Call it straight after the failure, before another call can change errno. A number without a row
// gives kIOErr.
OSErr ErrorFromErrno() {
  for (const auto& [number, error] : kErrors) {
    if (number == errno) return error;
  }
  return kIOErr;
}

OSErr Descriptor::Close() {
  if (!IsOpen()) return kNoErr;
  // The number is forgotten before closing. Linux frees it even when close reports an error, so a
  // second try could close a file that another thread has just opened.
  return Check(close(std::exchange(descriptor_, -1)));
}

OSErr OpenRegularFile(const std::string& path, int flags, Descriptor& file, struct stat& status) {
  // O_NONBLOCK keeps the opening of a pipe without a writer from hanging before the check below
  // can refuse it. O_NOCTTY keeps a terminal from becoming the process's controlling one.
  Descriptor opened(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!opened.IsOpen() || fstat(opened.Get(), &status) != 0) return ErrorFromErrno();
  if (!S_ISREG(status.st_mode)) return kNotAFileErr;
  file = std::move(opened);
  return kNoErr;
}

OSErr ReadAt(const Descriptor& file, int64_t offset, std::span<uint8_t> buffer,
             size_t& bytes_read) {
  // pread may give less than was asked, so this goes on until the buffer is full. A 10-byte file
  // and a 16-byte buffer give kEndOfFileErr with `bytes_read` at 10, so those bytes are still
  // usable. An empty buffer gives kNoErr.
  for (bytes_read = 0; bytes_read < buffer.size();) {
    const auto rest = buffer.subspan(bytes_read);
    const ssize_t count = pread(file.Get(), rest.data(), rest.size(), offset);
    if (count == 0) return kEndOfFileErr;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return ErrorFromErrno();
    bytes_read += static_cast<size_t>(count);
    offset += count;
  }
  return kNoErr;
}

OSErr WriteAt(const Descriptor& file, int64_t offset, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t count = pwrite(file.Get(), bytes.data(), bytes.size(), offset);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return ErrorFromErrno();
    bytes = bytes.subspan(static_cast<size_t>(count));
    offset += count;
  }
  return kNoErr;
}

OSErr WriteAtomically(const std::string& path, std::span<const uint8_t> bytes,
                      const struct stat* model) {
  const std::string folder = SplitPath(path).folder;
  std::string temporary;
  Descriptor file;
  // With a model the file starts closed to other users, and Imitate opens it as far as the model
  // allows. Without one the umask decides.
  const mode_t mode = model ? S_IRUSR | S_IWUSR : DEFFILEMODE;
  OSErr error = CreateTemporaryFile(folder, mode, temporary, file);
  if (error) return error;

  if (model) Imitate(file, *model);
  error = WriteAt(file, 0, bytes);
  // The data must reach the disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  if (!error) error = Check(fdatasync(file.Get()));
  if (!error) error = NameTemporaryFile(folder, file, temporary);
  // Closing can report a late write error, so it comes while the old file is still in place.
  if (!error) error = file.Close();
  if (!error) error = Check(rename(temporary.c_str(), path.c_str()));
  if (error && !temporary.empty()) unlink(temporary.c_str());
  return error;
}

OSErr CopyToTemporaryFile(const Descriptor& from, const std::string& folder,
                          const struct stat& model, std::string& temporary) {
  Descriptor file;
  OSErr error = CreateTemporaryFile(folder, S_IRUSR | S_IWUSR, temporary, file);
  if (error) return error;
  Imitate(file, model);
  std::vector<uint8_t> buffer(kCopyBlockSize);
  // The end of the file arrives together with the last bytes, so they are written before the loop
  // ends. A file of 2.5 MiB takes reads of 1, 1 and 0.5 MiB; one of exactly 2 MiB takes a third
  // read that gives nothing.
  for (int64_t offset = 0; !error;) {
    size_t count = 0;
    const OSErr read_error = ReadAt(from, offset, buffer, count);
    if (read_error && read_error != kEndOfFileErr) error = read_error;
    if (!error) error = WriteAt(file, offset, std::span(buffer).first(count));
    offset += static_cast<int64_t>(count);
    if (read_error == kEndOfFileErr) break;
  }
  if (!error) error = Check(fdatasync(file.Get()));
  if (!error) error = NameTemporaryFile(folder, file, temporary);
  if (!error) error = file.Close();
  if (error && !temporary.empty()) unlink(temporary.c_str());
  if (error) temporary.clear();
  return error;
}

OSErr RenameInto(const std::string& from, const std::string& to, bool replace) {
  if (replace) return Check(rename(from.c_str(), to.c_str()));
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return kNoErr;
  // EINVAL comes from a file system that does not know the flag, ENOSYS from a kernel without the
  // call. Other errors are final.
  if (errno != EINVAL && errno != ENOSYS) return ErrorFromErrno();
  // Some network file systems cannot do it in one step.
  struct stat status;
  // lstat does not follow links, so even a dangling link counts as a taken name.
  if (lstat(to.c_str(), &status) == 0) return kDuplicateNameErr;
  return Check(rename(from.c_str(), to.c_str()));
}

OSErr RealPath(const std::string& path, std::string& real_path) {
  char buffer[PATH_MAX];
  if (!realpath(path.c_str(), buffer)) return ErrorFromErrno();
  real_path = buffer;
  return kNoErr;
}

// Adds a slash only where one is lacking: "/" and "a" give "/a". An empty folder also gives a path
// from the root.
std::string JoinPath(std::string_view folder, std::string_view component) {
  std::string path(folder);
  if (!path.ends_with('/')) path += '/';
  path += component;
  return path;
}

// "/a/b/" gives "/a" and "b", "/a" gives "/" and "a", and "a" gives "." and "a". The root gives
// "/" and an empty component.
SplitPath::SplitPath(std::string_view path) {
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) {
    folder = ".";
    component = path;
  } else {
    folder = path.substr(0, slash == 0 ? 1 : slash);
    component = path.substr(slash + 1);
  }
}

}  // namespace platform::internal

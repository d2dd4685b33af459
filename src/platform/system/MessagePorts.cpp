// A port is a listening Unix socket, and a message is one connection with one packet: the message
// id, then the data. Large data travels in a memory file that the packet carries, so a sender never
// waits for the receiver and a message arrives whole or not at all.
#include "platform/system/MessagePorts.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>

#include "platform/system/Global.h"
#include "platform/system/PosixFiles.h"

namespace platform {
namespace {

using internal::Descriptor;

constexpr size_t kMaxInlineSize = 32 << 10;
constexpr int kMaxConnectionsPerPoll = 256;
// Senders that have connected and not written yet. Beyond this many the oldest are given up.
constexpr size_t kMaxSilentConnections = 64;
constexpr size_t kFileNameLength = 32;

// The folder of the user's ports; closed when anyone else could get into it.
Descriptor OpenPortFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string path = runtime && *runtime == '/'
                               ? internal::JoinPath(runtime, "tessaryui")
                               : "/tmp/tessaryui-" + std::to_string(geteuid());
  mkdir(path.c_str(), S_IRWXU);
  Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat status;
  const bool is_private = fstat(folder.Get(), &status) == 0 && status.st_uid == geteuid() &&
                          (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
  return is_private ? std::move(folder) : Descriptor();
}

// Hashed, since a port's name may be of any length and hold any byte.
std::string FileNameOfPort(std::string_view name) {
  g_autofree char* digest = g_compute_checksum_for_data(
      G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(name.data()), name.size());
  return std::string(digest, kFileNameLength);
}

// Goes through the folder's descriptor, as its path may be too long for a socket address.
sockaddr_un MakeAddress(const Descriptor& folder, const std::string& file_name) {
  sockaddr_un address{.sun_family = AF_UNIX};
  const std::string path = "/proc/self/fd/" + std::to_string(folder.Get()) + "/" + file_name;
  path.copy(address.sun_path, sizeof(address.sun_path) - 1);
  return address;
}

bool IsPeerSameUser(const Descriptor& connection) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  return getsockopt(connection.Get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
         peer.uid == geteuid();
}

// The parts of one packet, for sending and for receiving.
struct Packet {
  Packet(int32_t* message_id, const char* data, size_t size)
      : parts{{message_id, sizeof(*message_id)}, {const_cast<char*>(data), size}},
        header{.msg_iov = parts, .msg_iovlen = std::size(parts)} {}
  Packet(const Packet&) = delete;

  void MakeRoomForFile() {
    header.msg_control = control;
    header.msg_controllen = CMSG_LEN(sizeof(int));
  }

  void AttachFile(const Descriptor& file) {
    MakeRoomForFile();
    cmsghdr* item = CMSG_FIRSTHDR(&header);
    item->cmsg_len = CMSG_LEN(sizeof(int));
    item->cmsg_level = SOL_SOCKET;
    item->cmsg_type = SCM_RIGHTS;
    const int descriptor = file.Get();
    std::memcpy(CMSG_DATA(item), &descriptor, sizeof(descriptor));
  }

  Descriptor TakeFile() {
    int descriptor = -1;
    const cmsghdr* item = CMSG_FIRSTHDR(&header);
    if (item && item->cmsg_type == SCM_RIGHTS && item->cmsg_len == CMSG_LEN(sizeof(int))) {
      std::memcpy(&descriptor, CMSG_DATA(item), sizeof(descriptor));
    }
    return Descriptor(descriptor);
  }

  iovec parts[2];
  msghdr header;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
};

bool ReadMemoryFile(const Descriptor& file, std::string& data) {
  struct stat status;
  if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  if (static_cast<size_t>(status.st_size) > kMaxPortMessageSize) return false;
  data.resize(status.st_size);
  size_t bytes_read = 0;
  return internal::ReadAt(file, 0, {reinterpret_cast<uint8_t*>(data.data()), data.size()},
                          bytes_read) == kNoErr;
}

// The names that this process holds. A record lock, unlike a lock of a whole file, is the process's
// and no child's: a child that has not yet started its program, or failed to, holds none. But
// another descriptor of the same file would share it, and closing that one would end it.
class Claims {
 public:
  bool Add(const std::string& file_name) {
    const std::lock_guard lock(mutex_);
    if (owner_ != getpid()) names_.clear();
    owner_ = getpid();
    return names_.insert(file_name).second;
  }

  void Remove(const std::string& file_name) {
    const std::lock_guard lock(mutex_);
    names_.erase(file_name);
  }

 private:
  std::mutex mutex_;
  pid_t owner_ = 0;
  std::set<std::string> names_;
};

Claims& OwnClaims() { return Global<Claims, kKeptForEver>(); }

bool LockWhole(const Descriptor& file) {
  struct flock whole = {.l_type = F_WRLCK, .l_whence = SEEK_SET};
  return fcntl(file.Get(), F_SETLK, &whole) == 0;
}

class LocalPort : public CFMessagePort {
 public:
  explicit LocalPort(Callback callback) : callback_(std::move(callback)) {}
  ~LocalPort() override {
    if (!claimed_) return;
    if (listener_.IsOpen()) unlinkat(folder_.Get(), file_name_.c_str(), 0);
    lock_.Close();
    OwnClaims().Remove(file_name_);
  }

  bool Claim(std::string_view name);
  void Poll() override;

 private:
  // False while the sender has written nothing yet. A malformed packet is dropped.
  bool Receive(const Descriptor& connection);

  Callback callback_;
  std::string file_name_;
  Descriptor folder_;
  Descriptor lock_;
  Descriptor listener_;
  std::deque<Descriptor> silent_;
  bool claimed_ = false;
};

bool LocalPort::Claim(std::string_view name) {
  folder_ = OpenPortFolder();
  if (!folder_.IsOpen()) return false;
  file_name_ = FileNameOfPort(name);
  if (!OwnClaims().Add(file_name_)) return false;
  claimed_ = true;

  // The lock goes with its holder, so a socket that its new holder finds is a dead owner's. The
  // lock file stays, since removing it would let two processes lock two different files.
  lock_ = Descriptor(openat(folder_.Get(), (file_name_ + ".lock").c_str(),
                            O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!LockWhole(lock_)) return false;
  unlinkat(folder_.Get(), file_name_.c_str(), 0);

  listener_ = Descriptor(socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  const sockaddr_un address = MakeAddress(folder_, file_name_);
  return bind(listener_.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
         listen(listener_.Get(), SOMAXCONN) == 0;
}

void LocalPort::Poll() {
  // Accepting comes first: once a sender's later message is here its earlier ones are complete,
  // so one pass in the order of connection keeps each sender's order.
  std::deque<Descriptor> connections = std::exchange(silent_, {});
  for (int i = 0; i < kMaxConnectionsPerPoll; ++i) {
    Descriptor connection(accept4(listener_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!connection.IsOpen()) break;
    if (IsPeerSameUser(connection)) connections.push_back(std::move(connection));
  }
  for (; !connections.empty(); connections.pop_front()) {
    if (!Receive(connections.front())) silent_.push_back(std::move(connections.front()));
  }
  while (silent_.size() > kMaxSilentConnections) silent_.pop_front();
}

bool LocalPort::Receive(const Descriptor& connection) {
  int32_t message_id = 0;
  char buffer[kMaxInlineSize] = {};
  Packet packet(&message_id, buffer, sizeof(buffer));
  packet.MakeRoomForFile();
  const ssize_t size = recvmsg(connection.Get(), &packet.header, MSG_CMSG_CLOEXEC);
  if (size < 0) return errno != EAGAIN && errno != EINTR;

  const Descriptor file = packet.TakeFile();
  const bool is_cut = packet.header.msg_flags & (MSG_TRUNC | MSG_CTRUNC);
  if (is_cut || static_cast<size_t>(size) < sizeof(message_id)) return true;

  std::string data(buffer, size - sizeof(message_id));
  if (!file.IsOpen() || ReadMemoryFile(file, data)) callback_(message_id, std::move(data));
  return true;
}

OSErr Connect(std::string_view name, int timeout, Descriptor& connection) {
  const Descriptor folder = OpenPortFolder();
  if (!folder.IsOpen()) return kPortNotFoundErr;
  connection = Descriptor(socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
  // A limit of exactly zero would mean none.
  const timeval limit{.tv_sec = timeout, .tv_usec = 1};
  setsockopt(connection.Get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));

  const sockaddr_un address = MakeAddress(folder, FileNameOfPort(name));
  if (connect(connection.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address))) {
    return errno == ENOENT || errno == ECONNREFUSED ? kPortNotFoundErr : kPortSendFailedErr;
  }
  return IsPeerSameUser(connection) ? kNoErr : kPortNotFoundErr;
}

}  // namespace

std::unique_ptr<CFMessagePort> CFMessagePortCreateLocal(std::string_view name,
                                                        CFMessagePort::Callback callback) {
  auto port = std::make_unique<LocalPort>(std::move(callback));
  if (!port->Claim(name)) return nullptr;
  return port;
}

OSErr CFMessagePortSendRequest(std::string_view name, int32_t message_id, std::string_view data,
                               int timeout) {
  if (data.size() > kMaxPortMessageSize) return kParamErr;
  Descriptor connection;
  if (const OSErr error = Connect(name, timeout, connection)) return error;

  const bool is_inline = data.size() <= kMaxInlineSize;
  Packet packet(&message_id, data.data(), is_inline ? data.size() : 0);
  Descriptor file;
  if (!is_inline) {
    file = Descriptor(memfd_create("message", MFD_CLOEXEC));
    const std::span bytes(reinterpret_cast<const uint8_t*>(data.data()), data.size());
    if (const OSErr error = internal::WriteAt(file, 0, bytes)) return error;
    packet.AttachFile(file);
  }
  return sendmsg(connection.Get(), &packet.header, MSG_NOSIGNAL) < 0 ? kPortSendFailedErr : kNoErr;
}

}  // namespace platform

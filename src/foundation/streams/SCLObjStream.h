#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/containers/SCLList.h"
#include "foundation/streams/SCLStream.h"

// Writes and reads graphs of objects. The data starts with a format version. An object is stored
// once, as its class name and its own record, and by number from then on, so sharing and cycles
// survive.
//
// Who owns what is read
//
// An object may be mentioned many times, and the first mention need not be its owner's. So each
// reader says what it wants:
//
//   superview_ = stream.ReadObject<SCLView>();   // a link: borrowed, perhaps still being read
//   cell_ = stream.ReadOwnedObject<SCLCell>();   // ownership
//   stream.ReadOwnedList(subviews_);             // ownership of each item
//
// Ownership is granted once for each object, and never in a circle, so no data can make two owners
// delete the same object. A reader keeps what it is granted until the whole graph is read, as
// others may link to it. An object that nobody claims is left to the stream's user, so a reader
// that forgets its claim shows up as a leak.
//
// Damaged data
//
// An entry that is cut off, malformed, nested too deeply, of the wrong kind or owned already reads
// as null and marks the stream as damaged. A record that is cut off gives an object whose remaining
// fields are zero. An object of the wrong kind is deleted when nothing can refer to it. Any other
// object that a damaged stream leaves without an owner may be the target of links, so it is kept
// for the life of the process: that costs less than a dangling pointer.
//
// A class name that is not registered is a fault of the program, not of the data, and ends the
// process through platform::ExitToShell.
class SCLObjStream : public SCLStream {
  SCL_CLASS(SCLObjStream, SCLStream);

 public:
  // No entry takes fewer bytes, which bounds any count of entries.
  static constexpr int32_t kMinEntrySize = 4;
  // The format version that every class can write. Resources are stored in it.
  static constexpr uint32_t kNewestVersion = 26;

  SCLObjStream() = default;

  void Finalize() override;

  // Forgets the objects met so far, and goes to just after the format version.
  void Rewind() override;

  // The format version, 0 until it is set. Setting it keeps the position.
  uint32_t GetVersion() const { return format_version_; }
  void SetVersion(uint32_t version);

  // The object stays the caller's. It may be null or kRoutedTarget, which read back as themselves.
  void WriteObject(SCLObject* object);

  template <typename T = SCLObject>
  T* ReadObject() {
    return static_cast<T*>(ReadEntry(&IsA<T>));
  }

  template <typename T = SCLObject>
  std::unique_ptr<T> ReadOwnedObject() {
    T* object = ReadObject<T>();
    return std::unique_ptr<T>(Claim(object) ? object : nullptr);
  }

  // For an object that only carries values: the stream owns it, and deletes it when it is rewound
  // or closed.
  template <typename T>
  const T* ReadTemporaryObject() {
    T* object = ReadObject<T>();
    return Adopt(object) ? object : nullptr;
  }

  // These read a list that was written with WriteObject into `list`, leaving out null items and
  // those of another kind. The first takes the items as links; after the second, the reader must
  // delete them. They answer false, and leave `list` empty, when no list was stored.
  template <typename T>
  bool ReadList(SCLListOf<T>& list) {
    return ReadItems(list, &IsA<T>);
  }

  template <typename T>
  bool ReadOwnedList(SCLListOf<T>& list) {
    const bool found = ReadList(list);
    ClaimItems<T>(list);
    return found;
  }

  // Takes ownership of the items of a list that was read as an object, a sorted one for instance.
  // Items that are no T, or that have an owner, are removed from it.
  template <typename T>
  void ClaimItems(SCLList& list) {
    KeepItems(list, &IsA<T>);
    KeepClaimableItems(list);
  }

  // Takes ownership of an object that was read as a link. False for null, and when it is refused.
  bool Claim(SCLObject* object);
  // Whether the object was read from this stream, and nobody has claimed it.
  bool IsUnclaimed(const SCLObject* object) const;

  // Gives every object that was read AfterRead, in order, and then every object AfterReadAll. The
  // stream's user calls it once, after the last entry. Objects deleted meanwhile are passed over.
  void CallAfterRead();

 protected:
  void WillClose() override;
  void DidOpen(Source source) override;

 private:
  using KindTest = bool (*)(const SCLObject* object);

  // Numbers of entries count from 0. These stand for owners that are no entry.
  static constexpr int32_t kNobody = -1;
  static constexpr int32_t kUser = -2;
  static constexpr int32_t kStream = -3;

  struct Entry {
    SCLWeakRef<SCLObject> object;
    int32_t owner = kNobody;
    int32_t link_count = 1;  // the mentions whose readers may have kept the pointer
  };

  template <typename T>
  static bool IsA(const SCLObject* object) {
    return SCLCast<T>(object) != nullptr;
  }

  int32_t AddEntry(SCLObject* object, int32_t owner);
  int32_t FindEntry(const SCLObject* object) const;
  void ForgetObjects();

  SCLObject* ReadEntry(KindTest is_wanted);
  SCLObject* Checked(SCLObject* object, KindTest is_wanted);
  SCLObject* ReadBackReference();
  SCLObject* ReadNewObject(KindTest is_wanted);
  std::string_view ReadClassName();

  bool Adopt(SCLObject* object);
  bool IsOrOwns(int32_t number, int32_t other) const;
  void Discard(int32_t number);
  bool ReadItems(SCLList& list, KindTest is_wanted);
  void KeepItems(SCLList& list, KindTest is_wanted);
  void KeepClaimableItems(SCLList& list);

  uint32_t format_version_ = 0;
  std::vector<Entry> entries_;
  std::unordered_map<const SCLObject*, int32_t> numbers_;
  std::vector<int32_t> readers_;  // the entries whose Read is running, outermost first
  int64_t back_reference_count_ = 0;
};

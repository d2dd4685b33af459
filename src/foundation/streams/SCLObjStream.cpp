#include "foundation/streams/SCLObjStream.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/object/SCLMessageHandler.h"
#include "platform/system/Exit.h"
#include "platform/system/Global.h"
#include "platform/system/SystemLog.h"

namespace {

// What an entry starts with.
enum Tag : uint32_t {
  kTagNewObject = 0,
  kTagBackReference = 1,
  kTagNull = 2,
  kTagRoutedTarget = 3,
  kTagIdentityTable = 4,
};

constexpr int32_t kVersionSize = sizeof(uint32_t);
constexpr int32_t kMaxClassNameLength = 255;
constexpr size_t kMaxMessageLength = 255;

// Far more than any window needs, and far less than the stack can take.
constexpr size_t kMaxNesting = 1000;

// Holds on to an object that has no owner and may be the target of links.
void KeepForEver(SCLObject* object) {
  platform::Global<std::vector<SCLObject*>, platform::kKeptForEver, struct Kept>().push_back(
      object);
}

[[noreturn]] void FailOnUnknownClass(std::string_view name) {
  const std::string message =
      "Error: Class named " + std::string(name) + " is not linked to Application\r";
  platform::DebugStr(message.substr(0, kMaxMessageLength));
  platform::ExitToShell();
}

}  // namespace

SCL_DEFINE_CLASS(SCLObjStream);

void SCLObjStream::Finalize() {
  ForgetObjects();
  Inherited::Finalize();
}

void SCLObjStream::WillClose() { ForgetObjects(); }

void SCLObjStream::DidOpen(Source source) {
  format_version_ = 0;
  if (source == Source::kNew) {
    WriteULong(format_version_);
  } else if (GetSize() > 0) {
    format_version_ = ReadULong();
  }
}

void SCLObjStream::Rewind() {
  ForgetObjects();
  SetPosition(kVersionSize);
}

void SCLObjStream::SetVersion(uint32_t version) {
  const int32_t position = GetPosition();
  SetPosition(0);
  WriteULong(version);
  SetPosition(std::max(position, kVersionSize));
  format_version_ = version;
}

// The table of objects

int32_t SCLObjStream::AddEntry(SCLObject* object, int32_t owner) {
  const auto number = static_cast<int32_t>(entries_.size());
  entries_.push_back({.object = object, .owner = owner});
  numbers_[object] = number;
  return number;
}

// A new object may have the address of one that was deleted, so the entry has the last word.
int32_t SCLObjStream::FindEntry(const SCLObject* object) const {
  const auto found = numbers_.find(object);
  const bool is_known = found != numbers_.end() && entries_[found->second].object.get() == object;
  return is_known ? found->second : kNobody;
}

void SCLObjStream::ForgetObjects() {
  for (const Entry& entry : std::exchange(entries_, {})) {
    if (!entry.object) continue;
    if (entry.owner == kStream && entry.link_count == 0) {
      delete entry.object.get();
    } else if (entry.owner == kStream || (entry.owner == kNobody && IsDamaged())) {
      KeepForEver(entry.object.get());
    }
  }
  numbers_.clear();
  readers_.clear();
}

// Writing

void SCLObjStream::WriteObject(SCLObject* object) {
  if (!object) return WriteULong(kTagNull);
  if (object == kRoutedTarget) return WriteULong(kTagRoutedTarget);
  if (const int32_t number = FindEntry(object); number != kNobody) {
    WriteULong(kTagBackReference);
    return WriteLong(number);
  }

  // The entry comes first, so that the object's fields can refer back to it.
  AddEntry(object, kUser);
  const std::string_view name = object->GetClassName();
  WriteULong(kTagNewObject);
  WriteShort(static_cast<int16_t>(name.size()));
  WriteData(name.data(), static_cast<int32_t>(name.size()));
  WriteByte(0);
  object->Write(*this);
}

// Reading

SCLObject* SCLObjStream::ReadEntry(KindTest is_wanted) {
  if (GetRemaining() < kMinEntrySize) {
    Abandon();
    return nullptr;
  }
  switch (ReadULong()) {
    case kTagNewObject:
      return ReadNewObject(is_wanted);
    case kTagBackReference:
      return Checked(ReadBackReference(), is_wanted);
    case kTagNull:
      return nullptr;
    case kTagRoutedTarget:
      return Checked(kRoutedTarget, is_wanted);
    case kTagIdentityTable:
      // It is of no kind that a reader could want.
      return Checked(nullptr, is_wanted);
    default:
      platform::DebugStr("Unknown stream data type");
      MarkDamaged();
      return nullptr;
  }
}

SCLObject* SCLObjStream::Checked(SCLObject* object, KindTest is_wanted) {
  if (is_wanted(object)) return object;
  MarkDamaged();
  return nullptr;
}

SCLObject* SCLObjStream::ReadBackReference() {
  const bool is_whole = GetRemaining() >= static_cast<int32_t>(sizeof(uint32_t));
  const uint32_t number = ReadULong();
  if (!is_whole || number >= entries_.size()) return nullptr;
  ++back_reference_count_;
  ++entries_[number].link_count;
  return entries_[number].object.get();
}

SCLObject* SCLObjStream::ReadNewObject(KindTest is_wanted) {
  const std::string_view name = ReadClassName();
  if (name.empty() || readers_.size() >= kMaxNesting) {
    // There is no telling where the record ends.
    Abandon();
    return nullptr;
  }
  std::unique_ptr<SCLObject> created = SCLClassInfo::CreateObject(name);
  if (!created) {
    MarkDamaged();
    FailOnUnknownClass(name);
  }

  // Even an unwanted object is read, as only it knows the length of its record.
  const int64_t earlier_back_references = back_reference_count_;
  const int32_t number = AddEntry(created.release(), kNobody);
  readers_.push_back(number);
  entries_[number].object->Read(*this);
  readers_.pop_back();

  SCLObject* object = entries_[number].object.get();
  if (Checked(object, is_wanted)) return object;
  if (back_reference_count_ == earlier_back_references) Discard(number);
  return nullptr;
}

// Empty when the name is cut off or impossible.
std::string_view SCLObjStream::ReadClassName() {
  const int32_t length = ReadShort();
  if (length < 0 || length > kMaxClassNameLength) return {};
  const std::string_view name = Take(length + 1).substr(0, length);
  return name.substr(0, name.find('\0'));
}

void SCLObjStream::CallAfterRead() {
  // By index, since a hook may read on.
  for (const auto hook : {&SCLObject::AfterRead, &SCLObject::AfterReadAll}) {
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (SCLObject* object = entries_[i].object.get()) (object->*hook)();
    }
  }
}

// Ownership

bool SCLObjStream::Claim(SCLObject* object) {
  if (!object) return false;
  const int32_t number = FindEntry(object);
  const int32_t claimant = readers_.empty() ? kUser : readers_.back();
  if (number == kNobody || entries_[number].owner != kNobody || IsOrOwns(number, claimant)) {
    MarkDamaged();
    return false;
  }
  entries_[number].owner = claimant;
  return true;
}

bool SCLObjStream::IsUnclaimed(const SCLObject* object) const {
  const int32_t number = FindEntry(object);
  return number != kNobody && entries_[number].owner == kNobody;
}

bool SCLObjStream::Adopt(SCLObject* object) {
  const int32_t number = FindEntry(object);
  if (number == kNobody) return false;
  Entry& entry = entries_[number];
  if (entry.owner != kNobody && entry.owner != kStream) {
    MarkDamaged();
    return false;
  }
  entry.owner = kStream;
  --entry.link_count;
  return true;
}

bool SCLObjStream::IsOrOwns(int32_t number, int32_t other) const {
  while (other >= 0 && other != number) other = entries_[other].owner;
  return other == number;
}

// Deletes an object that was read last and without back references, provided that it leaves
// nothing behind which could link to it or to its parts.
void SCLObjStream::Discard(int32_t number) {
  const std::span<const Entry> parts = std::span(entries_).subspan(number + 1);
  const auto is_stray = [](const Entry& part) { return part.object && part.owner == kNobody; };
  if (std::ranges::any_of(parts, is_stray)) return;

  delete entries_[number].object.get();
  for (const Entry& part : parts) {
    if (part.owner == kStream) delete part.object.get();
  }
}

bool SCLObjStream::ReadItems(SCLList& list, KindTest is_wanted) {
  list.RemoveAll();
  const SCLList* stored = ReadTemporaryObject<SCLList>();
  if (!stored) return false;
  stored->CopyTo(list);
  KeepItems(list, is_wanted);
  return true;
}

void SCLObjStream::KeepItems(SCLList& list, KindTest is_wanted) {
  list.RemoveIf([&](SCLObject* item) { return !item || !Checked(item, is_wanted); });
}

void SCLObjStream::KeepClaimableItems(SCLList& list) {
  list.RemoveIf([this](SCLObject* item) { return !Claim(item); });
}

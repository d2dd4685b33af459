#include "foundation/system/SCLPrefSpace.h"

#include <algorithm>
#include <cstring>

#include "foundation/streams/SCLBufferedStream.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLFileAcc.h"

using platform::OSErr;

namespace {

// The older form starts with its count instead.
constexpr int32_t kCurrentFormMarker = -1;
constexpr int32_t kFormVersion = 1;
// What the streams of single values are opened with.
constexpr uint32_t kValueStreamVersion = 1;
constexpr uint32_t kCopyStreamVersion = 0;
constexpr size_t kStoredRectSize = 4 * sizeof(float);

template <typename Char>
std::basic_string_view<Char> UpToNul(std::basic_string_view<Char> text) {
  return text.substr(0, text.find(Char()));
}

std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string_view TextOf(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A length and that many bytes. Nothing when the stream does not hold them.
std::optional<std::span<const uint8_t>> ReadCounted(SCLStream& stream) {
  if (stream.GetRemaining() < static_cast<int32_t>(sizeof(int32_t))) return std::nullopt;
  const int32_t length = stream.ReadLong();
  if (length < 0 || length > stream.GetRemaining()) return std::nullopt;
  const std::string_view bytes(stream.GetCurrentPtr(), static_cast<size_t>(length));
  stream.Skip(length);
  return BytesOf(bytes);
}

}  // namespace

SCL_DEFINE_CLASS(SCLPrefSpace);

void SCLPrefSpace::Init() {
  Inherited::Init();
  entries_.clear();
}

// The stored form

std::unique_ptr<SCLPrefSpace> SCLPrefSpace::LoadFromResource(const SCLFileSpec& file) {
  auto space = SCLNew<SCLPrefSpace>();
  const platform::CurResFileScope restore;
  SCLFileAcc access;
  access.SetFileSpec(file);
  // Without the second test, the stream would take the resource of a file lower in the chain.
  if (access.OpenFork(SCLFileAcc::kResourceMap, platform::kReadPermission) ||
      !platform::Get1Resource(kResourceType, kResourceID)) {
    return space;
  }
  SCLStream stream;
  stream.OpenWithResource(kResourceType, kResourceID);
  space->ReadFromStream(stream);
  return space;
}

OSErr SCLPrefSpace::SaveToResource(const SCLFileSpec& file) const {
  if (entries_.empty()) return platform::kNoErr;
  SCLBufferedStream stream;
  stream.OpenNew();
  WriteToStream(stream);
  if (stream.IsDamaged()) return platform::kMemFullErr;

  const platform::CurResFileScope restore;
  SCLFileAcc access;
  access.SetFileSpec(file);
  OSErr error = access.OpenFork(SCLFileAcc::kResourceMap, platform::kReadWritePermission);
  if (!error) error = stream.WriteToResource(kResourceType, kResourceID);
  return error ? error : access.CloseFork(SCLFileAcc::kResourceMap);
}

void SCLPrefSpace::ReadFromStream(SCLStream& stream) {
  Init();
  int32_t count = stream.ReadLong();
  const bool old_form = count != kCurrentFormMarker;
  if (!old_form) {
    stream.ReadLong();  // Every version reads alike.
    count = stream.ReadLong();
  }
  for (; count > 0; --count) {
    std::optional<Entry> entry = ReadEntry(stream, old_form);
    if (!entry) break;
    entries_.push_back(std::move(*entry));
  }
  if (IsSorted()) return;

  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.key.View() < b.key.View(); });
  const auto same_key = [](const Entry& a, const Entry& b) { return a.key.View() == b.key.View(); };
  entries_.erase(std::unique(entries_.begin(), entries_.end(), same_key), entries_.end());
}

std::optional<SCLPrefSpace::Entry> SCLPrefSpace::ReadEntry(SCLStream& stream, bool old_form) {
  const auto key = ReadCounted(stream);
  if (!key) return std::nullopt;
  if (old_form) stream.ReadLong();  // Unused.
  const auto data = ReadCounted(stream);
  if (!data) return std::nullopt;
  return NewEntry(TextOf(*key), *data);
}

void SCLPrefSpace::WriteToStream(SCLStream& stream) const {
  stream << kCurrentFormMarker << kFormVersion << static_cast<int32_t>(entries_.size());
  for (const Entry& entry : entries_) {
    const auto length = static_cast<int32_t>(entry.data.size());
    stream << entry.key << length;
    stream.WriteData(entry.data.data(), length);
  }
}

// Entries

SCLPrefSpace::Entry SCLPrefSpace::NewEntry(std::string_view key, std::span<const uint8_t> bytes) {
  Entry entry = {.key = UpToNul(key)};
  SetEntryData(entry, bytes);
  return entry;
}

void SCLPrefSpace::SetEntryData(Entry& entry, std::span<const uint8_t> bytes) {
  entry.data.assign(bytes.begin(), bytes.end());
}

const SCLPrefSpace::Entry* SCLPrefSpace::FindEntry(std::string_view key, size_t* index) const {
  key = UpToNul(key);
  const auto place = std::partition_point(
      entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.key.View() < key; });
  if (index) *index = static_cast<size_t>(place - entries_.begin());
  return place != entries_.end() && place->key.View() == key ? &*place : nullptr;
}

const uint8_t* SCLPrefSpace::FindValue(std::string_view key, size_t size) const {
  const Entry* entry = FindEntry(key);
  return entry && entry->data.size() == size ? entry->data.data() : nullptr;
}

bool SCLPrefSpace::IsSorted() const {
  const auto out_of_order = [](const Entry& a, const Entry& b) {
    return a.key.View() >= b.key.View();
  };
  return std::adjacent_find(entries_.begin(), entries_.end(), out_of_order) == entries_.end();
}

std::optional<size_t> SCLPrefSpace::GetSize(std::string_view key) const {
  const Entry* entry = FindEntry(key);
  return entry ? std::optional(entry->data.size()) : std::nullopt;
}

bool SCLPrefSpace::Exists(std::string_view key) const { return GetSize(key).value_or(0) > 0; }

void SCLPrefSpace::Remove(std::string_view key) {
  size_t index = 0;
  if (FindEntry(key, &index)) entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(index));
}

void SCLPrefSpace::SetData(std::string_view key, std::span<const uint8_t> bytes) {
  size_t index = 0;
  if (FindEntry(key, &index)) {
    SetEntryData(entries_[index], bytes);
  } else {
    entries_.insert(entries_.begin() + static_cast<ptrdiff_t>(index), NewEntry(key, bytes));
  }
}

bool SCLPrefSpace::GetData(std::string_view key, std::span<uint8_t> buffer) const {
  const Entry* entry = FindEntry(key);
  if (!entry) return false;
  std::copy_n(entry->data.begin(), std::min(entry->data.size(), buffer.size()), buffer.begin());
  return true;
}

// Typed values

void SCLPrefSpace::SetStream(std::string_view key, const SCLStream& stream) {
  SetData(key, BytesOf(stream.GetBytes()));
}

std::unique_ptr<SCLStream> SCLPrefSpace::GetStream(std::string_view key,
                                                   bool as_object_stream) const {
  const Entry* entry = FindEntry(key);
  if (!entry || entry->data.empty()) return nullptr;
  std::unique_ptr<SCLStream> stream =
      as_object_stream ? std::make_unique<SCLObjStream>() : std::make_unique<SCLStream>();
  stream->OpenWithBytes(entry->data.data(), static_cast<int32_t>(entry->data.size()),
                        kCopyStreamVersion);
  return stream;
}

void SCLPrefSpace::SetString(std::string_view key, std::string_view text) {
  SetData(key, BytesOf(std::string(text) + '\0'));
}

SCLString SCLPrefSpace::GetString(std::string_view key, std::string_view default_text) const {
  const Entry* entry = FindEntry(key);
  return entry ? UpToNul(TextOf(entry->data)) : default_text;
}

void SCLPrefSpace::SetWString(std::string_view key, std::u16string_view text) {
  SCLBufferedStream stream;
  stream.OpenNew(kValueStreamVersion);
  for (const char16_t unit : text) stream.WriteShort(static_cast<int16_t>(unit));
  stream.WriteShort(0);
  SetStream(key, stream);
}

SCLWString SCLPrefSpace::GetWString(std::string_view key, std::u16string_view default_text) const {
  const std::unique_ptr<SCLStream> stream = GetStream(key);
  if (!stream || stream->GetSize() % sizeof(char16_t) != 0) return default_text;
  std::u16string text;
  while (!stream->IsAtEnd()) text += static_cast<char16_t>(stream->ReadShort());
  return UpToNul<char16_t>(text);
}

void SCLPrefSpace::SetLong(std::string_view key, int32_t value) {
  SetData(key, {reinterpret_cast<const uint8_t*>(&value), sizeof value});
}

int32_t SCLPrefSpace::GetLong(std::string_view key, int32_t default_value) const {
  int32_t value = default_value;
  if (const uint8_t* bytes = FindValue(key, sizeof value)) std::memcpy(&value, bytes, sizeof value);
  return value;
}

void SCLPrefSpace::SetBool(std::string_view key, bool value) {
  const uint8_t byte = value;
  SetData(key, {&byte, 1});
}

bool SCLPrefSpace::GetBool(std::string_view key, bool default_value) const {
  const uint8_t* byte = FindValue(key, 1);
  return byte ? *byte != 0 : default_value;
}

void SCLPrefSpace::SetRect(std::string_view key, const SCLRect& rect) {
  SCLBufferedStream stream;
  stream.OpenNew(kValueStreamVersion);
  stream.WriteRect(rect);
  SetStream(key, stream);
}

SCLRect SCLPrefSpace::GetRect(std::string_view key, const SCLRect& default_rect) const {
  return FindValue(key, kStoredRectSize) ? GetStream(key)->ReadRect() : default_rect;
}

void SCLPrefSpace::SetObject(std::string_view key, SCLObject* object) {
  SCLObjStream stream;
  stream.OpenNew(kValueStreamVersion);
  stream.WriteObject(object);
  SetStream(key, stream);
}

std::unique_ptr<SCLObject> SCLPrefSpace::GetObject(std::string_view key) const {
  const auto stream = SCLCast<SCLObjStream>(GetStream(key, true));
  if (!stream) return nullptr;
  std::unique_ptr<SCLObject> object = stream->ReadOwnedObject();
  stream->CallAfterRead();
  return object;
}

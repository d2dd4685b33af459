#include "foundation/localisation/SCLStringTable.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <numeric>

#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLAppServices.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/text/SCLStringUtilities.h"
#include "platform/system/Global.h"

SCL_DEFINE_CLASS(SCLStringTable);

namespace {

constexpr int16_t kEndOfBuckets = -1;
// The flag and two lengths.
constexpr int32_t kSmallestStoredEntry = 9;

struct Registry {
  SCLWeakRef<SCLStringTable> current;
  std::map<SCLString, SCLWeakRef<SCLStringTable>> tables;
};

Registry& GetRegistry() { return platform::Global<Registry>(); }

uint8_t BucketOf(const SCLString& key) {
  return static_cast<uint8_t>(std::accumulate(key.begin(), key.end(), 0u));
}

// Stored texts count their NUL, but need not have one.
SCLString ReadText(SCLStream& stream) {
  SCLString text;
  text.ReadFrom(stream);
  text.UpdateLength();
  return text;
}

SCLString StoredValue(const SCLString& value, bool is_internal) {
  return is_internal ? value.Left(SCLStringTable::kMaxShortText) : value;
}

SCLStringTable::Entry ReadEntry(SCLStream& stream) {
  SCLStringTable::Entry entry;
  entry.is_internal = stream.ReadBool();
  entry.key = ReadText(stream);
  entry.value = StoredValue(ReadText(stream), entry.is_internal);
  return entry;
}

}  // namespace

SCLStringTable* SCLStringTable::GetCurrent() { return GetRegistry().current.get(); }

void SCLStringTable::DisposeRegistry() { GetRegistry() = {}; }

void SCLStringTable::Init() {
  Inherited::Init();
  CreateBuckets();
}

void SCLStringTable::Finalize() {
  if (loaded_) FreeEntries();
  Inherited::Finalize();
}

void SCLStringTable::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteCString(name_);
  for (int16_t index = 0; index < kBucketCount; ++index) {
    const std::vector<Entry>& bucket = (*buckets_)[index];
    if (bucket.empty()) continue;
    stream.WriteShort(index);
    stream.WriteLong(static_cast<int32_t>(bucket.size()));
    for (const Entry& entry : bucket) {
      stream.WriteBool(entry.is_internal);
      stream.WriteCString(entry.key);
      stream.WriteCString(StoredValue(entry.value, entry.is_internal));
    }
  }
  stream.WriteShort(kEndOfBuckets);
}

void SCLStringTable::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  SetName(ReadText(stream));
  CreateBuckets();
  ReadBuckets(stream);
  Register();
}

void SCLStringTable::ReadBuckets(SCLObjStream& stream) {
  const bool keeps_entries = SCLAppServices::Get().KeepsAllModules();
  for (int16_t index = stream.ReadShort(); index != kEndOfBuckets; index = stream.ReadShort()) {
    if (index < 0 || index >= kBucketCount || stream.IsAtEnd()) return stream.Abandon();
    for (int32_t count = stream.ReadCount(kSmallestStoredEntry); count > 0; --count) {
      Entry entry = ReadEntry(stream);
      if (keeps_entries) (*buckets_)[index].push_back(std::move(entry));
    }
  }
}

void SCLStringTable::GetName(std::span<char> buffer) const { SCLCopyCString(name_, buffer); }

void SCLStringTable::CreateBuckets() {
  FreeEntries();
  loaded_ = false;
}

void SCLStringTable::SetBuckets(std::shared_ptr<Buckets> buckets) {
  buckets_ = buckets ? std::move(buckets) : std::make_shared<Buckets>();
}

void SCLStringTable::AddEntry(const SCLString& key, const SCLString& value, bool is_internal) {
  (*buckets_)[BucketOf(key)].push_back({key, value, is_internal});
}

void SCLStringTable::DisposeEntry(const EntryReference& reference) {
  std::vector<Entry>& bucket = (*buckets_)[reference.bucket];
  const auto entry = std::find(bucket.begin(), bucket.end(), reference.entry);
  if (entry != bucket.end()) bucket.erase(entry);
}

std::vector<SCLStringTable::EntryReference> SCLStringTable::CollectEntries() const {
  std::vector<EntryReference> references;
  for (int index = 0; index < kBucketCount; ++index) {
    for (const Entry& entry : (*buckets_)[index]) {
      references.push_back({static_cast<uint8_t>(index), entry});
    }
  }
  return references;
}

SCLStringTable::Entry* SCLStringTable::FindEntry(const SCLString& key) const {
  for (Entry& entry : (*buckets_)[BucketOf(key)]) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

const SCLString* SCLStringTable::FindValue(const SCLString& key) const {
  const Entry* entry = FindEntry(key);
  return entry ? &entry->value : nullptr;
}

bool SCLStringTable::SetValue(const SCLString& key, const SCLString& value) {
  Entry* entry = FindEntry(key);
  if (entry) entry->value = value;
  return entry != nullptr;
}

SCLString SCLStringTable::Translate(const SCLString& key) const {
  if (SCLString text; LocalizeFromTables(key, text)) return text;
  const SCLString* value = FindValue(key);
  return value ? *value : key;
}

void SCLStringTable::TranslateInto(const SCLString& key, std::span<char> buffer) const {
  SCLCopyCString(Translate(key), buffer);
}

void SCLStringTable::Register() {
  loaded_ = name_.IsNotEmpty();
  if (!loaded_) return;
  Registry& registry = GetRegistry();
  if (!registry.current) registry.current = this;

  SCLWeakRef<SCLStringTable>& namesake = registry.tables[name_];
  if (namesake) return SetBuckets(namesake->buckets_);
  namesake = this;
  MoveEntriesTo(*registry.current);
}

void SCLStringTable::MoveEntriesTo(SCLStringTable& other) {
  if (buckets_ == other.buckets_) return;
  for (int index = 0; index < kBucketCount; ++index) {
    std::vector<Entry>& bucket = (*buckets_)[index];
    std::move(bucket.begin(), bucket.end(), std::back_inserter((*other.buckets_)[index]));
    bucket.clear();
  }
}

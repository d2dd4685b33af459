#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/object/SCLObject.h"
#include "foundation/text/SCLString.h"

// The older kind of string table: 8-bit keys and values, stored in object streams. The first named
// table that is read becomes the current one, and the entries of later tables move into it. Only an
// application that edits resources keeps the entries that it reads.
class SCLStringTable : public SCLObject {
  SCL_CLASS(SCLStringTable, SCLObject);

 public:
  static constexpr int kBucketCount = 256;
  // Longer names, and longer values of internal entries, are cut.
  static constexpr int32_t kMaxShortText = 255;

  struct Entry {
    SCLString key;
    SCLString value;
    bool is_internal = false;

    bool operator==(const Entry&) const = default;
  };
  struct EntryReference {
    uint8_t bucket = 0;
    Entry entry;
  };
  using Buckets = std::array<std::vector<Entry>, kBucketCount>;

  // Null until a named table is registered, and again when that table has gone.
  static SCLStringTable* GetCurrent();
  // Forgets the current table and all names. The tables stay their owners'.
  static void DisposeRegistry();

  void Init() override;
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  const SCLString& GetName() const { return name_; }
  void GetName(std::span<char> buffer) const;
  void SetName(const SCLString& name) { name_ = name.Left(kMaxShortText); }

  bool IsLoaded() const { return loaded_; }
  void SetLoaded(bool loaded) { loaded_ = loaded; }

  // Tables of one name share their buckets, so these three let go of the old ones unchanged.
  void CreateBuckets();
  void FreeEntries() { buckets_ = std::make_shared<Buckets>(); }
  void SetBuckets(std::shared_ptr<Buckets> buckets);
  const std::shared_ptr<Buckets>& GetBuckets() const { return buckets_; }

  void AddEntry(const SCLString& key, const SCLString& value, bool is_internal);
  void DisposeEntry(const EntryReference& reference);
  std::vector<EntryReference> CollectEntries() const;

  // The value of the first entry with the key, or null.
  const SCLString* FindValue(const SCLString& key) const;
  // False when there is no such entry.
  bool SetValue(const SCLString& key, const SCLString& value);

  // What LocalizeFromTables answers, else this table's value, else the key.
  SCLString Translate(const SCLString& key) const;
  // The same, cut to fit the buffer and terminated.
  void TranslateInto(const SCLString& key, std::span<char> buffer) const;

  // Does nothing for a table without a name. A table whose name is taken shares the buckets of the
  // table that has it.
  void Register();

 private:
  Entry* FindEntry(const SCLString& key) const;
  void ReadBuckets(SCLObjStream& stream);
  void MoveEntriesTo(SCLStringTable& other);

  std::shared_ptr<Buckets> buckets_ = std::make_shared<Buckets>();
  SCLString name_;
  bool loaded_ = false;
};

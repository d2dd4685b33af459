#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/object/SCLObject.h"
#include "foundation/system/SCLGeometry.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"
#include "platform/Errors.h"

class SCLFileSpec;
class SCLStream;

// Preference values: blocks of bytes under 8-bit keys, with typed access on top.
//
// A getter answers its default when the key is missing or its value has the wrong size. A key ends
// at its first NUL.
class SCLPrefSpace : public SCLObject {
  SCL_CLASS(SCLPrefSpace, SCLObject);

 public:
  static constexpr OSType kResourceType = FourCC("pref");
  static constexpr int16_t kResourceID = 128;

  // The space stored in the file's resource fork; an empty one when there is none.
  static std::unique_ptr<SCLPrefSpace> LoadFromResource(const SCLFileSpec& file);
  // The file must exist. An empty space is not stored, and leaves the one in the file.
  platform::OSErr SaveToResource(const SCLFileSpec& file) const;

  void Init() override;

  // Keeps the entries that come before a damaged one.
  void ReadFromStream(SCLStream& stream);
  void WriteToStream(SCLStream& stream) const;

  // Nothing for a missing key.
  std::optional<size_t> GetSize(std::string_view key) const;
  // Whether the key has a value that is not empty.
  bool Exists(std::string_view key) const;
  void Remove(std::string_view key);

  void SetData(std::string_view key, std::span<const uint8_t> bytes);
  // Copies as much as fits, and answers whether the key is there.
  bool GetData(std::string_view key, std::span<uint8_t> buffer) const;

  void SetStream(std::string_view key, const SCLStream& stream);
  // A stream, or an SCLObjStream, over a copy of the value. Null when that is missing or empty.
  std::unique_ptr<SCLStream> GetStream(std::string_view key, bool as_object_stream = false) const;

  void SetString(std::string_view key, std::string_view text);
  SCLString GetString(std::string_view key, std::string_view default_text = {}) const;

  void SetWString(std::string_view key, std::u16string_view text);
  SCLWString GetWString(std::string_view key, std::u16string_view default_text = {}) const;

  // Stored in the host's byte order, unlike everything else.
  void SetLong(std::string_view key, int32_t value);
  int32_t GetLong(std::string_view key, int32_t default_value) const;

  void SetBool(std::string_view key, bool value);
  bool GetBool(std::string_view key, bool default_value) const;

  void SetRect(std::string_view key, const SCLRect& rect);
  SCLRect GetRect(std::string_view key, const SCLRect& default_rect = {}) const;

  void SetObject(std::string_view key, SCLObject* object);
  // Null when the value is missing or empty.
  std::unique_ptr<SCLObject> GetObject(std::string_view key) const;

 private:
  struct Entry {
    SCLString key;
    std::vector<uint8_t> data;
  };

  static Entry NewEntry(std::string_view key, std::span<const uint8_t> bytes);
  static void SetEntryData(Entry& entry, std::span<const uint8_t> bytes);
  static std::optional<Entry> ReadEntry(SCLStream& stream, bool old_form);

  // `index` receives the entry's place, or the one that it would take.
  const Entry* FindEntry(std::string_view key, size_t* index = nullptr) const;
  // Null unless the value has exactly that size.
  const uint8_t* FindValue(std::string_view key, size_t size) const;
  bool IsSorted() const;

  // In ascending order of their keys.
  std::vector<Entry> entries_;
};

// The records and lists that the parameters of an Apple event can hold.
#pragma once

#include "platform/system/AEDescriptors.h"

// The result of the latest Apple Event Manager call that the AEVT classes made.
platform::OSErr AEVTGetLastStatus();
// Stores the status, and answers whether it means success.
bool AEVTSetLastStatus(platform::OSErr status);

// Steps that the AEVT classes share. AEVTCopyData copies as much as fits, and answers whether there
// was a descriptor.
platform::AEDesc AEVTMakeDesc(platform::DescType type, const void* data, size_t size);
std::optional<platform::AEDesc> AEVTGetParam(const platform::AEDesc& record,
                                             platform::AEKeyword key, platform::DescType type);
bool AEVTCopyData(const std::optional<platform::AEDesc>& desc, void* buffer, size_t size);

// What a record and a list have in common: they are descriptors, and are copied as values.
class AEVTCollection : public platform::AEDesc {
 public:
  struct ItemInfo {
    platform::DescType type = platform::kTypeNull;
    int32_t size = 0;
  };

  void Assign(const platform::AEDesc& desc) { AEDesc::operator=(desc); }
  const platform::AEDesc& GetDesc() const { return *this; }
  void CopyTo(platform::AEDesc& desc) const { desc = *this; }
  // Leaves a null descriptor.
  void Dispose() { Assign({}); }
  // Stores a copy as a parameter of `target`.
  bool PutInto(platform::AEKeyword key, platform::AEDesc& target) const;
};

// Values by keyword. Getters coerce to the type that is asked for; those that take a buffer copy as
// much as fits.
class AEVTRecord : public AEVTCollection {
 public:
  AEVTRecord() { Reset(); }
  void Reset();

  bool PutParamDesc(platform::AEKeyword key, const platform::AEDesc& desc);
  bool PutPtr(platform::DescType desc_type, platform::AEKeyword key, const void* bytes,
              size_t size);
  bool DeleteParam(platform::AEKeyword key);

  std::optional<ItemInfo> SizeOfParam(platform::AEKeyword key) const;
  std::optional<platform::AEDesc> GetParamDesc(platform::DescType desc_type,
                                               platform::AEKeyword key) const;
  bool GetPtr(platform::DescType desc_type, platform::AEKeyword key, void* buffer,
              size_t size) const;
};

// Values by index, counted from 0. The getters are like a record's.
class AEVTList : public AEVTCollection {
 public:
  AEVTList() { Reset(); }
  void Reset();

  bool AppendDesc(const platform::AEDesc& desc);
  bool AppendPtr(platform::DescType desc_type, const void* bytes, size_t size);
  bool DeleteItem(int32_t index);

  int32_t Count() const;
  std::optional<ItemInfo> SizeOfItem(int32_t index) const;
  // A null descriptor when there is no such item.
  platform::AEDesc GetItemDesc(int32_t index) const;
  std::optional<platform::AEDesc> GetItem(int32_t index, platform::DescType desc_type) const;
  bool GetItemPtr(int32_t index, platform::DescType desc_type, void* buffer, size_t size) const;
};

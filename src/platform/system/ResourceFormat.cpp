#include "platform/system/ResourceFormat.h"

#include <string_view>

#include "platform/system/BigEndian.h"

namespace platform::internal {
namespace {

using Bytes = std::span<const uint8_t>;

constexpr size_t kDataOffset = 256;
// The map starts with a copy of the header and unused fields, then has the offsets of its two
// lists.
constexpr size_t kListOffsetsPosition = 24;
constexpr size_t kTypeListOffset = 28;
constexpr size_t kTypeCountSize = 2;
constexpr size_t kTypeEntrySize = 8;
constexpr size_t kReferenceSize = 12;
constexpr size_t kDataOffsetWidth = 3;
constexpr size_t kMaxDataOffset = 0xFFFFFF;
constexpr size_t kMaxMapOffset = 0xFFFF;
constexpr uint16_t kNoName = 0xFFFF;

struct Header {
  size_t data_offset = 0;
  size_t map_offset = 0;
  size_t data_size = 0;
  size_t map_size = 0;
};

Header ReadHeader(Bytes bytes) {
  BigEndianReader reader(bytes);
  return {reader.Read<uint32_t>(), reader.Read<uint32_t>(), reader.Read<uint32_t>(),
          reader.Read<uint32_t>()};
}

void AppendHeader(std::vector<uint8_t>& bytes, const Header& header) {
  for (const size_t field :
       {header.data_offset, header.map_offset, header.data_size, header.map_size}) {
    AppendBigEndian(bytes, field, 4);
  }
}

void Append(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
}

// Entries of a damaged file can share their references and data. Counting what has been taken keeps
// a small file from filling the memory that way.
class Decoder {
 public:
  Decoder(Bytes data, Bytes map)
      : data_(data),
        map_(map),
        data_left_(data.size()),
        references_left_(map.size() / kReferenceSize) {}

  std::optional<ResourceMap> Decode() {
    BigEndianReader offsets(map_, kListOffsetsPosition);
    const size_t type_list = offsets.Read<uint16_t>();
    name_list_ = offsets.Read<uint16_t>();

    // Counts are stored less one, so no types at all are 0xFFFF.
    BigEndianReader types(map_, type_list);
    ResourceMap resources;
    for (auto left = static_cast<uint16_t>(types.Read<uint16_t>() + 1); left > 0; --left) {
      const auto type = types.Read<ResType>();
      const size_t count = types.Read<uint16_t>() + size_t{1};
      BigEndianReader references(map_, type_list + types.Read<uint16_t>());
      if (types.Failed() || count > references_left_) return std::nullopt;
      references_left_ -= count;
      for (size_t i = 0; i < count; ++i) {
        if (!ReadResource(references, resources[type].emplace_back())) return std::nullopt;
      }
    }
    return resources;
  }

 private:
  bool ReadResource(BigEndianReader& references, StoredResource& resource) {
    resource.id = references.Read<ResID>();
    const auto name_offset = references.Read<uint16_t>();
    resource.attributes = references.Read<uint8_t>();
    BigEndianReader data(data_, references.Read<size_t>(kDataOffsetWidth));
    references.Read<uint32_t>();  // Unused.

    const Bytes bytes = data.Take(data.Read<uint32_t>());
    if (references.Failed() || data.Failed() || bytes.size() > data_left_) return false;
    data_left_ -= bytes.size();
    resource.bytes.assign(bytes.begin(), bytes.end());
    if (name_offset == kNoName) return true;

    BigEndianReader names(map_, name_list_ + name_offset);
    const Bytes name = names.Take(names.Read<uint8_t>());
    resource.name.assign(name.begin(), name.end());
    return !names.Failed();
  }

  const Bytes data_;
  const Bytes map_;
  size_t name_list_ = 0;
  size_t data_left_;
  size_t references_left_;
};

class Encoder {
 public:
  std::optional<std::vector<uint8_t>> Encode(const ResourceMap& resources) {
    const size_t first_reference = kTypeCountSize + resources.size() * kTypeEntrySize;
    AppendBigEndian(types_, resources.size() - 1, kTypeCountSize);
    for (const auto& [type, list] : resources) {
      AppendBigEndian(types_, type, 4);
      AppendBigEndian(types_, list.size() - 1, 2);
      AppendBigEndian(types_, first_reference + references_.size(), 2);
      for (const StoredResource& resource : list) {
        if (data_.size() > kMaxDataOffset || names_.size() >= kNoName) return std::nullopt;
        AddResource(resource);
      }
    }
    const size_t name_list = kTypeListOffset + types_.size() + references_.size();
    if (name_list > kMaxMapOffset) return std::nullopt;
    return Assemble(name_list);
  }

 private:
  void AddResource(const StoredResource& resource) {
    AppendBigEndian(references_, static_cast<uint16_t>(resource.id), 2);
    AppendBigEndian(references_, AddName(resource.name), 2);
    AppendBigEndian(references_, resource.attributes, 1);
    AppendBigEndian(references_, data_.size(), kDataOffsetWidth);
    AppendBigEndian(references_, 0, 4);
    AppendBigEndian(data_, resource.bytes.size(), 4);
    Append(data_, resource.bytes);
  }

  // Resources of the same name share it.
  size_t AddName(std::string_view name) {
    if (name.empty()) return kNoName;
    const auto [entry, is_new] = name_offsets_.try_emplace(name, names_.size());
    if (is_new) {
      AppendBigEndian(names_, name.size(), 1);
      names_.insert(names_.end(), name.begin(), name.end());
    }
    return entry->second;
  }

  std::vector<uint8_t> Assemble(size_t name_list) const {
    const Header header = {kDataOffset, kDataOffset + data_.size(), data_.size(),
                           name_list + names_.size()};
    std::vector<uint8_t> bytes;
    AppendHeader(bytes, header);
    bytes.resize(header.data_offset);
    Append(bytes, data_);
    AppendHeader(bytes, header);
    bytes.resize(header.map_offset + kListOffsetsPosition);
    AppendBigEndian(bytes, kTypeListOffset, 2);
    AppendBigEndian(bytes, name_list, 2);
    Append(bytes, types_);
    Append(bytes, references_);
    Append(bytes, names_);
    return bytes;
  }

  std::vector<uint8_t> data_;
  std::vector<uint8_t> types_;
  std::vector<uint8_t> references_;
  std::vector<uint8_t> names_;
  std::map<std::string_view, size_t> name_offsets_;
};

}  // namespace

bool IsResourceHeader(std::span<const uint8_t> bytes, size_t fork_size) {
  const Header header = ReadHeader(bytes);
  return header.data_offset >= kResourceHeaderSize && header.map_offset >= kResourceHeaderSize &&
         header.map_size >= kTypeListOffset + kTypeCountSize &&
         header.data_offset + header.data_size <= fork_size &&
         header.map_offset + header.map_size <= fork_size;
}

std::optional<ResourceMap> DecodeResources(std::span<const uint8_t> bytes) {
  if (!IsResourceHeader(bytes, bytes.size())) return std::nullopt;
  const Header header = ReadHeader(bytes);
  return Decoder(bytes.subspan(header.data_offset, header.data_size),
                 bytes.subspan(header.map_offset, header.map_size))
      .Decode();
}

std::optional<std::vector<uint8_t>> EncodeResources(const ResourceMap& resources) {
  return Encoder().Encode(resources);
}

}  // namespace platform::internal

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

class SCLObject;

// The record of one registered class. While it lives, the class can be found and made by name.
// SCL_CLASS gives each class its record.
class SCLClassInfo {
 public:
  using Factory = SCLObject* (*)();

  // `name` is not copied. `parent` is null for a root class, and need not be constructed yet.
  // `factory` answers null for an abstract class.
  SCLClassInfo(const char* name, Factory factory, const SCLClassInfo* parent);
  ~SCLClassInfo();
  SCLClassInfo(const SCLClassInfo&) = delete;
  SCLClassInfo& operator=(const SCLClassInfo&) = delete;

  // Null when no class has that name.
  static const SCLClassInfo* Find(std::string_view name);

  // A new object that still needs Init or Read; null when no class has that name.
  static std::unique_ptr<SCLObject> CreateObject(std::string_view name);

  const char* GetName() const { return name_; }
  const SCLClassInfo* GetParent() const { return parent_; }

  // True for the class itself and for each of its bases.
  bool IsKindOf(const SCLClassInfo* ancestor) const;

 private:
  using Key = std::pair<uint32_t, std::string_view>;

  Key GetKey() const { return {hash_, name_}; }

  const char* name_ = nullptr;
  uint32_t hash_ = 0;
  Factory factory_ = nullptr;
  const SCLClassInfo* parent_ = nullptr;
};

// Hashes the nine characters that follow a class name's three-letter prefix.
uint32_t SCLClassHash(std::string_view name);

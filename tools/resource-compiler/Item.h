#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/system/SCLGeometry.h"
#include "foundation/text/SCLWString.h"

namespace compiler {

// Its text starts with the file and the line.
class Mistake : public std::runtime_error {
  using runtime_error::runtime_error;
};

// One value of a source file. Asking for what it is not throws a Mistake.
class Item {
 public:
  // The documents of a YAML file.
  static std::vector<Item> Load(const std::filesystem::path& file);

  // The item that this one is short for.
  Item ExpandTo(YAML::Node node) const;

  [[noreturn]] void Fail(const std::string& text) const;

  // The values of a mapping. CheckAllUsed refuses the keys, at any depth, that nobody asked for.
  std::optional<Item> Find(const std::string& key) const;
  Item operator[](const std::string& key) const;
  void CheckAllUsed() const;

  // A missing list is empty, and a single value is a list of one.
  std::vector<Item> List(const std::string& key) const;
  std::vector<Item> AsList() const;
  // The keys and values of a mapping, in the order of the file.
  std::vector<std::pair<Item, Item>> AsEntries() const;
  bool Flag(const std::string& key, bool otherwise = false) const;

  std::string AsString() const;
  SCLWString AsText() const;
  OSType AsCode() const;
  float AsNumber() const;
  int16_t AsID() const;
  SCLSize AsSize() const;
  SCLRect AsRect() const;
  // Relative to the source file.
  std::filesystem::path AsPath() const;

  template <typename Value>
  Value AsOneOf(std::initializer_list<std::pair<const char*, Value>> choices) const {
    std::string names;
    for (const auto& [name, value] : choices) {
      if (AsString() == name) return value;
      names += std::string(" ") + name;
    }
    Fail("expected one of:" + names);
  }

 private:
  struct Source;

  Item(YAML::Node node, std::shared_ptr<Source> source);
  std::vector<float> AsNumbers(size_t count) const;

  YAML::Node node_;
  std::shared_ptr<Source> source_;
};

}  // namespace compiler

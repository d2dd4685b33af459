/*
 * Wraps parsed YAML nodes together with the file they came from, so that a wrong value ends in a
 * Mistake that names file and line. Loading gives an item per document, lookups hand out child
 * items that share their parent's Source, and the conversions return a value or fail. Finding a
 * key notes its position in that Source, even through a const item. The check for unused keys
 * therefore has to run after all the reading.
 */
#include "resource-compiler/Item.h"

#include <set>

#include "foundation/text/SCLString.h"
#include "platform/system/Unicode.h"

namespace compiler {

struct Item::Source {
  std::filesystem::path file;
  std::set<int> used_keys;  // By their positions in the file.
};

Item::Item(YAML::Node node, std::shared_ptr<Source> source)
    : node_(std::move(node)), source_(std::move(source)) {}

std::vector<Item> Item::Load(const std::filesystem::path& file) {
  const auto source = std::make_shared<Source>(Source{file});
  std::vector<Item> documents;
  try {
    for (const YAML::Node& node : YAML::LoadAllFromFile(file)) documents.push_back({node, source});
  } catch (const YAML::Exception& error) {
    // The parser counts lines from 0, and messages count from 1.
    throw Mistake(file.string() + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
  }
  return documents;
}

Item Item::ExpandTo(YAML::Node node) const {
  return {std::move(node), std::make_shared<Source>(Source{source_->file})};
}

void Item::Fail(const std::string& text) const {
  throw Mistake(source_->file.string() + ":" + std::to_string(node_.Mark().line + 1) + ": " + text);
}

std::optional<Item> Item::Find(const std::string& key) const {
  if (!node_.IsMap()) Fail("expected keys and values");
  for (const auto& entry : node_) {
    if (entry.first.Scalar() != key) continue;
    // Only the first of two equal keys is marked, so CheckAllUsed reports the second.
    source_->used_keys.insert(entry.first.Mark().pos);
    return Item(entry.second, source_);
  }
  return std::nullopt;
}

Item Item::operator[](const std::string& key) const {
  const std::optional<Item> value = Find(key);
  if (!value) Fail("\"" + key + "\" is missing");
  return *value;
}

void Item::CheckAllUsed() const {
  for (const auto& entry : node_) {
    if (node_.IsMap() && !source_->used_keys.contains(entry.first.Mark().pos)) {
      Item(entry.first, source_).Fail("\"" + entry.first.Scalar() + "\" means nothing here");
    }
    // Goes down into values and list entries alike. A single value has no entries, which ends the
    // descent.
    Item(node_.IsMap() ? entry.second : YAML::Node(entry), source_).CheckAllUsed();
  }
}

std::vector<Item> Item::List(const std::string& key) const {
  const std::optional<Item> value = Find(key);
  return value ? value->AsList() : std::vector<Item>();
}

std::vector<Item> Item::AsList() const {
  // A single value counts as a list of one: "kind: dialog" reads like "kind: [dialog]".
  if (!node_.IsSequence()) return {*this};
  std::vector<Item> items;
  for (const auto& node : node_) items.push_back({node, source_});
  return items;
}

std::vector<std::pair<Item, Item>> Item::AsEntries() const {
  if (!node_.IsMap()) Fail("expected keys and values");
  std::vector<std::pair<Item, Item>> entries;
  for (const auto& entry : node_) {
    source_->used_keys.insert(entry.first.Mark().pos);
    entries.emplace_back(Item(entry.first, source_), Item(entry.second, source_));
  }
  return entries;
}

bool Item::Flag(const std::string& key, bool otherwise) const {
  const std::optional<Item> value = Find(key);
  return value ? value->AsOneOf<bool>({{"true", true}, {"false", false}}) : otherwise;
}

std::string Item::AsString() const {
  if (!node_.IsScalar()) Fail("expected a single value");
  return node_.Scalar();
}

SCLWString Item::AsText() const {
  const SCLWString text = platform::UTF8ToUTF16(AsString());
  // Converts the text there and back. A character that the stored form lacks does not survive
  // this, and the texts differ.
  if (SCLWString(SCLString(text)) != text) Fail("a stored text must be in Mac Roman");
  return text;
}

OSType Item::AsCode() const {
  const std::string text = AsString();
  if (text.size() != 4) Fail("expected a code of four characters");
  return FourCC({text[0], text[1], text[2], text[3], 0});
}

float Item::AsNumber() const {
  float number = 0;
  if (!YAML::convert<float>::decode(node_, number)) Fail("expected a number");
  return number;
}

int16_t Item::AsID() const {
  const auto id = Truncate<int16_t>(AsNumber());
  // A whole number of 16 bits can equal neither 3.5 nor 40000, so both fail the comparison.
  if (id != AsNumber()) Fail("expected a whole number of 16 bits");
  return id;
}

std::vector<float> Item::AsNumbers(size_t count) const {
  std::vector<float> numbers;
  for (const Item& item : AsList()) numbers.push_back(item.AsNumber());
  if (numbers.size() != count) Fail("expected " + std::to_string(count) + " numbers");
  return numbers;
}

SCLSize Item::AsSize() const {
  const std::vector<float> numbers = AsNumbers(2);
  return {numbers[0], numbers[1]};
}

SCLRect Item::AsRect() const {
  const std::vector<float> numbers = AsNumbers(4);
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// A relative path starts at the folder of the document, not at the current one. An absolute path
// is taken as it is.
std::filesystem::path Item::AsPath() const { return source_->file.parent_path() / AsString(); }

}  // namespace compiler

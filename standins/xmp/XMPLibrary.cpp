// Reads the simple properties and the arrays of RDF/XML packets.
#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "platform/system/Global.h"
#include "standins/xmp/XMLTree.h"
#include "tessaryui/core/xmp.h"
#include "tessaryui/core/xmp_schemas.h"

namespace standins {
namespace {

constexpr std::string_view kRDF = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
constexpr std::string_view kXML = "http://www.w3.org/XML/1998/namespace";

// A namespace that a packet binds to one of these prefixes counts as that schema.
constexpr std::pair<std::string_view, std::string_view> kUsualPrefixes[] = {
    {"xmp", kXMPSchemaBasic},
    {"exif", kXMPSchemaEXIF},
};

enum ErrorID : uint32_t { kBadObject = 3, kBadParameter = 4, kBadPath = 102, kBadXML = 201 };

struct Item {
  std::string value;
  std::string language;
};

// An array or a structure has an empty value.
struct Property {
  std::string value;
  std::vector<Item> items;
};

using Properties = std::map<std::pair<std::string, std::string>, Property>;

const std::string* FindAttribute(const XMLElement& element, std::string_view uri,
                                 std::string_view local) {
  for (const auto& [name, value] : element.attributes) {
    if (name.Is(uri, local)) return &value;
  }
  return nullptr;
}

std::string ReadValue(const XMLElement& element) {
  if (const std::string* resource = FindAttribute(element, kRDF, "resource")) return *resource;
  return element.children.empty() ? element.text : std::string();
}

Property ReadProperty(const XMLElement& element) {
  Property property{ReadValue(element)};
  for (const XMLElement& array : element.children) {
    const XMLName& kind = array.name;
    if (!kind.Is(kRDF, "Bag") && !kind.Is(kRDF, "Seq") && !kind.Is(kRDF, "Alt")) continue;
    for (const XMLElement& item : array.children) {
      if (!item.name.Is(kRDF, "li")) continue;
      const std::string* language = FindAttribute(item, kXML, "lang");
      property.items.push_back({ReadValue(item), language ? *language : ""});
    }
  }
  return property;
}

void AddProperty(const XMLName& name, const Property& property, Properties& properties) {
  if (name.uri.empty() || name.uri == kRDF || name.uri == kXML) return;
  properties[{name.uri, name.local}] = property;
  for (const auto& [prefix, schema] : kUsualPrefixes) {
    if (name.prefix == prefix) properties[{std::string(schema), name.local}] = property;
  }
}

// Looks through whatever wraps the RDF element.
void CollectProperties(const XMLElement& element, Properties& properties) {
  for (const XMLElement& child : element.children) {
    if (!element.name.Is(kRDF, "RDF")) {
      CollectProperties(child, properties);
    } else if (child.name.Is(kRDF, "Description")) {
      for (const auto& [name, value] : child.attributes) AddProperty(name, {value}, properties);
      for (const XMLElement& field : child.children) {
        AddProperty(field.name, ReadProperty(field), properties);
      }
    }
  }
}

bool Strip(std::string_view& text, std::string_view prefix, std::string_view suffix) {
  if (text.size() < prefix.size() + suffix.size()) return false;
  if (!text.starts_with(prefix) || !text.ends_with(suffix)) return false;
  text = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
  return true;
}

// "name", "name/*[position]" or "name/*[@xml:lang='language']".
struct Path {
  bool Parse(std::string_view text) {
    name = text.substr(0, text.find('/'));
    std::string_view step = text.substr(name.size());
    if (name.empty() || step.empty()) return !name.empty();
    if (!Strip(step, "/*[", "]")) return false;
    if (Strip(step, "@xml:lang='", "'")) return !(language = step).empty();
    const auto result = std::from_chars(step.data(), step.data() + step.size(), position);
    return result.ptr == step.data() + step.size() && position > 0;
  }

  const std::string* Follow(const Property& property) const {
    if (position > 0) {
      return position <= property.items.size() ? &property.items[position - 1].value : nullptr;
    }
    if (language.empty()) return &property.value;
    for (const Item& item : property.items) {
      if (item.language == language) return &item.value;
    }
    return nullptr;
  }

  std::string name;
  size_t position = 0;
  std::string language;
};

void Fail(WXMP_Result* result, ErrorID id, const char* message) {
  result->error_message = message;
  result->int32_result = id;
}

int& InitializationCount() {
  return platform::Global<int, platform::kKeptForEver, struct InitializationCountTag>();
}

}  // namespace
}  // namespace standins

using namespace standins;

struct XMPMetaObject {
  Properties properties;
  bool is_locked = false;
};

namespace {

// A real library would deadlock on a locked object, so a forgotten unlock is an error here.
bool CheckUsable(XMPMetaRef meta, WXMP_Result* result) {
  if (meta && !meta->is_locked) return true;
  Fail(result, kBadObject, meta ? "The object is locked" : "The object is null");
  return false;
}

}  // namespace

void WXMPMeta_Initialize_1(uint32_t, uint32_t, WXMP_Result* result) {
  ++InitializationCount();
  result->int32_result = 1;
}

void WXMPMeta_Terminate_1(WXMP_Result*) {
  if (InitializationCount() > 0) --InitializationCount();
}

void WXMPMeta_CTor_1(WXMP_Result* result) {
  if (InitializationCount() == 0) return Fail(result, kBadObject, "The library is not initialised");
  result->pointer_result = new XMPMetaObject;
}

void WXMPMeta_DecrementRefCount_1(XMPMetaRef meta, WXMP_Result*) { delete meta; }

void WXMPMeta_ParseFromBuffer_1(XMPMetaRef meta, const char* buffer, uint32_t length, uint32_t,
                                WXMP_Result* result) {
  if (!CheckUsable(meta, result)) return;
  if (!buffer && length != 0) return Fail(result, kBadParameter, "The buffer is null");
  meta->properties.clear();
  if (length == 0) return;

  XMLElement root;
  if (const char* error = ParseXML({buffer, length}, root)) return Fail(result, kBadXML, error);
  CollectProperties(root, meta->properties);
}

void WXMPMeta_GetProperty_1(XMPMetaRef meta, const char* schema, const char* path_text,
                            const char** value, uint32_t* length, uint32_t* options,
                            WXMP_Result* result) {
  if (!CheckUsable(meta, result)) return;
  Path path;
  if (!schema || !path_text || !path.Parse(path_text)) {
    return Fail(result, kBadPath, "The path is malformed");
  }
  const auto property = meta->properties.find({schema, path.name});
  const std::string* found =
      property == meta->properties.end() ? nullptr : path.Follow(property->second);
  result->int32_result = found != nullptr;
  if (!found) return;

  *value = found->c_str();
  *length = static_cast<uint32_t>(found->size());
  if (options) *options = 0;
  meta->is_locked = true;
}

void WXMPMeta_UnlockObject_1(XMPMetaRef meta, uint32_t, WXMP_Result* result) {
  if (!meta || !meta->is_locked) return Fail(result, kBadObject, "The object is not locked");
  meta->is_locked = false;
}

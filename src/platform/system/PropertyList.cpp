#include "platform/system/PropertyList.h"

#include <plist/plist.h>

#include <cstdlib>
#include <vector>

#include "platform/system/Forks.h"
#include "platform/system/Unicode.h"

namespace platform::internal {
namespace {

constexpr size_t kMaxFileSize = 16 << 20;
// The parser frees nested values by recursion, so their number must be bounded beforehand.
constexpr size_t kMaxContainers = 4096;

size_t CountOf(std::string_view piece, std::string_view text) {
  size_t count = 0;
  for (size_t i = text.find(piece); i != text.npos; i = text.find(piece, i + 1)) ++count;
  return count;
}

bool IsSafeToParse(std::string_view xml) {
  return xml.size() <= kMaxFileSize &&
         CountOf("<dict", xml) + CountOf("<array", xml) <= kMaxContainers;
}

}  // namespace

PropertyList::PropertyList() : root_(plist_new_dict(), plist_free) {}

OSErr PropertyList::Read(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (const OSErr error = ReadWholeFile(path, bytes)) return error;
  const std::string xml(bytes.begin(), bytes.end());
  if (!IsSafeToParse(xml)) return kPropertyListErr;

  plist_t parsed = nullptr;
  plist_from_xml(xml.c_str(), static_cast<uint32_t>(xml.size()), &parsed);
  Node root(parsed, plist_free);
  if (plist_get_node_type(parsed) != PLIST_DICT) return kPropertyListErr;
  root_ = std::move(root);
  return kNoErr;
}

OSErr PropertyList::Write(const std::string& path) const {
  char* xml = nullptr;
  uint32_t size = 0;
  plist_to_xml(root_.get(), &xml, &size);
  const Node owner(xml, std::free);
  if (!xml) return kMemFullErr;
  return ReplaceFile(path, {reinterpret_cast<const uint8_t*>(xml), size});
}

std::optional<std::u16string> PropertyList::GetString(std::string_view key) const {
  const plist_t value = plist_dict_get_item(root_.get(), std::string(key).c_str());
  if (plist_get_node_type(value) != PLIST_STRING) return std::nullopt;
  const char* text = plist_get_string_ptr(value, nullptr);
  return UTF8ToUTF16(text ? text : "");
}

void PropertyList::SetString(std::string_view key, std::u16string_view value) {
  plist_dict_set_item(root_.get(), std::string(key).c_str(),
                      plist_new_string(UTF16ToUTF8(value).c_str()));
}

}  // namespace platform::internal

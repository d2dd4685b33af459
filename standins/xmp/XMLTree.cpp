#include "standins/xmp/XMLTree.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace standins {
namespace {

constexpr char kNameSeparator = '\x1F';  // Not a character of XML.
constexpr size_t kMaxDepth = 64;

// Expat gives "local", "uri|local" or "uri|local|prefix".
XMLName SplitName(std::string_view text) {
  const size_t first = text.find(kNameSeparator);
  if (first == text.npos) return {.local = std::string(text)};
  const std::string_view rest = text.substr(first + 1);
  const size_t second = std::min(rest.find(kNameSeparator), rest.size());
  return {std::string(text.substr(0, first)), std::string(rest.substr(0, second)),
          std::string(rest.substr(std::min(second + 1, rest.size())))};
}

class TreeBuilder {
 public:
  explicit TreeBuilder(XMLElement& root) : root_(root) {}

  const char* Parse(std::string_view document) {
    if (!parser_ || document.size() > INT_MAX) return "The packet is too large";
    XML_SetUserData(parser_.get(), this);
    XML_SetReturnNSTriplet(parser_.get(), true);
    XML_SetElementHandler(parser_.get(), Forward<&TreeBuilder::Open>, Forward<&TreeBuilder::Close>);
    XML_SetCharacterDataHandler(parser_.get(), Forward<&TreeBuilder::AddText>);
    XML_SetStartDoctypeDeclHandler(parser_.get(), Forward<&TreeBuilder::RefuseDoctype>);
    XML_Parse(parser_.get(), document.data(), static_cast<int>(document.size()), true);
    return is_stopped_ ? error_ : XML_ErrorString(XML_GetErrorCode(parser_.get()));
  }

 private:
  // Expat may report a little more after it was told to stop.
  template <auto kHandler, typename... Args>
  static void Forward(void* self, Args... args) noexcept {
    auto* builder = static_cast<TreeBuilder*>(self);
    if (!builder->is_stopped_) (builder->*kHandler)(args...);
  }

  void Open(const char* name, const char** attributes) {
    if (open_.size() == kMaxDepth) return Stop("The packet is nested too deeply");
    XMLElement& element = open_.empty() ? root_ : open_.back()->children.emplace_back();
    element.name = SplitName(name);
    for (; *attributes; attributes += 2) {
      element.attributes.emplace_back(SplitName(attributes[0]), attributes[1]);
    }
    open_.push_back(&element);
  }

  void Close(const char*) {
    open_.pop_back();
    if (open_.empty()) Stop(nullptr);
  }

  void AddText(const char* text, int length) { open_.back()->text.append(text, length); }

  void RefuseDoctype(const char*, const char*, const char*, int) {
    Stop("A packet may have no document type declaration");
  }

  void Stop(const char* error) {
    is_stopped_ = true;
    error_ = error;
    XML_StopParser(parser_.get(), false);
  }

  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser_{
      XML_ParserCreateNS(nullptr, kNameSeparator), XML_ParserFree};
  XMLElement& root_;
  std::vector<XMLElement*> open_;
  bool is_stopped_ = false;
  const char* error_ = nullptr;
};

}  // namespace

const char* ParseXML(std::string_view document, XMLElement& root) {
  return TreeBuilder(root).Parse(document);
}

}  // namespace standins

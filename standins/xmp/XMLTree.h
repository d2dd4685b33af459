#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standins {

struct XMLName {
  std::string uri;
  std::string local;
  std::string prefix;

  bool Is(std::string_view other_uri, std::string_view other_local) const {
    return uri == other_uri && local == other_local;
  }
};

struct XMLElement {
  XMLName name;
  std::vector<std::pair<XMLName, std::string>> attributes;
  std::vector<XMLElement> children;
  std::string text;
};

// Answers null, or a constant text that says what is wrong. A document type declaration is refused,
// so there are no entities to expand or fetch. Whatever follows the root element is ignored.
const char* ParseXML(std::string_view document, XMLElement& root);

}  // namespace standins

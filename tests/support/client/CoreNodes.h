// Reading the core's nodes through the wrappers, for tests that walk its trees.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "client/core/QClient.h"

namespace test {

inline ostrel::q::QString Text(const std::string& text) {
  return ostrel::q::QString::NewString(text.c_str());
}

inline std::string TextOf(const ostrel::q::QString& string) {
  return string ? string.GetString() : "";
}

// "(none)" if the node lacks the property.
inline std::string PropertyOf(const ostrel::q::QNode& node, int32_t property) {
  ostrel::q::QString text = ostrel::q::QString::New();
  return node.GetPropertyString(property, text) ? TextOf(text) : "(none)";
}

// -1 if the node has no icon for the property.
inline int32_t IconOf(const ostrel::q::QNode& node, int32_t property) {
  int32_t code = 0;
  return node.GetPropertyIcon(property, code) ? code : -1;
}

inline ostrel::q::QFlags FlagsOf(std::initializer_list<int32_t> values) {
  ostrel::q::QFlags flags = ostrel::q::QFlags::New();
  for (const int32_t value : values) flags.AddFlag(value);
  return flags;
}

// The children; a failed listing fails the test.
inline std::vector<ostrel::q::QNode> List(const ostrel::q::QNode& node,
                                          std::initializer_list<int32_t> flags = {}) {
  ostrel::q::QTypedContainer<ostrel::q::QNode> children;
  EXPECT_TRUE(node.ExploreNodes(children, FlagsOf(flags)).IsSuccess()) << PropertyOf(node, 13);
  std::vector<ostrel::q::QNode> nodes;
  for (const ostrel::q::QNode& child : children) nodes.push_back(child);
  return nodes;
}

// The display names, in the order of the nodes.
inline std::vector<std::string> NamesOf(const std::vector<ostrel::q::QNode>& nodes) {
  std::vector<std::string> names;
  for (const ostrel::q::QNode& node : nodes) names.push_back(PropertyOf(node, 13));
  return names;
}

inline ostrel::q::QNode ChildNamed(const ostrel::q::QNode& folder, const std::string& name,
                                   std::initializer_list<int32_t> flags = {}) {
  for (const ostrel::q::QNode& child : List(folder, flags)) {
    if (PropertyOf(child, 13) == name) return child;
  }
  ADD_FAILURE() << "no " << name;
  return {};
}

// Follows the URLs down from the top, each the URL of a child of the node before it in the
// listings. None if a step is not there.
inline ostrel::q::QNode Walk(const ostrel::q::QNode& top,
                             const ostrel::q::QTypedContainer<ostrel::q::QURL>& urls,
                             std::initializer_list<int32_t> flags = {}) {
  ostrel::q::QNode here = top;
  for (const ostrel::q::QURL& url : urls) {
    ostrel::q::QNode next;
    for (const ostrel::q::QNode& child : List(here, flags)) {
      if (child.GetURL() == url) next = child;
    }
    if (!next) {
      ADD_FAILURE() << "no step to " << TextOf(url.GetCompleteURL());
      return {};
    }
    here = next;
  }
  return here;
}

}  // namespace test

// What every project answers, the desktop project of the disk as well as those of Workspaces.
#pragma once

#include <string>

#include "standins/core/Node.h"

namespace standins {

class ProjectNode : public Node {
 public:
  using Handle = QCProject*;

  std::string_view CoreType() const override { return "QCProject"; }
  bool IsContainer() const override { return true; }
  ProjectNode* GetProject() override { return this; }
  Node* PreflightTargetNode() override { return GetRootFolder(); }

  virtual std::u16string GetName() = 0;
  virtual std::u16string GetUserinfo() { return {}; }
  virtual bool IsDesktopProject() const { return false; }
  virtual bool IsShared() { return false; }
  virtual bool IsMounted() { return true; }
  virtual bool GetOnline() { return true; }
  virtual Asset* GetRootFolder() = 0;
  // 201: the files that this user has in use.
  virtual Node* GetSpecialNode(int32_t) { return nullptr; }
  // The asset of the project at the URL, or null.
  virtual Asset* FindAsset(URL* url) = 0;
  // The working-copy path of the URL's asset, also for one that has none yet; empty when the
  // project has no working copies.
  virtual std::u16string ReplicaPathOf(URL* url) = 0;
};

}  // namespace standins

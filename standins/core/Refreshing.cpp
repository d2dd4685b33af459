// What the client asks for when it wants to see what a Workspace holds now: a project's details
// and assets are read again, and marked for the listeners, so that their rows show the Workspace
// and the working copies as they are, whatever else has changed them.
#include <vector>

#include "standins/core/Interests.h"
#include "standins/core/Operations.h"
#include "standins/core/Status.h"
#include "standins/core/Tree.h"
#include "standins/core/Values.h"

namespace standins {
namespace {

QCStatus* RefreshAssets(QCProject* handle, QCContainer* assets, QCFlags*) {
  ProjectNode* project = As<ProjectNode>(handle);
  const Container* given = As<Container>(assets);
  if (!project || !given) return NewFailure(kQStatusCodeBadParameterPassed);
  auto* workspace_project = dynamic_cast<WorkspaceProject*>(project);
  if (workspace_project) {
    if (const int32_t code = CheckReachable(*workspace_project)) {
      return FailureOf(code);
    }
  }
  for (const Ref<Object>& item : std::vector<Ref<Object>>(given->items)) {
    auto* asset = dynamic_cast<Asset*>(static_cast<Object*>(item));
    if (!asset || asset->GetProject() != project) continue;
    if (auto* in_workspace = dynamic_cast<WorkspaceAsset*>(asset)) in_workspace->Refresh();
    NoteStateChanged(asset);
  }
  return NewSuccess();
}

QCStatus* GetProjectDetails(QCProject* handle) {
  ProjectNode* project = As<ProjectNode>(handle);
  if (!project) return NewFailure(kQStatusCodeBadParameterPassed);
  auto* workspace_project = dynamic_cast<WorkspaceProject*>(project);
  if (!workspace_project) return NewSuccess();
  if (const int32_t code = CheckReachable(*workspace_project)) {
    return FailureOf(code);
  }
  if (!workspace_project->Refresh()) return NewFailure(kQStatusCodeNoSuchResource);
  NoteStateChanged(project);
  return NewSuccess();
}

}  // namespace

void AddRefreshing(QProjectInterface& procs) {
  procs.RefreshAssets = RefreshAssets;
  procs.GetProjectDetails = GetProjectDetails;
}

}  // namespace standins

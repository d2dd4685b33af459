// Files that show one thing in several ways are alternates of each other: a group of them has one
// preferred member, which is listed first. A group that would keep one member is no group.
#include <vector>

#include "standins/core/Interests.h"
#include "standins/core/Operations.h"
#include "standins/core/Status.h"
#include "standins/core/Store.h"
#include "standins/core/Tree.h"
#include "standins/core/Values.h"

namespace standins {
namespace {

// Null when the handle is null or its project isn't one of a Workspace, since the cast fails then.
// The exported calls below turn that null into a bad-parameter status.
WorkspaceProject* WorkspaceProjectOf(QCProject* handle) {
  return dynamic_cast<WorkspaceProject*>(As<ProjectNode>(handle));
}

// Gives null for a null project, for a handle that is no file (a folder, say) and for a file of
// another project, compared by address. A caller that gets a file back may therefore use the
// project without testing it again.
WorkspaceAsset* FileIn(WorkspaceProject* project, void* handle) {
  auto* file = dynamic_cast<WorkspaceAsset*>(As<Asset>(handle));
  return project && file && file->IsFile() && &file->project() == project ? file : nullptr;
}

Store& StoreOf(WorkspaceProject& project) { return project.GetServer()->store(); }

// The group of a file, or 0.
int64_t GroupOf(WorkspaceAsset& file) {
  Store::Query row = StoreOf(file.project())("SELECT grouping FROM alternates WHERE asset = ?");
  row.Bind(file.id());
  return row.Step() ? row.Int(0) : 0;
}

// The members of a group, the preferred one first and the others by name.
std::vector<Ref<WorkspaceAsset>> MembersOf(WorkspaceProject& project, int64_t group,
                                           bool with_deleted) {
  // Descending order puts preferred 1 before 0, and the id settles equal names, so the order is
  // always the same. When with_deleted is true the last condition holds for every row; otherwise
  // only rows without a match in t pass.
  Store::Query rows = StoreOf(project)(
      WorkspaceAsset::QueryOf("WHERE al.grouping = ? AND a.project = ? AND (? OR t.asset IS NULL)"
                              " ORDER BY al.preferred DESC, a.name, a.id")
          .c_str());
  rows.Bind(group, project.id(), with_deleted);
  return WorkspaceAsset::Gather(project, rows);
}

// Every member's count or preference may have changed.
void NoteMembersChanged(const std::vector<Ref<WorkspaceAsset>>& members) {
  // Each member is refreshed before its change is announced, so that whoever reacts to the notice
  // reads the new values.
  for (WorkspaceAsset* member : members) {
    member->Refresh();
    NoteStateChanged(member);
  }
}

QCStatus* ExploreAlternates(QCProject* handle, QCFile* file_handle, QCFlags* flags,
                            QCContainer* alternates) {
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  WorkspaceAsset* file = FileIn(project, file_handle);
  if (!file || !As<Container>(alternates)) return NewFailure(kQStatusCodeBadParameterPassed);
  const ListingFlags listing = ListingFlagsOf(flags);
  // When access is refused the caller's container is emptied as well, so it doesn't keep entries
  // from an earlier call.
  if (const int32_t code = project->GetServer()->CheckAccess(listing)) {
    Fill<Object>(alternates, {});
    return FailureOf(code);
  }
  const int64_t group = GroupOf(*file);
  // A file of no group is the only one of its kind.
  Fill(alternates, group ? MembersOf(*project, group, listing.with_deleted)
                         : std::vector<Ref<WorkspaceAsset>>{file});
  return NewSuccess();
}

// For a file of no group the inner SELECT gives NULL, which equals nothing, so the answer is
// kQStatusCodeNoSuchResource. ExploreAlternates differs here: it lists such a file alone.
QCStatus* GetPreferredAlternate(QCProject* handle, QCFile* file_handle, QCFile** preferred) {
  if (!preferred) return NewFailure(kQStatusCodeBadParameterPassed);
  *preferred = nullptr;
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  WorkspaceAsset* file = FileIn(project, file_handle);
  if (!file) return NewFailure(kQStatusCodeBadParameterPassed);
  Store::Query row = StoreOf(*project)(
      "SELECT asset FROM alternates WHERE preferred AND grouping ="
      " (SELECT grouping FROM alternates WHERE asset = ?)");
  row.Bind(file->id());
  WorkspaceAsset* found = row.Step() ? WorkspaceAsset::Get(*project, row.Int(0)) : nullptr;
  if (!found) return NewFailure(kQStatusCodeNoSuchResource);
  // The caller receives a reference of its own and has to release it.
  found->AddRef();
  *preferred = HandleAs<QCFile*>(found);
  return NewSuccess();
}

QCStatus* SetPreferredAlternate(QCProject* handle, QCFile* file_handle) {
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  WorkspaceAsset* file = FileIn(project, file_handle);
  if (!file) return NewFailure(kQStatusCodeBadParameterPassed);
  if (const int32_t code = CheckReachable(*project)) return FailureOf(code);
  const int64_t group = GroupOf(*file);
  if (!group) return NewFailure(kQStatusCodeNoSuchResource);
  // One statement sets the flag to 1 for this file and to 0 for the rest of the group, so there is
  // never a moment with two preferred members or none. Choosing the member that is already
  // preferred changes nothing.
  if (!StoreOf(*project)("UPDATE alternates SET preferred = (asset = ?) WHERE grouping = ?")
           .Bind(file->id(), group)
           .Run()) {
    return NewFailure(kQStatusCodeDatabaseFailure);
  }
  NoteMembersChanged(MembersOf(*project, group, true));
  return NewSuccess();
}

// Takes a file out of its group.
int32_t RemoveAlternate(WorkspaceAsset& file) {
  // A file of no group counts as removed already. RemoveAlternates relies on this: given both
  // files of a pair, the first removal dissolves the group and the second still succeeds.
  const int64_t group = GroupOf(file);
  if (!group) return kQStatusCodeSuccess;
  WorkspaceProject& project = file.project();
  // Gathered before the rows are deleted, so that the leaving file and the last one of a dissolved
  // group are notified too. Deleted members are included because their state changes as well.
  const std::vector<Ref<WorkspaceAsset>> members = MembersOf(project, group, true);
  Store& store = StoreOf(project);
  Store::Transaction transaction(store);
  // The order matters: delete, then promote, then dissolve. From A (preferred), B and C, removing
  // A makes B preferred and the group stays. From A and B, removing A makes B preferred for a
  // moment, then the next statement finds one member and deletes its row too.
  bool done = store("DELETE FROM alternates WHERE asset = ?").Bind(file.id()).Run();
  // The first of the others by name is preferred when the preferred one leaves.
  done = done && store(
                     "UPDATE alternates SET preferred = 1 WHERE grouping = ?1 AND NOT EXISTS"
                     " (SELECT 1 FROM alternates WHERE grouping = ?1 AND preferred) AND asset ="
                     " (SELECT al.asset FROM alternates al JOIN assets a ON a.id = al.asset"
                     " WHERE al.grouping = ?1 ORDER BY a.name, a.id LIMIT 1)")
                     .Bind(group)
                     .Run();
  // The count is taken after the file has left, so a group of two falls to 1 and disappears, while
  // one of three falls to 2 and is kept.
  done = done && store(
                     "DELETE FROM alternates WHERE grouping = ?1 AND"
                     " (SELECT count(*) FROM alternates WHERE grouping = ?1) < 2")
                     .Bind(group)
                     .Run();
  if (!done || !transaction.Commit()) return kQStatusCodeDatabaseFailure;
  // Only after the commit, so that no one is told of a change that isn't in the store.
  NoteMembersChanged(members);
  return kQStatusCodeSuccess;
}

QCStatus* RemoveAlternates(QCProject* handle, QCContainer* files) {
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  const Container* given = As<Container>(files);
  if (!project || !given) return NewFailure(kQStatusCodeBadParameterPassed);
  if (const int32_t code = CheckReachable(*project)) return FailureOf(code);
  BatchOutcome outcome;
  // Walks a copy that holds its own references, so the items stay valid even if the container
  // changes while members are being notified. Each file has its own transaction: one failure is
  // added to the outcome and the others are still removed.
  for (const Ref<Object>& item : std::vector<Ref<Object>>(given->items)) {
    WorkspaceAsset* file = FileIn(project, static_cast<Object*>(item));
    outcome.Add(file ? RemoveAlternate(*file) : kQStatusCodeBadParameterPassed);
  }
  return outcome.Status();
}

}  // namespace

void AddAlternates(QProjectInterface& procs) {
  procs.ExploreAlternates = ExploreAlternates;
  procs.GetPreferredAlternate = GetPreferredAlternate;
  procs.SetPreferredAlternate = SetPreferredAlternate;
  procs.RemoveAlternates = RemoveAlternates;
}

}  // namespace standins

// What a project does to the versions of its files beside listing and promoting them: makes sure
// that they are known, copies one to a file of its own to be looked at, and deletes old ones.
#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/system/Files.h"
#include "standins/core/Interests.h"
#include "standins/core/Operations.h"
#include "standins/core/Status.h"
#include "standins/core/Store.h"
#include "standins/core/Tree.h"
#include "standins/core/Values.h"

namespace standins {
namespace {

// Null for a project of another kind, which the callers below report as a bad parameter.
WorkspaceProject* WorkspaceProjectOf(QCProject* handle) {
  return dynamic_cast<WorkspaceProject*>(As<ProjectNode>(handle));
}

// Makes no version itself: it reads the file's current record and reports its head. The number is
// optional and set to 0 first, so that each failure leaves 0 behind.
QCStatus* EnsureVersion(QCProject* handle, QCFile* file_handle, int32_t* version, QCFlags*) {
  if (version) *version = 0;
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  auto* file = dynamic_cast<WorkspaceAsset*>(As<Asset>(file_handle));
  if (!project || !file || !file->IsFile() || &file->project() != project) {
    return NewFailure(kQStatusCodeBadParameterPassed);
  }
  if (const int32_t code = CheckReachable(*project)) return FailureOf(code);
  // The refresh must come before the head is read, or the number could be out of date. A head of 0
  // counts as no version.
  if (!file->Refresh() || !file->record().head) return NewFailure(kQStatusCodeNoSuchResource);
  if (version) *version = file->record().head;
  return NewSuccess();
}

// Handles each item by itself: one that is no version of this project, or cannot be deleted, adds
// its code to the outcome and the loop goes on. Each deletion commits on its own, so earlier ones
// stand when a later one fails.
QCStatus* DeleteVersions(QCProject* handle, QCContainer* versions, QCFlags*) {
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  const Container* given = As<Container>(versions);
  if (!project || !given) return NewFailure(kQStatusCodeBadParameterPassed);
  if (const int32_t code = CheckReachable(*project)) return FailureOf(code);
  BatchOutcome outcome;
  // Runs over a copy of the list, whose references keep the items alive and which stays as it is
  // if the client's container changes meanwhile.
  for (const Ref<Object>& item : std::vector<Ref<Object>>(given->items)) {
    auto* version = dynamic_cast<VersionNode*>(static_cast<Object*>(item));
    outcome.Add(version && &version->file().project() == project ? DeleteVersion(*version)
                                                                 : kQStatusCodeBadParameterPassed);
  }
  return outcome.Status();
}

// A name for the copy that stays inside its folder.
std::string FileNameOf(std::u16string_view name) {
  std::string component = platform::PathFromText(name);
  // A slash would name a subfolder, so "a/b.psd" becomes "a:b.psd". Empty, "." and ".." name no
  // file within the folder and become "version".
  std::replace(component.begin(), component.end(), '/', ':');
  return component.empty() || component == "." || component == ".." ? "version" : component;
}

QCStatus* PreviewVersion2(QCProject* handle, QCVersion* version_handle, QCString* path, QCFlags*) {
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  VersionNode* version = As<VersionNode>(version_handle);
  if (!project || !version || &version->file().project() != project) {
    return NewFailure(kQStatusCodeBadParameterPassed);
  }
  if (const int32_t code = CheckReachable(*project)) return FailureOf(code);
  WorkspaceAsset& file = version->file();
  Store::Query row =
      project->GetServer()->store()("SELECT bytes FROM versions WHERE asset = ? AND number = ?");
  row.Bind(file.id(), version->number());
  if (!row.Step()) return NewFailure(kQStatusCodeNoSuchResource);
  // Each version of each file has a folder of its own, so that the copy keeps the file's name.
  const std::filesystem::path folder =
      CoreDataFolder() / "cache" / "versions" /
      (std::to_string(file.id()) + "." + std::to_string(version->number()));
  // Version 3 of file 12 goes to cache/versions/12.3. A folder that already exists is no error, so
  // a second preview uses it again.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::string copy = (folder / FileNameOf(file.record().name)).native();
  if (error || !WriteWorkingCopy(copy, row.Bytes(0))) return NewFailure(kQStatusCodeDiskFailure);
  // The path is filled in only once the copy is written. The result of Fill is not checked, so a
  // client that passes no string still gets success.
  Fill(path, platform::TextFromPath(copy));
  return NewSuccess();
}

}  // namespace

int32_t DeleteVersion(VersionNode& version) {
  WorkspaceAsset& file = version.file();
  if (const int32_t code = CheckReachable(file.project())) return code;
  // Brings the head up to date for the comparison below; with an old one, the version that is now
  // the head could be deleted.
  if (!file.Refresh()) return kQStatusCodeNoSuchResource;
  // The head is what the file is; it goes only with the file.
  if (version.number() == file.record().head) return kQStatusCodeForbidden;
  Store& store = file.project().GetServer()->store();
  Store::Transaction transaction(store);
  // A DELETE that matches no row still succeeds in SQL, so this query is what tells a missing
  // version from a deleted one. It runs in the same transaction as the deletion.
  Store::Query row = store("SELECT 1 FROM versions WHERE asset = ? AND number = ?");
  row.Bind(file.id(), version.number());
  if (!row.Step()) return kQStatusCodeNoSuchResource;
  if (!store("DELETE FROM versions WHERE asset = ? AND number = ?")
           .Bind(file.id(), version.number())
           .Run() ||
      !transaction.Commit()) {
    return kQStatusCodeDatabaseFailure;
  }
  // Comes after the commit, so that the file is marked only for a change that is in the store.
  NoteStateChanged(&file);
  return kQStatusCodeSuccess;
}

void AddVersionOperations(QProjectInterface& procs) {
  procs.EnsureVersion = EnsureVersion;
  procs.DeleteVersions = DeleteVersions;
  procs.PreviewVersion2 = PreviewVersion2;
}

}  // namespace standins

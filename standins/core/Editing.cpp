/*
 * Answers which applications have a file open or linked, by comparing normalised paths with two
 * global lists. The host's documents enter the first list when they are constructed and leave it
 * when they are destroyed; tests declare the entries of the second. Both AddEditingStates
 * overloads work out a session and a path, then share FindApplications, which fills the ids and
 * the names in the same order.
 */
#include "standins/core/Editing.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/Files.h"
#include "platform/system/Global.h"
#include "standins/TestAids.h"
#include "standins/core/Disk.h"
#include "standins/core/Session.h"
#include "standins/core/Tree.h"
#include "standins/core/Values.h"
#include "tessaryui/standins.h"

namespace standins {
namespace {

// A local file that the host has open.
struct Document : Object {
  using Handle = QCDocument*;

  Document();
  ~Document() override;

  QCFileSpec* GetReplicaFileSpec() const { return NewFileSpec(path); }
  // Of a working copy in a Workspace project: the URL of its asset there.
  QCURL* GetAssetURL() const;

  std::u16string path;
  bool is_temporary_version = false;
};

QCURL* Document::GetAssetURL() const {
  Session* session = Session::Latest();
  // Without a session there is no project, so past the next test the session can be dereferenced.
  const Ref<ProjectNode> project(session ? ProjectForReplicaPath(*session, path) : nullptr);
  if (!project || project->IsDesktopProject()) return nullptr;
  return HandleOf(URLForReplica(*session, path));
}

// Plain pointers that own nothing; they stay valid because each Document erases itself in its
// destructor.
std::vector<const Document*>& OpenDocuments() {
  return platform::Global<std::vector<const Document*>, platform::kKeptForEver>();
}

Document::Document() { OpenDocuments().push_back(this); }

Document::~Document() { std::erase(OpenDocuments(), this); }

struct OpenFile {
  std::string path;
  std::u16string product_id;
  std::u16string name;
  bool is_linked = false;
};

std::vector<OpenFile>& DeclaredFiles() {
  return platform::Global<std::vector<OpenFile>, platform::kKeptForEver>();
}

// One spelling for each path, so that "/a//b/" and "/a/b" are the same file.
std::string Normal(std::string_view path) {
  // Works on the text alone: "/a/./b/" becomes "/a/b", but a path through a symbolic link stays
  // different from that of its target.
  std::string normal = std::filesystem::path(path).lexically_normal().native();
  // The test of the size keeps "/" whole.
  if (normal.size() > 1 && normal.ends_with('/')) normal.pop_back();
  return normal;
}

// The applications that have the file open, or linked: the host first, under its product id.
bool FindApplications(Session& session, std::string_view path, bool linked,
                      QCContainer* product_ids, QCContainer* names) {
  std::vector<Ref<Object>> ids;
  std::vector<Ref<Object>> shown;
  const auto add = [&](std::u16string_view id, std::u16string_view name) {
    ids.emplace_back(As<Object>(NewString(id)));
    shown.emplace_back(As<Object>(NewString(name)));
  };
  const std::string wanted = path.empty() ? std::string() : Normal(path);
  // An empty path matches nothing, not even a document or a declared file whose own path is empty.
  if (wanted.empty()) {
    Fill<Object>(product_ids, {});
    Fill<Object>(names, {});
    return false;
  }
  if (!linked) {
    // Several documents of the same file add the host only once. Its documents count as open,
    // never as linked.
    const bool host_has_it = std::ranges::any_of(OpenDocuments(), [&](const Document* document) {
      return Normal(platform::PathFromText(document->path)) == wanted;
    });
    if (host_has_it) add(session.application_name, session.application_name);
  }
  for (const OpenFile& file : DeclaredFiles()) {
    // An entry answers one of the two questions: a linked file does not show as open. Each
    // matching entry adds a pair, even if the application is the same.
    if (file.is_linked == linked && Normal(file.path) == wanted) add(file.product_id, file.name);
  }
  Fill(product_ids, ids);
  Fill(names, shown);
  return !ids.empty();
}

// The working copy of a file of a Workspace, or the file itself on the disk; empty if none.
std::string PathOf(Asset& file, Session*& session) {
  // Sets the session along with the path. For an asset of another type it leaves the session as
  // the caller had it, which the caller below tests for null.
  if (auto* in_workspace = dynamic_cast<WorkspaceAsset*>(&file)) {
    session = &in_workspace->project().GetServer()->session();
    return in_workspace->ReplicaPath();
  }
  if (auto* on_disk = dynamic_cast<DiskNode*>(&file)) {
    session = Session::Latest();
    return on_disk->Path();
  }
  return {};
}

}  // namespace

void AddEditingStates(QSessionInterface& procs) {
  procs.IsEditing = [](QCSession* handle, QCString* path, QCContainer* product_ids,
                       QCContainer* names, bool, bool, bool) {
    // Without a session the answer is false and the containers are left untouched. The unnamed
    // flags have no effect.
    Session* session = As<Session>(handle);
    return session && FindApplications(*session, platform::PathFromText(TextOf(path)), false,
                                       product_ids, names);
  };
  procs.IsLinked = [](QCSession* handle, QCString* path, QCContainer* product_ids,
                      QCContainer* names, bool) {
    Session* session = As<Session>(handle);
    return session && FindApplications(*session, platform::PathFromText(TextOf(path)), true,
                                       product_ids, names);
  };
}

void AddEditingStates(QFileInterface& procs) {
  procs.IsEditing = [](QCFile* handle, QCContainer* product_ids, QCContainer* names, bool, bool,
                       bool) {
    Asset* file = As<Asset>(handle);
    Session* session = nullptr;
    // A folder gets an empty path and a null session, so it is never reported as open.
    const std::string path = file && file->IsFile() ? PathOf(*file, session) : std::string();
    return session && !path.empty() && FindApplications(*session, path, false, product_ids, names);
  };
}

QDocumentInterface DocumentProcs() {
  QDocumentInterface procs;
  procs.IsTemporaryVersion = kMember<&Document::is_temporary_version>;
  procs.GetReplicaFileSpec = kMember<&Document::GetReplicaFileSpec>;
  procs.GetAssetURL = kMember<&Document::GetAssetURL>;
  return procs;
}

void DeclareOpenFileForTests(const char* path, const char* product_id, const char* name,
                             bool is_linked) {
  // A null path is stored as an empty one, which FindApplications never matches.
  DeclaredFiles().push_back({path ? path : "", Widen(product_id), Widen(name), is_linked});
}

// The host's own documents stay listed, as they leave only by being destroyed.
void ForgetOpenFilesForTests() { DeclaredFiles().clear(); }

}  // namespace standins

void* StandInNewDocument(const char* path, int is_temporary_version) {
  // The document is listed from its constructor on, before it has a path. The path can be in any
  // spelling that Normal evens out, since it is normalised at each comparison.
  auto* document = new standins::Document;
  document->path = standins::Widen(path);
  document->is_temporary_version = is_temporary_version;
  return standins::HandOver(document);
}

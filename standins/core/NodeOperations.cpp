// What can be done to nodes, as the menus and drags ask, and the operations that act on a set of
// nodes at once, answering which of them failed.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>

#include "platform/system/Finder.h"
#include "standins/core/Accounts.h"
#include "standins/core/ClientUI.h"
#include "standins/core/Disk.h"
#include "standins/core/Interests.h"
#include "standins/core/Operations.h"
#include "standins/core/Progress.h"
#include "standins/core/Session.h"
#include "standins/core/Status.h"
#include "standins/core/Store.h"
#include "standins/core/Tree.h"
#include "standins/core/Values.h"

namespace standins {
namespace {

enum Operation : int32_t {
  kDelete = 0,
  kRemoveFromList = 1,
  kRename = 2,
  kEditProperties = 5,
  kSynchronize = 7,
  kLogOut = 8,
  kRestore = 9,
  kEnter = 10,
  kExpunge = 11,
  kCheckIn = 13,
  kRevert = 14,
  kMarkInUse = 15,
  kPromote = 16,
  kShowVersions = 18,
};

// The menu text of an operation, whether or not a node supports it, where the client has none.
std::u16string_view OwnLabelOf(int32_t operation) {
  switch (operation) {
    case kDelete:
      return u"Delete";
    case kRemoveFromList:
      return u"Remove from List";
    case kRename:
      return u"Rename";
    case kEditProperties:
      return u"Edit Properties";
    case kSynchronize:
      return u"Synchronize";
    case kLogOut:
      return u"Log Out";
    case kRestore:
      return u"Restore";
    case kEnter:
      return u"Open";
    case kExpunge:
      return u"Delete Permanently";
    case kCheckIn:
      return u"Check In";
    case kRevert:
      return u"Revert";
    case kMarkInUse:
      return u"Mark In Use";
    case kPromote:
      return u"Promote";
    case kShowVersions:
      return u"Show Versions";
    default:
      return u"Other";
  }
}

// The client's code for the menu text of an operation on the nodes, or 0 for none. Some have
// their own words for several nodes, and deleting a project is not deleting a file.
int32_t MenuCodeOf(int32_t operation, Node* first, bool several) {
  enum MenuCode : int32_t {
    kMenuVersions = 1,
    kMenuMarkInUse = 3,
    kMenuRevert = 5,
    kMenuSaveVersion = 8,
    kMenuMarkInUseAll = 9,
    kMenuRevertAll = 11,
    kMenuSaveVersionAll = 12,
    kMenuSynchronize = 40,
    kMenuDelete = 41,
    kMenuRestore = 42,
    kMenuExpunge = 43,
    kMenuRename = 44,
    kMenuEditProperties = 48,
    kMenuRemoveFromList = 49,
    kMenuLogOut = 50,
    kMenuDeleteProject = 51,
    kMenuPromote = 58,
  };
  switch (operation) {
    case kDelete:
      return first && dynamic_cast<ProjectNode*>(first) ? kMenuDeleteProject : kMenuDelete;
    case kRemoveFromList:
      return kMenuRemoveFromList;
    case kRename:
      return kMenuRename;
    case kEditProperties:
      return kMenuEditProperties;
    case kSynchronize:
      return kMenuSynchronize;
    case kLogOut:
      return kMenuLogOut;
    case kRestore:
      return kMenuRestore;
    case kExpunge:
      return kMenuExpunge;
    case kCheckIn:
      return several ? kMenuSaveVersionAll : kMenuSaveVersion;
    case kRevert:
      return several ? kMenuRevertAll : kMenuRevert;
    case kMarkInUse:
      return several ? kMenuMarkInUseAll : kMenuMarkInUse;
    case kPromote:
      return kMenuPromote;
    case kShowVersions:
      return kMenuVersions;
    default:
      return 0;
  }
}

// The label in the client's words, as its menus show them, or else in the core's own.
void FillLabel(QCString* label, int32_t operation, Node* first, bool several) {
  if (!label) return;
  const Session* session = Session::Latest();
  ostrel::q::QUILayerInterface* layer = session ? ClientTexts(*session) : nullptr;
  const int32_t code = MenuCodeOf(operation, first, several);
  if (layer && code) {
    layer->GetMenuString(label, code);
  } else {
    Fill(label, OwnLabelOf(operation));
  }
}

bool Supports(Node& node, int32_t operation) {
  // Asked for every selected row whenever the commands are brought up to date: what was read since
  // the stores last changed is good.
  auto* asset = dynamic_cast<WorkspaceAsset*>(&node);
  if (asset) asset->RefreshIfChanged();
  const bool is_file = asset && asset->IsFile();
  const bool is_item = asset && asset->record().parent;
  const bool is_live_item = is_item && !asset->IsDeleted();
  auto* disk = dynamic_cast<DiskNode*>(&node);
  const bool is_disk_item = disk && disk->GetParent();
  auto* server = dynamic_cast<ServerNode*>(&node);
  auto* version = dynamic_cast<VersionNode*>(&node);
  if (version) version->file().RefreshIfChanged();
  switch (operation) {
    case kDelete:
      return is_live_item || is_disk_item ||
             (version && version->number() < version->file().record().head);
    case kRemoveFromList:
      return server && server->record().visited;
    case kRename:
      return (is_live_item && asset->LockState() != 2) || is_disk_item;
    case kEditProperties:
      return server || dynamic_cast<WorkspaceProject*>(&node);
    // A project, its root folder or what lies in it, when the project has working copies to
    // bring up to date.
    case kSynchronize: {
      auto* project = dynamic_cast<WorkspaceProject*>(&node);
      if (asset && !asset->IsDeleted()) project = &asset->project();
      return project && project->IsMounted();
    }
    case kLogOut:
      return server && server->record().asks_login && server->IsLoggedIn();
    case kRestore:
    case kExpunge:
      return is_item && asset->IsDeleted();
    case kEnter:
      return node.IsContainer();
    case kCheckIn:
      return is_file && is_live_item && asset->LockState() != 2 &&
             (asset->LockState() == 1 || asset->HasLocalChanges());
    case kRevert:
      return is_file && is_live_item && (asset->LockState() == 1 || asset->HasLocalChanges());
    case kMarkInUse:
      return is_file && is_live_item && asset->LockState() == 0;
    case kPromote:
      return version && version->number() < version->file().record().head;
    case kShowVersions:
      return is_file && !version;
    default:
      return false;
  }
}

// Acts on each node, and answers a success or a multi-status with an entry for each node that
// failed.
template <class Each>
QCStatus* ForEachNode(QCNode* handle, QCContainer* nodes, Each each) {
  std::vector<NodeFailure> failures;
  for (Node* node : NodesOf(handle, nodes)) {
    const int32_t code = each(*node);
    if (code != kQStatusCodeSuccess) failures.push_back({node, code});
  }
  return MultiStatusOf(failures);
}

WorkspaceAsset* WorkspaceAssetOf(Node& node) { return dynamic_cast<WorkspaceAsset*>(&node); }

int32_t MarkInUse(Node& node) {
  WorkspaceAsset* file = WorkspaceAssetOf(node);
  if (!file || !file->IsFile()) return kQStatusCodeBadParameterPassed;
  file->Refresh();
  ServerNode& server = *file->project().GetServer();
  if (!server.record().online || !server.IsLoggedIn()) return kQStatusCodeNetworkFailure;
  if (file->IsDeleted()) return kQStatusCodeBadParameterPassed;
  switch (file->LockState()) {
    case 1:
      return kQStatusCodeSuccess;
    case 2:
      return kQStatusCodeLockedElsewhere;
    default:
      break;
  }
  if (!server.store()("INSERT INTO locks VALUES (?, ?, ?)")
           .Bind(file->id(), server.CurrentUser(), static_cast<int64_t>(std::time(nullptr)))
           .Run()) {
    return kQStatusCodeNoSuchResource;
  }
  file->Refresh();
  NoteStateChanged(file);
  return kQStatusCodeSuccess;
}

// Gives up the local changes: the working copy becomes the version it came from again, and the
// file is out of use. Both happen, or neither does.
int32_t RevertFile(Node& node) {
  WorkspaceAsset* file = WorkspaceAssetOf(node);
  if (!file || !file->IsFile()) return kQStatusCodeBadParameterPassed;
  Store& store = file->project().GetServer()->store();
  const int32_t code = [&]() -> int32_t {
    Store::Transaction transaction(store);
    if (const int32_t cancelled = CancelFileCheckOut(*file)) return cancelled;
    const int32_t number = file->record().replica_version;
    const std::string path = file->ReplicaPath();
    if (number && !path.empty() && file->HasLocalChanges()) {
      Store::Query row = store("SELECT bytes FROM versions WHERE asset = ? AND number = ?");
      row.Bind(file->id(), number);
      if (!row.Step()) return kQStatusCodeNoSuchResource;
      if (!WriteWorkingCopy(path, row.Bytes(0))) return kQStatusCodeDiskFailure;
      if (!store("UPDATE assets SET replica_time = ? WHERE id = ?")
               .Bind(ModifiedTimeOf(path), file->id())
               .Run()) {
        return kQStatusCodeDatabaseFailure;
      }
    }
    return transaction.Commit() ? kQStatusCodeSuccess : kQStatusCodeDatabaseFailure;
  }();
  // What the store kept.
  file->Refresh();
  if (code == kQStatusCodeSuccess) NoteStateChanged(file);
  return code;
}

// Logs out of a Workspace. Its listings and changes wait for a login again.
int32_t RevokeLogin(Node& node) {
  auto* server = dynamic_cast<ServerNode*>(&node);
  if (!server) return kQStatusCodeBadParameterPassed;
  if (!server->record().asks_login || !server->IsLoggedIn()) return kQStatusCodeSuccess;
  if (!LogOut(server->session(), server->id())) return kQStatusCodeDatabaseFailure;
  NoteStateChanged(server);
  NoteChildrenChanged(server);
  return kQStatusCodeSuccess;
}

// Moves the file's working copy to the trash; the file stays in its project.
int32_t TrashWorkingCopy(WorkspaceAsset& file) {
  file.Refresh();
  const std::string path = file.ReplicaPath();
  if (path.empty() || !file.GetExists(1)) return kQStatusCodeSuccess;
  if (platform::MoveToTrash(path) != platform::kNoErr) return kQStatusCodeDiskFailure;
  if (!file.project()
           .GetServer()
           ->store()("UPDATE assets SET replica_version = NULL, replica_time = NULL WHERE id = ?")
           .Bind(file.id())
           .Run()) {
    return kQStatusCodeDatabaseFailure;
  }
  file.Refresh();
  NoteStateChanged(&file);
  return kQStatusCodeSuccess;
}

// 0 onto itself, a descendant or a file; 1 within one project; 2 across projects.
int32_t CanDrop(QCNode* handle, QCContainer* nodes, QCFlags*) {
  Node* target = As<Node>(handle);
  const Container* dropped = As<Container>(nodes);
  if (!target || !dropped || !dropped->Size()) return 0;
  Ref<Node> into(target->PreflightTargetNode());
  if (!into) into = target;
  if (!into->IsContainer() || into->IsDeleted()) return 0;
  // A project may be made for the question, and held by nothing else.
  const Ref<ProjectNode> target_project(into->GetProject());
  if (!target_project) return 0;
  int32_t answer = 1;
  for (Object* item : dropped->items) {
    Node* node = dynamic_cast<Node*>(item);
    if (!node) return 0;
    for (Node* above = into; above; above = above->GetParent()) {
      if (above == node) return 0;
    }
    const Ref<ProjectNode> project(node->GetProject());
    if (!project) return 0;
    if (project != target_project) answer = 2;
  }
  return answer;
}

// The layer of the client that the nodes belong to, when it may ask the user.
ostrel::q::QUILayerInterface* DialogsFor(const std::vector<Ref<Node>>& nodes) {
  if (nodes.empty()) return nullptr;
  ServerNode* server = nodes.front()->GetServer();
  return server ? ClientDialogs(server->session()) : nullptr;
}

// The project that holds all of the nodes, which are assets of a Workspace; else null.
WorkspaceProject* SoleProjectOf(const std::vector<Ref<Node>>& nodes) {
  WorkspaceProject* project = nullptr;
  for (Node* node : nodes) {
    WorkspaceAsset* asset = WorkspaceAssetOf(*node);
    if (!asset || (project && project != &asset->project())) return nullptr;
    project = &asset->project();
  }
  return project;
}

bool AreAllVersions(const std::vector<Ref<Node>>& nodes) {
  return !nodes.empty() && std::ranges::all_of(nodes, [](Node* node) {
    return dynamic_cast<VersionNode*>(node) != nullptr;
  });
}

// The nodes as a container that the layer may hold for as long as it asks, and a status for it
// to fill, answered to the client once the layer is done with it.
class LayerContainer {
 public:
  explicit LayerContainer(const std::vector<Ref<Node>>& nodes)
      : container_(As<Object>(NewContainer(nodes))) {}
  QCContainer* handle() const { return HandleAs<QCContainer*>(container_); }

 private:
  Ref<Object> container_;
};

// Deletes or restores through the layer, as a client would have it done.
QCStatus* ChangeThroughLayer(ostrel::q::QUILayerInterface& layer, WorkspaceProject& project,
                             const std::vector<Ref<Node>>& nodes, platform::WindowRef parent,
                             QCFlags* flags, bool undelete) {
  const LayerContainer container(nodes);
  Ref<Status> status(new Status);
  layer.DeleteOrUndeleteAssets(HandleOf(static_cast<ProjectNode*>(&project)), container.handle(),
                               parent, undelete, flags, HandleOf(static_cast<Status*>(status)));
  return HandleOf(std::move(status).Lend());
}

}  // namespace

int32_t ExpungeAsset(Node& node) {
  WorkspaceAsset* asset = WorkspaceAssetOf(node);
  if (!asset) return kQStatusCodeBadParameterPassed;
  asset->Refresh();
  if (!asset->IsDeleted()) return kQStatusCodeBadParameterPassed;
  ServerNode& server = *asset->project().GetServer();
  if (!server.record().online || !server.IsLoggedIn()) return kQStatusCodeNetworkFailure;
  const std::string copy = asset->ReplicaPath();
  const Ref<Node> folder(asset->GetParent());
  if (!server.store()("DELETE FROM assets WHERE id = ?").Bind(asset->id()).Run()) {
    return kQStatusCodeNoSuchResource;
  }
  std::error_code ignored;
  if (!copy.empty()) std::filesystem::remove_all(copy, ignored);
  NoteChildrenChanged(folder);
  return kQStatusCodeSuccess;
}

std::vector<Ref<Node>> NodesOf(QCNode* handle, QCContainer* nodes) {
  std::vector<Ref<Node>> found;
  if (const Container* container = As<Container>(nodes); container && container->Size()) {
    for (Object* item : container->items) {
      if (auto* node = dynamic_cast<Node*>(item)) found.emplace_back(node);
    }
  } else if (Node* node = As<Node>(handle)) {
    found.emplace_back(node);
  }
  return found;
}

QCStatus* MultiStatusOf(const std::vector<NodeFailure>& failures) {
  auto* status = new Status;
  for (const NodeFailure& each : failures) {
    const Ref<Object> failure(As<Status>(FailureOf(each.code)));
    auto* failed = static_cast<Status*>(static_cast<Object*>(failure));
    failed->AttachObject(HandleAs<QCBase*>(static_cast<Node*>(each.node)));
    status->AddSubStatus(HandleOf(failed));
  }
  return HandleOf(status);
}

void AddNodeOperations(QNodeInterface& procs) {
  procs.SupportsOperation = [](QCNode* handle, int32_t operation, QCNode*, QCString* label) {
    Node* node = As<Node>(handle);
    FillLabel(label, operation, node, false);
    return node && Supports(*node, operation);
  };
  procs.MultiSupportsOperation = [](QCNode* handle, int32_t operation, QCNode*, QCContainer* nodes,
                                    QCString* label) {
    const std::vector<Ref<Node>> all = NodesOf(handle, nodes);
    FillLabel(label, operation, all.empty() ? As<Node>(handle) : static_cast<Node*>(all.front()),
              all.size() > 1);
    if (all.empty()) return false;
    for (Node* node : all) {
      if (!Supports(*node, operation)) return false;
    }
    return true;
  };
  procs.CanDrop = CanDrop;
  procs.DeleteUI = [](QCNode* handle, QCContainer* nodes, platform::WindowRef parent,
                      QCFlags* flags) {
    const std::vector<Ref<Node>> all = NodesOf(handle, nodes);
    if (ostrel::q::QUILayerInterface* layer = DialogsFor(all)) {
      if (AreAllVersions(all)) {
        const LayerContainer versions(all);
        Ref<Status> status(new Status);
        layer->DeleteVersions(versions.handle(), parent, HandleOf(static_cast<Status*>(status)));
        return HandleOf(std::move(status).Lend());
      }
      if (WorkspaceProject* project = SoleProjectOf(all)) {
        return ChangeThroughLayer(*layer, *project, all, parent, flags, false);
      }
    }
    return ForEachNode(handle, nodes, [](Node& node) {
      if (auto* version = dynamic_cast<VersionNode*>(&node)) return DeleteVersion(*version);
      if (auto* disk = dynamic_cast<DiskNode*>(&node)) return TrashDiskItem(*disk);
      WorkspaceAsset* asset = WorkspaceAssetOf(node);
      return asset ? TrashAsset(*asset) : kQStatusCodeBadParameterPassed;
    });
  };
  procs.RestoreUI = [](QCNode* handle, QCContainer* nodes, platform::WindowRef parent,
                       QCFlags* flags) {
    const std::vector<Ref<Node>> all = NodesOf(handle, nodes);
    ostrel::q::QUILayerInterface* layer = DialogsFor(all);
    if (WorkspaceProject* project = layer ? SoleProjectOf(all) : nullptr) {
      return ChangeThroughLayer(*layer, *project, all, parent, flags, true);
    }
    return ForEachNode(handle, nodes, [](Node& node) {
      WorkspaceAsset* asset = WorkspaceAssetOf(node);
      return asset ? RestoreAsset(*asset) : kQStatusCodeBadParameterPassed;
    });
  };
  procs.ExpungeUI = [](QCNode* handle, QCContainer* nodes, platform::WindowRef parent, QCFlags*) {
    ostrel::q::QUILayerInterface* layer = DialogsFor(NodesOf(handle, nodes));
    if (layer && !layer->ConfirmPermanentDelete(parent)) return FailureOf(kQStatusCodeCancelled);
    return ForEachNode(handle, nodes, ExpungeAsset);
  };
  procs.MarkInUseUI = [](QCNode* handle, QCContainer* nodes, platform::WindowRef, QCFlags*) {
    return ForEachNode(handle, nodes, MarkInUse);
  };
  // The client asks for one comment for all the files; without a client they have none.
  procs.CheckInUI = [](QCNode* handle, QCContainer* nodes, platform::WindowRef parent, QCFlags*) {
    std::vector<Ref<WorkspaceAsset>> files;
    std::vector<Ref<Node>> asked;
    for (Node* node : NodesOf(handle, nodes)) {
      if (WorkspaceAsset* file = WorkspaceAssetOf(*node)) {
        files.emplace_back(file);
        asked.emplace_back(node);
      }
    }
    std::u16string comment;
    if (ostrel::q::QUILayerInterface* layer = DialogsFor(asked)) {
      const LayerContainer container(asked);
      const Ref<Object> text(As<Object>(NewString(u"")));
      Ref<Status> unused(new Status);
      QCString* text_handle = HandleAs<QCString*>(static_cast<Object*>(text));
      if (!layer->GetBatchVersionComments(text_handle, container.handle(), parent,
                                          HandleOf(static_cast<Status*>(unused)))) {
        return FailureOf(kQStatusCodeCancelled);
      }
      comment = TextOf(text_handle);
    }
    std::optional<Transfer> transfer;
    if (!files.empty()) {
      transfer.emplace(files.front()->project().GetServer()->session(), u"Checking In",
                       WorkingCopyBytes(files));
    }
    return ForEachNode(handle, nodes, [&transfer, &comment](Node& node) {
      WorkspaceAsset* file = WorkspaceAssetOf(node);
      return file ? CheckInFile(*file, comment, transfer ? &*transfer : nullptr)
                  : kQStatusCodeBadParameterPassed;
    });
  };
  // Each file whose local changes go asks first; what the user keeps is no failure.
  procs.RevertUI = [](QCNode* handle, QCContainer* nodes, platform::WindowRef parent, QCFlags*) {
    std::vector<Ref<Node>> agreed = NodesOf(handle, nodes);
    if (ostrel::q::QUILayerInterface* layer = DialogsFor(agreed)) {
      std::erase_if(agreed, [&](Node* node) {
        WorkspaceAsset* file = WorkspaceAssetOf(*node);
        return file && !layer->ConfirmRevertToLastVersion(HandleAs<QCFile*>(file), parent);
      });
      if (agreed.empty()) return FailureOf(kQStatusCodeCancelled);
    }
    const LayerContainer files(agreed);
    return ForEachNode(nullptr, files.handle(), RevertFile);
  };
  // Takes visited Workspaces off the list, and working copies of files to the trash once the user
  // agrees.
  procs.RemoveUI = [](QCNode* handle, QCContainer* nodes, platform::WindowRef parent, QCFlags*) {
    const std::vector<Ref<Node>> all = NodesOf(handle, nodes);
    std::vector<Ref<Node>> files;
    std::ranges::copy_if(all, std::back_inserter(files), [](Node* node) {
      const WorkspaceAsset* file = WorkspaceAssetOf(*node);
      return file && file->IsFile();
    });
    if (ostrel::q::QUILayerInterface* layer = files.empty() ? nullptr : DialogsFor(files)) {
      const LayerContainer asked(files);
      Ref<Status> unused(new Status);
      if (!layer->ConfirmDeleteLocalFile(asked.handle(), parent,
                                         HandleOf(static_cast<Status*>(unused)))) {
        return FailureOf(kQStatusCodeCancelled);
      }
    }
    const LayerContainer removed(all);
    return ForEachNode(nullptr, removed.handle(), [](Node& node) {
      if (WorkspaceAsset* file = WorkspaceAssetOf(node); file && file->IsFile()) {
        return TrashWorkingCopy(*file);
      }
      auto* server = dynamic_cast<ServerNode*>(&node);
      return server && Supports(node, kRemoveFromList) ? UnvisitWorkspace(*server)
                                                       : kQStatusCodeBadParameterPassed;
    });
  };
  procs.DataRelease = [](QCNode* handle, QCFlags*) {
    if (Node* node = As<Node>(handle)) node->ReleaseData();
  };
  // Nothing of the stand-in's waits: every listing and every read answers at once, so no work
  // can be put first.
  procs.PriorityInterest = [](QCNode*, QCFlags*) {};
  procs.RevokeUI = [](QCNode* handle, QCContainer* nodes, platform::WindowRef, QCFlags*) {
    return ForEachNode(handle, nodes, RevokeLogin);
  };
  procs.PromoteUI = [](QCNode* handle, platform::WindowRef parent, QCFlags*) {
    const std::vector<Ref<Node>> all = NodesOf(handle, nullptr);
    auto* version = all.empty() ? nullptr : dynamic_cast<VersionNode*>(static_cast<Node*>(all[0]));
    if (ostrel::q::QUILayerInterface* layer = version ? DialogsFor(all) : nullptr) {
      Ref<Status> status(new Status);
      // A user who declined has nothing to be told.
      if (!layer->PromoteVersion(HandleOf(version), parent,
                                 HandleOf(static_cast<Status*>(status))) &&
          status->IsSuccess()) {
        return FailureOf(kQStatusCodeCancelled);
      }
      return HandleOf(std::move(status).Lend());
    }
    return ForEachNode(handle, nullptr, [](Node& node) {
      auto* version = dynamic_cast<VersionNode*>(&node);
      return version ? PromoteVersion(*version, u"") : kQStatusCodeBadParameterPassed;
    });
  };
}

}  // namespace standins

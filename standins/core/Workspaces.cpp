// The interfaces of Workspaces, projects and assets. Each reads the node behind its handle; what a
// node cannot answer, it answers as a thing that is not there.
#include "platform/system/Files.h"
#include "platform/system/Global.h"
#include "standins/TestAids.h"
#include "standins/core/Disk.h"
#include "standins/core/Editing.h"
#include "standins/core/Locations.h"
#include "standins/core/Object.h"
#include "standins/core/Operations.h"
#include "standins/core/Presentation.h"
#include "standins/core/Session.h"
#include "standins/core/Status.h"
#include "standins/core/Tree.h"
#include "standins/core/Values.h"
#include "tessaryui/core/core_interfaces.h"
#include "tessaryui/standins.h"

namespace standins {
namespace {

// Offers the procedures, with those that are left answering that there is no such thing.
template <class Interface>
void OfferKnowingNoneElse(Interface procs) {
  FillUnset(procs, kKnowsNone);
  Offer(procs);
}

template <std::u16string ServerNode::Record::*Field>
QCString* ServerText(QCServer* handle) {
  const ServerNode* server = As<ServerNode>(handle);
  return server ? NewString(server->record().*Field) : nullptr;
}

// Calls a method of the object behind a handle, if it is of that class; else answers as for a
// thing that is not there.
template <class T, auto Method>
struct Call {
  template <class Result, class Handle, class... Arguments>
  operator Proc<Result, Handle, Arguments...>() const {
    return [](Handle handle, Arguments... arguments) -> Result {
      T* object = As<T>(handle);
      if (!object) return Failure<Result>(kQStatusCodeNoSuchResource);
      using Answer = std::invoke_result_t<decltype(Method), T&, Arguments...>;
      if constexpr (std::is_same_v<Result, QCString*> &&
                    std::is_convertible_v<Answer, std::u16string_view>) {
        return NewString(std::invoke(Method, *object, arguments...));
      } else if constexpr (std::is_pointer_v<Result> && std::is_pointer_v<Answer>) {
        return HandleAs<Result>(std::invoke(Method, *object, arguments...));
      } else {
        return std::invoke(Method, *object, arguments...);
      }
    };
  }
};

template <auto Method, class T = decltype(ClassOf(Method))>
inline constexpr Call<T, Method> kCall;

// Answers an object through a pointer, with a reference for the client.
template <class Handle>
QCStatus* Answer(Object* object, Handle** out) {
  if (!out) return NewFailure(kQStatusCodeBadParameterPassed);
  if (object) object->AddRef();
  *out = HandleAs<Handle*>(object);
  return object ? NewSuccess() : NewFailure(kQStatusCodeNoSuchResource);
}

QServerInterface ServerProcs() {
  QServerInterface procs;
  procs.GetOrigin = [](QCServer* handle) {
    const ServerNode* server = As<ServerNode>(handle);
    return server ? server->record().origin : 0;
  };
  procs.GetName = ServerText<&ServerNode::Record::name>;
  procs.GetLocation = ServerText<&ServerNode::Record::location>;
  procs.GetVersion = ServerText<&ServerNode::Record::version>;
  procs.GetGUID = ServerText<&ServerNode::Record::guid>;
  procs.GetServerURL = ServerText<&ServerNode::Record::address>;
  procs.GetLocalNickname = [](QCServer* handle) -> QCString* {
    const ServerNode* server = As<ServerNode>(handle);
    if (!server) return nullptr;
    const ServerNode::Record& record = server->record();
    return NewString(record.nickname.empty() ? record.name : record.nickname);
  };
  procs.GetProviderName = ServerText<&ServerNode::Record::provider>;
  procs.GetOnline = [](QCServer* handle) {
    const ServerNode* server = As<ServerNode>(handle);
    return server && server->record().online;
  };
  procs.IsLocal = [](QCServer* handle) {
    const ServerNode* server = As<ServerNode>(handle);
    return server && server->record().is_local;
  };
  procs.IsBroadcasting = [](QCServer* handle) {
    const ServerNode* server = As<ServerNode>(handle);
    return server && server->record().broadcasts;
  };
  return procs;
}

QProjectInterface ProjectProcs() {
  QProjectInterface procs;
  procs.GetServer = [](QCProject* handle) -> QCServer* {
    ProjectNode* project = As<ProjectNode>(handle);
    return project ? HandleOf(project->GetServer()) : nullptr;
  };
  procs.GetName = kCall<&ProjectNode::GetName>;
  procs.GetUserinfo = kCall<&ProjectNode::GetUserinfo>;
  procs.GetProjectURL = [](QCProject* handle) -> QCURL* {
    ProjectNode* project = As<ProjectNode>(handle);
    return project ? HandleOf(project->GetURL()) : nullptr;
  };
  procs.IsShared = kCall<&ProjectNode::IsShared>;
  procs.IsMounted = kCall<&ProjectNode::IsMounted>;
  procs.GetOnline = kCall<&ProjectNode::GetOnline>;
  procs.IsDesktopProject = kCall<&ProjectNode::IsDesktopProject>;
  procs.GetRootAsset = [](QCProject* handle, QCAsset** asset, QCFlags*) {
    ProjectNode* project = As<ProjectNode>(handle);
    return Answer(project ? project->GetRootFolder() : nullptr, asset);
  };
  procs.GetSpecialNode = [](QCProject* handle, int32_t number) -> QCNode* {
    ProjectNode* project = As<ProjectNode>(handle);
    return project ? HandleAs<QCNode*>(project->GetSpecialNode(number)) : nullptr;
  };
  procs.GetAssetForURL = [](QCProject* handle, QCURL* url, QCAsset** asset, QCFlags*) {
    ProjectNode* project = As<ProjectNode>(handle);
    return Answer(project ? project->FindAsset(As<URL>(url)) : nullptr, asset);
  };
  procs.AssetExists = [](QCProject* handle, QCURL* url, bool* exists, bool* is_local) {
    ProjectNode* project = As<ProjectNode>(handle);
    if (!project || !As<URL>(url) || !exists || !is_local) {
      return NewFailure(kQStatusCodeBadParameterPassed);
    }
    const Ref<Asset> asset(project->FindAsset(As<URL>(url)));
    *exists = asset && !asset->IsDeleted();
    const std::u16string path = project->ReplicaPathOf(As<URL>(url));
    std::error_code ignored;
    *is_local = !path.empty() && std::filesystem::exists(platform::PathFromText(path), ignored);
    return NewSuccess();
  };
  return procs;
}

// The core hands on whatever picture the Workspace made; for some files that is a BMP image.
std::u16string_view ThumbnailType(std::string_view bytes) {
  return bytes.starts_with("BM") ? u"image/bmp" : u"image/jpeg";
}

QAssetInterface AssetProcs() {
  QAssetInterface procs;
  procs.GetProject = [](QCAsset* handle) -> QCProject* {
    Asset* asset = As<Asset>(handle);
    return asset ? HandleOf(asset->GetProject()) : nullptr;
  };
  procs.GetURL = [](QCAsset* handle) -> QCURL* {
    Asset* asset = As<Asset>(handle);
    return asset ? HandleOf(asset->GetURL()) : nullptr;
  };
  procs.GetExists = kCall<&Asset::GetExists>;
  procs.GetCreationDate = [](QCAsset* handle, int32_t selector) -> QCDateTime* {
    Asset* asset = As<Asset>(handle);
    const std::optional<int64_t> time = asset ? asset->GetCreationDate(selector) : std::nullopt;
    return time ? NewDateTime(*time) : nullptr;
  };
  procs.GetModificationDate = [](QCAsset* handle, int32_t selector) -> QCDateTime* {
    Asset* asset = As<Asset>(handle);
    const std::optional<int64_t> time = asset ? asset->GetModificationDate(selector) : std::nullopt;
    return time ? NewDateTime(*time) : nullptr;
  };
  procs.GetThumbnail = [](QCAsset* handle) -> QCImage* {
    Asset* asset = As<Asset>(handle);
    if (!asset) return nullptr;
    const std::string bytes = asset->GetThumbnail();
    return KeepImage(asset->KeptThumbnail(), ThumbnailType(bytes),
                     {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  };
  procs.GetIsDeleted = kCall<&Asset::IsDeleted>;
  procs.GetAssetID = kCall<&Asset::GetAssetID>;
  return procs;
}

template <class Handle>
Asset* FileOf(Handle handle) {
  Asset* asset = As<Asset>(handle);
  return asset && asset->IsFile() ? asset : nullptr;
}

QFileInterface FileProcs() {
  QFileInterface procs;
  procs.GetMimeType = [](QCFile* handle, int32_t selector) -> QCString* {
    Asset* file = FileOf(handle);
    return file ? NewString(file->GetMimeType(selector)) : nullptr;
  };
  procs.GetSize64 = [](QCFile* handle, int32_t selector) -> uint64_t {
    Asset* file = FileOf(handle);
    return file ? file->GetSize(selector) : 0;
  };
  procs.GetVersionNumber = [](QCFile* handle, int32_t selector) {
    Asset* file = FileOf(handle);
    return file ? file->GetVersionNumber(selector) : 0;
  };
  procs.GetXMP = [](QCFile* handle, const char** packet, int32_t* length) {
    auto* file = dynamic_cast<WorkspaceAsset*>(FileOf(handle));
    if (!file || !packet || !length) return false;
    // The packet stays as long as the file does, or until it is asked for again.
    const std::string& kept = file->ReadXMP();
    *packet = kept.c_str();
    *length = static_cast<int32_t>(kept.size());
    return !kept.empty();
  };
  procs.GetAlternatesCount = [](QCFile* handle) {
    auto* file = dynamic_cast<WorkspaceAsset*>(FileOf(handle));
    return file ? file->record().alternates : 0;
  };
  procs.IsPreferredAlternate = [](QCFile* handle) {
    auto* file = dynamic_cast<WorkspaceAsset*>(FileOf(handle));
    return file && file->record().is_preferred;
  };
  return procs;
}

// Makes the working-copy folder of a folder in a mounted project; one on the disk is its own.
QCStatus* EnsureReplicaPath(QCFolder* handle) {
  Asset* folder = As<Asset>(handle);
  if (!folder || !folder->IsFolder()) return NewFailure(kQStatusCodeBadParameterPassed);
  const Ref<ProjectNode> project(folder->GetProject());
  const std::u16string path = project ? project->ReplicaPathOf(folder->GetURL()) : u"";
  if (path.empty()) return NewFailure(kQStatusCodeNoMountPoint);
  std::error_code error;
  std::filesystem::create_directories(platform::PathFromText(path), error);
  return error ? NewFailure(kQStatusCodeCantCreateFolder) : NewSuccess();
}

QVersionInterface VersionProcs() {
  QVersionInterface procs;
  procs.GetVersion = kCall<&VersionNode::number>;
  procs.GetComment = [](QCVersion* handle) -> QCString* {
    const VersionNode* version = As<VersionNode>(handle);
    return version ? NewString(version->record().comment) : nullptr;
  };
  procs.GetUserDisplayName = [](QCVersion* handle) -> QCString* {
    const VersionNode* version = As<VersionNode>(handle);
    return version ? NewString(version->record().author_display_name) : nullptr;
  };
  return procs;
}

}  // namespace

void OfferWorkspaces() {
  OfferNodes();
  OfferPlaces();
  QServerInterface server_procs = ServerProcs();
  AddWorkspaceOperations(server_procs);
  OfferKnowingNoneElse(server_procs);
  QProjectInterface project_procs = ProjectProcs();
  AddFileStates(project_procs);
  AddProjectOperations(project_procs);
  AddTransfers(project_procs);
  AddVersionOperations(project_procs);
  AddAlternates(project_procs);
  AddRefreshing(project_procs);
  OfferKnowingNoneElse(project_procs);
  OfferKnowingNoneElse(AssetProcs());
  QFileInterface file_procs = FileProcs();
  AddFileStates(file_procs);
  AddEditingStates(file_procs);
  OfferKnowingNoneElse(file_procs);
  OfferKnowingNoneElse(QFolderInterface{.EnsureReplicaPath = EnsureReplicaPath});
  OfferKnowingNoneElse(VersionProcs());
  QLockInfoInterface lock_procs;
  AddFileStates(lock_procs);
  OfferKnowingNoneElse(lock_procs);
  OfferKnowingNoneElse(PresentationProcs());
  Offer(DocumentProcs());

  // The framework calls nothing of these.
  Offer(QAssetReferenceInterface());
  Offer(QDocumentUtilsInterface());
  Offer(QPluginInterface());
  Offer(QSemaphoreInterface());
  Offer(QServerProgressInterface());
  Offer(QServerSemaphoreInterface());
  Offer(QSoapInterface());
  Offer(QUserInterface());
}

}  // namespace standins

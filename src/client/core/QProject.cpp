#include "client/core/QProject.h"

#include "client/core/QAsset.h"
#include "client/core/QContainer.h"
#include "client/core/QFile.h"
#include "client/core/QFlags.h"
#include "client/core/QFolder.h"
#include "client/core/QLibTables.h"
#include "client/core/QNode.h"
#include "client/core/QServer.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "client/core/QVersion.h"

namespace ostrel::q {
namespace {

const QProjectInterface& Procs() { return CoreProcs<QProjectInterface>(); }

}  // namespace

QString QProject::GetName() const { return QString(Procs().GetName(GetHandle())); }

QServer QProject::GetServer() const { return QServer(Procs().GetServer(GetHandle())); }

QURL QProject::GetProjectURL() const { return QURL(Procs().GetProjectURL(GetHandle())); }

QString QProject::GetUserinfo() const { return QString(Procs().GetUserinfo(GetHandle())); }

QStatus QProject::SetUserinfo(const QString& user_info) const {
  return QStatus(Procs().SetUserinfo(GetHandle(), user_info.GetHandle()));
}

bool QProject::IsShared() const { return Procs().IsShared(GetHandle()); }

bool QProject::IsMounted() const { return Procs().IsMounted(GetHandle()); }

bool QProject::IsDesktopProject() const { return Procs().IsDesktopProject(GetHandle()); }

bool QProject::GetOnline() const { return Procs().GetOnline(GetHandle()); }

QStatus QProject::VerifyConnection(const QFlags& flags) const {
  return QStatus(Procs().VerifyConnection(GetHandle(), flags.GetHandle()));
}

QStatus QProject::GetProjectDetails() const {
  return QStatus(Procs().GetProjectDetails(GetHandle()));
}

QNode QProject::GetSpecialNode(int32_t number) const {
  return QNode(Procs().GetSpecialNode(GetHandle(), number));
}

QStatus QProject::GetRootAsset(QAsset& asset, const QFlags& flags) const {
  return QStatus(Procs().GetRootAsset(GetHandle(), asset.Receive(), flags.GetHandle()));
}

QStatus QProject::GetAssetForID(const QString& id, QAsset& asset, const QFlags& flags) const {
  return QStatus(
      Procs().GetAssetForID(GetHandle(), id.GetHandle(), asset.Receive(), flags.GetHandle()));
}

QStatus QProject::GetAssetForURL(const QURL& url, QAsset& asset, const QFlags& flags) const {
  return QStatus(
      Procs().GetAssetForURL(GetHandle(), url.GetHandle(), asset.Receive(), flags.GetHandle()));
}

QStatus QProject::AssetExists(const QURL& url, bool& exists, bool& is_local) const {
  return QStatus(Procs().AssetExists(GetHandle(), url.GetHandle(), &exists, &is_local));
}

QStatus QProject::ExploreDeletedAssets(QContainer& assets, const QFlags& flags) const {
  return QStatus(Procs().ExploreDeletedAssets(GetHandle(), assets.GetHandle(), flags.GetHandle()));
}

QStatus QProject::SearchText(const QContainer& properties, const QContainer& scope,
                             const QString& text, bool in_comments, QContainer& results,
                             const QFlags& flags) const {
  return QStatus(Procs().SearchText(GetHandle(), properties.GetHandle(), scope.GetHandle(),
                                    text.GetHandle(), in_comments, results.GetHandle(),
                                    flags.GetHandle()));
}

QStatus QProject::RefreshAssets(const QContainer& assets, const QFlags& flags) const {
  return QStatus(Procs().RefreshAssets(GetHandle(), assets.GetHandle(), flags.GetHandle()));
}

QStatus QProject::CreateFolder(const QFolder& parent, const QString& name, QFolder& folder,
                               const QFlags& flags) const {
  return QStatus(Procs().CreateFolder(GetHandle(), parent.GetHandle(), name.GetHandle(),
                                      folder.Receive(), flags.GetHandle()));
}

QStatus QProject::RenameAsset(const QAsset& asset, const QString& name, QAsset& renamed,
                              const QFlags& flags) const {
  return QStatus(Procs().RenameAsset(GetHandle(), asset.GetHandle(), name.GetHandle(),
                                     renamed.Receive(), flags.GetHandle()));
}

QStatus QProject::DeleteAssets(const QContainer& assets, const QFlags& flags) const {
  return QStatus(Procs().DeleteAssets(GetHandle(), assets.GetHandle(), flags.GetHandle()));
}

QStatus QProject::DeleteAssets2(const QContainer& assets, platform::WindowRef parent,
                                const QFlags& flags) const {
  return QStatus(Procs().DeleteAssets2(GetHandle(), assets.GetHandle(), parent, flags.GetHandle()));
}

QStatus QProject::UnDeleteAssets(const QContainer& assets, const QFlags& flags) const {
  return QStatus(Procs().UnDeleteAssets(GetHandle(), assets.GetHandle(), flags.GetHandle()));
}

QStatus QProject::Preflight(int32_t mode, QContainer& files, const QContainer& assets,
                            const QFlags& flags) const {
  return QStatus(Procs().Preflight(GetHandle(), mode, files.GetHandle(), assets.GetHandle(),
                                   flags.GetHandle()));
}

QStatus QProject::Download(const QContainer& assets, const QFlags& flags) const {
  return QStatus(Procs().Download(GetHandle(), assets.GetHandle(), flags.GetHandle()));
}

QStatus QProject::Upload(const QContainer& assets, const QString& comment,
                         const QFlags& flags) const {
  return QStatus(
      Procs().Upload(GetHandle(), assets.GetHandle(), comment.GetHandle(), flags.GetHandle()));
}

QStatus QProject::CheckIn(const QContainer& assets, const QString& comment,
                          const QFlags& flags) const {
  return QStatus(
      Procs().CheckIn(GetHandle(), assets.GetHandle(), comment.GetHandle(), flags.GetHandle()));
}

QStatus QProject::CancelCheckOut(const QContainer& assets, const QFlags& flags) const {
  return QStatus(Procs().CancelCheckOut(GetHandle(), assets.GetHandle(), flags.GetHandle()));
}

QStatus QProject::EnsureVersion(const QFile& file, int32_t& version, const QFlags& flags) const {
  return QStatus(Procs().EnsureVersion(GetHandle(), file.GetHandle(), &version, flags.GetHandle()));
}

QStatus QProject::ExploreVersions(const QFile& file, const QFlags& flags,
                                  QContainer& versions) const {
  return QStatus(Procs().ExploreVersions(GetHandle(), file.GetHandle(), flags.GetHandle(),
                                         versions.GetHandle()));
}

QStatus QProject::PreviewVersion2(const QVersion& version, QString& path,
                                  const QFlags& flags) const {
  return QStatus(Procs().PreviewVersion2(GetHandle(), version.GetHandle(), path.GetHandle(),
                                         flags.GetHandle()));
}

QStatus QProject::RollForward(const QVersion& version, const QString& comment,
                              const QFlags& flags) const {
  return QStatus(Procs().RollForward(GetHandle(), version.GetHandle(), comment.GetHandle(),
                                     flags.GetHandle()));
}

QStatus QProject::DeleteVersions(const QContainer& versions, const QFlags& flags) const {
  return QStatus(Procs().DeleteVersions(GetHandle(), versions.GetHandle(), flags.GetHandle()));
}

QStatus QProject::ExploreAlternates(const QFile& file, const QFlags& flags,
                                    QContainer& alternates) const {
  return QStatus(Procs().ExploreAlternates(GetHandle(), file.GetHandle(), flags.GetHandle(),
                                           alternates.GetHandle()));
}

QStatus QProject::GetPreferredAlternate(const QFile& file, QFile& preferred) const {
  return QStatus(Procs().GetPreferredAlternate(GetHandle(), file.GetHandle(), preferred.Receive()));
}

QStatus QProject::SetPreferredAlternate(const QFile& file) const {
  return QStatus(Procs().SetPreferredAlternate(GetHandle(), file.GetHandle()));
}

QStatus QProject::RemoveAlternates(const QContainer& files) const {
  return QStatus(Procs().RemoveAlternates(GetHandle(), files.GetHandle()));
}

}  // namespace ostrel::q

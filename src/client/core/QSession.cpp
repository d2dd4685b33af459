#include "client/core/QSession.h"

#include "client/core/QAsset.h"
#include "client/core/QAttributeList.h"
#include "client/core/QContainer.h"
#include "client/core/QFavorite.h"
#include "client/core/QFile.h"
#include "client/core/QFileSpec.h"
#include "client/core/QFlags.h"
#include "client/core/QFolder.h"
#include "client/core/QLibTables.h"
#include "client/core/QNode.h"
#include "client/core/QProject.h"
#include "client/core/QServer.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"

namespace ostrel::q {
namespace {

const QSessionInterface& Procs() { return CoreProcs<QSessionInterface>(); }

}  // namespace

QString QSession::GetApplicationName(bool full_name) const {
  return QString(Procs().GetApplicationName(GetHandle(), full_name));
}

QString QSession::GetProductID() const { return QString(Procs().GetProductID(GetHandle())); }

QString QSession::GetLocale() const { return QString(Procs().GetLocale(GetHandle())); }

QFileSpec QSession::GetDictionaryPath() const {
  return QFileSpec(Procs().GetDictionaryPath(GetHandle()));
}

int32_t QSession::GetPreferenceState() const { return Procs().GetPreferenceState(GetHandle()); }

bool QSession::GetSettingsValue(const QString& section, const QString& key, QString& value,
                                const QString& default_value) const {
  return Procs().GetSettingsValue(GetHandle(), section.GetHandle(), key.GetHandle(),
                                  value.GetHandle(), default_value.GetHandle());
}

bool QSession::SetSettingsValue(const QString& section, const QString& key,
                                const QString& value) const {
  return Procs().SetSettingsValue(GetHandle(), section.GetHandle(), key.GetHandle(),
                                  value.GetHandle());
}

void QSession::SetUILayerInterface(QUILayerInterface* layer) const {
  Procs().SetUILayerInterface(GetHandle(), layer);
}

void QSession::SetLocalizationStrings(const QAttributeList& strings) const {
  Procs().SetLocalizationStrings(GetHandle(), strings.GetHandle());
}

void QSession::SuppressUI(bool suppress) const { Procs().SuppressUI(GetHandle(), suppress); }

bool QSession::SuppressUIIsEnabled() const { return Procs().SuppressUIIsEnabled(GetHandle()); }

platform::WindowRef QSession::GetParentWindow() const {
  return Procs().GetParentWindow(GetHandle());
}

void QSession::ErrorUI(platform::WindowRef parent, const QStatus& status) const {
  Procs().ErrorUI(GetHandle(), parent, status.GetHandle());
}

void QSession::PushNotifyCallback(QNotifyCallback callback, void* reference_value,
                                  int32_t kind) const {
  Procs().PushNotifyCallback(GetHandle(), callback, reference_value, kind);
}

bool QSession::TopNotifyCallback(QNotifyCallback& callback) const {
  return Procs().TopNotifyCallback(GetHandle(), &callback);
}

void QSession::PopNotifyCallback() const { Procs().PopNotifyCallback(GetHandle()); }

bool QSession::Pump(const QFlags& flags) const {
  return Procs().Pump(GetHandle(), flags.GetHandle());
}

void QSession::PumpUI(platform::WindowRef parent, const QFlags& flags) const {
  Procs().PumpUI(GetHandle(), parent, flags.GetHandle());
}

bool QSession::IsSpinning(int32_t selector) const {
  return Procs().IsSpinning(GetHandle(), selector);
}

QStatus QSession::ExploreServers(QContainer& servers, const QFlags& flags) const {
  return QStatus(Procs().ExploreServers(GetHandle(), servers.GetHandle(), flags.GetHandle()));
}

QServer QSession::FindServer(const QString& url, const QString& provider) const {
  return QServer(Procs().FindServer(GetHandle(), url.GetHandle(), provider.GetHandle()));
}

QServer QSession::DeclareServer(const QString& url, const QString& provider) const {
  return QServer(Procs().DeclareServer(GetHandle(), url.GetHandle(), provider.GetHandle()));
}

QStatus QSession::ConnectServer(const QString& url, const QString& provider, QServer& server,
                                const QFlags& flags) const {
  return QStatus(Procs().ConnectServer(GetHandle(), url.GetHandle(), provider.GetHandle(),
                                       server.Receive(), flags.GetHandle()));
}

QStatus QSession::VisitServer(const QServer& server) const {
  return QStatus(Procs().VisitServer(GetHandle(), server.GetHandle()));
}

QStatus QSession::UnvisitServer(const QServer& server) const {
  return QStatus(Procs().UnvisitServer(GetHandle(), server.GetHandle()));
}

QProject QSession::FindProjectForURL(const QURL& url) const {
  return QProject(Procs().FindProjectForURL(GetHandle(), url.GetHandle()));
}

QProject QSession::FindProjectForReplicaPath(const QString& path) const {
  return QProject(Procs().FindProjectForReplicaPath(GetHandle(), path.GetHandle()));
}

QProject QSession::FindProjectForReplicaSpec(const QFileSpec& spec) const {
  return QProject(Procs().FindProjectForReplicaSpec(GetHandle(), spec.GetHandle()));
}

QStatus QSession::GetKnownProjectForURL(const QURL& url, QProject& project) const {
  return QStatus(Procs().GetKnownProjectForURL(GetHandle(), url.GetHandle(), project.Receive()));
}

QStatus QSession::GetKnownProjectFile(const QString& url, QProject& project, QFile& file,
                                      const QFlags& flags) const {
  return QStatus(Procs().GetKnownProjectFile(GetHandle(), url.GetHandle(), project.Receive(),
                                             file.Receive(), flags.GetHandle()));
}

QStatus QSession::GetKnownProjectAssetForURL(const QURL& url, QProject& project, QAsset& asset,
                                             const QFlags& flags) const {
  return QStatus(Procs().GetKnownProjectAssetForURL(GetHandle(), url.GetHandle(), project.Receive(),
                                                    asset.Receive(), flags.GetHandle()));
}

QStatus QSession::GetKnownProjectFolderForURL(const QURL& url, QProject& project, QFolder& folder,
                                              const QFlags& flags) const {
  return QStatus(Procs().GetKnownProjectFolderForURL(
      GetHandle(), url.GetHandle(), project.Receive(), folder.Receive(), flags.GetHandle()));
}

QStatus QSession::MountProject(const QProject& project) const {
  return QStatus(Procs().MountProject(GetHandle(), project.GetHandle()));
}

QStatus QSession::MountProjectIn(const QProject& project, const QString& folder_path) const {
  return QStatus(Procs().MountProjectIn(GetHandle(), project.GetHandle(), folder_path.GetHandle()));
}

QStatus QSession::UnmountProject(const QProject& project, const QFlags& flags) const {
  return QStatus(Procs().UnmountProject(GetHandle(), project.GetHandle(), flags.GetHandle()));
}

bool QSession::IsEditing(const QString& path, QContainer& product_ids, QContainer& names,
                         bool first_option, bool second_option, bool third_option) const {
  return Procs().IsEditing(GetHandle(), path.GetHandle(), product_ids.GetHandle(),
                           names.GetHandle(), first_option, second_option, third_option);
}

bool QSession::IsLinked(const QString& path, QContainer& product_ids, QContainer& names,
                        bool option) const {
  return Procs().IsLinked(GetHandle(), path.GetHandle(), product_ids.GetHandle(), names.GetHandle(),
                          option);
}

QURL QSession::GetURL(const QString& url_or_path) const {
  return QURL(Procs().GetURL(GetHandle(), url_or_path.GetHandle()));
}

QURL QSession::GetURLForFilePath(const QString& path) const {
  return QURL(Procs().GetURLForFilePath(GetHandle(), path.GetHandle()));
}

QURL QSession::GetKnownURL(const QString& path) const {
  return QURL(Procs().GetKnownURL(GetHandle(), path.GetHandle()));
}

QURL QSession::GetKnownURLForReplica(const QString& path) const {
  return QURL(Procs().GetKnownURLForReplica(GetHandle(), path.GetHandle()));
}

QNode QSession::GetKnownNode(const QURL& url) const {
  return QNode(Procs().GetKnownNode(GetHandle(), url.GetHandle()));
}

QNode QSession::GetSpecialNode(int32_t number) const {
  return QNode(Procs().GetSpecialNode(GetHandle(), number));
}

QURL QSession::GetSpecialNodeURL(int32_t number) const {
  return QURL(Procs().GetSpecialNodeURL(GetHandle(), number));
}

int32_t QSession::AcquireInterest(int32_t changes) const {
  return Procs().AcquireInterest(GetHandle(), changes);
}

void QSession::RelinquishInterest(int32_t interest) const {
  Procs().RelinquishInterest(GetHandle(), interest);
}

QNode QSession::GetAffectedIndexedNode(int32_t interest, int32_t index) const {
  return QNode(Procs().GetAffectedIndexedNode(GetHandle(), interest, index));
}

void QSession::ExploreAffectedNodes(int32_t interest, QContainer& nodes) const {
  Procs().ExploreAffectedNodes(GetHandle(), interest, nodes.GetHandle());
}

bool QSession::IsAffectedNode(int32_t interest, const QNode& node) const {
  return Procs().IsAffectedNode(GetHandle(), interest, node.GetHandle());
}

void QSession::AcknowledgeAffectedNode(int32_t interest, const QNode& node) const {
  Procs().AcknowledgeAffectedNode(GetHandle(), interest, node.GetHandle());
}

QTypedContainer<QFavorite> QSession::GetPlaces() const {
  return QTypedContainer<QFavorite>(Procs().GetPlaces(GetHandle()));
}

QFavorite QSession::GetFavoriteForPlace(int32_t place_type) const {
  return QFavorite(Procs().GetFavoriteForPlace(GetHandle(), place_type));
}

QTypedContainer<QFavorite> QSession::GetFavorites() const {
  return QTypedContainer<QFavorite>(Procs().GetFavorites(GetHandle()));
}

bool QSession::AddFavorite(const QFavorite& favorite) const {
  return Procs().AddFavorite(GetHandle(), favorite.GetHandle());
}

bool QSession::RemoveFavorite(const QFavorite& favorite) const {
  return Procs().RemoveFavorite(GetHandle(), favorite.GetHandle());
}

}  // namespace ostrel::q

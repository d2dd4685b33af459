#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// The client's connection to the core: settings, callbacks, and the way to every other object.
class QSession : public QReferenceType<QCSession> {
 public:
  static constexpr const char* kCoreType = "QCSession";

  using QReferenceType::QReferenceType;

  // The client

  QString GetApplicationName(bool full_name) const;
  QString GetProductID() const;
  QString GetLocale() const;
  // The folder of the locale files.
  QFileSpec GetDictionaryPath() const;
  int32_t GetPreferenceState() const;
  bool GetSettingsValue(const QString& section, const QString& key, QString& value,
                        const QString& default_value) const;
  bool SetSettingsValue(const QString& section, const QString& key, const QString& value) const;

  // The user interface

  // The layer stays the caller's. Null withdraws it.
  void SetUILayerInterface(QUILayerInterface* layer) const;
  void SetLocalizationStrings(const QAttributeList& strings) const;
  void SuppressUI(bool suppress) const;
  bool SuppressUIIsEnabled() const;
  platform::WindowRef GetParentWindow() const;
  // Lets the core show a failure in its own way.
  void ErrorUI(platform::WindowRef parent, const QStatus& status) const;
  void PushNotifyCallback(QNotifyCallback callback, void* reference_value, int32_t kind) const;
  bool TopNotifyCallback(QNotifyCallback& callback) const;
  void PopNotifyCallback() const;
  // Lets the core do pending work. True if there is work for the user interface.
  bool Pump(const QFlags& flags) const;
  void PumpUI(platform::WindowRef parent, const QFlags& flags) const;
  bool IsSpinning(int32_t selector) const;

  // Servers

  QStatus ExploreServers(QContainer& servers, const QFlags& flags) const;
  QServer FindServer(const QString& url, const QString& provider) const;
  QServer DeclareServer(const QString& url, const QString& provider) const;
  QStatus ConnectServer(const QString& url, const QString& provider, QServer& server,
                        const QFlags& flags) const;
  QStatus VisitServer(const QServer& server) const;
  QStatus UnvisitServer(const QServer& server) const;

  // Projects and their assets

  QProject FindProjectForURL(const QURL& url) const;
  QProject FindProjectForReplicaPath(const QString& path) const;
  QProject FindProjectForReplicaSpec(const QFileSpec& spec) const;
  QStatus GetKnownProjectForURL(const QURL& url, QProject& project) const;
  QStatus GetKnownProjectFile(const QString& url, QProject& project, QFile& file,
                              const QFlags& flags) const;
  QStatus GetKnownProjectAssetForURL(const QURL& url, QProject& project, QAsset& asset,
                                     const QFlags& flags) const;
  QStatus GetKnownProjectFolderForURL(const QURL& url, QProject& project, QFolder& folder,
                                      const QFlags& flags) const;
  QStatus MountProject(const QProject& project) const;
  QStatus MountProjectIn(const QProject& project, const QString& folder_path) const;
  QStatus UnmountProject(const QProject& project, const QFlags& flags) const;
  // Whether applications have the working copy open; fills the containers with who they are.
  bool IsEditing(const QString& path, QContainer& product_ids, QContainer& names, bool first_option,
                 bool second_option, bool third_option) const;
  // The same for applications that link to the working copy.
  bool IsLinked(const QString& path, QContainer& product_ids, QContainer& names, bool option) const;

  // URLs

  QURL GetURL(const QString& url_or_path) const;
  QURL GetURLForFilePath(const QString& path) const;
  QURL GetKnownURL(const QString& path) const;
  QURL GetKnownURLForReplica(const QString& path) const;

  // Nodes and notices of their changes

  QNode GetKnownNode(const QURL& url) const;
  QNode GetSpecialNode(int32_t number) const;
  QURL GetSpecialNodeURL(int32_t number) const;
  // Answers the interest code to register on nodes.
  int32_t AcquireInterest(int32_t changes) const;
  void RelinquishInterest(int32_t interest) const;
  QNode GetAffectedIndexedNode(int32_t interest, int32_t index) const;
  void ExploreAffectedNodes(int32_t interest, QContainer& nodes) const;
  bool IsAffectedNode(int32_t interest, const QNode& node) const;
  void AcknowledgeAffectedNode(int32_t interest, const QNode& node) const;

  // Places and favourites

  QTypedContainer<QFavorite> GetPlaces() const;
  QFavorite GetFavoriteForPlace(int32_t place_type) const;
  QTypedContainer<QFavorite> GetFavorites() const;
  bool AddFavorite(const QFavorite& favorite) const;
  bool RemoveFavorite(const QFavorite& favorite) const;
};

}  // namespace ostrel::q

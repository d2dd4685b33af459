#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// A project of a Workspace, and the operations on its assets.
class QProject : public QReferenceType<QCProject> {
 public:
  static constexpr const char* kCoreType = "QCProject";

  using QReferenceType::QReferenceType;

  QString GetName() const;
  QServer GetServer() const;
  QURL GetProjectURL() const;
  QString GetUserinfo() const;
  QStatus SetUserinfo(const QString& user_info) const;
  bool IsShared() const;
  bool IsMounted() const;
  bool IsDesktopProject() const;
  bool GetOnline() const;
  QStatus VerifyConnection(const QFlags& flags) const;
  QStatus GetProjectDetails() const;
  QNode GetSpecialNode(int32_t number) const;

  // Finding assets

  QStatus GetRootAsset(QAsset& asset, const QFlags& flags) const;
  QStatus GetAssetForID(const QString& id, QAsset& asset, const QFlags& flags) const;
  QStatus GetAssetForURL(const QURL& url, QAsset& asset, const QFlags& flags) const;
  QStatus AssetExists(const QURL& url, bool& exists, bool& is_local) const;
  QStatus ExploreDeletedAssets(QContainer& assets, const QFlags& flags) const;
  QStatus SearchText(const QContainer& properties, const QContainer& scope, const QString& text,
                     bool in_comments, QContainer& results, const QFlags& flags) const;
  QStatus RefreshAssets(const QContainer& assets, const QFlags& flags) const;

  // Changing assets

  QStatus CreateFolder(const QFolder& parent, const QString& name, QFolder& folder,
                       const QFlags& flags) const;
  QStatus RenameAsset(const QAsset& asset, const QString& name, QAsset& renamed,
                      const QFlags& flags) const;
  QStatus DeleteAssets(const QContainer& assets, const QFlags& flags) const;
  QStatus DeleteAssets2(const QContainer& assets, platform::WindowRef parent,
                        const QFlags& flags) const;
  QStatus UnDeleteAssets(const QContainer& assets, const QFlags& flags) const;

  // Working copies

  // Fills the first container with the files that synchronising the assets would touch.
  QStatus Preflight(int32_t mode, QContainer& files, const QContainer& assets,
                    const QFlags& flags) const;
  QStatus Download(const QContainer& assets, const QFlags& flags) const;
  QStatus Upload(const QContainer& assets, const QString& comment, const QFlags& flags) const;
  QStatus CheckIn(const QContainer& assets, const QString& comment, const QFlags& flags) const;
  QStatus CancelCheckOut(const QContainer& assets, const QFlags& flags) const;

  // Versions

  QStatus EnsureVersion(const QFile& file, int32_t& version, const QFlags& flags) const;
  QStatus ExploreVersions(const QFile& file, const QFlags& flags, QContainer& versions) const;
  QStatus PreviewVersion2(const QVersion& version, QString& path, const QFlags& flags) const;
  QStatus RollForward(const QVersion& version, const QString& comment, const QFlags& flags) const;
  QStatus DeleteVersions(const QContainer& versions, const QFlags& flags) const;

  // Alternates

  QStatus ExploreAlternates(const QFile& file, const QFlags& flags, QContainer& alternates) const;
  QStatus GetPreferredAlternate(const QFile& file, QFile& preferred) const;
  QStatus SetPreferredAlternate(const QFile& file) const;
  QStatus RemoveAlternates(const QContainer& files) const;
};

}  // namespace ostrel::q

#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// A Workspace: a server that holds projects.
class QServer : public QReferenceType<QCServer> {
 public:
  static constexpr const char* kCoreType = "QCServer";

  using QReferenceType::QReferenceType;

  QString GetName() const;
  QString GetLocalNickname() const;
  QString GetLocation() const;
  QString GetVersion() const;
  QString GetServerURL() const;
  QString GetGUID() const;
  QString GetProviderName() const;
  int32_t GetOrigin() const;
  bool GetOnline() const;
  bool IsLocal() const;
  bool IsBroadcasting() const;
  QStatus VerifyConnection(const QFlags& flags) const;
  QStatus CreateProject(const QString& name, const QString& user_info, const QFlags& flags,
                        QProject& project) const;
  QStatus DeleteProject(const QProject& project, const QFlags& flags) const;
  QStatus RenameProject(const QProject& project, const QString& name, const QFlags& flags) const;
  QStatus ShareProject(const QProject& project, const QFlags& flags) const;
  QStatus UnShareProject(const QProject& project, const QFlags& flags) const;
};

}  // namespace ostrel::q

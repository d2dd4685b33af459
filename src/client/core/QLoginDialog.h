#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// The core's request for credentials, and the place for the user's answer.
class QLoginDialog : public QReferenceType<QCLoginDialog> {
 public:
  static constexpr const char* kCoreType = "QCLoginDialog";

  using QReferenceType::QReferenceType;

  int32_t GetLoginType() const;
  QString GetServerName() const;
  QString GetProjectName() const;
  QString GetRealm() const;
  int32_t GetRetries() const;
  platform::WindowRef GetParentWindow() const;
  QString GetUser() const;
  QString GetPassword() const;
  void SetUser(const QString& user) const;
  void SetPassword(const QString& password) const;
  void SetPersist(bool persist) const;
  void SetCanceled() const;
};

}  // namespace ostrel::q

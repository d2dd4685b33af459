#include "client/core/QLoginDialog.h"

#include "client/core/QLibTables.h"
#include "client/core/QString.h"

namespace ostrel::q {
namespace {

const QLoginDialogInterface& Procs() { return CoreProcs<QLoginDialogInterface>(); }

}  // namespace

int32_t QLoginDialog::GetLoginType() const { return Procs().GetLoginType(GetHandle()); }

QString QLoginDialog::GetServerName() const { return QString(Procs().GetServerName(GetHandle())); }

QString QLoginDialog::GetProjectName() const {
  return QString(Procs().GetProjectName(GetHandle()));
}

QString QLoginDialog::GetRealm() const { return QString(Procs().GetRealm(GetHandle())); }

int32_t QLoginDialog::GetRetries() const { return Procs().GetRetries(GetHandle()); }

platform::WindowRef QLoginDialog::GetParentWindow() const {
  return Procs().GetParentWindow(GetHandle());
}

QString QLoginDialog::GetUser() const { return QString(Procs().GetUser(GetHandle())); }

QString QLoginDialog::GetPassword() const { return QString(Procs().GetPassword(GetHandle())); }

void QLoginDialog::SetUser(const QString& user) const {
  Procs().SetUser(GetHandle(), user.GetHandle());
}

void QLoginDialog::SetPassword(const QString& password) const {
  Procs().SetPassword(GetHandle(), password.GetHandle());
}

void QLoginDialog::SetPersist(bool persist) const { Procs().SetPersist(GetHandle(), persist); }

void QLoginDialog::SetCanceled() const { Procs().SetCanceled(GetHandle()); }

}  // namespace ostrel::q

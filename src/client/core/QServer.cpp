#include "client/core/QServer.h"

#include "client/core/QFlags.h"
#include "client/core/QLibTables.h"
#include "client/core/QProject.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"

namespace ostrel::q {
namespace {

const QServerInterface& Procs() { return CoreProcs<QServerInterface>(); }

}  // namespace

QString QServer::GetName() const { return QString(Procs().GetName(GetHandle())); }

QString QServer::GetLocalNickname() const { return QString(Procs().GetLocalNickname(GetHandle())); }

QString QServer::GetLocation() const { return QString(Procs().GetLocation(GetHandle())); }

QString QServer::GetVersion() const { return QString(Procs().GetVersion(GetHandle())); }

QString QServer::GetServerURL() const { return QString(Procs().GetServerURL(GetHandle())); }

QString QServer::GetGUID() const { return QString(Procs().GetGUID(GetHandle())); }

QString QServer::GetProviderName() const { return QString(Procs().GetProviderName(GetHandle())); }

int32_t QServer::GetOrigin() const { return Procs().GetOrigin(GetHandle()); }

bool QServer::GetOnline() const { return Procs().GetOnline(GetHandle()); }

bool QServer::IsLocal() const { return Procs().IsLocal(GetHandle()); }

bool QServer::IsBroadcasting() const { return Procs().IsBroadcasting(GetHandle()); }

QStatus QServer::VerifyConnection(const QFlags& flags) const {
  return QStatus(Procs().VerifyConnection(GetHandle(), flags.GetHandle()));
}

QStatus QServer::CreateProject(const QString& name, const QString& user_info, const QFlags& flags,
                               QProject& project) const {
  return QStatus(Procs().CreateProject(GetHandle(), name.GetHandle(), user_info.GetHandle(),
                                       flags.GetHandle(), project.Receive()));
}

QStatus QServer::DeleteProject(const QProject& project, const QFlags& flags) const {
  return QStatus(Procs().DeleteProject(GetHandle(), project.GetHandle(), flags.GetHandle()));
}

QStatus QServer::RenameProject(const QProject& project, const QString& name,
                               const QFlags& flags) const {
  return QStatus(
      Procs().RenameProject(GetHandle(), project.GetHandle(), name.GetHandle(), flags.GetHandle()));
}

QStatus QServer::ShareProject(const QProject& project, const QFlags& flags) const {
  return QStatus(Procs().ShareProject(GetHandle(), project.GetHandle(), flags.GetHandle()));
}

QStatus QServer::UnShareProject(const QProject& project, const QFlags& flags) const {
  return QStatus(Procs().UnShareProject(GetHandle(), project.GetHandle(), flags.GetHandle()));
}

}  // namespace ostrel::q

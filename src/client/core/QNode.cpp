#include "client/core/QNode.h"

#include "client/core/QContainer.h"
#include "client/core/QFavorite.h"
#include "client/core/QFlags.h"
#include "client/core/QImage.h"
#include "client/core/QLibTables.h"
#include "client/core/QProject.h"
#include "client/core/QServer.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"

namespace ostrel::q {
namespace {

const QNodeInterface& Procs() { return CoreProcs<QNodeInterface>(); }

}  // namespace

bool QNode::IsContainer() const { return Procs().IsContainer(GetHandle()); }

bool QNode::IsDeleted() const { return Procs().IsDeleted(GetHandle()); }

bool QNode::IsAlias() const { return Procs().IsAlias(GetHandle()); }

bool QNode::IsPending() const { return Procs().IsPending(GetHandle()); }

bool QNode::WaitPending(int32_t milliseconds) const {
  return Procs().WaitPending(GetHandle(), milliseconds);
}

int32_t QNode::GetContactHint() const { return Procs().GetContactHint(GetHandle()); }

void QNode::DataRelease(const QFlags& flags) const {
  Procs().DataRelease(GetHandle(), flags.GetHandle());
}

QURL QNode::GetURL() const { return QURL(Procs().GetURL(GetHandle())); }

QProject QNode::GetProject() const { return QProject(Procs().GetProject(GetHandle())); }

QServer QNode::GetServer() const { return QServer(Procs().GetServer(GetHandle())); }

QNode QNode::GetReplicaNode() const { return QNode(Procs().GetReplicaNode(GetHandle())); }

QNode QNode::GetProjectNode() const { return QNode(Procs().GetProjectNode(GetHandle())); }

QNode QNode::PreflightTargetNode() const { return QNode(Procs().PreflightTargetNode(GetHandle())); }

QStatus QNode::ResolveAlias(QNode& target, const QFlags& flags) const {
  return QStatus(Procs().ResolveAlias(GetHandle(), target.Receive(), flags.GetHandle()));
}

QStatus QNode::ResolveContainerAlias(QNode& target, bool& is_container, const QFlags& flags) const {
  return QStatus(Procs().ResolveContainerAlias(GetHandle(), target.Receive(), &is_container,
                                               flags.GetHandle()));
}

QStatus QNode::ExploreNodes(QContainer& children, const QFlags& flags) const {
  return QStatus(Procs().ExploreNodes(GetHandle(), children.GetHandle(), flags.GetHandle()));
}

bool QNode::ExploreCanonicalPathURLs(QContainer& urls) const {
  return Procs().ExploreCanonicalPathURLs(GetHandle(), urls.GetHandle());
}

bool QNode::ExploreBrowsedPathURLs(QContainer& urls) const {
  return Procs().ExploreBrowsedPathURLs(GetHandle(), urls.GetHandle());
}

QFavorite QNode::GetURITypeCanonicalFavorite() const {
  return QFavorite(Procs().GetURITypeCanonicalFavorite(GetHandle()));
}

QStatus QNode::CalculateDifferences(QContainer& added, void** rows, const QContainer& old_nodes,
                                    const QContainer& new_nodes) const {
  return QStatus(Procs().CalculateDifferences(GetHandle(), added.GetHandle(), rows,
                                              old_nodes.GetHandle(), new_nodes.GetHandle()));
}

bool QNode::GetPropertyString(const QNode& context, int32_t property, QString& text) const {
  return Procs().GetPropertyString(GetHandle(), context.GetHandle(), property, text.GetHandle());
}

bool QNode::GetPropertyIcon(int32_t property, int32_t& icon_code) const {
  return Procs().GetPropertyIcon(GetHandle(), property, &icon_code);
}

bool QNode::GetPropertyIconRef(int32_t property, int32_t size, void*& icon_ref) const {
  return Procs().GetPropertyIconRef(GetHandle(), property, size, &icon_ref);
}

bool QNode::GetPropertyIconData(int32_t property, int32_t size, QImage& image) const {
  return Procs().GetPropertyIconData(GetHandle(), property, size, image.Receive());
}

int32_t QNode::ComparePropertyValue(int32_t property, const QNode& other,
                                    const QFlags& flags) const {
  return Procs().ComparePropertyValue(GetHandle(), property, other.GetHandle(), flags.GetHandle());
}

void QNode::RegisterInterest(void* listener, int32_t interest) const {
  Procs().RegisterInterest(GetHandle(), listener, interest);
}

void QNode::UnregisterInterest(void* listener, int32_t interest) const {
  Procs().UnregisterInterest(GetHandle(), listener, interest);
}

void QNode::PriorityInterest(const QFlags& flags) const {
  Procs().PriorityInterest(GetHandle(), flags.GetHandle());
}

bool QNode::GetIndexedCookie(int32_t interest, int32_t index, void*& listener) const {
  return Procs().GetIndexedCookie(GetHandle(), interest, index, &listener);
}

bool QNode::SupportsOperation(int32_t operation, const QNode& context, QString& label) const {
  return Procs().SupportsOperation(GetHandle(), operation, context.GetHandle(), label.GetHandle());
}

bool QNode::MultiSupportsOperation(int32_t operation, const QNode& context, const QContainer& nodes,
                                   QString& label) const {
  return Procs().MultiSupportsOperation(GetHandle(), operation, context.GetHandle(),
                                        nodes.GetHandle(), label.GetHandle());
}

int32_t QNode::CanDrop(const QContainer& nodes, const QFlags& flags) const {
  return Procs().CanDrop(GetHandle(), nodes.GetHandle(), flags.GetHandle());
}

QStatus QNode::PreflightTargetConflicts(const QContainer& nodes, QContainer& conflicts,
                                        QContainer& counterparts, const QFlags& flags) const {
  return QStatus(Procs().PreflightTargetConflicts(GetHandle(), nodes.GetHandle(),
                                                  conflicts.GetHandle(), counterparts.GetHandle(),
                                                  flags.GetHandle()));
}

QStatus QNode::Move(const QContainer& nodes, QContainer& moved, const QFlags& flags) const {
  return QStatus(
      Procs().Move(GetHandle(), nodes.GetHandle(), moved.GetHandle(), flags.GetHandle()));
}

QStatus QNode::Copy(const QContainer& nodes, QContainer& copies, const QFlags& flags) const {
  return QStatus(
      Procs().Copy(GetHandle(), nodes.GetHandle(), copies.GetHandle(), flags.GetHandle()));
}

QStatus QNode::SyncUI(const QContainer& nodes, platform::WindowRef parent,
                      const QFlags& flags) const {
  return QStatus(Procs().SyncUI(GetHandle(), nodes.GetHandle(), parent, flags.GetHandle()));
}

QStatus QNode::RevokeUI(const QContainer& nodes, platform::WindowRef parent,
                        const QFlags& flags) const {
  return QStatus(Procs().RevokeUI(GetHandle(), nodes.GetHandle(), parent, flags.GetHandle()));
}

QStatus QNode::RemoveUI(const QContainer& nodes, platform::WindowRef parent,
                        const QFlags& flags) const {
  return QStatus(Procs().RemoveUI(GetHandle(), nodes.GetHandle(), parent, flags.GetHandle()));
}

QStatus QNode::DeleteUI(const QContainer& nodes, platform::WindowRef parent,
                        const QFlags& flags) const {
  return QStatus(Procs().DeleteUI(GetHandle(), nodes.GetHandle(), parent, flags.GetHandle()));
}

QStatus QNode::RestoreUI(const QContainer& nodes, platform::WindowRef parent,
                         const QFlags& flags) const {
  return QStatus(Procs().RestoreUI(GetHandle(), nodes.GetHandle(), parent, flags.GetHandle()));
}

QStatus QNode::ExpungeUI(const QContainer& nodes, platform::WindowRef parent,
                         const QFlags& flags) const {
  return QStatus(Procs().ExpungeUI(GetHandle(), nodes.GetHandle(), parent, flags.GetHandle()));
}

QStatus QNode::RevertUI(const QContainer& nodes, platform::WindowRef parent,
                        const QFlags& flags) const {
  return QStatus(Procs().RevertUI(GetHandle(), nodes.GetHandle(), parent, flags.GetHandle()));
}

QStatus QNode::CheckInUI(const QContainer& nodes, platform::WindowRef parent,
                         const QFlags& flags) const {
  return QStatus(Procs().CheckInUI(GetHandle(), nodes.GetHandle(), parent, flags.GetHandle()));
}

QStatus QNode::MarkInUseUI(const QContainer& nodes, platform::WindowRef parent,
                           const QFlags& flags) const {
  return QStatus(Procs().MarkInUseUI(GetHandle(), nodes.GetHandle(), parent, flags.GetHandle()));
}

QStatus QNode::EnterUI(platform::WindowRef parent, const QFlags& flags) const {
  return QStatus(Procs().EnterUI(GetHandle(), parent, flags.GetHandle()));
}

QStatus QNode::PromoteUI(platform::WindowRef parent, const QFlags& flags) const {
  return QStatus(Procs().PromoteUI(GetHandle(), parent, flags.GetHandle()));
}

bool QNode::GetPropertyString(int32_t property, QString& text) const {
  return GetPropertyString(QNode(), property, text);
}

}  // namespace ostrel::q

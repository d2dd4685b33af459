#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// Anything that a browser shows as a row: a server, a project, a folder, a file or a place.
class QNode : public QReferenceType<QCNode> {
 public:
  static constexpr const char* kCoreType = "QCNode";

  using QReferenceType::QReferenceType;

  bool IsContainer() const;
  bool IsDeleted() const;
  bool IsAlias() const;
  bool IsPending() const;
  // True once the node is no longer pending.
  bool WaitPending(int32_t milliseconds) const;
  int32_t GetContactHint() const;
  void DataRelease(const QFlags& flags) const;

  // Relations

  QURL GetURL() const;
  QProject GetProject() const;
  QServer GetServer() const;
  QNode GetReplicaNode() const;
  QNode GetProjectNode() const;
  // The node that operations on this one act on.
  QNode PreflightTargetNode() const;
  QStatus ResolveAlias(QNode& target, const QFlags& flags) const;
  QStatus ResolveContainerAlias(QNode& target, bool& is_container, const QFlags& flags) const;
  QStatus ExploreNodes(QContainer& children, const QFlags& flags) const;
  bool ExploreCanonicalPathURLs(QContainer& urls) const;
  bool ExploreBrowsedPathURLs(QContainer& urls) const;
  QFavorite GetURITypeCanonicalFavorite() const;
  // Fills added with the nodes that are new. The rows run parallel to old_nodes; the row of each
  // node that is still there is set to null.
  QStatus CalculateDifferences(QContainer& added, void** rows, const QContainer& old_nodes,
                               const QContainer& new_nodes) const;

  // Properties

  bool GetPropertyString(const QNode& context, int32_t property, QString& text) const;
  bool GetPropertyString(int32_t property, QString& text) const;
  bool GetPropertyIcon(int32_t property, int32_t& icon_code) const;
  bool GetPropertyIconRef(int32_t property, int32_t size, void*& icon_ref) const;
  bool GetPropertyIconData(int32_t property, int32_t size, QImage& image) const;
  int32_t ComparePropertyValue(int32_t property, const QNode& other, const QFlags& flags) const;

  // Notices of changes

  void RegisterInterest(void* listener, int32_t interest) const;
  void UnregisterInterest(void* listener, int32_t interest) const;
  void PriorityInterest(const QFlags& flags) const;
  bool GetIndexedCookie(int32_t interest, int32_t index, void*& listener) const;

  // Operations

  bool SupportsOperation(int32_t operation, const QNode& context, QString& label) const;
  bool MultiSupportsOperation(int32_t operation, const QNode& context, const QContainer& nodes,
                              QString& label) const;
  // Answers 0 if refused, 1 for a move and 2 for a copy.
  int32_t CanDrop(const QContainer& nodes, const QFlags& flags) const;
  QStatus PreflightTargetConflicts(const QContainer& nodes, QContainer& conflicts,
                                   QContainer& counterparts, const QFlags& flags) const;
  QStatus Move(const QContainer& nodes, QContainer& moved, const QFlags& flags) const;
  QStatus Copy(const QContainer& nodes, QContainer& copies, const QFlags& flags) const;

  // Operations during which the core may show dialogs

  QStatus SyncUI(const QContainer& nodes, platform::WindowRef parent, const QFlags& flags) const;
  QStatus RevokeUI(const QContainer& nodes, platform::WindowRef parent, const QFlags& flags) const;
  QStatus RemoveUI(const QContainer& nodes, platform::WindowRef parent, const QFlags& flags) const;
  QStatus DeleteUI(const QContainer& nodes, platform::WindowRef parent, const QFlags& flags) const;
  QStatus RestoreUI(const QContainer& nodes, platform::WindowRef parent, const QFlags& flags) const;
  QStatus ExpungeUI(const QContainer& nodes, platform::WindowRef parent, const QFlags& flags) const;
  QStatus RevertUI(const QContainer& nodes, platform::WindowRef parent, const QFlags& flags) const;
  QStatus CheckInUI(const QContainer& nodes, platform::WindowRef parent, const QFlags& flags) const;
  QStatus MarkInUseUI(const QContainer& nodes, platform::WindowRef parent,
                      const QFlags& flags) const;
  QStatus EnterUI(platform::WindowRef parent, const QFlags& flags) const;
  QStatus PromoteUI(platform::WindowRef parent, const QFlags& flags) const;
};

}  // namespace ostrel::q

#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// A file of a project. A selector chooses among the copies that the core knows, as for an asset: 0
// the version that the working copy came from, 1 the working copy, 3 the project's current copy.
class QFile : public QReferenceType<QCFile> {
 public:
  static constexpr const char* kCoreType = "QCFile";

  using QReferenceType::QReferenceType;

  QString GetMimeType(int32_t selector) const;
  uint64_t GetSize64(int32_t selector) const;
  int32_t GetVersionNumber(int32_t selector) const;
  int32_t GetVersionState() const;
  int32_t GetVersionBadge() const;
  int32_t GetSyncAction() const;
  int32_t GetLockState() const;
  QLockInfo GetLockInfo() const;
  // The packet stays the file's.
  bool GetXMP(const char*& packet, int32_t& length) const;
  int32_t GetAlternatesCount() const;
  bool IsPreferredAlternate() const;
  // Whether applications have the file open; fills the containers with who they are.
  bool IsEditing(QContainer& product_ids, QContainer& names, bool first_option, bool second_option,
                 bool third_option) const;
};

}  // namespace ostrel::q

// For the platform layer only.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/system/AEDescriptors.h"

namespace platform::internal {

// Procedures that are installed for a pair of codes, either of which may be a wild card.
template <typename Procedure>
class AEDispatchTable {
 public:
  void Install(OSType first, OSType second, Procedure procedure) {
    procedures_[{first, second}] = std::move(procedure);
  }

  bool Remove(OSType first, OSType second) { return procedures_.erase({first, second}) > 0; }

  // The most exact comes first. These are copies, so a procedure may change the table.
  std::vector<Procedure> Match(OSType first, OSType second) const {
    std::vector<Procedure> matches;
    for (const OSType a : WithWildCard(first)) {
      for (const OSType b : WithWildCard(second)) {
        const auto found = procedures_.find({a, b});
        if (found != procedures_.end()) matches.push_back(found->second);
      }
    }
    return matches;
  }

 private:
  static std::vector<OSType> WithWildCard(OSType code) {
    if (code == kTypeWildCard) return {code};
    return {code, kTypeWildCard};
  }

  std::map<std::pair<OSType, OSType>, Procedure> procedures_;
};

}  // namespace platform::internal

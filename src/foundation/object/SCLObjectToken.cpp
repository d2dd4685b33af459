#include "foundation/object/SCLObjectToken.h"

#include <unordered_map>

#include "foundation/object/SCLObject.h"
#include "platform/system/Global.h"

namespace {

class TokenTable {
 public:
  SCLObjectToken TokenOf(SCLObject* object) {
    // A known address may be that of an earlier object.
    const auto known = tokens_.find(object);
    if (known != tokens_.end() && Resolve(known->second) == object) return known->second;

    if (objects_.size() >= sweep_size_) ForgetDeletedObjects();
    objects_.emplace(++last_token_, object);
    return tokens_[object] = last_token_;
  }

  SCLObject* Resolve(SCLObjectToken token) const {
    const auto found = objects_.find(token);
    return found != objects_.end() ? found->second.get() : nullptr;
  }

 private:
  static constexpr size_t kLeastSweepSize = 64;

  void ForgetDeletedObjects() {
    std::erase_if(objects_, [](const auto& entry) { return !entry.second; });
    std::erase_if(tokens_, [this](const auto& entry) { return !objects_.contains(entry.second); });
    sweep_size_ = kLeastSweepSize + 2 * objects_.size();
  }

  std::unordered_map<SCLObjectToken, SCLWeakRef<SCLObject>> objects_;
  std::unordered_map<const SCLObject*, SCLObjectToken> tokens_;
  SCLObjectToken last_token_ = 0;
  size_t sweep_size_ = kLeastSweepSize;
};

TokenTable& Tokens() { return platform::Global<TokenTable>(); }

}  // namespace

SCLObjectToken SCLGetObjectToken(SCLObject* object) {
  return object ? Tokens().TokenOf(object) : 0;
}

SCLObject* SCLResolveObjectToken(SCLObjectToken token) { return Tokens().Resolve(token); }

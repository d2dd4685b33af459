#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/localisation/SCLResourceLayer.h"
#include "platform/system/Bundles.h"
#include "platform/system/Resources.h"

// Keeps a bundle's resource map open, and out of the resource chain except while it is in use. So
// our resources never hide the host's.
class SCLBundleResources {
 public:
  // Uses the resources for as long as it lives.
  class Scope {
   public:
    explicit Scope(SCLBundleResources& resources) : resources_(resources) { resources_.Use(); }
    ~Scope() { resources_.Unuse(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    SCLBundleResources& resources_;
  };

  SCLBundleResources() = default;
  explicit SCLBundleResources(const platform::CFBundleRef& bundle) { Open(bundle); }
  ~SCLBundleResources() { Close(); }
  SCLBundleResources(const SCLBundleResources&) = delete;
  SCLBundleResources& operator=(const SCLBundleResources&) = delete;

  // The bundle may be null, or lack a resource map; using it then leaves the chain alone.
  void Open(const platform::CFBundleRef& bundle);
  void Close();

  // Puts the map in front of the chain and the bundle's layer on the stack. Brackets nest, and only
  // the outermost changes anything.
  void Use();
  void Unuse();

  const platform::CFBundleRef& GetBundle() const { return bundle_; }
  // kNoResFile when there is none.
  platform::ResFileRefNum GetResourceFile() const { return file_; }

 private:
  platform::CFBundleRef bundle_;
  platform::ResFileRefNum file_ = platform::kNoResFile;
  platform::ResFileRefNum saved_file_ = platform::kNoResFile;
  SCLResourceLayer::Ref layer_;
  int32_t nesting_ = 0;
};

// The class library's own resources: its alerts, cursors and artwork.
inline constexpr std::u16string_view kSCLLibraryBundleIdentifier = u"org.tessary.library";

// Opened on first use, and closed when the library is unloaded.
SCLBundleResources& SCLGetLibraryResources();

// Every read of them stands between these two, or inside an SCLLibraryResourcesScope.
inline void SCLPushSCLResources() { SCLGetLibraryResources().Use(); }
inline void SCLPopSCLResources() { SCLGetLibraryResources().Unuse(); }

class SCLLibraryResourcesScope : public SCLBundleResources::Scope {
 public:
  SCLLibraryResourcesScope() : Scope(SCLGetLibraryResources()) {}
};

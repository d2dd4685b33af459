/*
 * Opens a bundle's resource map, takes it out of the chain at once, and puts it back in front
 * between the outermost Use and its matching Unuse. Both work on one nesting count, the map's file
 * number, the saved current file and a layer that is made at the first use.
 */
#include "app/application/SCLBundleResources.h"

#include <utility>

#include "foundation/text/SCLDebugPrintf.h"
#include "platform/system/Global.h"

namespace {

struct LibraryResources : SCLBundleResources {
  LibraryResources()
      : SCLBundleResources(platform::CFBundleGetBundleWithIdentifier(kSCLLibraryBundleIdentifier)) {
    if (GetResourceFile() == platform::kNoResFile) {
      SCLDebugPrintf("Fatal: SCL resource map not found!");
    }
  }
};

}  // namespace

void SCLBundleResources::Open(const platform::CFBundleRef& bundle) {
  Close();
  bundle_ = bundle;
  if (!bundle_) return;
  const platform::CurResFileScope keep_current_file;
  file_ = platform::CFBundleOpenBundleResourceMap(bundle_);
  if (file_ != platform::kNoResFile) platform::DetachResourceFile(file_);
}

// Open brackets are ended first, because Unuse still needs the file number, the saved file and the
// layer that are reset below.
void SCLBundleResources::Close() {
  while (nesting_ > 0) Unuse();
  layer_.reset();
  if (file_ != platform::kNoResFile) {
    // The exchange forgets the file number, so a second Close has no map to close.
    platform::CFBundleCloseBundleResourceMap(bundle_, std::exchange(file_, platform::kNoResFile));
  }
  saved_file_ = platform::kNoResFile;
  bundle_.reset();
}

// Making the layer may throw, so the count is raised only once the bracket is open.
void SCLBundleResources::Use() {
  if (nesting_ == 0 && file_ != platform::kNoResFile) {
    if (!layer_) layer_ = SCLResourceLayer::ForBundle(bundle_);
    layer_->Push();
    // Read before the insertion, so that Unuse can make the same file current again once the map
    // is detached.
    saved_file_ = platform::CurResFile();
    platform::InsertResourceFile(file_);
  }
  ++nesting_;
}

void SCLBundleResources::Unuse() {
  if (nesting_ == 0 || --nesting_ > 0 || file_ == platform::kNoResFile) return;
  platform::DetachResourceFile(file_);
  platform::UseResFile(saved_file_);
  layer_->Pop();
}

SCLBundleResources& SCLGetLibraryResources() { return platform::Global<LibraryResources>(); }

// The Finder's services on a free desktop, through GIO.

#include "platform/system/Finder.h"
#include "platform/system/Global.h"
#include "platform/system/SessionBus.h"

namespace platform {
namespace {

using internal::SigpipeScope;

constexpr internal::BusService kFileManager = {"org.freedesktop.FileManager1",
                                               "/org/freedesktop/FileManager1"};

// Any failure but a missing file, including one from another error domain, becomes kIOErr.
OSErr ResultOf(const GError* error) {
  if (!error) return kNoErr;
  return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND) ? kFileNotFoundErr : kIOErr;
}

class DesktopFinderService final : public FinderService {
 public:
  OSErr Open(const std::string& url) override {
    const SigpipeScope sigpipe;
    g_autoptr(GError) error = nullptr;
    g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error);
    // Success is read from the error, which GIO leaves null unless the call fails. It is freed
    // only when the function returns, after this look at it.
    return ResultOf(error);
  }

  OSErr Reveal(const std::string& url) override {
    // The "^as" in the format below reads strings up to a null pointer, so the list must end with
    // one.
    const gchar* const urls[] = {url.c_str(), nullptr};
    g_autoptr(GVariant) reply =
        internal::CallOnSessionBus(kFileManager, "ShowItems", g_variant_new("(^ass)", urls, ""));
    return reply ? kNoErr : kIOErr;
  }

  OSErr MoveToTrash(const std::string& url) override {
    const SigpipeScope sigpipe;
    g_autoptr(GError) error = nullptr;
    g_autoptr(GFile) file = g_file_new_for_uri(url.c_str());
    // No cancellable is passed, so the call blocks until the file is in the trash or has failed to
    // get there.
    g_file_trash(file, nullptr, &error);
    return ResultOf(error);
  }
};

}  // namespace

FinderService& internal::GetDesktopFinderService() {
  return Global<DesktopFinderService, kKeptForEver>();
}

}  // namespace platform

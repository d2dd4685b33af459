/*
 * Shows the dialog for a file's versions or its alternates and prints the chosen action.
 * ShowVersions enters the studio's Workspace, settles the path, makes the alert and lets Run pick
 * one of two framework calls. Both calls get the same action and file spec to fill, which
 * ShowVersions reads once the alert is deleted.
 */
#include "versions.h"

#include <tessaryui/standins.h>
#include <tessaryui/tessaryui.h>

#include <iostream>
#include <memory>

#include "exit_codes.h"

namespace {

constexpr char kSampleCover[] = "http://studio.example:3703/Catalogue/cover.jpg";

using Text = std::unique_ptr<void, void (*)(void*)>;

Text Held(void* text) { return {text, StandInDeleteText}; }

int Run(TessaryAlert* alert, void* session, const std::string& path, const VersionsOptions& options,
        int32_t& action, void* file) {
  if (options.alternates) {
    const std::unique_ptr<void, void (*)(void*)> monitor(StandInNewReplicaMonitor(path.c_str(), 0),
                                                         StandInRelease);
    return KTL_CUI_GetAlternateFile_Internal(alert, monitor.get(), options.relink, &action, file);
  }
  const Text url = Held(StandInNewURLOfWorkingCopy(session, path.c_str()));
  // The path belongs to no Workspace file. Run ends before a dialog shows, and ShowVersions turns
  // the result into kError.
  if (!url) {
    std::cerr << "tessary-demo: " << path << " is no working copy of a Workspace file\n";
    return kTessaryVersionsOtherError;
  }
  return KTL_CUI_GetVersionedFile_Internal(alert, url.get(), options.disable_open, &action, file);
}

}  // namespace

int ShowVersions(void* session, const VersionsOptions& options) {
  // The studio lists versions only to those who have logged in.
  if (!StandInEnterWorkspace(session, nullptr, "Design Studio")) {
    std::cout << "cancelled\n";
    return kCancelled;
  }
  std::string path = options.file;
  if (path.empty()) {
    const Text cover = Held(StandInNewWorkingCopyPath(session, kSampleCover));
    if (!cover) {
      std::cerr << "tessary-demo: the sample Workspace has no cover\n";
      return kError;
    }
    path = StandInGetText(cover.get());
  }
  TessaryAlert* alert = nullptr;
  if (KTL_CUI_CreateAlert_Internal(&alert, nullptr) != kTessaryOK) return kError;
  const Text file = Held(StandInNewFileSpec(""));
  // Starts as nothing, so a dialog that sets no action counts as cancelled.
  int32_t action = kTessaryActionNothing;
  const int result = Run(alert, session, path, options, action, file.get());
  // Deleted before the result is tested, so that a failed run gives the alert back too.
  KTL_CUI_DeleteAlert_Internal(alert);
  if (result != kTessaryVersionsRan) return kError;
  std::cout << "action: " << action << '\n';
  // The file spec was made empty and is read for an open alone.
  if (action == kTessaryActionOpen) std::cout << StandInGetText(file.get()) << '\n';
  return action == kTessaryActionNothing ? kCancelled : kChosen;
}

/*
 * Runs the check-in comment dialogs and the file collision dialog on a working copy, and reports
 * the outcome as printed text and an exit code. Both entry points settle on a path first, then
 * create an alert object, run one dialog through it and delete it before they look at the result.
 * For a collision, a script first plays another user's check-in of the same file. Handles from the
 * library are held in smart pointers, so early returns give them back too.
 */
#include "comments.h"

#include <tessaryui/standins.h>
#include <tessaryui/tessaryui.h>

#include <iostream>
#include <memory>
#include <string_view>

#include "exit_codes.h"

namespace {

constexpr char kSampleCover[] = "http://studio.example:3703/Catalogue/cover.jpg";
constexpr std::string_view kStudioAddress = "http://studio.example:3703/";
constexpr char kStudioName[] = "Design Studio";

using Text = std::unique_ptr<void, void (*)(void*)>;
using Object = std::unique_ptr<void, void (*)(void*)>;

// Texts go back through StandInDeleteText, objects through StandInRelease. Text and Object are the
// same type to the compiler, so it does not notice when the wrong helper is used.
Text Held(void* text) { return {text, StandInDeleteText}; }
Object Owned(void* object) { return {object, StandInRelease}; }

// The given working copy, or the sample's cover; empty when there is none.
std::string WorkingCopy(void* session, const std::string& file) {
  // A path given by the caller is returned unchecked; only the sample's cover is looked up.
  if (!file.empty()) return file;
  const Text cover = Held(StandInNewWorkingCopyPath(session, kSampleCover));
  if (!cover) {
    std::cerr << "tessary-demo: the sample Workspace has no cover\n";
    return {};
  }
  return StandInGetText(cover.get());
}

// The options are tested in the order batch, monitor, document, and the first one set wins. The
// path is not used for a batch.
int32_t AskComment(TessaryAlert* alert, const std::string& path, const CommentOptions& options,
                   std::string& comment) {
  const Text text = Held(StandInNewString(""));
  int32_t result = kTessaryFailed;
  if (options.batch) {
    result = KTL_CUI_GetBatchVersionComments_Internal(alert, options.batch, text.get());
  } else if (options.monitor) {
    const Object monitor = Owned(StandInNewReplicaMonitor(path.c_str(), 0));
    result = KTL_CUI_GetMonitorVersionComments_Internal(alert, monitor.get(), text.get());
  } else if (options.document) {
    const Object document = Owned(StandInNewDocument(path.c_str(), 0));
    const Object core_text = Owned(StandInNewCoreString(""));
    // This call writes to a core string instead of the text handle. The branch therefore reads the
    // comment and returns by itself; the shared ending would overwrite it with the untouched,
    // empty text.
    result = KTL_CUI_GetDocumentVersionComments_Internal(alert, document.get(), core_text.get());
    comment = StandInGetCoreText(core_text.get());
    return result;
  } else {
    const Text file = Held(StandInNewFileSpec(path.c_str()));
    result = KTL_CUI_GetVersionComments_Internal(alert, file.get(), text.get());
  }
  comment = StandInGetText(text.get());
  return result;
}

// The Workspace file as the other user's script names it.
std::string ScriptPathOf(std::string_view url) {
  // An address outside the studio gives an empty string, which ShowCollision reports as an error.
  // For Catalogue/cover.jpg under the studio's address the result is "Design
  // Studio/Catalogue/cover.jpg".
  if (!url.starts_with(kStudioAddress)) return {};
  url.remove_prefix(kStudioAddress.size());
  return std::string(kStudioName) + "/" + std::string(url);
}

}  // namespace

int ShowComment(void* session, const CommentOptions& options) {
  const std::string path = options.batch ? std::string() : WorkingCopy(session, options.file);
  // A batch has no path by design, so an empty one is a failure only for a single file.
  if (!options.batch && path.empty()) return kError;
  TessaryAlert* alert = nullptr;
  if (KTL_CUI_CreateAlert_Internal(&alert, nullptr) != kTessaryOK) return kError;
  std::string comment;
  const int32_t result = AskComment(alert, path, options, comment);
  KTL_CUI_DeleteAlert_Internal(alert);
  switch (result) {
    case kTessaryCommentTaken:
      std::cout << comment << '\n';
      return kChosen;
    case kTessaryCommentCancelled:
      std::cout << "cancelled\n";
      return kCancelled;
    default:
      std::cerr << "tessary-demo: no comment (" << result << ")\n";
      return kError;
  }
}

int ShowCollision(void* session, const std::string& file) {
  const std::string path = WorkingCopy(session, file);
  if (path.empty()) return kError;
  const Text url = Held(StandInNewURLOfWorkingCopy(session, path.c_str()));
  // The URL handle may be empty, so it is tested before its text is read; both failures end in the
  // same message.
  const std::string script_path = url ? ScriptPathOf(StandInGetText(url.get())) : "";
  if (script_path.empty()) {
    std::cerr << "tessary-demo: " << path << " is no working copy of the sample Workspace\n";
    return kError;
  }
  // For the sample's cover the line reads: at 0 checkin "Design Studio/Catalogue/cover.jpg"
  // "Retouched". The quotes are needed because the studio's name contains a space.
  const std::string script = "at 0 checkin \"" + script_path + "\" \"Retouched\"\n";
  if (StandInPlayScript(session, script.c_str()) != 1) return kError;
  // The check-in has to be played before the dialog opens, since the collision depends on the
  // other user's version.
  StandInPump(session);

  TessaryAlert* alert = nullptr;
  if (KTL_CUI_CreateAlert_Internal(&alert, nullptr) != kTessaryOK) return kError;
  // Starts as skip, so a dialog that leaves the choice untouched ends as kCancelled.
  int32_t choice = kTessaryCollisionSkip;
  unsigned char apply_to_all = 0;
  const int32_t result =
      KTL_CUI_DoFileCollisionDialog_Internal(alert, url.get(), &choice, &apply_to_all);
  KTL_CUI_DeleteAlert_Internal(alert);
  // The result tells only whether the dialog ran; what the user decided is in choice.
  if (result != kTessaryCollisionRan) return kError;
  std::cout << "choice: " << choice << "\napply to all: " << (apply_to_all ? 1 : 0) << '\n';
  return choice == kTessaryCollisionSkip ? kCancelled : kChosen;
}

/*
 * Carries out the Apple events that open, reveal or trash files, and offers opening and trashing
 * as direct calls. An event is looked up in a table of actions, and the action found there runs on
 * one file after another, each first coerced to a file URL and put in standard form. The work
 * itself falls to a FinderService, either the desktop's or the one set in its place.
 */
#include "platform/system/Finder.h"

#include "platform/system/AppleEvents.h"
#include "platform/system/CompanionFile.h"
#include "platform/system/FileURLs.h"
#include "platform/system/Global.h"
#include "platform/system/PosixFiles.h"

namespace platform {
namespace {

FinderService*& Replacement() {
  return Global<FinderService*, kKeptForEver, struct ReplacementTag>();
}

// Both members name the same item. The URL is made from the path by FileURLFromPath, so the path
// is absolute and holds no NUL.
struct File {
  std::string url;
  std::string path;
};

// Chosen anew at each call, so a replacement takes effect at once.
FinderService& Service() {
  return Replacement() ? *Replacement() : internal::GetDesktopFinderService();
}

OSErr Open(const File& file) { return Service().Open(file.url); }

OSErr Reveal(const File& file) {
  // Where the item cannot be selected, opening its folder at least shows where it is, and that
  // second result is the answer.
  if (Service().Reveal(file.url) == kNoErr) return kNoErr;
  const auto folder = FileURLFromPath(internal::SplitPath(file.path).folder);
  return folder ? Service().Open(*folder) : kFileNotFoundErr;
}

// The companion goes too: left behind, it would attach itself to the next file of that name.
OSErr MoveToTrash(const File& file) {
  if (const OSErr error = Service().MoveToTrash(file.url)) return error;
  const std::string companion = internal::CompanionPath(file.path);
  struct stat status;
  // Most files need no companion, so a missing one is a success. The item itself went first: had
  // that failed, the two would still be together.
  if (lstat(companion.c_str(), &status) != 0) return kNoErr;
  return Service().MoveToTrash(*FileURLFromPath(companion));
}

struct Action {
  OSType event_class;
  OSType event_id;
  OSErr (*perform)(const File& file);
};

constexpr Action kActions[] = {
    {kCoreEventClass, kAEOpenDocuments, Open},
    {kAEMiscStandards, kAEMakeObjectsVisible, Reveal},
    {kAECoreSuite, kAEDelete, MoveToTrash},
};

OSErr Perform(const Action& action, const AEDesc& item) {
  AEDesc url;
  if (const OSErr error = AECoerceDesc(item, kTypeFileURL, url)) return error;
  // The services get the URL in its standard form, which escapes every byte of the path that a
  // URL may not hold as it is.
  const auto path = PathFromFileURL(AEGetDescText(url));
  const auto standard_url = path ? FileURLFromPath(*path) : std::nullopt;
  if (!standard_url) return kAECoercionFailErr;
  return action.perform({.url = *standard_url, .path = *path});
}

// A failure does not stop the rest. If three files give success, kFileNotFoundErr and kIOErr, all
// three are tried and the answer is kFileNotFoundErr. An empty list gives kNoErr.
OSErr PerformOnEach(const Action& action, const AEDesc& files) {
  OSErr first_error = kNoErr;
  for (const AEKeyDesc& file : files.items) {
    const OSErr error = Perform(action, file.desc);
    if (first_error == kNoErr) first_error = error;
  }
  return first_error;
}

}  // namespace

// The URL is passed on as it stands, since it may have any scheme and need not name a file.
OSErr LSOpenURL(const std::string& url) { return Service().Open(url); }

OSErr MoveToTrash(const std::string& path) {
  const auto url = FileURLFromPath(path);
  return url ? MoveToTrash(File{.url = *url, .path = path}) : kFileNotFoundErr;
}

void SetFinderService(FinderService* service) { Replacement() = service; }

OSErr internal::HandleFinderEvent(OSType event_class, OSType event_id, const AEDesc& files) {
  for (const Action& action : kActions) {
    if (action.event_class == event_class && action.event_id == event_id) {
      return PerformOnEach(action, files);
    }
  }
  return kAEEventNotHandledErr;
}

}  // namespace platform

/*
 * Answers selectors from one table in memory that starts with fixed values and that tests can
 * change. The movie selectors are the exception: the media library is asked for them once, by
 * whichever of Gestalt and SetGestaltValue first meets one, and the results then join the table.
 * An answer kept before that asks the library itself when read.
 */
#include "platform/system/Gestalt.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <map>

#include "platform/media/MediaLibrary.h"
#include "platform/system/Global.h"

namespace platform {
namespace {

constexpr int32_t kSystemVersion = 0x1040;
constexpr int32_t kAppearanceVersion = 0x0110;
constexpr int32_t kPresent = 1;

struct SystemAnswers {
  std::map<OSType, int32_t> gestalt = {
      {kGestaltSystemVersion, kSystemVersion},
      {kGestaltAppearanceAttributes, kGestaltAppearanceExists},
      {kGestaltAppearanceVersion, kAppearanceVersion},
      {kGestaltAppleEventsAttributes, kGestaltAppleEventsPresent | kGestaltObjectSupportPresent},
      {kGestaltDragAttributes, kGestaltDragPresent | kGestaltDragImagesPresent},
      {kGestaltAliasAttributes, kPresent},
      {kGestaltFindFolderAttributes, kPresent},
      {kGestaltPageSize, static_cast<int32_t>(sysconf(_SC_PAGESIZE))},
  };
  int32_t free_memory = 1 << 30;
  // The movie selectors are looked into on first use, unless a test has set them.
  bool movies_known = false;
};

bool IsMovieSelector(OSType selector) {
  return selector == kGestaltQuickTimeVersion || selector == kGestaltQuickTimeFeatures;
}

SystemAnswers& Answers() { return Global<SystemAnswers, kKeptForEver>(); }

// What the media library answers for a movie selector, starting it when that has not happened.
std::optional<int32_t> AskMediaLibrary(OSType selector) {
  if (!media::IsMediaLibraryAvailable()) return std::nullopt;
  return selector == kGestaltQuickTimeVersion ? media::GetMediaLibraryVersion()
                                              : kGestaltMoviesPresent;
}

void LearnMovies(SystemAnswers& answers) {
  // Set whatever the library answers, so that an absent one is not asked again on each call.
  answers.movies_known = true;
  for (const OSType selector : {kGestaltQuickTimeVersion, kGestaltQuickTimeFeatures}) {
    if (const auto answer = AskMediaLibrary(selector)) answers.gestalt[selector] = *answer;
  }
}

}  // namespace

std::optional<int32_t> Gestalt(OSType selector) {
  if (IsMovieSelector(selector) && !Answers().movies_known) LearnMovies(Answers());
  const auto found = Answers().gestalt.find(selector);
  if (found == Answers().gestalt.end()) return std::nullopt;
  return found->second;
}

std::optional<int32_t> KeptGestaltAnswer::Get() const {
  // A kept movie selector goes past the table, so a value set later by SetGestaltValue does not
  // show in it.
  return movie_selector_ ? AskMediaLibrary(movie_selector_) : answer_;
}

KeptGestaltAnswer KeepGestaltAnswer(OSType selector) {
  KeptGestaltAnswer kept;
  if (IsMovieSelector(selector) && !Answers().movies_known) {
    kept.movie_selector_ = selector;
  } else {
    kept.answer_ = Gestalt(selector);
  }
  return kept;
}

std::string GetSystemBuildVersion() {
  utsname system{};
  return uname(&system) == 0 ? system.release : "";
}

int32_t FreeMem() { return Answers().free_memory; }

void SetGestaltValue(OSType selector, std::optional<int32_t> answer) {
  // Looked into before the change, even for an erasure; otherwise the next Gestalt call would do
  // it and write the library's answer over the test's.
  if (IsMovieSelector(selector) && !Answers().movies_known) LearnMovies(Answers());
  if (answer) {
    Answers().gestalt[selector] = *answer;
  } else {
    Answers().gestalt.erase(selector);
  }
}

void SetFreeMem(int32_t bytes) { Answers().free_memory = bytes; }

// This also forgets that the movie selectors were looked into, so the next use asks the library
// again.
void ResetSystemAnswers() { Answers() = SystemAnswers(); }

}  // namespace platform

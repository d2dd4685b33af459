// What the system says about itself: its version, its features and its memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Types.h"

namespace platform {

// The version in binary-coded decimal: 0x1040 is 10.4.0.
inline constexpr OSType kGestaltSystemVersion = FourCC("sysv");

inline constexpr OSType kGestaltAppearanceAttributes = FourCC("appr");
inline constexpr int32_t kGestaltAppearanceExists = 1 << 0;
inline constexpr int32_t kGestaltAppearanceCompatibilityMode = 1 << 1;
inline constexpr OSType kGestaltAppearanceVersion = FourCC("apvr");

inline constexpr OSType kGestaltAppleEventsAttributes = FourCC("evnt");
inline constexpr int32_t kGestaltAppleEventsPresent = 1 << 0;
inline constexpr int32_t kGestaltObjectSupportPresent = 1 << 2;

inline constexpr OSType kGestaltDragAttributes = FourCC("drag");
inline constexpr int32_t kGestaltDragPresent = 1 << 0;
inline constexpr int32_t kGestaltDragImagesPresent = 1 << 3;

inline constexpr OSType kGestaltAliasAttributes = FourCC("alis");
inline constexpr OSType kGestaltFindFolderAttributes = FourCC("fold");
inline constexpr OSType kGestaltPageSize = FourCC("pgsz");

// Movies. These answer only when the media library and the elements that movies need are
// installed; asking starts it. The version is the library's, major, minor and micro a byte each.
inline constexpr OSType kGestaltQuickTimeVersion = FourCC("qtim");
inline constexpr OSType kGestaltQuickTimeFeatures = FourCC("qtrs");
inline constexpr int32_t kGestaltMoviesPresent = 1 << 0;

// The answer to a selector; nothing for a feature that the system lacks.
std::optional<int32_t> Gestalt(OSType selector);

// An answer of Gestalt kept for later reading. It is the answer that Gestalt gave when it was
// kept, whatever is replaced afterwards. The movie selectors, while they have not been looked into,
// are kept without starting the media library: that happens when the answer is first read, and
// gives what Gestalt would have given.
class KeptGestaltAnswer {
 public:
  KeptGestaltAnswer() = default;
  std::optional<int32_t> Get() const;

 private:
  friend KeptGestaltAnswer KeepGestaltAnswer(OSType selector);
  std::optional<int32_t> answer_;
  OSType movie_selector_ = 0;  // Set while the answer is still to be looked into.
};

KeptGestaltAnswer KeepGestaltAnswer(OSType selector);

// The release of the running kernel, such as "6.1.0-18-amd64"; empty when it is not known.
std::string GetSystemBuildVersion();

// The bytes that can still be allocated. With virtual memory that is a large constant.
int32_t FreeMem();

// These replace an answer, so that a test can meet another system.
void SetGestaltValue(OSType selector, std::optional<int32_t> answer);
void SetFreeMem(int32_t bytes);

// Undoes every replacement.
void ResetSystemAnswers();

}  // namespace platform

// How the stand-in core words its properties. The framework's own words take their place once the
// core asks the UI layer for them.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace standins {

// The core's own words in the language of the latest session: the file of texts for its locale
// in its dictionary folder gives them under "$$$/Core/" and the English words. The English words
// stand where it has none.
std::u16string Worded(std::u16string_view english);

// "0 bytes", "980 bytes", "12 KB", "3.4 MB".
std::u16string SizeText(uint64_t bytes);
// In local time, as dates are shown: "2026-12-29 14:05".
std::u16string DateText(std::time_t time);
// "Folder", or the kind of a file by its extension: "JPEG image".
std::u16string KindText(std::u16string_view name, bool is_folder);
// The MIME type of a file by its extension; "application/octet-stream" for one unknown.
std::u16string MimeTypeOf(std::u16string_view name);

// The states that an asset or a Workspace shows, with their badges.
enum class AssetState {
  kSynchronized,
  kOutdated,
  kNoWorkingCopy,
  kLocalChanges,
  kInUseByMe,
  kInUseByOther,
  kConflicting,
  kDeleted,
  kOnlyLocal,
  kOfflineCopy,
  kUnavailable,
  kNotLoggedIn,
};

int32_t BadgeOf(AssetState state);
// The short word for a list column; the owner is the one who has the file in use.
std::u16string StateText(AssetState state, std::u16string_view owner);

}  // namespace standins

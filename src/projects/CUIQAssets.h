// Questions about a file: what kind it is, who has locked it, and which project holds it.
#pragma once

#include "client/core/QStatus.h"
#include "client/core/QString.h"
#include "client/gen/FileSpecPlus.h"

namespace CUIQUtilities {

// Such as "JPEG image" or "PNG document". The extension has no dot, and may be null.
ostrel::q::QString GetAssetKindText(const ostrel::q::QString& mime_type, const char* extension);

// Whether the working copy's file is locked. `owner` changes only if the core knows by whom.
bool GetLockOwnerName(const ostrel::ktl::gen::FileSpecPlus<char16_t>& working_copy,
                      ostrel::ktl::gen::String<char16_t>& owner);

// These answer "no such resource" when no project holds the item.
ostrel::q::QStatus FindProjectForReplicaSpec(const ostrel::q::QFileSpec& working_copy,
                                             ostrel::q::QProject& project);
ostrel::q::QStatus FindProjectForURL(const ostrel::q::QURL& url, ostrel::q::QProject& project);

}  // namespace CUIQUtilities

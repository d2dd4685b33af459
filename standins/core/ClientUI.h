// What the core asks of its client's UI layer, as a real core does: words for its own columns,
// and the user's agreement before it changes things.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessaryui/core/ui_layer.h"

namespace standins {

struct Session;
class Asset;

// The client's layer for texts; null before the client has given one.
ostrel::q::QUILayerInterface* ClientTexts(const Session& session);
// The same for questions and dialogs, which a session that suppresses them does without.
ostrel::q::QUILayerInterface* ClientDialogs(const Session& session);

// The client's words for the asset's state in a list column, and who has it open.
std::optional<std::u16string> ClientAssetStateWords(const Session& session, Asset& asset);

}  // namespace standins

/*
 * Reaches the client's UI layer through the session and borrows its words for a list column. While
 * there is no layer, the words come back as an empty optional.
 */
#include "standins/core/ClientUI.h"

#include "standins/core/Node.h"
#include "standins/core/Session.h"

namespace standins {
namespace {

// The mode for a list column with the editing state.
constexpr int32_t kColumnWithEditingState = 17;

}  // namespace

ostrel::q::QUILayerInterface* ClientTexts(const Session& session) { return session.ui_layer; }

ostrel::q::QUILayerInterface* ClientDialogs(const Session& session) {
  return session.suppresses_ui ? nullptr : session.ui_layer;
}

std::optional<std::u16string> ClientAssetStateWords(const Session& session, Asset& asset) {
  ostrel::q::QUILayerInterface* layer = ClientTexts(session);
  if (!layer) return std::nullopt;
  // The layer writes its words into this string through the handle; the Ref keeps it alive until
  // TextOf has read them back.
  const Ref<Object> words(As<Object>(NewString(u"")));
  QCString* handle = HandleAs<QCString*>(static_cast<Object*>(words));
  layer->GetAssetStatusText(handle, HandleAs<QCAsset*>(&asset), kColumnWithEditingState);
  return TextOf(handle);
}

}  // namespace standins

// All interfaces of the core.
#pragma once

#include "tessaryui/core/document_interfaces.h"
#include "tessaryui/core/provider_interfaces.h"
#include "tessaryui/core/session_interfaces.h"
#include "tessaryui/core/value_interfaces.h"
#include "tessaryui/core/workspace_interfaces.h"

namespace ostrel::q {

// Gives a template the interfaces as its arguments, in the order in which a client binds them.
template <template <class...> class Set>
using WithCoreInterfaces =
    Set<QLibInterface, QConcreteInterface, QInternalInterface, QAssetInterface,
        QAttributeListInterface, QAuthenticationInterface, QContainerInterface, QFileInterface,
        QFlagsInterface, QFolderInterface, QLockInfoInterface, QLoginDialogInterface,
        QNotifyInterface, QPluginInterface, QProjectInterface, QProgressInterface, QServerInterface,
        QServerProgressInterface, QServerSemaphoreInterface, QSessionInterface, QStringInterface,
        QURLInterface, QUserInterface, QStatusInterface, QImageInterface, QVersionInterface,
        QDateTimeInterface, QStreamInterface, QFavoriteInterface, QNodeInterface,
        QFileSpecInterface, QSearchPropertyInterface, QSoapInterface, QSemaphoreInterface,
        QPresentationInterface, QAssetReferenceInterface, QDocumentUtilsInterface,
        QDocumentInterface>;

}  // namespace ostrel::q

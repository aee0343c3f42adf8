/*
 * Publishes the static fields of the class by name in the runtime's class table; the fields
 * themselves are defined inline in the header.
 */
#include "com/corvex/config/APIKeys.h"

#include "runtime/ClassTable.h"

namespace com::corvex {

RUNTIME_CLASS_TABLE(APIKeys, "com.corvex.APIKeys")
    RUNTIME_STATIC_FIELD(serviceAppId)
    RUNTIME_STATIC_FIELD(serviceAppKey)
    RUNTIME_STATIC_FIELD(serviceIosAppId)
    RUNTIME_STATIC_FIELD(serviceIosAppKey)
    RUNTIME_STATIC_FIELD(adNetworkId)
    RUNTIME_STATIC_FIELD(portalGameId)
    RUNTIME_STATIC_FIELD(portalGameKey)
RUNTIME_CLASS_TABLE_END(APIKeys)

}  // namespace com::corvex

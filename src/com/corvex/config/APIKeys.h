#pragma once

#include <string>

#include "runtime/Class.h"

namespace com::corvex {

/// Identifiers of outside services that this desktop game does not use; all
/// empty, read by nothing, kept so the scripting interface can name them.
class APIKeys : public runtime::Object {
    RUNTIME_CLASS(APIKeys, runtime::Object)
    APIKeys() = delete;

    static inline std::string serviceAppId;
    static inline std::string serviceAppKey;
    static inline std::string serviceIosAppId;
    static inline std::string serviceIosAppKey;
    static inline std::string adNetworkId;
    static inline std::string portalGameId;
    static inline std::string portalGameKey;
};

}  // namespace com::corvex

#pragma once

#include <string>

namespace com::corvex {

/// Identifiers of outside services that this desktop game does not use; all
/// empty, read by nothing, kept so the scripting interface can name them.
class APIKeys {
public:
    static inline std::string serviceAppId;
    static inline std::string serviceAppKey;
    static inline std::string serviceIosAppId;
    static inline std::string serviceIosAppKey;
    static inline std::string adNetworkId;
    static inline std::string portalGameId;
    static inline std::string portalGameKey;
};

}  // namespace com::corvex

#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/Class.h"

namespace com::corvex {

/// One joystick input (a button, one direction of an axis or of the hats of a
/// device), named by its identifier text such as "0, 3", "1, +axis 0" or
/// "0, up hat", and decoded into `a`.
class JoystickButton : public runtime::Object {
    RUNTIME_CLASS(JoystickButton, runtime::Object)

    static constexpr int DEVICE = 0;  ///< position of the device number in `a`
    static constexpr int TYPE = 1;    ///< position of the kind in `a`
    static constexpr int AXIS = 0;
    static constexpr int HAT = 1;
    static constexpr int BUTTON = 2;

    std::string id;      ///< the identifier exactly as given to fromID
    std::vector<int> a;  ///< device, kind, index[, direction]

    /// The one object for an identifier, decoded on first use and kept for the
    /// life of the process, so lists can find and remove it by identity.
    static std::shared_ptr<JoystickButton> fromID(const std::string& id);
    /// Same identifier text; false for none.
    bool equals(const std::shared_ptr<JoystickButton>& other) const { return other && id == other->id; }

    static std::unordered_map<std::string, std::shared_ptr<JoystickButton>> cacheFromID;
};

using JoystickButtonPtr = std::shared_ptr<JoystickButton>;

}  // namespace com::corvex

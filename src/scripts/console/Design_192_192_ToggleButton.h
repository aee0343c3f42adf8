#pragma once

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

// The rows of TOGGLE_BUTTON_ATTRIBUTES stand in
// Design_192_192_ToggleButton.attributes; the build makes this header of
// them.
#include "scripts/console/Design_192_192_ToggleButton.attributes.h"

/// "Toggle Button": a button switched on by a release of the mouse button
/// over it, shown by its animations "off", "over" and "on". Switched on, it
/// switches off the other buttons of actor group 12 that carry a "Toggle
/// Button" of the same "Group Number" above 0, then shouts its "Scene Event"
/// to every scene behaviour. A button that is on ignores clicks: only
/// another button of its group switches it off.
class Design_192_192_ToggleButton : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_192_192_ToggleButton, ActorScript)
    Design_192_192_ToggleButton(std::int32_t, ActorPtr actor, runtime::Dynamic);

    /// The group whose buttons switch each other off.
    static constexpr std::int32_t BUTTON_GROUP = 12;

    TOGGLE_BUTTON_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    // The steps behind the listeners, open to the tests.
    void pointerEntered();
    void pointerLeft();
    /// The mouse button released anywhere.
    void released();
};

}  // namespace scripts

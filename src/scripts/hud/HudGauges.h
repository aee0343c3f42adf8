#pragma once

// The HUD's gauges: the bars and meters of the player's hit points,
// movement points and light fuel, and the icon of the second item with its
// count of stones.

#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace com::corvex::graphics {
class G;
}

namespace scripts {

// The rows of A2_ICON_BEHAVIOR_ATTRIBUTES, BAR_BEHAVIOR_ATTRIBUTES stand in
// HudGauges.attributes; the build makes this header of them.
#include "scripts/hud/HudGauges.attributes.h"

/// "A2 Icon Behavior": while its screen-fixed icon shows the sling, draws
/// the number of stones the player carries on it (at most "99").
class Design_783_783_A2IconBehavior : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_783_783_A2IconBehavior, ActorScript)
    Design_783_783_A2IconBehavior(std::int32_t, ActorPtr actor, runtime::Dynamic);

    static constexpr std::int32_t COUNT_FONT = 1385;

    A2_ICON_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void _customEvent_UpdateLabel();

    /// One drawn frame of the count (the drawing listener's work).
    void draw(const std::shared_ptr<com::corvex::graphics::G>& g);
};

/// "Bar Behavior": a bar or meter of one of the player's values. An update
/// event reads the value (and its maximum) from the engine and sets the
/// target fraction "Pct"; each drawn frame moves "Display Pct" one
/// "Update Speed" towards it and shows it as a black cover over the bar's
/// picture, as a number, or as the animation of that fraction of
/// "Animations". The plain bars also switch their animation to "ok",
/// "low" or "0".
class Design_663_663_BarBehavior : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_663_663_BarBehavior, ActorScript)
    Design_663_663_BarBehavior(std::int32_t, ActorPtr actor, runtime::Dynamic);

    BAR_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    void _customEvent_UpdatePct();
    void _customEvent_UpdateHP();
    void _customEvent_UpdateMV();
    void _customEvent_UpdateHPAnim();
    void _customEvent_UpdateMVAnim();
    void _customEvent_UpdateLightAnim();
    void _customEvent_UpdateHPRaw();
    void _customEvent_UpdateMVRaw();
    void _customEvent_Activate();
    void _customEvent_Deactivate();

    /// One drawn frame (the drawing listener's work).
    void draw(const std::shared_ptr<com::corvex::graphics::G>& g);

    /// The share of the maximum that a value is, before clamping; none (0)
    /// when both are 0.
    static double share(double value, double maximum);

private:
    enum class Target { Missing, Present };
    /// The steps of a plain or meter update: value, maximum, target, first
    /// showing; `low` below which a plain bar's animation is "low" (0: no
    /// animation).
    double readShare(std::int32_t value, std::int32_t maximum, Target target);
    void firstShowing();
    void animate(double r, double low);
    void raw(std::int32_t value);
};

}  // namespace scripts

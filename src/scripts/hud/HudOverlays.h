#pragma once

// The two overlays of the engine's text channels: the floating labels (damage
// numbers, an enemy's hit points, experience) and the prompt line. Each draws
// both every frame and ages them once per update step; the engine owns the
// lists.

#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace com::corvex::graphics {
class G;
}

namespace scripts {

// The rows of Y_MESSAGE_HANDLER_ATTRIBUTES, Y_LABEL_DISPLAY_OLD_ATTRIBUTES
// stand in HudOverlays.attributes; the build makes this header of them.
#include "scripts/hud/HudOverlays.attributes.h"

/// The message overlay: labels in the font of their kind over a shadow one
/// pixel up and left (kinds 3 to 6 centred on their x), and the newest
/// prompt entry centred on a dark bar along the bottom of the screen, its
/// shadow one pixel up. Nothing is drawn while the game is paused under the
/// HUD's inventory or a selected card; nothing ages while it is paused.
/// Written by hand: no name map, configured by its font fields.
class YMessageHandler : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(YMessageHandler, SceneScript)
    /// Registers the update and the drawing listener (scene-wide).
    YMessageHandler(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t BAR_COLOUR = 0x111E25;

    Y_MESSAGE_HANDLER_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    /// The listeners: nothing while the behaviour is disabled.
    void onUpdate(double elapsedTime, const runtime::ListPtr& list);
    void onDraw(const std::shared_ptr<com::corvex::graphics::G>& g, double x, double y, const runtime::ListPtr& list);
    /// The same without the enabled test.
    void update(double elapsedTime);
    void draw(const std::shared_ptr<com::corvex::graphics::G>& g);

    /// The font of a label's kind: 0 to 6 their own, any other the normal one.
    FontPtr fontOfKind(std::int32_t kind) const;
};

/// The older overlay: labels and every prompt entry in one of three fonts
/// by kind, without shadows or centring, the prompt entries stacked up from
/// the bottom left, oldest lowest; nothing at all while the game is paused.
class Design_725_725_YLabelDisplayOld : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_725_725_YLabelDisplayOld, SceneScript)
    Design_725_725_YLabelDisplayOld(std::int32_t, runtime::Dynamic);

    Y_LABEL_DISPLAY_OLD_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    void update();
    void draw(const std::shared_ptr<com::corvex::graphics::G>& g);
    /// Font 1 and 2 for their kinds, font 0 for every other.
    FontPtr fontOfKind(std::int32_t kind) const;
};

}  // namespace scripts

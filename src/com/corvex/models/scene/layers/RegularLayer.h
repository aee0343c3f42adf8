#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/BlendMode.h"
#include "platform/display/Sprite.h"
#include "runtime/Class.h"

namespace com::corvex::utils::motion {
class TweenFloat;
}

namespace com::corvex::models::scene::layers {

/// The base of every scene layer: its identity, its two scroll factors and
/// its fade tween. The engine scrolls every layer through `updatePosition`.
/// Names it does not answer go to the sprite.
class RegularLayer : public platform::Sprite {
    RUNTIME_CLASS(RegularLayer, platform::Sprite)

    /// The key of the engine's layer map.
    std::int32_t ID = 0;
    std::string layerName;
    /// Drawing order; the engine renumbers it when it builds the layer stack.
    std::int32_t order = 0;
    /// How much of the camera's movement the layer follows (1: with the scene, 0: fixed to the screen).
    double scrollFactorX = 0;
    double scrollFactorY = 0;
    /// The opacity given at construction; fades change the display alpha only.
    double opacity = 1.0;
    /// Made by the first fade of the layer; its update callback writes the layer's alpha.
    std::shared_ptr<utils::motion::TweenFloat> alphaTween;

    /// `blendMode`: none for the normal mode.
    RegularLayer(std::int32_t ID, const std::string& layerName, std::int32_t order, double scrollFactorX,
                 double scrollFactorY, double opacity, std::optional<platform::BlendMode> blendMode);

    /// The camera position in screen pixels (scaled) and the step in milliseconds.
    virtual void updatePosition(double x, double y, double elapsedTime);
};

}  // namespace com::corvex::models::scene::layers

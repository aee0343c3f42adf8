#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class BitmapData;
class DisplayObject;
class Graphics;
}  // namespace platform

namespace com::corvex::utils::motion {
class TweenObject;
}

namespace com::corvex::graphics::transitions {

/// The cover colour of the kinds when none is given, as ARGB.
inline constexpr std::int32_t OPAQUE_BLACK = static_cast<std::int32_t>(0xFF000000u);

/// One side of a scene switch: the leave transition plays over the old
/// scene, the enter transition over the new one. The base draws nothing and
/// serves as the engine's default.
///
/// How the engine drives a kind: `start` once per run (a kind sets `active`
/// first, adds its display objects to the engine's transition layer and
/// starts its tweens, whose completion calls `stop`); `update(10)` each
/// 10 ms step and `draw(null)` each frame, only while active and its turn;
/// `cleanup` removes the display objects. States: idle (neither flag),
/// running (active), stopping (both), finished (complete only).
class Transition : public runtime::Object {
    RUNTIME_CLASS(Transition, runtime::Object)

    /// A duration of exactly 0 is running and finished from birth.
    explicit Transition(double duration);

    /// Seconds; 0: no effect.
    double duration = 0;
    /// `IN` or `OUT` for the kinds with two forms; the base never reads it.
    runtime::NullableText direction;
    /// Running: the engine updates and draws only an active transition.
    bool active = false;
    /// Finished: the engine acts on it at the start of the next frame.
    bool complete = false;

    /// The form that uncovers the scene.
    static std::string IN;
    /// The form that covers the scene.
    static std::string OUT;
    /// Readable by name; nothing sets or tests it.
    static std::string THROUGH;

    virtual void start() {}
    virtual void cleanup() {}
    /// `elapsedTime`: milliseconds (the engine's step, 10).
    virtual void update(double /*elapsedTime*/) {}
    /// The engine passes null.
    virtual void draw(const std::shared_ptr<platform::Graphics>& /*g*/) {}

    void stop() { complete = true; }
    void reset() { complete = false; }
    void deactivate() { active = false; }
    bool isActive() const { return active; }
    bool isComplete() const { return complete; }
    double getDuration() const { return duration; }

protected:
    // What every kind shares: the screen in device pixels (SCALE x the
    // screen's size in scene units), read afresh at each use.
    static double screenWidthPixels();
    static double screenHeightPixels();
    /// A new image of the screen's size, each side truncated, with the
    /// platform's defaults (transparent, opaque white).
    static std::shared_ptr<platform::BitmapData> newScreenImage();
    /// Draws the scene's background colour and then its layers and actors
    /// (not the HUD) over what the image holds.
    static void captureScene(platform::BitmapData& image);
    /// Fills the whole screen (SW x SH), and `margin` pixels beyond its right
    /// and bottom edges, with `color` on `graphics`.
    static void coverScreen(platform::Graphics& graphics, std::int32_t color, double margin = 0);
    /// Adds to, and removes from, the engine's transition layer; removing an
    /// object that is no longer on the layer does nothing.
    static void addToLayer(const std::shared_ptr<platform::DisplayObject>& object);
    static void removeFromLayer(const std::shared_ptr<platform::DisplayObject>& object);
    /// The tween length: duration seconds as whole milliseconds.
    std::int32_t durationMs() const;
    /// Makes the tween's completion stop this transition; set before the
    /// tween starts, so that a tween of 0 ms still stops it.
    void stopWhenDone(utils::motion::TweenObject& tween);
    /// The direction as traces show it ("null" for none).
    std::string directionText() const;
    /// Whether the direction is exactly this text.
    bool directionIs(const char* text) const;
};

}  // namespace com::corvex::graphics::transitions

/*
 * Gives the transition kinds their shared tools: the screen's size in device pixels, a picture of
 * the scene, a full-screen fill, access to the engine's transition layer and the link from a
 * tween's end to `stop`. Engine state is read afresh at each call, and without an engine the
 * capture and layer helpers do nothing. The duration sets the initial flags; later a tween given
 * to stopWhenDone marks the transition complete.
 */
#include "com/corvex/graphics/transitions/Transition.h"

#include "com/corvex/Engine.h"
#include "com/corvex/utils/motion/TweenObject.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::transitions {

std::string Transition::IN = "in";
std::string Transition::OUT = "out";
std::string Transition::THROUGH = "through";

Transition::Transition(double duration) : duration(duration), active(duration == 0), complete(duration == 0) {}

double Transition::screenWidthPixels() { return Engine::SCALE * Engine::screenWidth; }
double Transition::screenHeightPixels() { return Engine::SCALE * Engine::screenHeight; }

std::shared_ptr<platform::BitmapData> Transition::newScreenImage() {
    return std::make_shared<platform::BitmapData>(runtime::truncateToInt(screenWidthPixels()),
                                                  runtime::truncateToInt(screenHeightPixels()));
}

void Transition::captureScene(platform::BitmapData& image) {
    const auto& engine = Engine::engine;
    if (!engine) return;
    // The colour layer goes first so that the scene lies over it. A layer that is missing is
    // skipped and the image keeps what it held.
    if (engine->colorLayer) image.draw(*engine->colorLayer);
    if (engine->master) image.draw(*engine->master);
}

void Transition::coverScreen(platform::Graphics& graphics, std::int32_t color, double margin) {
    graphics.beginFill(static_cast<std::uint32_t>(color));
    graphics.drawRect(0, 0, screenWidthPixels() + margin, screenHeightPixels() + margin);
    graphics.endFill();
}

void Transition::addToLayer(const std::shared_ptr<platform::DisplayObject>& object) {
    if (Engine::engine && Engine::engine->transitionLayer) Engine::engine->transitionLayer->addChild(object);
}

void Transition::removeFromLayer(const std::shared_ptr<platform::DisplayObject>& object) {
    const auto& engine = Engine::engine;
    // Comparing the parent first lets a second removal, or an object since moved to another
    // container, pass without touching the layer.
    if (object && engine && engine->transitionLayer && object->parent() == engine->transitionLayer.get())
        engine->transitionLayer->removeChild(object);
}

// Fractions of a millisecond are cut, not rounded: 0.2505 s gives 250 and 0.0009 s gives 0.
std::int32_t Transition::durationMs() const { return runtime::truncateToInt(duration * 1000); }

void Transition::stopWhenDone(utils::motion::TweenObject& tween) {
    // Held weakly, so the callback neither keeps the transition alive nor acts after its
    // destruction. The transition must already be owned by a shared_ptr, or this pointer is empty
    // and completion stops nothing.
    std::weak_ptr<runtime::Object> self = weak_from_this();
    tween.doOnComplete([self] {
        if (auto transition = std::static_pointer_cast<Transition>(self.lock())) transition->stop();
    });
}

std::string Transition::directionText() const { return direction ? *direction : std::string("null"); }

// A null direction matches no text, not even "null", which is how directionText shows it.
bool Transition::directionIs(const char* text) const { return direction && *direction == text; }

RUNTIME_CLASS_TABLE(Transition, "com.corvex.graphics.transitions.Transition")
    RUNTIME_FIELD(duration)
    RUNTIME_FIELD(direction)
    RUNTIME_FIELD(active)
    RUNTIME_FIELD(complete)
    RUNTIME_METHOD(start)
    RUNTIME_METHOD(stop)
    RUNTIME_METHOD(reset)
    RUNTIME_METHOD(deactivate)
    RUNTIME_METHOD(cleanup)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(draw)
    RUNTIME_METHOD(isActive)
    RUNTIME_METHOD(isComplete)
    RUNTIME_METHOD(getDuration)
    RUNTIME_STATIC_FIELD(IN)
    RUNTIME_STATIC_FIELD(OUT)
    RUNTIME_STATIC_FIELD(THROUGH)
    RUNTIME_CONSTRUCTOR(double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0.0)
RUNTIME_CLASS_TABLE_END(Transition)

}  // namespace com::corvex::graphics::transitions

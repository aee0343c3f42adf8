// Layer settings, the background colour and the drawing layer.

#include <memory>
#include <optional>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/background/ColorBackground.h"
#include "com/corvex/models/background/GradientBackground.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "com/corvex/models/scene/layers/BackgroundLayer.h"
#include "com/corvex/models/scene/layers/RegularLayer.h"
#include "platform/display/BlendMode.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "runtime/List.h"

namespace com::corvex::behavior {

namespace {

/// A blend mode given by its kit name or its numeric code; normal for anything else.
platform::BlendMode blendModeOrNormal(const runtime::Dynamic& mode) {
    // A name the platform does not know yields an empty optional, which value_or turns into
    // NORMAL.
    if (mode.isText()) return platform::blendModeFromName(mode.text()).value_or(platform::BlendMode::NORMAL);
    // The bounds are checked before the cast, so no number outside the enum's range is turned into
    // a BlendMode. SUBTRACT is the highest code let through; -1 or SUBTRACT + 1 falls to NORMAL.
    if (mode.isInt() && mode.intValue() >= 0 && mode.intValue() <= static_cast<int>(platform::BlendMode::SUBTRACT))
        return static_cast<platform::BlendMode>(mode.intValue());
    return platform::BlendMode::NORMAL;
}

// Redirects drawing by swapping the surface that the engine's drawing context writes to. The swap
// stays until another call replaces it, and a null surface leaves the current target in place.
void drawOn(const std::shared_ptr<platform::Graphics>& surface) {
    auto& engine = Script::engine;
    if (engine && engine->g && surface) engine->g->graphics = surface;
}

}  // namespace

void Script::setColorBackground(std::int32_t color, std::int32_t color2) {
    if (!engine) return;
    // Clearing comes before the transparency test, so a transparent first colour still wipes what
    // was painted and then returns without setting a background.
    if (engine->colorLayer) engine->colorLayer->graphics()->clear();
    if (color == models::background::ColorBackground::TRANSPARENT) return;
    // A transparent second colour means there is no second colour: the background is then plain,
    // otherwise a gradient from color to color2.
    if (color2 == models::background::ColorBackground::TRANSPARENT) {
        engine->setColorBackground(runtime::Dynamic(std::make_shared<models::background::ColorBackground>(color)));
    } else {
        engine->setColorBackground(
            runtime::Dynamic(std::make_shared<models::background::GradientBackground>(color, color2)));
    }
}

// Without an engine the answer is 0, as it is for the other layer number getters.
std::int32_t Script::getMiddleLayer() { return engine ? engine->getMiddleLayer() : 0; }

std::int32_t Script::getTopLayer() { return engine ? engine->getTopLayer() : 0; }

void Script::setBlendModeForLayer(RegularLayerPtr layer, const runtime::Dynamic& mode) {
    if (!layer) return;
    auto blend = blendModeOrNormal(mode);
    layer->setBlendMode(blend);
    // An interactive layer keeps its tiles in a separate object, which needs the same mode or the
    // tiles would keep their old one. Other kinds of layer are done after the call above.
    if (auto interactive = std::dynamic_pointer_cast<models::scene::Layer>(layer); interactive && interactive->tiles)
        interactive->tiles->setBlendMode(blend);
}

void Script::setDrawingLayer(RegularLayerPtr layer) {
    // The cast gives null for a null layer and for a layer of another kind, so in both cases the
    // drawing target stays as it was.
    auto interactive = std::dynamic_pointer_cast<models::scene::Layer>(layer);
    if (interactive && interactive->overlay) drawOn(interactive->overlay->graphics());
}

void Script::setDrawingLayerToActorLayer(ActorPtr a) {
    if (!a) return;
    // The actor holds its layer weakly, so the lock can fail once the layer is gone; the drawing
    // target is then left alone.
    auto layer = a->layer.lock();
    if (layer && layer->overlay) drawOn(layer->overlay->graphics());
}

void Script::setDrawingLayerToSceneLayer() {
    // Uses the engine's transition layer as the surface, not a layer of the scene's own list.
    if (engine && engine->transitionLayer) drawOn(engine->transitionLayer->graphics());
}

void Script::setScrollFactorForLayer(RegularLayerPtr layer, double scrollX, double scrollY) {
    // A background layer takes its factors through its setter, an interactive layer straight into
    // its fields. Null or any other kind of layer is ignored.
    if (auto background = std::dynamic_pointer_cast<models::scene::layers::BackgroundLayer>(layer)) {
        background->setScrollFactor(scrollX, scrollY);
    } else if (std::dynamic_pointer_cast<models::scene::Layer>(layer)) {
        layer->scrollFactorX = scrollX;
        layer->scrollFactorY = scrollY;
    }
}

void Script::setScrollSpeedForBackground(RegularLayerPtr layer, double xSpeed, double ySpeed) {
    // A given layer limits the call to that layer. The return is taken even if it is not a
    // background, so a wrong layer never changes the speed of all the backgrounds; only null does
    // that.
    if (layer) {
        if (auto background = std::dynamic_pointer_cast<models::scene::layers::BackgroundLayer>(layer))
            background->setScrollSpeed(xSpeed, ySpeed);
        return;
    }
    if (!engine || !engine->backgroundLayers) return;
    // The loop walks a copy of the list, so its iterators stay valid even if the engine's own list
    // changes meanwhile. Entries that are not background layers are skipped.
    runtime::List layers(*engine->backgroundLayers);
    for (const auto& value : layers)
        if (auto background = value.objectAs<models::scene::layers::BackgroundLayer>())
            background->setScrollSpeed(xSpeed, ySpeed);
}

}  // namespace com::corvex::behavior

// The scene, added layers and backgrounds, dynamic tiles, debug drawing.

#include <cmath>

#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/background/ImageBackground.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "com/corvex/models/scene/layers/BackgroundLayer.h"
#include "com/corvex/models/scene/layers/RegularLayer.h"
#include "com/corvex/physics/B2Shape.h"
#include "com/corvex/physics/B2World.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "com/corvex/utils/motion/EasingFunction.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "platform/display/Graphics.h"
#include "runtime/Dynamic.h"

namespace com::corvex::behavior {

namespace {

// The image background of that name in the game data, or null.
std::shared_ptr<models::background::ImageBackground> imageBackgroundNamed(const std::string& name) {
    auto data = Data::get();
    if (!data || !data->resourceMap) return nullptr;
    // The name is looked up among all resources; one that names another kind of resource gives
    // null, just like missing game data.
    return data->resourceMap->get(name).objectAs<models::background::ImageBackground>();
}

void clearDebugSprite() {
    // The debug drawer is used only with the physics engine and may not exist yet, in which case
    // there is nothing to clear.
    if (Engine::NO_PHYSICS || !Engine::debugDrawer) return;
    if (auto sprite = Engine::debugDrawer->getSprite())
        if (sprite->graphics()) sprite->graphics()->clear();
}

// Seconds to whole milliseconds, truncated; NaN and huge values stay in range.
std::int32_t millisecondsOf(double seconds) { return runtime::truncateToInt(seconds * 1000); }

// Writes a number the way the runtime turns it into text, which may differ from std::to_string;
// the dynamic tile keys below are built from it.
std::string numberText(double v) { return runtime::Dynamic(v).toText(); }

}  // namespace

void Script::enableDebugDrawing() {
    Engine::DEBUG_DRAW = true;
    clearDebugSprite();
}

void Script::disableDebugDrawing() {
    // Changing the flag does not remove outlines already drawn, so the sprite is cleared as well.
    Engine::DEBUG_DRAW = false;
    clearDebugSprite();
}

Script::ActorPtr Script::getCamera() { return engine ? engine->camera : nullptr; }

std::int32_t Script::getCurrentScene() {
    // getScene already covers a missing engine, so this single null check is enough.
    auto s = getScene();
    return s ? s->ID : 0;
}

std::string Script::getCurrentSceneName() {
    auto s = getScene();
    return s ? s->name : std::string();
}

void Script::addBackground(const std::string& backgroundName, const std::string& layerName, std::int32_t order) {
    if (!engine) return;
    auto bg = imageBackgroundNamed(backgroundName);
    // The name is resolved before a layer ID is requested, so an unknown background uses up no ID
    // and leaves the scene unchanged.
    if (!bg) return;
    auto layer = std::make_shared<models::scene::layers::BackgroundLayer>(
        engine->getNextLayerID(), layerName, order, 0.0, 0.0, 1.0, std::nullopt, bg->ID, false);
    // The layer is loaded before the engine receives it, so it is never inserted without its image
    // having been requested.
    layer->load();
    engine->insertLayer(layer, order);
}

void Script::addTileLayer(const std::string& layerName, std::int32_t order) {
    if (!engine) return;
    auto scene = engine->scene;
    if (!scene) return;
    // One ID serves both the tile layer and the layer that wraps it, so it is taken once and kept.
    const std::int32_t id = engine->getNextLayerID();
    // A tile size of 0 would divide by zero, so it gives an empty grid instead. A partial tile at
    // the edge is dropped: a 650 wide scene with 32 wide tiles gets 20 columns.
    const std::int32_t cols = scene->tileWidth > 0 ? scene->sceneWidth / scene->tileWidth : 0;
    const std::int32_t rows = scene->tileHeight > 0 ? scene->sceneHeight / scene->tileHeight : 0;
    auto tiles = std::make_shared<models::scene::TileLayer>(id, scene, cols, rows);
    tiles->setName(layerName);
    auto layer =
        std::make_shared<models::scene::Layer>(id, layerName, order, 1.0, 1.0, 1.0, std::nullopt, tiles);
    engine->insertLayer(layer, order);
}

void Script::changeBackground(RegularLayerPtr layer, const std::string& backgroundName) {
    auto bgLayer = std::dynamic_pointer_cast<models::scene::layers::BackgroundLayer>(layer);
    if (!bgLayer) return;
    auto bg = imageBackgroundNamed(backgroundName);
    // An unknown name keeps the present image, and a layer that is not a background was already
    // turned away above.
    if (bg) bgLayer->reload(bg->ID);
}

void Script::createDynamicTile(B2ShapePtr shape, double x, double y, std::int32_t layerID, double width,
                               double height) {
    if (!engine) return;
    auto a = models::Actor::create(engine, 100000000, 1, x, y, layerID, width, height, nullptr, nullptr, nullptr,
                                   nullptr, false, true, false, false, runtime::Dynamic(shape), false, false, 0);
    if (!a) return;
    a->setName("Terrain");
    // The actor only stands in for solid ground, so it is hidden while its shape remains.
    a->setVisible(false);
    if (!engine->dynamicTiles) engine->dynamicTiles = std::make_shared<runtime::TextMap>();
    // The key is built from position and layer, so a second tile at the same x, y and layer takes
    // over the first one's entry in the map.
    const std::string key = "ID-" + numberText(x) + "-" + numberText(y) + "-" + std::to_string(layerID);
    (*engine->dynamicTiles)[key] = runtime::Dynamic(a);
}

void Script::fadeTileLayerTo(RegularLayerPtr layer, double alphaPct, double duration, EasingPtr easing) {
    if (!layer) return;
    // The tween is made once per layer and reused by later fades, so the update callback is
    // attached only once.
    if (!layer->alphaTween) {
        auto tween = std::make_shared<utils::motion::TweenFloat>();
        // The layer owns the tween and the tween owns the callback. Strong pointers captured here
        // would close a cycle and keep both alive for good, so the callback holds weak ones and
        // does nothing once either is gone.
        std::weak_ptr<models::scene::layers::RegularLayer> weakLayer = layer;
        std::weak_ptr<utils::motion::TweenFloat> weakTween = tween;
        tween->doOnUpdate([weakLayer, weakTween]() {
            auto l = weakLayer.lock();
            auto t = weakTween.lock();
            if (l && t) l->setAlpha(t->value);
        });
        layer->alphaTween = tween;
    }
    // Starts from the layer's current alpha, so a fade begun halfway through another does not
    // jump. The target is passed on unconverted, in the unit of alpha(); a duration of 1.5 seconds
    // becomes 1500 milliseconds.
    layer->alphaTween->tween(layer->alpha(), alphaPct, easing, millisecondsOf(duration));
}

std::int32_t Script::getBottomLayer() { return engine ? engine->getBottomLayer() : 0; }

// Sets the same world-wide switch as makeActorNotPassThroughTerrain but marks no body as a bullet.
// A later makeActorPassThroughTerrain that finds no bullets left therefore turns it off again.
void Script::enableContinuousCollisions() { physics::B2World::m_continuousPhysics = true; }

}  // namespace com::corvex::behavior

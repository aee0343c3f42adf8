/*
 * Builds a layer's stack of children, empties it for a scene change and moves it with the camera.
 * updatePosition shifts the whole layer against the camera, places the overlay, hands the scroll
 * position to the tile grid and raises `cameraMoved` when the scrolled camera enters another tile
 * cell.
 */
#include "com/corvex/models/scene/Layer.h"

#include <cmath>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/utils/Utils.h"
#include "platform/display/Graphics.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

Layer::Layer(std::int32_t ID, const std::string& layerName, std::int32_t order, double scrollFactorX,
             double scrollFactorY, double opacity, std::optional<platform::BlendMode> blendMode,
             const std::shared_ptr<TileLayer>& tiles)
    : RegularLayer(ID, layerName, order, scrollFactorX, scrollFactorY, opacity, blendMode), tiles(tiles) {
    // The flag starts raised, so a new layer asks for a redraw even before its first
    // updatePosition.
    cameraOldX = -1;
    cameraOldY = -1;
    cameraMoved = true;
    if (tiles) tiles->setBlendMode(blendMode);
    actorContainer = std::make_shared<platform::Sprite>();
    overlay = std::make_shared<platform::Sprite>();
    if (tiles) addChild(tiles);
    addChild(actorContainer);
    addChild(overlay);
    attachedImages = std::make_shared<runtime::List>();
}

void Layer::clear() {
    if (attachedImages) {
        // The loop runs over a copy, so it does not depend on the list staying unchanged while
        // children are removed.
        const runtime::List images = *attachedImages;
        for (const auto& value : images)
            if (auto image = value.objectAs<platform::DisplayObject>())
                if (contains(image.get()) && image->parent() == this) removeChild(image);
    }
    // A new list is made rather than the old one emptied, so code still holding the old list keeps
    // its entries.
    attachedImages = std::make_shared<runtime::List>();
    utils::Utils::removeAllChildren(actorContainer);
    if (overlay && overlay->graphics()) overlay->graphics()->clear();
    if (tiles) tiles->clear();
}

void Layer::updatePosition(double x, double y, double) {
    // The grid scrolls by the unsnapped camera position; pixel snapping affects the overlay and
    // the layer itself.
    const std::int32_t xs = runtime::truncateToInt(x * scrollFactorX);
    const std::int32_t ys = runtime::truncateToInt(y * scrollFactorY);
    std::int32_t cx, cy;
    if (Config::pixelsnap) {
        cx = runtime::truncateToInt(std::floor(x + 0.5));
        cy = runtime::truncateToInt(std::floor(y + 0.5));
    } else {
        cx = runtime::truncateToInt(x);
        cy = runtime::truncateToInt(y);
    }
    // With snapping, a camera at 120.6 gives cx 121: the overlay goes to 121 and, at scroll factor
    // 1, the layer to -121, which sum to 0 on screen.
    overlay->setX(cx);
    overlay->setY(cy);
    if (tiles) tiles->setPosition(xs, ys);
    setX(-runtime::truncateToInt(cx * scrollFactorX));
    setY(-runtime::truncateToInt(cy * scrollFactorY));
    // Without a scene or a tile size the cell stays 0, 0, which also avoids dividing by zero.
    std::int32_t column = 0, row = 0;
    auto engine = Engine::engine;
    auto current = engine ? engine->scene : nullptr;
    if (current && current->tileWidth > 0 && current->tileHeight > 0) {
        // A scroll of 100 pixels with SCALE 2 and tiles 32 wide gives 100 / 64, so column 1.
        column = runtime::truncateToInt(xs / (Engine::SCALE * current->tileWidth));
        row = runtime::truncateToInt(ys / (Engine::SCALE * current->tileHeight));
    }
    // The old value is kept in the OR, so a crossing is not lost when several updates come before
    // one redraw.
    cameraMoved = cameraMoved || column != cameraOldX || row != cameraOldY;
    cameraOldX = column;
    cameraOldY = row;
}

RUNTIME_CLASS_TABLE(Layer, "com.corvex.models.scene.Layer")
    RUNTIME_FIELD(tiles)
    RUNTIME_FIELD(actorContainer)
    RUNTIME_FIELD(overlay)
    RUNTIME_FIELD(attachedImages)
    RUNTIME_FIELD(cameraMoved)
    RUNTIME_FIELD(cameraOldX)
    RUNTIME_FIELD(cameraOldY)
    RUNTIME_METHOD(clear)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::string, std::int32_t, double, double, double,
                        std::optional<platform::BlendMode>, std::shared_ptr<TileLayer>)
RUNTIME_CLASS_TABLE_END(Layer)

}  // namespace com::corvex::models::scene

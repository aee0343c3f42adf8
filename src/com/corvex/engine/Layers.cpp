// The layer stack and the layer lookups; moving actors between layers.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Background.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/Tile.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "com/corvex/models/scene/layers/BackgroundLayer.h"
#include "com/corvex/models/scene/layers/RegularLayer.h"
#include "platform/display/Sprite.h"
#include "runtime/Trace.h"

namespace com::corvex {

using models::scene::Layer;
using models::scene::layers::BackgroundLayer;
using models::scene::layers::RegularLayer;

namespace {

const char* const QUOTE = "\"";

// Uses find rather than the index operator, so asking for an absent key adds no empty entry to the
// table. A null table, a missing key and a value of another type give the same null result.
std::shared_ptr<RegularLayer> layerAt(const runtime::IntMapPtr& table, std::int32_t key) {
    if (!table) return nullptr;
    auto it = table->find(key);
    return it == table->end() ? nullptr : it->second.objectAs<RegularLayer>();
}

// Matches by object identity and drops the first hit only. Returning right after the erase
// matters, as the index and the size have shifted by then.
void removeFromList(const runtime::ListPtr& list, const runtime::Object* o) {
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].object().get() == o) {
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

/// The leading integer of a text: blanks, a sign, decimal digits or "0x" and
/// hexadecimal digits; 0 when none.
std::int32_t leadingInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    bool negative = false;
    // Only one sign is taken and digits must follow it directly: "-12px" gives -12, while "- 12"
    // stops at the blank and gives 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    // The prefix needs both characters, so a lone "0" stays decimal. "0x1F" is read as 1 * 16 + 15
    // = 31, and "0x" with nothing after it gives 0.
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        value = value * base + d;
        // Holding the value at 2^31 after each digit keeps a long run of digits from overflowing.
        // The cap is one above INT32_MAX so that "-2147483648" still reaches INT32_MIN; a positive
        // 2^31 is brought down to INT32_MAX by the clamp below.
        if (value > 0x7FFFFFFFLL + 1) value = 0x7FFFFFFFLL + 1;
    }
    if (negative) value = -value;
    return static_cast<std::int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

// Builds the lookup tables from the scene's layers, turns their stored orders into drawing orders
// and mounts the layers under master from back to front. The order of the three passes matters:
// the flip needs the highest order, and the middle layer needs the full count of interactive
// layers.
void Engine::initLayers() {
    setColorBackground(scene ? runtime::Dynamic(scene->colorBackground) : runtime::Dynamic());

    animatedTiles = scene && scene->animatedTiles ? scene->animatedTiles : std::make_shared<runtime::List>();
    for (auto& v : *animatedTiles) {
        if (auto t = v.objectAs<models::scene::Tile>()) {
            t->currFrame = 0;
            t->currTime = 0;
            // When update() finds this flag set after a tile's step, it raises tileUpdated, which
            // makes draw() redraw the tile layers even if the camera has not moved.
            t->updateSource = true;
        }
    }

    if (scene && !scene->layers) scene->layers = std::make_shared<runtime::IntMap>();
    // With a scene, this is the scene's own map and not a copy: the default layer below, and later
    // insertLayer and removeLayer, change the scene as well.
    layers = scene ? scene->layers : std::make_shared<runtime::IntMap>();
    layersToDraw = std::make_shared<runtime::IntMap>();
    layersByName = std::make_shared<runtime::TextMap>();
    interactiveLayers = std::make_shared<runtime::List>();
    backgroundLayers = std::make_shared<runtime::List>();
    if (!actorsPerLayer) actorsPerLayer = std::make_shared<runtime::IntMap>();
    std::map<std::int32_t, std::shared_ptr<RegularLayer>> byOrder;

    if (layers->empty()) {
        // The size checks prevent a division by zero. Only whole tiles count: a width of 650 with
        // tiles of 32 gives 20 columns.
        const std::int32_t cols = scene && scene->tileWidth > 0 ? scene->sceneWidth / scene->tileWidth : 0;
        const std::int32_t rows = scene && scene->tileHeight > 0 ? scene->sceneHeight / scene->tileHeight : 0;
        auto grid = std::make_shared<models::scene::TileLayer>(0, scene, cols, rows);
        auto layer = std::make_shared<Layer>(0, "default", 0, 1.0, 1.0, 1.0, std::nullopt, grid);
        (*layers)[0] = runtime::Dynamic(layer);
    }

    // Starting at -1 means that without a usable layer neither of the loops up to highest runs.
    std::int32_t highest = -1;
    for (auto& [id, v] : *layers) {
        (void)id;
        auto l = v.objectAs<RegularLayer>();
        if (!l) continue;
        highest = std::max(highest, l->order);
        // Orders should be distinct and not negative: an equal order replaces the earlier entry
        // here, and the next loop starts from 0.
        byOrder[l->order] = l;
        (*layersByName)[l->layerName] = v;
        // These lists follow the order of the ids, not the drawing order; the code here relies on
        // the interactive list only for its size.
        if (std::dynamic_pointer_cast<Layer>(l)) interactiveLayers->push_back(v);
        else if (std::dynamic_pointer_cast<BackgroundLayer>(l)) backgroundLayers->push_back(v);
    }
    for (std::int32_t i = 0; i <= highest; ++i) {
        auto it = byOrder.find(i);
        if (it == byOrder.end()) continue;  // orders with gaps: the missing ones hold nothing
        // Stored orders count from the front, drawing orders from the back. Orders 0, 1 and 3
        // become 3, 2 and 0, leaving key 1 empty. The result is written into the layers
        // themselves, so another run over the same layers reverses them again.
        it->second->order = highest - i;
        (*layersToDraw)[highest - i] = runtime::Dynamic(it->second);
    }

    topLayer = middleLayer = bottomLayer = nullptr;
    // Counts interactive layers only, from the back: with four of them the index is 2, the third
    // from the back. With a single one, bottom, middle and top are all that layer.
    const std::size_t middleIndex = interactiveLayers->size() / 2;
    std::size_t j = 0;
    for (std::int32_t i = 0; i <= highest; ++i) {
        auto l = layerAt(layersToDraw, i);
        if (!l) continue;
        if (auto bg = std::dynamic_pointer_cast<BackgroundLayer>(l)) {
            bg->load();
            if (master) master->addChild(bg);
        } else if (auto layer = std::dynamic_pointer_cast<Layer>(l)) {
            if (!bottomLayer) bottomLayer = layer;
            if (!middleLayer && j == middleIndex) middleLayer = layer;
            if (master) master->addChild(layer);
            (*actorsPerLayer)[layer->ID] = runtime::Dynamic(layer->actorContainer);
            // Overwritten on each pass, so the last interactive layer, the frontmost, remains.
            topLayer = layer;
            if (layer->tiles) layer->tiles->mountGrid();
            ++j;
        }
    }
}

// These three getters return 0 when there is no such layer, which is also the id of the default
// layer; a caller cannot tell the two apart by the number.
std::int32_t Engine::getTopLayer() { return topLayer ? topLayer->ID : 0; }
std::int32_t Engine::getBottomLayer() { return bottomLayer ? bottomLayer->ID : 0; }
std::int32_t Engine::getMiddleLayer() { return middleLayer ? middleLayer->ID : 0; }

Engine::RegularLayerPtr Engine::getLayer(std::int32_t refType, const std::string& ref) {
    if (refType != 0) return getLayerByName(ref, true);
    // Text without a leading number reads as 0 and so asks for the layer with id 0.
    return getLayerById(leadingInt(ref), true);
}

Engine::RegularLayerPtr Engine::getLayerById(std::int32_t layerID, bool showError) {
    // -1 stands for no layer: it gives null without a trace or the top layer fallback, even when
    // showError is set.
    if (layerID == -1) return nullptr;
    if (auto l = layerAt(layers, layerID)) return l;
    // showError decides more than the trace: without it a miss gives null, with it the top layer.
    // That one can be null too, so callers still have to check.
    if (!showError) return nullptr;
    RUNTIME_TRACE(std::string("Layer ID ") + QUOTE + std::to_string(layerID) + QUOTE + " does not exist");
    RUNTIME_TRACE("Assuming top layer");
    return topLayer;
}

Engine::RegularLayerPtr Engine::getLayerByName(const std::string& layerName, bool showError) {
    if (layersByName) {
        auto it = layersByName->find(layerName);
        if (it != layersByName->end())
            if (auto l = it->second.objectAs<RegularLayer>()) return l;
    }
    if (!showError) return nullptr;
    RUNTIME_TRACE(std::string("Layer name ") + QUOTE + layerName + QUOTE + " does not exist");
    RUNTIME_TRACE("Assuming top layer");
    return topLayer;
}

Engine::LayerPtr Engine::getLayerByOrder(std::int32_t layerConst) {
    switch (layerConst) {
        case 0: return topLayer;
        case 1: return middleLayer;
        case 2: return bottomLayer;
        default:
            RUNTIME_TRACE(std::string("Layer order identifier ") + QUOTE + std::to_string(layerConst) + QUOTE +
                          " is not FRONT, MIDDLE, or BACK.");
            RUNTIME_TRACE("Assuming top layer");
            return topLayer;
    }
}

namespace {

// Walks the drawing orders in one direction, passing over background layers. If key 1 is a
// background and key 0 is interactive, a start at 1 with step -1 returns layer 0. The first
// missing key ends the walk, which is also what stops it at either end of the stack.
std::shared_ptr<Layer> interactiveFrom(const runtime::IntMapPtr& toDraw, std::int32_t start, int step) {
    if (!toDraw) return nullptr;
    for (std::int32_t i = start;; i += step) {
        auto it = toDraw->find(i);
        if (it == toDraw->end()) return nullptr;
        if (auto l = it->second.objectAs<Layer>()) return l;
    }
}

}  // namespace

void Engine::sendToBack(ActorPtr a) {
    if (!a || a->isHUD || !bottomLayer) return;
    moveActorToLayer(a, bottomLayer);
}

void Engine::sendBackward(ActorPtr a) {
    if (!a || a->isHUD) return;
    auto current = a->layer.lock();
    if (!current) return;
    // Relies on each layer's order being its key in layersToDraw; initLayers and refreshLayers
    // write the two together. An actor already on the rearmost interactive layer finds no target
    // and stays where it is.
    if (auto l = interactiveFrom(layersToDraw, current->order - 1, -1)) moveActorToLayer(a, l);
}

void Engine::bringToFront(ActorPtr a) {
    if (!a || a->isHUD || !topLayer) return;
    moveActorToLayer(a, topLayer);
}

void Engine::bringForward(ActorPtr a) {
    if (!a || a->isHUD) return;
    auto current = a->layer.lock();
    if (!current) return;
    if (auto l = interactiveFrom(layersToDraw, current->order + 1, 1)) moveActorToLayer(a, l);
}

std::int32_t Engine::getNumberOfLayers() { return master ? master->numChildren() : 0; }

std::int32_t Engine::getOrderOfLayer(RegularLayerPtr layer) { return layer ? layer->order : 0; }

void Engine::moveLayerToOrder(RegularLayerPtr layer, std::int32_t order) {
    if (!layer || !master) return;
    const std::int32_t last = master->numChildren() - 1;
    // With no children last is -1, and std::clamp requires an upper bound not below the lower,
    // hence the max. With four children a request for 9 becomes 3.
    const std::int32_t target = std::clamp(order, 0, std::max(0, last));
    if (target == layer->order) return;
    if (master->getChildIndex(layer.get()) < 0) return;
    master->setChildIndex(layer, target);
    refreshLayers();
}

// One above the highest id in use, or 0 without layers. Ids 0, 1 and 4 give 5: gaps are not
// filled.
std::int32_t Engine::getNextLayerID() {
    std::int32_t highest = -1;
    if (layers) {
        for (auto& [id, v] : *layers) {
            (void)id;
            if (auto l = v.objectAs<RegularLayer>()) highest = std::max(highest, l->ID);
        }
    }
    return highest + 1;
}

// The layer's id and name should be free, since an equal key replaces the entry in the lookup
// tables; getNextLayerID supplies a free id.
void Engine::insertLayer(RegularLayerPtr layer, std::int32_t order) {
    if (!layer || !master) return;
    master->addChildAt(layer, order);
    if (std::dynamic_pointer_cast<BackgroundLayer>(layer)) {
        if (!backgroundLayers) backgroundLayers = std::make_shared<runtime::List>();
        backgroundLayers->push_back(runtime::Dynamic(layer));
    } else if (std::dynamic_pointer_cast<Layer>(layer)) {
        if (!interactiveLayers) interactiveLayers = std::make_shared<runtime::List>();
        interactiveLayers->push_back(runtime::Dynamic(layer));
    }
    if (!layers) layers = std::make_shared<runtime::IntMap>();
    if (!layersByName) layersByName = std::make_shared<runtime::TextMap>();
    (*layers)[layer->ID] = runtime::Dynamic(layer);
    (*layersByName)[layer->layerName] = runtime::Dynamic(layer);
    // Has to come after the lists are extended, because refreshLayers takes the middle position
    // from the size of interactiveLayers.
    refreshLayers();
}

void Engine::removeLayer(RegularLayerPtr layer) {
    if (!layer) return;
    if (master && master->getChildIndex(layer.get()) >= 0) master->removeChild(layer);
    if (std::dynamic_pointer_cast<BackgroundLayer>(layer)) removeFromList(backgroundLayers, layer.get());
    else if (std::dynamic_pointer_cast<Layer>(layer)) removeFromList(interactiveLayers, layer.get());
    if (layers) {
        auto it = layers->find(layer->ID);
        // The entry goes only if it still holds this very layer, so another layer registered since
        // under the same id is kept. The name table gets the same check.
        if (it != layers->end() && it->second.object().get() == layer.get()) layers->erase(it);
    }
    if (layersByName) {
        auto it = layersByName->find(layer->layerName);
        if (it != layersByName->end() && it->second.object().get() == layer.get()) layersByName->erase(it);
    }
    refreshLayers();
}

// Takes master's list of children as the truth and derives the drawing table, each layer's order
// and the bottom, middle and top layers from it. It must run after every change to the children
// made here, or orders and keys no longer match the display.
void Engine::refreshLayers() {
    if (!layersToDraw) layersToDraw = std::make_shared<runtime::IntMap>();
    layersToDraw->clear();
    if (!master) return;
    bottomLayer = nullptr;
    middleLayer = nullptr;
    const std::size_t middleIndex = interactiveLayers ? interactiveLayers->size() / 2 : 0;
    std::size_t i = 0;
    const auto children = master->children();
    for (std::size_t m = 0; m < children.size(); ++m) {
        auto l = std::dynamic_pointer_cast<RegularLayer>(children[m]);
        if (!l) continue;
        (*layersToDraw)[static_cast<std::int32_t>(m)] = runtime::Dynamic(l);
        // The order is the index among all children, layers or not, so it can be passed straight
        // to setChildIndex. The counter i covers interactive layers only: with a background at 0
        // and interactive layers at 1 to 3, the middle index is 1 and the middle layer has order
        // 2.
        l->order = static_cast<std::int32_t>(m);
        if (auto layer = std::dynamic_pointer_cast<Layer>(l)) {
            if (!bottomLayer) bottomLayer = layer;
            if (!middleLayer && i == middleIndex) middleLayer = layer;
            topLayer = layer;
            ++i;
        }
    }
}

void Engine::setScrollFactor(std::int32_t layerID, double amountX, std::optional<double> amountY) {
    // An unknown id falls back to the top layer, whose factors are then the ones changed; -1
    // changes nothing.
    auto l = getLayerById(layerID, true);
    if (l) setLayerScrollFactor(l, amountX, amountY);
}

void Engine::setLayerScrollFactor(RegularLayerPtr layer, double amountX, std::optional<double> amountY) {
    if (!layer) return;
    layer->scrollFactorX = amountX;
    // Without a vertical amount the horizontal one serves for both axes. draw() multiplies the
    // camera position by these factors: at 0.5, a camera at 200 draws the tiles for position 100.
    layer->scrollFactorY = amountY.value_or(amountX);
}

}  // namespace com::corvex

// The free actors of the isometric layer (the lamp, exit tiles, star tiles,
// doors, the monster engine: actors registered with the layer that no game
// record places) in the map draw stack. The bucketed frame would draw them
// over the whole map; here each is shown by a view, an engine actor of its
// sprite without behaviours, on the layer of the floor it stands on, where
// the layer's sort puts it among the game's actors by the same rule.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/PhysicsMode.h"
#include "game/actors/RendererLinks.h"
#include "game/actors/SubsectorSearch.h"
#include "game/iso/IsometricActor.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/DrawStackWrapper.h"
#include "game/render/LayerDrawStack.h"
#include "game/render/MapDrawStack.h"
#include "game/render/SectorDrawStack.h"
#include "game/render/stack/ActorRecord.h"
#include "game/world/Subsector.h"

namespace game::render {

using com::corvex::models::Actor;
using iso::IsometricActor;

namespace {

struct View {
    std::weak_ptr<Actor> source;
    std::shared_ptr<Actor> view;
    std::shared_ptr<stack::ViewRecord> record;
    std::shared_ptr<DrawStackWrapper> entry;
    /// The sector draw stack that holds the entry, while one does.
    std::weak_ptr<SectorDrawStack> stack;
};

// Class-level state, emptied with the draw stacks' statics.
std::vector<View>& views() {
    static std::vector<View> list;
    return list;
}

void takeOff(View& v) {
    // A scene's tear-down takes the views off their containers with the
    // scene's other actors; the layer then only forgets it.
    if (v.view && !v.view->parent() && v.entry) {
        if (const auto layer = v.entry->on_layer.lock()) {
            auto& list = layer->population;
            if (const auto it = std::find(list.begin(), list.end(), v.view); it != list.end()) list.erase(it);
        }
        v.entry->on_layer.reset();
    }
    if (const auto s = v.stack.lock()) s->pullActorWrapper(v.entry);
    v.stack.reset();
    if (v.view) {
        if (auto* p = v.view->parent()) p->removeChild(v.view.get());
    }
}

bool shown(const std::shared_ptr<Actor>& a) {
    return a && !a->dead && !a->recycled && a->isometricActor && IsometricActor::getIsometricType(a) == 0 &&
           !IsometricActor::recordOf(a) && a->sprite;
}

std::shared_ptr<Actor> makeView(const std::shared_ptr<Actor>& a) {
    const auto engine = com::corvex::Engine::engine;
    if (!engine) return nullptr;
    auto v = Actor::create(engine, -1, a->groupID, 0, 0, -1, -1, -1, a->sprite, nullptr, nullptr, nullptr, false,
                           true, false, false, runtime::Dynamic(), true, true,
                           com::corvex::models::PhysicsMode::MINIMAL_PHYSICS);
    if (v) v->setAnimation(!a->currAnimationName.empty() ? a->currAnimationName : v->defaultAnim.value_or(""));
    return v;
}

/// Places the view where the source stands: its grid point, the screen
/// point the map projects it to, and the layer of the floor under it (-9
/// when it stands on none of its sector).
void place(View& v, const std::shared_ptr<Actor>& a, const map::MapNode& m, SectorDrawStack*& stackOut) {
    // A free actor placed on a cell has its grid point at the cell's corner
    // (the layout's cell is its box); it stands in the middle of the cell.
    stack::ActorRecord& r = v.record->at;
    r.gx = IsometricActor::gridActorX(a) + 0.5 * m.tileSize;
    r.gy = IsometricActor::gridActorY(a) + 0.5 * m.tileSize;
    r.gz = IsometricActor::gridActorZ(a);
    r.sx = r.gx - r.gy + double(m.tileSize) * m.height + m.margin_x - IsometricActor::getXOffset(a);
    r.sy = 0.5 * r.gy + 0.5 * r.gx + double(m.tileDepth) * m.depth + m.margin_y - r.gz - IsometricActor::getYOffset(a);
    r.layerIndex = -9;
    stackOut = nullptr;
    if (!(std::isfinite(r.gx) && std::isfinite(r.gy) && std::isfinite(r.gz)) || m.tileSize <= 0 || m.tileDepth <= 0)
        return;
    const double row = std::floor(r.gy / m.tileSize), col = std::floor(r.gx / m.tileSize),
                 lvl = std::floor(r.gz / m.tileDepth);
    if (row < 0 || col < 0 || lvl < 0 || row >= m.height || col >= m.width || lvl >= m.depth) return;
    const std::int32_t n = m.safeSectorAt(std::int32_t(row), std::int32_t(col), std::int32_t(lvl));
    if (n < 0 || std::size_t(n) >= m.sectors.size() || !m.sectors[std::size_t(n)]) return;
    const auto& sector = m.sectors[std::size_t(n)];
    std::shared_ptr<world::Subsector> floor;
    if (actors::SubsectorSearch::find(*sector, r.gx, r.gy, 1, floor) != actors::SubsectorSearch::Result::Found ||
        !floor)
        return;
    stackOut = actors::renderer::drawStackOf(sector.get());
    if (stackOut && floor->layerIndex >= 0 && floor->layerIndex < std::int32_t(stackOut->layers.size()))
        r.layerIndex = floor->layerIndex;
}

}  // namespace

void MapDrawStack::showFreeActors() {
    const auto m = currentMap();
    auto& list = views();
    // Views of actors gone, or no longer free, leave first.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (shown(list[i].source.lock())) continue;
        takeOff(list[i]);
        list.erase(list.begin() + std::ptrdiff_t(i));
    }
    if (!m) return;
    const std::vector<std::shared_ptr<Actor>> registry = IsometricActor::isometricRegistry;
    for (const auto& a : registry) {
        if (!shown(a)) continue;
        View* v = nullptr;
        for (auto& e : list)
            if (e.source.lock() == a) v = &e;
        if (!v) {
            View fresh;
            fresh.source = a;
            fresh.view = makeView(a);
            if (!fresh.view) continue;
            fresh.record = std::make_shared<stack::ViewRecord>();
            fresh.view->brenicData = fresh.record;
            fresh.entry = actors::renderer::makeActorEntry(fresh.view);
            list.push_back(std::move(fresh));
            v = &list.back();
        }
        const stack::ActorRecord before = v->record->at;
        SectorDrawStack* target = nullptr;
        place(*v, a, *m, target);
        const stack::ActorRecord& now = v->record->at;
        if (a->currAnimationName != v->view->currAnimationName && !a->currAnimationName.empty())
            v->view->setAnimation(a->currAnimationName);
        const auto held = v->stack.lock();
        if (held.get() != target || before.layerIndex != now.layerIndex) {
            takeOff(*v);
            if (target && now.layerIndex >= 0) {
                target->pushActorWrapper(v->entry);
                v->stack = std::static_pointer_cast<SectorDrawStack>(target->shared_from_this());
            }
        }
        if (before.sx != now.sx || before.sy != now.sy || !held) {
            v->view->setX(now.sx, true, true);
            v->view->setY(now.sy, true, true);
            // The engine steps no view: its picture moves here.
            v->view->updateDrawingMatrix(true);
            if (target) target->sortActorsFlag();
        }
    }
}

void MapDrawStack::dropFreeActorViews() {
    for (auto& v : views()) takeOff(v);
    views().clear();
}

std::size_t MapDrawStack::freeActorViews() { return views().size(); }

}  // namespace game::render

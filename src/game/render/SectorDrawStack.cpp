// The draw stack of one sector in play: its layers, its entries, the flags
// that ask for work and the per-frame step that does it.

#include "game/render/SectorDrawStack.h"

#include <algorithm>

#include "game/actors/YCamera.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/CompareSort.h"
#include "game/map/Links.h"
#include "game/map/Sector.h"
#include "game/render/DrawStackWrapper.h"
#include "game/render/LayerDrawStack.h"
#include "game/render/MapDrawStack.h"
#include "game/render/SectorRenderer.h"
#include "game/world/Wall.h"
#include "game/world/WallFace.h"
#include "runtime/ClassTable.h"

namespace game::render {

using facade::BrenicIsometric;

// Keeps the walls and actors of one sector on display layers and brings them up to date once per
// frame. create registers the stack with its map stack and renderer and builds the layers, after
// which the push methods list entries and hand them to the layer of their index. Entries live in a
// combined list and in one list per kind, which must change together. Requests arrive as flags and
// wait until update finds the sector under the camera. The order of steps in update matters, since
// new lights also call for new actor shadows.
std::shared_ptr<SectorDrawStack> SectorDrawStack::create(const std::shared_ptr<MapDrawStack>& owner,
                                                         const std::shared_ptr<map::Sector>& rendering) {
    auto sds = std::make_shared<SectorDrawStack>();
    sds->owner = owner;
    sds->rendering = rendering;
    sds->finishCreate();
    return sds;
}

// Separate from the constructor because shared_from_this works only once a shared_ptr owns the
// object.
void SectorDrawStack::finishCreate() {
    auto self = std::static_pointer_cast<SectorDrawStack>(shared_from_this());
    if (auto o = owner.lock()) o->pushSDS(self);
    const auto sector = rendering.lock();
    const auto renderer = sector ? sector->renderer : nullptr;
    // The renderer holds the stack strongly while the stack refers to the sector weakly, so the
    // two do not keep each other alive.
    if (renderer) renderer->myDrawStack = self;
    actors_need_sorting = true;
    stack_needs_merging = true;
    actor_shadows_need_casting = false;
    lights_need_updating = false;
    layers.clear();
    // A sector without its renderer has no draw positions to show.
    const std::int64_t count = renderer ? std::int64_t{renderer->sectorDepth} + 1 : -1;
    // A sectorDepth of 4 gives 5 layers at positions 0 to 4. Without a renderer the value is -1,
    // and layerAt then refuses every index.
    numLayers = static_cast<std::int32_t>(count);
    if (count < 0 || !renderer) {
        BrenicIsometric::brenicError("ES01", "Cannot SectorDrawStack.new( ) invalid numLayers " +
                                                 (sector ? sector->where() : std::string("null.null")));
        // The stack stays registered with its owner, but has no layers: later pushes are listed
        // and reported, not shown.
        return;
    }
    layers.reserve(std::size_t(count));
    for (std::int32_t i = 0; i < numLayers; ++i) {
        auto layer = LayerDrawStack::create(self);
        layer->position = i;
        layers.push_back(std::move(layer));
    }
}

void SectorDrawStack::addMe() {
    // The loop walks a copy, so it stays valid even if a call changes layers. removeMe, showMe and
    // hideMe do the same.
    const auto list = layers;
    for (const auto& l : list)
        if (l) l->addMe();
}

void SectorDrawStack::removeMe() {
    const auto list = layers;
    for (const auto& l : list)
        if (l) l->removeMe();
}

void SectorDrawStack::showMe() {
    const auto list = layers;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Unlike the other three walks, this one stops at a null layer instead of skipping it.
        // With layer 2 null, layers 0 and 1 are already shown and the later ones are left as they
        // were.
        if (!list[i]) {
            BrenicIsometric::brenicError("ES03", "Cannot SectorDrawStack.showMe( ) null layer " + std::to_string(i) + ".");
            return;
        }
        list[i]->showMe();
    }
}

void SectorDrawStack::hideMe() {
    const auto list = layers;
    for (const auto& l : list)
        if (l) l->hideMe();
}

namespace {

/// The layer of an index, or null outside the stack.
LayerDrawStackPtr layerAt(const SectorDrawStack& s, std::int32_t l) {
    // Both bounds are tested because numLayers and layers are separate public fields, and
    // numLayers is -1 when no layers could be made.
    if (l < 0 || l >= s.numLayers || std::size_t(l) >= s.layers.size()) return nullptr;
    return s.layers[std::size_t(l)];
}

}  // namespace

// Listing comes before the layer check, so a rejected entry still takes part in sorting and in the
// text dump. The method does not raise walls_need_sorting; the caller asks for the sort with
// sortWallsFlag.
void SectorDrawStack::pushWallWrapper(const WrapperPtr& w) {
    wallWrappers.push_back(w);
    stack.push_back(w);
    const auto wall = w && w->wall ? w->wall->wall.lock() : nullptr;
    const auto sector = rendering.lock();
    // A missing entry, face or wall becomes -1, which no stack contains, so these cases end in the
    // ES00 report as well.
    const std::int32_t l = wall ? wall->layerIndex : -1;
    const auto layer = layerAt(*this, l);
    if (!layer) {
        BrenicIsometric::brenicError("ES00", "Cannot SectorDrawStack.pushWallWrapper( ) invalid layer " +
                                                 std::to_string(l) + "/" + std::to_string(numLayers) + ".");
        return;
    }
    // Wall coordinates count from the sector, so the sector position is added: 3 in a sector at 10
    // gives 13. The sum is taken in 64 bits and cut to 32 through unsigned, which wraps instead of
    // overflowing a signed value.
    const std::int64_t x = std::int64_t{wall->x} + (sector ? sector->x : 0);
    const std::int64_t y = std::int64_t{wall->y} + (sector ? sector->y : 0);
    layer->add(w, static_cast<std::int32_t>(static_cast<std::uint32_t>(x)),
               static_cast<std::int32_t>(static_cast<std::uint32_t>(y)));
}

void SectorDrawStack::pushActorWrapper(const WrapperPtr& w) {
    actorWrappers.push_back(w);
    stack.push_back(w);
    const std::int32_t l = w ? w->layerIndex() : -9;
    // Leaves before the layer lookup, which would report -9 as an invalid layer. A null entry
    // takes this quiet way out too.
    if (l == -9) return;
    const auto layer = layerAt(*this, l);
    if (!layer) {
        BrenicIsometric::brenicError("ES02", "Cannot SectorDrawStack.pushActorWrapper( ) invalid layer " +
                                                 std::to_string(l) + "/" + std::to_string(numLayers) + ".");
        return;
    }
    layer->add(w);
}

void SectorDrawStack::pullActorWrapper(const WrapperPtr& w) {
    // Removes the first match only, here and in the combined list, so an entry pushed twice needs
    // two pulls. An entry that is not listed is no error.
    if (const auto it = std::find(actorWrappers.begin(), actorWrappers.end(), w); it != actorWrappers.end())
        actorWrappers.erase(it);
    if (const auto it = std::find(stack.begin(), stack.end(), w); it != stack.end()) stack.erase(it);
    // An entry on no layer (an actor never placed) has nothing to take off.
    if (const auto layer = w ? w->on_layer.lock() : nullptr) layer->removeActor(w);
}

void SectorDrawStack::update() {
    const auto sector = rendering.lock();
    if (!sector) return;
    // Leaving here clears no flag, so work asked for while another sector is shown is done when
    // the camera comes to this one.
    if (actors::YCamera::currentSector != sector) return;
    if (lights_need_updating) {
        // Raised before the shadow step below, so that actor shadows are cast again in the same
        // frame, after the walls have received their new light.
        actor_shadows_need_casting = true;
        lights_need_updating = false;
        sector->reCastShadows();
    }
    if (actor_shadows_need_casting) {
        // Cleared before the cast, so a request raised during it survives for the next frame.
        actor_shadows_need_casting = false;
        sector->castActorShadows();
    }
    // No flag guards this step: stale walls are looked for in each frame that gets this far, after
    // the light step.
    if (const auto renderer = sector->renderer) {
        // Drawing a wall changes no list of the renderer. A stale wall out
        // of the view, or the part of a face out of it, waits, stale, for a
        // frame that sees it.
        MapDrawStack::wallsToDraw(renderer->visible(), stale_);
        world::Wall::drawWalls(stale_);
    }
    if (walls_need_sorting) {
        // Sorts wallWrappers alone; the combined stack keeps its order of insertion.
        map::detail::compareSort(wallWrappers, &DrawStackWrapper::wallProximity2);
        walls_need_sorting = false;
        // From the last to the first, each image goes to the bottom of its
        // container: the walls of a layer then rise in draw position.
        for (auto it = wallWrappers.rbegin(); it != wallWrappers.rend(); ++it) {
            // For sorted images A, B, C in one container, C goes to index 0, then B, then A,
            // leaving A at 0, B at 1 and C at 2. Other children keep their order above them. One
            // pass serves all layers, since each image moves only within its own parent.
            const auto img = *it && (*it)->wall ? (*it)->wall->instance : nullptr;
            if (!img) continue;
            // An entry never placed has no container to be moved in.
            if (auto* container = img->parent()) container->setChildIndex(img, 0);
        }
    }
    if (actors_need_sorting) {
        actors_need_sorting = false;
        const auto list = layers;
        for (const auto& l : list)
            if (l) l->sortActorsByStack();
    }
}

std::vector<std::string> SectorDrawStack::stackToStringArray() const {
    std::vector<std::string> out;
    const std::size_t n = stack.size();
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& w = stack[i];
        // One-digit indexes get a leading space to line up with two-digit ones. A null entry shows
        // type -1 and no label, as in " 0:-1".
        std::string line = i < 10 ? " " : "";
        line += std::to_string(i) + ":" + std::to_string(w ? w->type : -1);
        if (w && w->type == DrawStackWrapper::DS_WALL) {
            line += "(WALL)";
        } else if (w && w->type == DrawStackWrapper::DS_ACTOR) {
            const auto a = w->actor.lock();
            line += "(ACTOR) " + (a ? a->toString() : std::string("null"));
        }
        out.push_back(std::move(line));
    }
    return out;
}

RUNTIME_CLASS_TABLE(SectorDrawStack, "game.render.SectorDrawStack")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(rendering)
    RUNTIME_FIELD(actorWrappers)
    RUNTIME_FIELD(wallWrappers)
    RUNTIME_FIELD(stack)
    RUNTIME_FIELD(walls_need_sorting)
    RUNTIME_FIELD(actors_need_sorting)
    RUNTIME_FIELD(stack_needs_merging)
    RUNTIME_FIELD(actor_shadows_need_casting)
    RUNTIME_FIELD(lights_need_updating)
    RUNTIME_FIELD(numLayers)
    RUNTIME_FIELD(layers)
    RUNTIME_METHOD(addMe)
    RUNTIME_METHOD(removeMe)
    RUNTIME_METHOD(showMe)
    RUNTIME_METHOD(hideMe)
    RUNTIME_METHOD(pushWallWrapper)
    RUNTIME_METHOD(pushActorWrapper)
    RUNTIME_METHOD(pullActorWrapper)
    RUNTIME_METHOD(sortWallsFlag)
    RUNTIME_METHOD(sortActorsFlag)
    RUNTIME_METHOD(castActorShadowsFlag)
    RUNTIME_METHOD(updateLightsFlag)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(stackToStringArray)
    RUNTIME_CONSTRUCTOR_VIA(create, std::shared_ptr<MapDrawStack>, std::shared_ptr<map::Sector>)
RUNTIME_CLASS_TABLE_END(SectorDrawStack)

}  // namespace game::render

// One draw position of a sector draw stack: its walls beneath its actors,
// and the one-pass depth sort of the actors whose screen boxes overlap.

#include "game/render/LayerDrawStack.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/utils/ToInt32.h"
#include "game/facade/BrenicIsometric.h"
#include "game/render/DrawStackWrapper.h"
#include "game/render/MapDrawStack.h"
#include "game/render/SectorDrawStack.h"
#include "game/render/ActorRecord.h"
#include "game/world/WallFace.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"

namespace game::render {

using com::corvex::Engine;
using facade::BrenicIsometric;

// Keeps one layer as a display container with two child sprites, one for wall images and one for
// actors. Adding an actor puts it both in the actors sprite and in population, and removal takes
// it out of both. The sort reads population for the boxes and depth keys, then reorders only the
// sprite's children. Attaching the layer to the engine's container is a separate step, done by
// addMe.
LayerDrawStack::LayerDrawStack(const std::shared_ptr<SectorDrawStack>& owner_) : owner(owner_) {
    if (Engine::engine && Engine::engine->actorsPerLayer) {
        const auto& perLayer = *Engine::engine->actorsPerLayer;
        // The container is looked up once, at construction, so MapDrawStack::renderingLayerID must
        // already name the right layer when a stack is created.
        const auto it = perLayer.find(MapDrawStack::renderingLayerID);
        if (it != perLayer.end())
            layer = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(it->second.object());
    }
    walls = std::make_shared<platform::Sprite>();
    actors = std::make_shared<platform::Sprite>();
    // Child order is drawing order: walls go in first so that the actors are drawn over them.
    addChild(walls);
    addChild(actors);
}

// The layer has to be owned by a shared_ptr, because addActor, addWall and addMe call
// shared_from_this.
std::shared_ptr<LayerDrawStack> LayerDrawStack::create(const std::shared_ptr<SectorDrawStack>& owner) {
    return std::make_shared<LayerDrawStack>(owner);
}

// x and y matter only for a wall; an actor is added without them. A null wrapper takes the error
// branch along with unknown types.
void LayerDrawStack::add(const WrapperPtr& w, std::int32_t x, std::int32_t y) {
    if (w && w->type == DrawStackWrapper::DS_ACTOR) {
        addActor(w);
    } else if (w && w->type == DrawStackWrapper::DS_WALL) {
        addWall(w, x, y);
    } else {
        BrenicIsometric::brenicError("LD00", "Cannot add " + (w ? w->name_id.value_or("null") : std::string("null")) +
                                                 " to LayerDrawStack invalid Type");
    }
}

void LayerDrawStack::addActor(const WrapperPtr& w) {
    const ActorPtr a = w ? w->actor.lock() : nullptr;
    if (!a) return;
    // The actor leaves its old container first, whichever that is, and then goes on top of this
    // layer's actors until the next sort.
    if (auto* p = a->parent()) p->removeChild(a.get());
    actors->addChild(a);
    a->enableActorDrawing();
    w->on_layer = std::static_pointer_cast<LayerDrawStack>(shared_from_this());
    // population holds the actor strongly, so the wrapper's weak reference stays valid while it is
    // listed. Repeated adds are not filtered here; the sort copes with them.
    population.push_back(a);
}

// Walls are not entered in population and take no part in the sort, so the order of these calls
// decides which wall image covers another. A face without an image is skipped silently.
void LayerDrawStack::addWall(const WrapperPtr& w, std::int32_t x, std::int32_t y) {
    const auto img = w && w->wall ? w->wall->instance : nullptr;
    if (!img) return;
    using com::corvex::utils::toInt32;
    // The position is given unscaled and turned into whole screen pixels here.
    const std::int32_t ix = toInt32(Engine::SCALE * x), iy = toInt32(Engine::SCALE * y);
    walls->addChild(img);
    img->set_imgX(ix);
    img->set_imgY(iy);
    img->set_smoothing(com::corvex::Config::antialias);
    w->on_layer = std::static_pointer_cast<LayerDrawStack>(shared_from_this());
}

void LayerDrawStack::remove(const WrapperPtr& w) {
    if (w && w->type == DrawStackWrapper::DS_ACTOR) {
        removeActor(w);
    } else if (w && w->type == DrawStackWrapper::DS_WALL) {
        removeWall(w);
    } else {
        BrenicIsometric::brenicError("LD01", "Cannot remove " +
                                                 (w ? w->name_id.value_or("null") : std::string("null")) +
                                                 " to LayerDrawStack invalid Type");
    }
}

// Needs an actor that still has a parent. Without one it only reports, and population and on_layer
// stay as they were; forgetActor handles that case.
void LayerDrawStack::removeActor(const WrapperPtr& w) {
    if (!w) {
        BrenicIsometric::brenicError("LD04", "Cannot removeActor null DrawStackWrapper");
        return;
    }
    const ActorPtr a = w->actor.lock();
    if (!a) {
        BrenicIsometric::brenicError("LD05", "Cannot removeActor null DrawStackWrapper.actor");
        return;
    }
    if (auto* p = a->parent()) {
        // The local strong reference keeps the actor alive for the calls below, even after the
        // container and population have let go of it.
        p->removeChild(a.get());
        a->disableActorDrawing();
        w->on_layer.reset();
        const auto it = std::find(population.begin(), population.end(), a);
        if (it != population.end()) population.erase(it);
        return;
    }
    const std::string name = w->name_id.value_or("null");
    RUNTIME_TRACE("removeActor " + name + " from ???? " + stack::recordPosition(*a));
    BrenicIsometric::brenicError("LD03", "Cannot removeActor " + name + " null parent");
}

// The quiet form of removeActor, for an actor that may already have left its container: it still
// clears population and on_layer, without an error.
void LayerDrawStack::forgetActor(const WrapperPtr& w) {
    if (!w) return;
    const ActorPtr a = w->actor.lock();
    if (a && a->parent()) {
        removeActor(w);
        return;
    }
    // If the weak reference has expired there is nothing to erase, since an entry in population
    // would have kept the actor alive.
    if (a)
        if (const auto it = std::find(population.begin(), population.end(), a); it != population.end())
            population.erase(it);
    w->on_layer.reset();
}

void LayerDrawStack::removeWall(const WrapperPtr& w) {
    const auto img = w && w->wall ? w->wall->instance : nullptr;
    if (img && img->parent()) {
        // Only the image is detached; the wrapper keeps its face, so the same entry can be added
        // again.
        img->parent()->removeChild(img.get());
        w->on_layer.reset();
        return;
    }
    BrenicIsometric::brenicError("LD02", "Cannot removeWall " + (w ? w->name_id.value_or("null") : std::string("null")) +
                                             " null parent.");
}

void LayerDrawStack::addMe() {
    // Without the engine's container for the rendering layer the layer stays
    // unattached.
    if (auto container = layer.lock()) container->addChild(std::static_pointer_cast<platform::DisplayObject>(shared_from_this()));
}

void LayerDrawStack::removeMe() {
    // The container may hold the last reference to this layer, so nothing of the object is touched
    // after this call.
    if (auto* p = parent()) p->removeChild(this);
}

// Shows or hides walls and actors together; the layer stays attached, and its population and order
// are kept.
void LayerDrawStack::showMe() { setVisible(true); }

void LayerDrawStack::hideMe() { setVisible(false); }

void LayerDrawStack::swapActorOrder(const WrapperPtr& a, const WrapperPtr& b) {
    const ActorPtr x = a ? a->actor.lock() : nullptr, y = b ? b->actor.lock() : nullptr;
    // Both actors must stand in this layer's own sprite, otherwise nothing happens. population
    // keeps its order, as only the display order changes.
    if (!x || !y || x->parent() != actors.get() || y->parent() != actors.get()) return;
    actors->swapChildren(x, y);
}

// Makes one pass over the overlapping pairs, swapping two actors whose display order contradicts
// actorOrder. Actors that do not overlap are not compared, so their relative order changes only as
// a side effect of other swaps.
void LayerDrawStack::sortActorsByStack() {
    const std::size_t n = population.size();
    if (n < 2) return;

    // Each actor once: its box, key and flag from its record, and the entry
    // that stands for its place in `actors` (an actor added twice shares one
    // place). An actor without a record, or standing in no container here,
    // takes part in no pair.
    entries_.resize(n);
    // -1 marks an entry with no known place. The buffers are members reused from call to call, so
    // they are reset before anything is read.
    places_.assign(n, -1);
    byLeft_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        e.usable = false;
        e.slot = std::int32_t(i);
        const ActorPtr& a = population[i];
        stack::ActorRecord r;
        // An actor moved to another container may still be listed in population; the parent check
        // keeps it out of the pairs.
        if (!a || a->parent() != actors.get() || !stack::readRecord(*a, r)) continue;
        e.x0 = r.sx;
        e.y0 = r.sy;
        e.x1 = r.sx + a->getWidth();
        e.y1 = r.sy + a->getHeight();
        e.sum = r.gridSum();
        e.bottom = a->drawBottom;
        // A box with no number in it overlaps nothing.
        e.usable = !(std::isnan(e.x0) || std::isnan(e.y0) || std::isnan(e.x1) || std::isnan(e.y1));
        if (e.usable) byLeft_.push_back(std::int32_t(i));
    }
    if (byLeft_.size() < 2) return;

    // Places in `actors`: one walk over its children, each found among the
    // population sorted by identity; the first entry of an actor is its slot.
    const auto shown = [this](std::int32_t p) {
        return static_cast<const platform::DisplayObject*>(population[std::size_t(p)].get());
    };
    // For now byLeft_ is ordered by address, with std::less because plain < gives no guaranteed
    // order for unrelated pointers. Equal actors are ordered by index, so the first entry of each
    // leads its group.
    std::sort(byLeft_.begin(), byLeft_.end(), [&](std::int32_t p, std::int32_t q) {
        const auto *x = shown(p), *y = shown(q);
        return std::less<>()(x, y) || (x == y && p < q);
    });
    for (std::size_t k = 1; k < byLeft_.size(); ++k) {
        const auto prev = std::size_t(byLeft_[k - 1]), cur = std::size_t(byLeft_[k]);
        // The slot is passed along the group: for one actor at entries 2, 5 and 9, entry 5 takes
        // slot 2 and entry 9 then takes it from entry 5.
        if (population[prev] == population[cur]) entries_[cur].slot = entries_[prev].slot;
    }
    const int children = actors->numChildren();
    for (int c = 0; c < children; ++c) {
        const platform::DisplayObject* child = actors->getChildAt(c).get();
        const auto at = std::lower_bound(byLeft_.begin(), byLeft_.end(), child,
                                         [&](std::int32_t p, const platform::DisplayObject* x) {
                                             return std::less<>()(shown(p), x);
                                         });
        // lower_bound lands on the first entry of a group, which is the one its slot names.
        // Children outside the list are passed over but still count in c, so the places are true
        // child indexes.
        if (at != byLeft_.end() && shown(*at) == child) places_[std::size_t(*at)] = c;
    }

    // The overlapping pairs: by a sweep over the boxes sorted by their left
    // edge, every pair whose boxes overlap strictly on both axes, then in the
    // order the pass over (i, j) meets them.
    std::sort(byLeft_.begin(), byLeft_.end(), [this](std::int32_t p, std::int32_t q) {
        const double a = entries_[std::size_t(p)].x0, b = entries_[std::size_t(q)].x0;
        return a < b || (a == b && p < q);
    });
    pairs_.clear();
    for (std::size_t k = 0; k < byLeft_.size(); ++k) {
        const Entry& e = entries_[std::size_t(byLeft_[k])];
        for (std::size_t m = k + 1; m < byLeft_.size(); ++m) {
            const Entry& f = entries_[std::size_t(byLeft_[m])];
            // Left edges only grow from here on, so no later box can reach e either. With e from 0
            // to 50, a box starting at 50 already ends the search.
            if (!(f.x0 < e.x1)) break;
            // The test on f.x1 is still needed: a box of no width at e's left edge passes the
            // check above but does not overlap.
            if (e.x0 < f.x1 && e.y0 < f.y1 && f.y0 < e.y1) {
                const std::int64_t i = std::min(byLeft_[k], byLeft_[m]), j = std::max(byLeft_[k], byLeft_[m]);
                // The smaller index goes in the high half and the larger in the low half, so plain
                // number order is order by i, then j. Indexes are not negative, so the halves do
                // not mix: pair (1, 3) becomes 4294967299.
                pairs_.push_back(i << 32 | j);
            }
        }
    }
    // Each swap works on the places left by earlier ones, so the order of the pairs affects the
    // result. Sorting makes it depend on population order and not on where the boxes lie.
    std::sort(pairs_.begin(), pairs_.end());

    for (const std::int64_t pair : pairs_) {
        const Entry& a = entries_[std::size_t(pair >> 32)];
        const Entry& b = entries_[std::size_t(pair & 0xFFFFFFFF)];
        const std::int32_t o = DrawStackWrapper::actorOrder(a.bottom, a.sum, b.bottom, b.sum);
        // References into places_, reached through the slot, so a swap is seen by every later
        // pair, including those of a repeated actor.
        std::int32_t& pa = places_[std::size_t(a.slot)];
        std::int32_t& pb = places_[std::size_t(b.slot)];
        // Equal places mean one actor listed twice, whose box overlaps itself.
        if (pa < 0 || pb < 0 || pa == pb) continue;
        // A higher child index is drawn later, on top. With pa 4, pb 1 and o -1, a covers b but
        // belongs behind it, so they trade and a ends at 1. An order of 0 leaves the pair alone.
        if ((pa > pb && o < 0) || (pa < pb && o > 0)) {
            actors->swapChildrenAt(pa, pb);
            // Keeps the table in step with the sprite, so the children need not be walked again
            // after each swap.
            std::swap(pa, pb);
        }
    }
}

// create and forgetActor are not listed, so a lookup by name in this table does not find them.
RUNTIME_CLASS_TABLE(LayerDrawStack, "game.render.LayerDrawStack")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(position)
    RUNTIME_FIELD(walls)
    RUNTIME_FIELD(actors)
    RUNTIME_FIELD(population)
    RUNTIME_FIELD(layer)
    RUNTIME_METHOD(add, -1, -1)
    RUNTIME_METHOD(addActor)
    RUNTIME_METHOD(addWall)
    RUNTIME_METHOD(remove)
    RUNTIME_METHOD(removeActor)
    RUNTIME_METHOD(removeWall)
    RUNTIME_METHOD(addMe)
    RUNTIME_METHOD(removeMe)
    RUNTIME_METHOD(showMe)
    RUNTIME_METHOD(hideMe)
    RUNTIME_METHOD(sortActorsByStack)
    RUNTIME_METHOD(swapActorOrder)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<SectorDrawStack>)
RUNTIME_CLASS_TABLE_END(LayerDrawStack)

}  // namespace game::render

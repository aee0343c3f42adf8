// The game actor's cell, sector, subsector and draw-stack layer, and its
// projection onto the scene.

#include <algorithm>
#include <string>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/RendererLinks.h"
#include "game/actors/SubsectorSearch.h"
#include "game/actors/YActor.h"
#include "game/actors/YActorType.h"
#include "game/actors/YCircle.h"
#include "game/actors/YCylinder.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/Links.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/Mobile.h"
#include "game/player/Player.h"
#include "game/render/DrawStackWrapper.h"
#include "game/render/SectorDrawStack.h"
#include "game/world/Subsector.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::actors {

using facade::BrenicIsometric;

namespace {

constexpr std::string_view ACTIVE_ACTION = "game.ai.ActiveAction";

std::string num(double v) { return runtime::formatFloat(v); }

void sectorAction(const char* method, const YActor::Ptr& ya) {
    map::links::callStatic(ACTIVE_ACTION, method, runtime::List{runtime::Dynamic(runtime::ObjectPtr(ya))});
}

template <class T>
void removeFirst(std::vector<std::shared_ptr<T>>& list, const T* e) {
    auto at = std::find_if(list.begin(), list.end(), [e](const std::shared_ptr<T>& x) { return x.get() == e; });
    if (at != list.end()) list.erase(at);
}

/// The subsector of the sector's floor nearest (x, y) of the map: the
/// search's square grown from a cell's half-width until it meets one, up to
/// twice the map's larger side. Null when none.
std::shared_ptr<world::Subsector> nearestSubsector(const map::Sector& sector, const map::MapNode& m, double x,
                                                   double y) {
    const double cell = double(std::max(m.tileSize, 1)), most = 2.0 * double(std::max({m.width, m.height, 1})) * cell;
    std::shared_ptr<world::Subsector> out;
    for (double h = cell; h <= most; h *= 2) {
        const auto result = SubsectorSearch::find(sector, x, y, h, out);
        if (result == SubsectorSearch::Result::Bad) return nullptr;
        if (out) return out;
    }
    return nullptr;
}

}  // namespace

void YActor::positionUpdate() {
    position_updated = false;
    const auto m = map.lock();
    if (!m) return;
    const Ptr me = self();
    // The pieces of the reports, made only when one is made.
    auto place = [&] {
        std::string s = num(gx) + "," + num(gy) + "," + num(gz);
        s += '@';
        s += m->nameText();
        return s;
    };
    auto could = [&] {
        std::string s = "Could not ";
        s += ownerText();
        return s;
    };

    // The map's own pointer to the cell's node, copied only when kept.
    // A cell no actor may be in (of a kind none occupies, or of no sector):
    // the actor keeps its last cell.
    const ai::YGraphNodePtr* cell = &m->nodeRefAtGridXYZ(gx, gy, gz);
    if (*cell && (*cell)->nodeIsOccupiable()) {
        last_gx = gx;
        last_gy = gy;
        last_gz = gz;
    } else {
        gx = last_gx;
        gy = last_gy;
        gz = last_gz;
        cell = &m->nodeRefAtGridXYZ(gx, gy, gz);
    }
    if (const ai::YGraphNodePtr& n = *cell; n != node.lock()) {
        if (!n) {
            BrenicIsometric::brenicError("YA02", could() + ".yactor.update( ) null node " + place());
            return;
        }
        node = n;
        if (const auto mb = mob.lock()) mb->node = n;
    }
    const auto cur = node.lock();
    const auto newSector = cur ? cur->sector.lock() : nullptr;
    auto oldSector = sector.lock();
    const double radius = bounding_cyl && bounding_cyl->base ? bounding_cyl->base->radius : 0;
    std::shared_ptr<world::Subsector> found;
    SubsectorSearch::Result result;
    bool changeLayer = false;
    if (newSector != oldSector) {
        if (!newSector) {
            BrenicIsometric::brenicError("YA03", could() + ".yactor.update( ) null sector " + place());
            return;
        }
        if (oldSector) {
            if (const auto old = renderer::drawStackOf(oldSector.get()); old && dsWrapper)
                old->pullActorWrapper(dsWrapper);
            removeFirst(oldSector->population, this);
            oldSector->populationFeet.forget();
            sectorAction("playerLeavingSector", me);
        }
        if (light) player::Player::put_light_out();
        sector = newSector;
        if (const auto mb = mob.lock()) mb->sector = newSector;
        newSector->population.push_back(me);
        newSector->populationFeet.forget();
        if (isPlayer && newSector->myLights.empty() && newSector->baseAmbient < 0.01)
            player::Player::turn_first_light_on();
        sectorAction("playerEnteringSector", me);
        result = SubsectorSearch::find(*newSector, gx, gy, radius, found);
        if (result == SubsectorSearch::Result::Bad) {
            BrenicIsometric::brenicError("YA07", could() + ".yactor.update( ) bad subsector.floor.drawStackPosition at " +
                                                     place());
            return;
        }
        // A floor that is not drawn (a stair seen edge on) has no subsector:
        // the actor takes the layer of the sector's nearest floor.
        if (!found) found = nearestSubsector(*newSector, *m, gx, gy);
        if (found != subsector.lock()) {
            layerIndex = -2;
            changeLayer = true;
        }
    } else {
        result = SubsectorSearch::find(*newSector, gx, gy, 0.1 * radius, found);
        if (result == SubsectorSearch::Result::Bad) {
            BrenicIsometric::brenicError("YA06", could() + ".yactor.update( ) bad subsector.floor.drawStackPosition at " +
                                                     place());
            return;
        }
        // A floor of the sector that no subsector covers (a wall that is not
        // drawn, as a stair seen edge on) keeps the actor on the layer of the
        // floor it came from, or gives it the nearest floor's.
        const auto had = subsector.lock();
        if (!found) found = had ? had : nearestSubsector(*newSector, *m, gx, gy);
        changeLayer = found != had;
    }
    const auto s = sector.lock();
    if (changeLayer) {
        if (const auto old = subsector.lock()) removeFirst(old->population, this);
        render::SectorDrawStack* const stack = renderer::drawStackOf(s.get());
        if (stack) stack->sortActorsFlag();
        if (!found) {
            // No floor of the sector it came into is drawn (a sector of
            // stairs seen edge on): it stands on no layer until it stands on
            // a floor that has one.
            subsector.reset();
            if (isPlayer) updateLight();
            positionActor();
            return;
        }
        found->population.push_back(me);
        subsector = found;
        if (layerIndex != found->layerIndex) {
            if (!stack) {
                positionActor();
                return;
            }
            if (!dsWrapper) {
                BrenicIsometric::brenicError("YA08", could() + ".yactor.update( ) null dsWrapper");
                return;
            }
            if (dsWrapper->on_layer.lock()) stack->pullActorWrapper(dsWrapper);
            layerIndex = found->layerIndex;
            const std::int32_t layers = renderer::layerCount(stack);
            if (layerIndex < 0 || layerIndex >= layers) {
                const auto ownerSector = found->owner.lock();
                BrenicIsometric::brenicError("YA09", "layerIndex out of range " + std::to_string(layerIndex) + " [0," +
                                                         std::to_string(layers) + "] in " + m->nameText() + "." +
                                                         std::to_string(s ? s->id : 0) + "/" +
                                                         std::to_string(ownerSector ? ownerSector->id : 0) +
                                                         " YA:" + ownerText());
                return;
            }
            renderer::addToLayer(stack, layerIndex, dsWrapper);
        }
    }
    if (isPlayer) updateLight();
    positionActor();
}

void YActor::positionActor() {
    const auto a = owner.lock();
    const auto m = map.lock();
    if (!a || !m || !yat) return;
    const double x = a->getX(true), y = a->getY(true);
    sx = gx - gy + (double(m->tileSize) * m->height + m->margin_x) - yat->get_gridOffsetX();
    sy = 0.5 * gy + 0.5 * gx + (double(m->tileDepth) * m->depth + m->margin_y) - gz - yat->get_gridOffsetY();
    if (sx != x || sy != y || com::corvex::behavior::Script::isTransitioning()) {
        a->setX(sx, true, true);
        a->setY(sy, true, true);
        render::SectorDrawStack* const stack = renderer::drawStackOf(sector.lock().get());
        if (stack) stack->sortActorsFlag();
        recastMe = true;
        if (stack) stack->castActorShadowsFlag();
    }
}

}  // namespace game::actors

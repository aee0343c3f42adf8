// The game actor record: creation, teardown and small services.

#include <algorithm>
#include <cmath>
#include <string>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/RendererLinks.h"
#include "game/actors/World.h"
#include "game/actors/YActor.h"
#include "game/actors/YActorType.h"
#include "game/actors/YCamera.h"
#include "game/actors/YCircle.h"
#include "game/actors/YCylinder.h"
#include "game/actors/YPhysics.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricUtils.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/CharacterData.h"
#include "game/player/Mobile.h"
#include "game/player/Player.h"
#include "game/player/Projectile.h"
#include "game/render/DrawStackWrapper.h"
#include "game/render/SectorDrawStack.h"
#include "game/ui/YLabel.h"
#include "runtime/Function.h"
#include "runtime/List.h"

namespace game::actors {

using facade::BrenicIsometric;

namespace {

std::string intText(double v) { return std::to_string(runtime::truncateToInt(v)); }

/// The work of the when-killed listener on the engine actor's record.
void recordKilled(com::corvex::models::Actor& actor) {
    // The local shared pointer keeps the record alive after brenicData is cleared below. Once that
    // field is null, a second run for the same actor stops at the next line, so nothing is torn
    // down twice.
    auto y = std::dynamic_pointer_cast<YActor>(actor.brenicData);
    if (!y) return;
    y->clear();
    const auto& world = World::currentWorld;
    if (auto mob = y->mob.lock()) {
        if (world) world->unregisterMobile(mob);
        mob->clear();
    }
    if (auto projectile = y->projectile.lock())
        if (world) world->unregisterProjectile(projectile);
    actor.brenicData = nullptr;
}

// Matches by address, erases the first match and keeps the order of the rest. An object that is
// not in the list leaves it unchanged.
template <typename T>
void removeFrom(std::vector<std::shared_ptr<T>>& list, const runtime::Object* o) {
    auto at = std::find_if(list.begin(), list.end(), [o](const std::shared_ptr<T>& e) { return e.get() == o; });
    if (at != list.end()) list.erase(at);
}

}  // namespace

// The x, y and z passed in only pick the node, and so the starting sector, and fill the error
// texts. The grid position itself is worked out from the engine actor's scene position. Returns
// null after any failed check, so callers must test the result.
YActor::Ptr YActor::makeYActor(const ActorPtr& actor, double x, double y, double z,
                               const std::shared_ptr<YActorType>& yat) {
    const auto map = map::MapNode::currentMap;
    if (!map) {
        BrenicIsometric::brenicError("YA00", "null map");
        return nullptr;
    }
    const auto node = map->nodeAtGridXYZ(x, y, z);
    if (!node) {
        // Cells are reported as row, column, level, so y comes before x: with a tileSize of 32, x
        // = 70 and y = 130 read "4,2".
        BrenicIsometric::brenicError("YA01", "null node " + intText(y / map->tileSize) + "," +
                                                 intText(x / map->tileSize) + "," + intText(z / map->tileDepth) +
                                                 "@" + map->nameText());
        return nullptr;
    }
    if (!actor || !yat) {
        BrenicIsometric::brenicError("YA17", std::string("null ") + (actor ? "actor type" : "actor") +
                                                 " for a game actor at " + intText(y / map->tileSize) + "," +
                                                 intText(x / map->tileSize) + "," + intText(z / map->tileDepth) +
                                                 "@" + map->nameText());
        return nullptr;
    }
    // A placeholder with radius 1 and no depth. The new record shares this same object, so the
    // values written to it further down reach the record's bounding_cyl too.
    auto cylinder = std::make_shared<YCylinder>(std::make_shared<YCircle>(0, 0, 1.0), 0);
    Ptr ya = create(actor, yat, cylinder, node);
    if (!ya) return nullptr;

    // The scene holds the levels side by side, one strip of the grid's
    // width per level.
    const double sceneX = actor->getX(true), sceneY = actor->getY(true);
    const double gridWidth = map->get_gridWidth();
    // Takes the level's strip off the scene x. If both widths are 640 and the type's origin is 16,
    // a scene x of 1300 lies in strip 2 and gives 1300 + 16 - 1280 = 36.
    ya->gx = sceneX + yat->get_gridOriginX() -
             std::floor(sceneX / BrenicIsometric::gridWidth) * gridWidth;
    ya->gy = sceneY + yat->get_gridOriginY();
    // The strip number is also the level: scene x 1300 over a width of 640 gives 2, which with a
    // tileDepth of 32 makes gz 64.
    ya->gz = double(map->tileDepth) * runtime::truncateToInt(sceneX / gridWidth);
    // Its last place is its first until it stands anywhere else: one made
    // in a cell no actor occupies (a start flag under a wall) goes back to
    // it, not to the map's first corner.
    ya->last_gx = ya->gx;
    ya->last_gy = ya->gy;
    ya->last_gz = ya->gz;
    cylinder->base->x = ya->gx;
    cylinder->base->y = ya->gy;
    cylinder->base->radius = yat->get_gridRadius();
    cylinder->depth = yat->get_gridDepth();
    actor->drawBottom = yat->drawBottom;
    ya->bindHandlers();

    // Held weakly so that the listener does not itself keep the engine actor alive.
    const std::weak_ptr<com::corvex::models::Actor> weak = actor;
    iso::IsometricUtils::addWhenKilledListener(actor, runtime::makeFunction([weak](const runtime::List&) {
                                                   if (auto a = weak.lock()) recordKilled(*a);
                                               }));
    return ya;
}

YActor::Ptr YActor::create(const ActorPtr& owner, const std::shared_ptr<YActorType>& yat,
                           const std::shared_ptr<YCylinder>& bounding_cyl,
                           const std::shared_ptr<ai::YGraphNode>& node) {
    // A null node fails silently here, while a node without a sector is reported. Both must be
    // ruled out first, because construct uses the node and its sector unchecked.
    if (!node) return nullptr;
    if (!node->sector.lock()) {
        const auto map = node->map.lock();
        BrenicIsometric::brenicError("YA16", "null sector at " + std::to_string(node->gridr) + "," +
                                                 std::to_string(node->gridc) + "," + std::to_string(node->gridl) +
                                                 "@" + (map ? map->nameText() : std::string("null")));
        return nullptr;
    }
    // Built in two steps because construct hands out self(), which needs a shared pointer to own
    // the object already.
    auto ya = std::make_shared<YActor>();
    ya->construct(owner, yat, bounding_cyl, node);
    return ya;
}

void YActor::construct(const ActorPtr& owner_, const std::shared_ptr<YActorType>& yat_,
                       const std::shared_ptr<YCylinder>& cyl, const std::shared_ptr<ai::YGraphNode>& node_) {
    owner = owner_;
    yat = yat_;
    bounding_cyl = cyl;
    node = node_;
    const auto s = node_->sector.lock();
    sector = s;
    const auto m = node_->map.lock();
    map = m;
    // A change to a sector's population is followed by populationFeet.forget(), here as in
    // physicsClear and positionUpdate. Keep the two together.
    s->population.push_back(self());
    s->populationFeet.forget();
    physics = m ? std::dynamic_pointer_cast<YPhysics>(m->physics) : nullptr;

    dsWrapper = renderer::makeActorEntry(owner_);
    position_updated = true;
    if (owner_) {
        // Drawing starts enabled only when the actor begins in the camera's current sector.
        if (s == YCamera::currentSector)
            owner_->enableActorDrawing();
        else
            owner_->disableActorDrawing();
        // The engine actor owns the record through this strong pointer, while the record holds its
        // owner weakly, so the two do not keep each other alive.
        owner_->brenicData = self();
    }
    if (yat_ && yat_->useStateManager) {
        // Set ahead of the common block below so that initializeYAState already finds isPlayer in
        // place. The other three flags are not yet taken from the type at that point.
        isPlayer = yat_->player;
        if (yat_->player) initializeYAState(true);
    }
    if (yat_) {
        isPlayer = yat_->player;
        isNPC = yat_->npc;
        isProjectile = yat_->projectile;
        isObject = yat_->yobject;
    }
}

void YActor::bindHandlers() {
    // The handlers are stored in the actor itself, so a strong pointer in them would form a cycle
    // and the actor would never be freed.
    const std::weak_ptr<YActor> weak = self();
    auto bound = [weak](void (YActor::*method)(const Ptr&)) -> Handler {
        return [weak, method](const Ptr& other) {
            if (auto me = weak.lock()) ((*me).*method)(other);
        };
    };
    if (const auto& xy = yat->onXYCollision) {
        // Runs the same method as "projectiledamage" but fills the separate NPC slot. Names must
        // match exactly; an unknown one is reported and sets no handler.
        if (*xy == "npcprojectiledamage")
            xyCollisionHandlerNPC = bound(&YActor::projectileDamage);
        else if (*xy == "projectiledamage")
            xyCollisionHandler = bound(&YActor::projectileDamage);
        else if (*xy == "spikedamage")
            xyCollisionHandler = bound(&YActor::spikeDamage);
        else if (*xy == "spikeskill")
            xyCollisionHandler = bound(&YActor::spikesInstaKill);
        else
            BrenicIsometric::brenicError("YA14", "No onXYCollision \"" + *xy + "\" defined.");
    }
    if (const auto& z = yat->onZCollision) {
        if (*z == "spikeskill")
            zCollisionHandler = bound(&YActor::spikesInstaKill);
        else
            BrenicIsometric::brenicError("YA15", "No onZCollision \"" + *z + "\" defined.");
    }
}

void YActor::killMe() {
    // Recycling can drop brenicData, perhaps the last strong pointer to this record, while the
    // method is still running.
    const Ptr keep = self();
    if (hpmsg) {
        const auto& messages = ui::YLabel::messages;
        if (messages) {
            const runtime::Object* label = hpmsg.get();
            auto at = std::find_if(messages->begin(), messages->end(),
                                   [label](const runtime::Dynamic& e) { return e.objectIn() == label; });
            if (at != messages->end()) messages->erase(at);
        }
        hpmsg = nullptr;
    }
    if (isPlayer) player::Player::clear();
    const ActorPtr actor = owner.lock();
    if (actor) com::corvex::behavior::Script::recycleActor(actor);
    // Without an engine to run the when-killed listener (or an engine actor
    // at all), its work is done here.
    if (!actor) {
        // Mirrors recordKilled, except that there is no engine actor whose brenicData could be
        // reset.
        clear();
        const auto& world = World::currentWorld;
        if (auto m = mob.lock()) {
            if (world) world->unregisterMobile(m);
            m->clear();
        }
        if (auto p = projectile.lock())
            if (world) world->unregisterProjectile(p);
    } else if (actor->brenicData.get() == this) {
        // If the listener ran during recycling, brenicData no longer points here and this is
        // skipped. If it still does, the teardown has yet to happen.
        recordKilled(*actor);
    }
}

void YActor::clear() {
    const auto s = sector.lock();
    if (const auto stack = renderer::drawStackOf(s.get()); stack && dsWrapper) stack->pullActorWrapper(dsWrapper);
    physicsClear();
}

// Can be repeated as far as the population goes, since removing an absent actor does nothing. The
// sector link itself is left set.
void YActor::physicsClear() {
    if (physics) physics->removeYActor(self());
    if (const auto s = sector.lock()) {
        removeFrom(s->population, this);
        s->populationFeet.forget();
    }
}

void YActor::doLater(double delay, const runtime::Dynamic& fn) {
    // Captures fn by value because the caller's reference may be gone once the delay has passed.
    // Arguments given to the wrapper are dropped.
    runtime::Dynamic body = runtime::makeFunction([fn](const runtime::List&) { fn.call(); });
    com::corvex::behavior::Script::runLater(delay, body, owner.lock());
}

std::shared_ptr<player::CharacterData> YActor::getCharData() const {
    // A live mobile decides the answer even if its charData is null; the player's shared data is
    // used only when there is no mobile.
    if (const auto m = mob.lock()) return m->charData;
    if (isPlayer) return player::Player::charData;
    return nullptr;
}

// Gives the global current map, not this actor's own map field; in_sector likewise gives the
// camera's sector, not the actor's.
std::shared_ptr<map::MapNode> YActor::in_map() const { return map::MapNode::currentMap; }
std::shared_ptr<map::Sector> YActor::in_sector() const { return YCamera::currentSector; }

// Reverses the placement in makeYActor: gx 36, origin 16, gz 64, tileDepth 32 and grid width 640
// give level 2 and scene x 36 - 16 + 1280 = 1300. Without a current map it returns false and
// leaves both outputs untouched.
bool YActor::sceneAtGrid(double gx, double gy, double gz, const YActorType& yat, double& sceneX, double& sceneY) {
    const auto& m = map::MapNode::currentMap;
    if (!m) return false;
    const std::int32_t level = iso::cellFloor(gz / m->tileDepth);
    sceneX = gx - yat.get_gridOriginX() + double(level) * m->get_gridWidth();
    sceneY = gy - yat.get_gridOriginY();
    return true;
}

std::string YActor::ownerText() const {
    const auto a = owner.lock();
    return a ? a->toString() : std::string("null");
}

}  // namespace game::actors

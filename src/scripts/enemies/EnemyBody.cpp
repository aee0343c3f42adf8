#include "scripts/enemies/EnemyBody.h"

#include <cmath>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/RendererLinks.h"
#include "game/actors/YActor.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicEngine.h"
#include "game/iso/IsometricActor.h"
#include "game/map/MapNode.h"
#include "game/world/Tile.h"
#include "scripts/BehaviorSupport.h"

namespace scripts::enemies {

using com::corvex::behavior::Script;
using game::facade::BrenicEngine;
using game::iso::IsometricActor;

namespace {

double gridWidth() { return BrenicEngine::getDimension(0); }

/// A cell an enemy may stand in: one an actor may be in, of a tile not
/// closed to entry.
bool occupiable(const game::ai::YGraphNode* node) {
    return node && node->nodeIsOccupiable() && node->tile && !node->tile->noEnterFlag;
}
double tileWidth() { return Script::getTileWidth(); }
double tileHeight() { return Script::getTileHeight(); }

}  // namespace

bool fighting(const ActorPtr& a) { return live(a) && a->isBehaviorEnabled("Enemy Manager"); }

int levelOf(const ActorPtr& a) {
    if (!a) return 0;
    if (const auto r = IsometricActor::recordOf(a)) return BrenicEngine::levelAtGridZ(r->gz);
    const double w = gridWidth();
    return w > 0 ? support::wholeOf(std::floor(a->getX(true) / w)) : 0;
}

Box boxOf(const ActorPtr& a) {
    Box b;
    if (!a) return b;
    if (const auto r = IsometricActor::recordOf(a)) {
        b.width = tileWidth();
        b.height = tileHeight();
        b.left = r->gx + BrenicEngine::levelAtGridZ(r->gz) * gridWidth() - b.width * 0.5;
        b.top = r->gy - b.height * 0.5;
        return b;
    }
    b.left = a->getX(true);
    b.top = a->getY(true);
    b.width = a->getWidth();
    b.height = a->getHeight();
    return b;
}

double roundedLeft(const ActorPtr& a) { return std::round(boxOf(a).left); }
double roundedTop(const ActorPtr& a) { return std::round(boxOf(a).top); }

double centreDistance(const ActorPtr& a, const ActorPtr& b) {
    const Box p = boxOf(a), q = boxOf(b);
    return std::hypot(q.centreX() - p.centreX(), q.centreY() - p.centreY());
}

bool touching(const ActorPtr& a, const ActorPtr& b) {
    if (!a || !b || levelOf(a) != levelOf(b)) return false;
    const Box p = boxOf(a), q = boxOf(b);
    return std::fabs(p.centreX() - q.centreX()) < (p.width + q.width) * 0.5 &&
           std::fabs(p.centreY() - q.centreY()) < (p.height + q.height) * 0.5;
}

void placeAt(const ActorPtr& a, double left, double top) {
    if (!a || !std::isfinite(left) || !std::isfinite(top)) return;
    if (const auto r = IsometricActor::recordOf(a)) {
        const Box b = boxOf(a);
        const double x = left + b.width * 0.5 - BrenicEngine::levelAtGridZ(r->gz) * gridWidth();
        const double y = top + b.height * 0.5;
        // A place rounded to the whole pixel (a waypoint taken from a player
        // at the map's last column) may lie past the last cell, or in a wall:
        // the record stays where it stands.
        const auto m = r->map.lock();
        if (!m || !occupiable(m->nodeRefAtGridXYZ(x, y, r->gz).get())) return;
        BrenicEngine::setActorPosition(0, a, x);
        BrenicEngine::setActorPosition(1, a, y);
        return;
    }
    a->setX(left);
    a->setY(top);
}

double velocityX(const ActorPtr& a) { return a ? BrenicEngine::gridActorVelocity(0, a) : 0; }
double velocityY(const ActorPtr& a) { return a ? BrenicEngine::gridActorVelocity(1, a) : 0; }

void setVelocity(const ActorPtr& a, double vx, double vy) {
    if (!a) return;
    if (IsometricActor::recordOf(a)) {
        BrenicEngine::setActorVelocity(0, a, vx);
        BrenicEngine::setActorVelocity(1, a, vy);
        return;
    }
    a->setXVelocity(vx);
    a->setYVelocity(vy);
}

ActorPtr make(const std::shared_ptr<com::corvex::models::actor::ActorType>& type, double x, double y) {
    if (!type) return nullptr;
    return game::actors::renderer::makeEngineActor(type, x, y);
}

ActorPtr shoot(const std::shared_ptr<com::corvex::models::actor::ActorType>& type, double x, double y, int level) {
    // A shooter at the map's edge, facing out: its shot would stand on no
    // cell of the level (past the level's strip, or off the rows), where no
    // game record can be made; it flies nowhere. So does one before a cell
    // of no sector (taken out of its sector in the editor), whose record
    // would have no sector to join. The shot stands where the engine places
    // a new actor, on the nearest whole pixel: a point a fraction inside the
    // last row was made on the row past it, on no cell, and the game
    // stopped.
    const auto& m = game::map::MapNode::currentMap;
    const double w = gridWidth();
    if (!m || !(w > 0) || !std::isfinite(x) || !std::isfinite(y)) return nullptr;
    const double px = std::round(x), py = std::round(y);
    auto cellInASector = [&](double gx, double gy) {
        const auto node = m->nodeAtGridXYZ(gx - level * w, gy, double(level) * m->tileDepth);
        return node && !node->sector.expired();
    };
    if (x < 0 || std::floor(x / w) != level || std::floor(px / w) != level || !cellInASector(x, y) ||
        !cellInASector(px, py))
        return nullptr;
    ActorPtr shot = make(type, x, y);
    if (const auto r = IsometricActor::recordOf(shot)) r->gravity = false;
    return shot;
}

bool floorAt(double x, double y, int level) {
    const auto& m = game::map::MapNode::currentMap;
    if (!m || !(m->tileSize > 0) || !std::isfinite(x) || !std::isfinite(y)) return false;
    const double w = gridWidth();
    const double inStrip = w > 0 ? x - std::floor(x / w) * w : x;
    const double row = std::floor(y / m->tileSize), column = std::floor(inStrip / m->tileSize);
    if (row < 0 || column < 0 || level < 0 || row >= m->height || column >= m->width || level >= m->depth)
        return false;
    return occupiable(m->nodeAtGrid(support::wholeOf(row), support::wholeOf(column), level).get());
}

}  // namespace scripts::enemies

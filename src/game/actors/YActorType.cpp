// Actor types and their grid measures.

#include "game/actors/YActorType.h"

#include "game/map/MapNode.h"
#include "runtime/ClassTable.h"

namespace game::actors {

namespace {

// Turns the tile-based measures of an actor type into grid units of the map that is current when a
// getter runs. Two helpers read the tile side and the level height from that map, and each grid
// getter multiplies one stored field by one of them. Nothing is cached, so the same type gives
// other results once another map becomes current. The table at the end opens the stored fields and
// the getters to access by name.
double tileSide() { return map::MapNode::currentMap ? map::MapNode::currentMap->tileSize : 0; }
double levelHeight() { return map::MapNode::currentMap ? map::MapNode::currentMap->tileDepth : 0; }

}  // namespace

YActorType::YActorType(const std::string& name_) : name(name_) {}

std::shared_ptr<YActorType> YActorType::create(const std::string& name) { return std::make_shared<YActorType>(name); }

double YActorType::get_gridOriginX() const { return originX * tileSide(); }
// Uses the level height, not the tile side: an originY of 0.5 on a map with tileDepth 32 gives 16,
// whatever the tileSize.
double YActorType::get_gridOriginY() const { return originY * levelHeight(); }
double YActorType::get_gridOffsetX() const { return offsetX * tileSide(); }
double YActorType::get_gridOffsetY() const { return offsetY * levelHeight(); }
double YActorType::get_gridRadius() const { return radius * tileSide(); }
double YActorType::get_gridDepth() const { return depth * levelHeight(); }
double YActorType::get_gridWidth() const { return width * tileSide(); }
// Height is a measure in the tile plane, so 2 with a tileSize of 64 gives 128; the measure that
// scales with levels is depth.
double YActorType::get_gridHeight() const { return height * tileSide(); }

RUNTIME_CLASS_TABLE(YActorType, "game.actors.YActorType")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(originX)
    RUNTIME_FIELD(originY)
    RUNTIME_FIELD(offsetX)
    RUNTIME_FIELD(offsetY)
    RUNTIME_FIELD(radius)
    RUNTIME_FIELD(depth)
    RUNTIME_FIELD(width)
    RUNTIME_FIELD(height)
    RUNTIME_FIELD(useStateManager)
    RUNTIME_FIELD(player)
    RUNTIME_FIELD(npc)
    RUNTIME_FIELD(projectile)
    RUNTIME_FIELD(yobject)
    RUNTIME_FIELD(drawBottom)
    RUNTIME_FIELD(sensor)
    RUNTIME_FIELD(onXYCollision)
    RUNTIME_FIELD(onZCollision)
    RUNTIME_PROPERTY_GETTER(gridOriginX, get_gridOriginX)
    RUNTIME_PROPERTY_GETTER(gridOriginY, get_gridOriginY)
    RUNTIME_PROPERTY_GETTER(gridOffsetX, get_gridOffsetX)
    RUNTIME_PROPERTY_GETTER(gridOffsetY, get_gridOffsetY)
    RUNTIME_PROPERTY_GETTER(gridRadius, get_gridRadius)
    RUNTIME_PROPERTY_GETTER(gridDepth, get_gridDepth)
    RUNTIME_PROPERTY_GETTER(gridWidth, get_gridWidth)
    RUNTIME_PROPERTY_GETTER(gridHeight, get_gridHeight)
    RUNTIME_METHOD(get_gridOriginX)
    RUNTIME_METHOD(get_gridOriginY)
    RUNTIME_METHOD(get_gridOffsetX)
    RUNTIME_METHOD(get_gridOffsetY)
    RUNTIME_METHOD(get_gridRadius)
    RUNTIME_METHOD(get_gridDepth)
    RUNTIME_METHOD(get_gridWidth)
    RUNTIME_METHOD(get_gridHeight)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR(std::string)
RUNTIME_CLASS_TABLE_END(YActorType)

}  // namespace game::actors

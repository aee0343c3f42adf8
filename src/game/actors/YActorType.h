#pragma once

#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::actors {

/// A kind of game actor, read from the resource libraries: its footprint
/// and body in tiles and levels, the offsets between an engine actor's
/// scene position and its grid position, the kind flags and the names of
/// the collision handlers its actors install. Measures are stored in tile
/// units; the grid getters scale them by the map current at the moment of
/// the call (0 while no map is current). A plain record: nothing changes a
/// type once it has been read.
class YActorType : public runtime::Object {
    RUNTIME_CLASS(YActorType, runtime::Object)

    std::string name;
    double originX = 0;
    double originY = 0;
    double offsetX = 0;
    double offsetY = 0;
    double radius = 0;
    double depth = 0;
    double width = 0;
    double height = 0;
    bool useStateManager = false;
    bool player = false;
    bool npc = false;
    bool projectile = false;
    bool yobject = false;
    bool drawBottom = false;
    bool sensor = false;
    runtime::NullableText onXYCollision;
    runtime::NullableText onZCollision;

    explicit YActorType(const std::string& name = std::string());
    static std::shared_ptr<YActorType> create(const std::string& name);

    // Grid measures of the current map (originY and offsetY scale with the
    // level height, the others with the tile side).
    double get_gridOriginX() const;
    double get_gridOriginY() const;
    double get_gridOffsetX() const;
    double get_gridOffsetY() const;
    double get_gridRadius() const;
    double get_gridDepth() const;
    double get_gridWidth() const;
    double get_gridHeight() const;
};

using YActorTypePtr = std::shared_ptr<YActorType>;

}  // namespace game::actors

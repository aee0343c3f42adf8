#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"

namespace com::corvex::models {
class Actor;
}

namespace game::render::stack {

// What the run-time draw stacks read of an actor's game record (its
// `brenicData`): the screen position it is placed at, its grid position and
// the layer of its sector's draw stack. A game actor (`YActor`) is read
// through its members; any other record is read by the same names (`sx`,
// `sy`, `gx`, `gy`, `gz`, `layerIndex`), so a record a script makes serves
// too. This file is the one place that reads them.

struct ActorRecord {
    double sx = 0, sy = 0;
    double gx = 0, gy = 0, gz = 0;
    std::int32_t layerIndex = -9;

    double gridSum() const { return gx + gy + gz; }
};

/// The actor's record read once; false (and `out` untouched) for an actor
/// without one.
bool readRecord(const com::corvex::models::Actor& actor, ActorRecord& out);
/// The record's layer: -9 for an actor without a record.
std::int32_t recordLayer(const com::corvex::models::Actor& actor);
/// The record's grid position as text for messages: "gx gy gz".
std::string recordPosition(const com::corvex::models::Actor& actor);

}  // namespace game::render::stack

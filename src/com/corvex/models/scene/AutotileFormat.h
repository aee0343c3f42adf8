#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models::scene {

class Corners;

/// A template layout of autotile variants and the lookup from a cell's
/// neighbour mask to its variant. Variants are numbered in the order their
/// corner sets first appear by increasing mask, telling sets apart by
/// identity.
class AutotileFormat : public runtime::Object {
    RUNTIME_CLASS(AutotileFormat, runtime::Object)

    /// Number of distinct variants.
    std::int32_t autotileArrayLength = 0;
    /// The variant of mask 255.
    std::int32_t defaultAnimationIndex = 0;
    std::string name;
    /// The key in the game model's map.
    std::int32_t id = 0;
    /// Template width in tiles, per animation frame.
    std::int32_t tilesAcross = 0;
    std::int32_t tilesDown = 0;
    /// Variant index (Int) of each mask 0 to 255.
    runtime::ListPtr animIndex;
    /// The Corners of each variant, by variant index.
    runtime::ListPtr animCorners;

    /// `flagTable`: the corner set of each mask 0 to 255 (null: none); several
    /// masks may share one set.
    AutotileFormat(const std::string& name, std::int32_t id, std::int32_t tilesAcross, std::int32_t tilesDown,
                   const std::vector<std::shared_ptr<Corners>>& flagTable);
};

}  // namespace com::corvex::models::scene

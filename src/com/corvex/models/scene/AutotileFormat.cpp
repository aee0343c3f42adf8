/*
 * Builds the lookup from a cell's 8-bit neighbour mask to a variant number, together with the list
 * of corner sets by variant. The constructor does all the work in one pass over the masks, and the
 * class table then exposes the finished fields by name.
 */
#include "com/corvex/models/scene/AutotileFormat.h"

#include <map>

#include "com/corvex/models/scene/Corners.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

AutotileFormat::AutotileFormat(const std::string& name, std::int32_t id, std::int32_t tilesAcross,
                               std::int32_t tilesDown, const std::vector<std::shared_ptr<Corners>>& flags)
    : name(name), id(id), tilesAcross(tilesAcross), tilesDown(tilesDown) {
    animIndex = std::make_shared<runtime::List>();
    defaultAnimationIndex = 0;
    // Variants are numbered in the order their corner sets first appear by
    // increasing mask; a corner set is one variant by identity.
    std::map<const Corners*, std::int32_t> seen;
    // Kept in step with `count`: the set stored at position i is variant i, which is what lets
    // `animCorners` be indexed by the values in `animIndex`.
    std::vector<std::shared_ptr<Corners>> variants;
    std::int32_t count = 0;
    for (std::size_t m = 0; m < 256; ++m) {
        // Masks past the end of a short table count as null. Null is a key like any other, so such
        // masks share one variant, whose entry in `animCorners` is null.
        std::shared_ptr<Corners> c = m < flags.size() ? flags[m] : nullptr;
        auto it = seen.find(c.get());
        if (it != seen.end()) {
            // If masks 0 to 3 have the sets A, A, B, A, they get the variants 0, 0, 1, 0 and
            // `count` ends at 2.
            animIndex->push_back(it->second);
        } else {
            animIndex->push_back(count);
            seen[c.get()] = count;
            variants.push_back(c);
            ++count;
        }
    }
    defaultAnimationIndex = animIndex->size() > 255 ? (*animIndex)[255].toInt() : 0;
    autotileArrayLength = count;
    animCorners = std::make_shared<runtime::List>();
    for (const auto& c : variants) animCorners->push_back(c);
}

RUNTIME_CLASS_TABLE(AutotileFormat, "com.corvex.models.scene.AutotileFormat")
    RUNTIME_FIELD(autotileArrayLength)
    RUNTIME_FIELD(defaultAnimationIndex)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(id)
    RUNTIME_FIELD(tilesAcross)
    RUNTIME_FIELD(tilesDown)
    RUNTIME_FIELD(animIndex)
    RUNTIME_FIELD(animCorners)
    RUNTIME_CONSTRUCTOR(std::string, std::int32_t, std::int32_t, std::int32_t, std::vector<std::shared_ptr<Corners>>)
RUNTIME_CLASS_TABLE_END(AutotileFormat)

}  // namespace com::corvex::models::scene

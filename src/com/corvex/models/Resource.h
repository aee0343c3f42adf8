#pragma once

#include <cstdint>
#include <string>

#include "runtime/Class.h"

namespace com::corvex::models {

/// A design resource kept by ID in the game-data registry: actor types,
/// sprites, tilesets, backgrounds, fonts and sounds. Its graphics follow its
/// atlas: they are loaded while the atlas is active and dropped when it is
/// unloaded.
class Resource : public runtime::Object {
    RUNTIME_CLASS(Resource, runtime::Object)

    std::int32_t ID = 0;       ///< unique among all resources
    std::int32_t atlasID = 0;  ///< the atlas of the game model the resource belongs to
    std::string name;
    std::string sID;           ///< the text form: decimal ID, a comma, the name ("12,Hero")

    Resource(std::int32_t ID, const std::string& name, std::int32_t atlasID);

    virtual void loadGraphics();
    virtual void unloadGraphics();
    /// `subID`: -1 for the whole resource, else one part of it (a tile, an animation).
    virtual void reloadGraphics(std::int32_t subID);
    /// The resource's atlas exists in the game model and is active.
    bool isAtlasActive() const;

    std::string toString() const override { return sID; }
};

}  // namespace com::corvex::models

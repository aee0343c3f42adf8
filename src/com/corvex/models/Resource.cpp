/*
 * Gives a resource its identity text and default graphics hooks that do nothing, so a derived
 * class overrides loading and unloading, inherits a reload built from the two, and can look its
 * atlas up in the game model.
 */
#include "com/corvex/models/Resource.h"

#include "com/corvex/models/GameModel.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models {

Resource::Resource(std::int32_t ID, const std::string& name, std::int32_t atlasID)
    : ID(ID), atlasID(atlasID), name(name), sID(std::to_string(ID) + "," + name) {}

void Resource::loadGraphics() {}
void Resource::unloadGraphics() {}
void Resource::reloadGraphics(std::int32_t) {
    unloadGraphics();
    loadGraphics();
}

// A missing model, atlas table, entry or atlas object counts as inactive, so this can be asked
// before the game model is complete.
bool Resource::isAtlasActive() const {
    auto model = GameModel::get();
    if (!model || !model->atlases) return false;
    auto it = model->atlases->find(atlasID);
    if (it == model->atlases->end()) return false;
    auto atlas = it->second.objectAs<Atlas>();
    return atlas && atlas->active;
}

RUNTIME_CLASS_TABLE(Resource, "com.corvex.models.Resource")
    RUNTIME_FIELD(ID)
    RUNTIME_FIELD(atlasID)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(sID)
    RUNTIME_METHOD(toString)
    RUNTIME_METHOD(loadGraphics)
    RUNTIME_METHOD(unloadGraphics)
    RUNTIME_METHOD(reloadGraphics)
    RUNTIME_METHOD(isAtlasActive)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::string, std::int32_t)
RUNTIME_CLASS_TABLE_END(Resource)

}  // namespace com::corvex::models

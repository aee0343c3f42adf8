#include "com/corvex/models/GameModel.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/io/tdx/game/TdxGame.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models {

GroupDef::GroupDef(std::int32_t ID, const std::string& name) : ID(ID), name(name) {}

CollisionGroupDef::CollisionGroupDef(std::int32_t group1, std::int32_t group2) : group1(group1), group2(group2) {}

Atlas::Atlas(std::int32_t ID, const std::string& name, bool allScenes, const runtime::ListPtr& members)
    : ID(ID), name(name), allScenes(allScenes), active(allScenes), members(members) {}

GameModel::GameModel() = default;

std::shared_ptr<GameModel> GameModel::get() { CORVEX_UNBUILT(); }
void GameModel::resetStatics() { CORVEX_UNBUILT(); }

runtime::IntMapPtr GameModel::readShapes(const std::shared_ptr<io::tdx::game::TdxGame>&) { CORVEX_UNBUILT(); }
runtime::IntMapPtr GameModel::readAtlases(const std::shared_ptr<io::tdx::game::TdxGame>&) { CORVEX_UNBUILT(); }
runtime::IntMapPtr GameModel::readAutotileFormats(const std::shared_ptr<io::tdx::game::TdxGame>&) {
    CORVEX_UNBUILT();
}
runtime::ListPtr GameModel::readGroups(const std::shared_ptr<io::tdx::game::TdxGame>&) { CORVEX_UNBUILT(); }
runtime::ListPtr GameModel::readCollisionGroups(const std::shared_ptr<io::tdx::game::TdxGame>&) { CORVEX_UNBUILT(); }
runtime::TextMapPtr GameModel::readGameAttributes(const std::shared_ptr<io::tdx::game::TdxGame>&) {
    CORVEX_UNBUILT();
}

void GameModel::loadScenes() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(GroupDef, "com.corvex.models.GroupDef")
    RUNTIME_FIELD(ID)
    RUNTIME_FIELD(name)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::string)
RUNTIME_CLASS_TABLE_END(GroupDef)

RUNTIME_CLASS_TABLE(CollisionGroupDef, "com.corvex.models.CollisionGroupDef")
    RUNTIME_FIELD(group1)
    RUNTIME_FIELD(group2)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t)
RUNTIME_CLASS_TABLE_END(CollisionGroupDef)

RUNTIME_CLASS_TABLE(Atlas, "com.corvex.models.Atlas")
    RUNTIME_FIELD(ID)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(allScenes)
    RUNTIME_FIELD(active)
    RUNTIME_FIELD(members)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::string, bool, runtime::ListPtr)
RUNTIME_CLASS_TABLE_END(Atlas)

RUNTIME_CLASS_TABLE(GameModel, "com.corvex.models.GameModel")
    RUNTIME_FIELD(groups)
    RUNTIME_FIELD(groupsCollidesWith)
    RUNTIME_FIELD(collisionGroups)
    RUNTIME_FIELD(gameAttributes)
    RUNTIME_FIELD(shapes)
    RUNTIME_FIELD(atlases)
    RUNTIME_FIELD(scenes)
    RUNTIME_FIELD(autotileFormats)
    RUNTIME_METHOD(loadScenes)
    RUNTIME_METHOD(readShapes)
    RUNTIME_METHOD(readGroups)
    RUNTIME_METHOD(readAtlases)
    RUNTIME_METHOD(readAutotileFormats)
    RUNTIME_METHOD(readCollisionGroups)
    RUNTIME_STATIC_METHOD(get)
    RUNTIME_STATIC_FIELD(instance)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_STATIC_FIELD(collisionMap)
    RUNTIME_STATIC_METHOD(readGameAttributes)
RUNTIME_CLASS_TABLE_END(GameModel)

}  // namespace com::corvex::models

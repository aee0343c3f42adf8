/*
 * Builds a scene from just its ID and name, and unloads it by nulling its content references, so
 * objects held elsewhere live on.
 */
#include "com/corvex/models/Scene.h"

#include "com/corvex/models/Background.h"

namespace com::corvex::models {

Scene::Scene(std::int32_t ID, const std::string& name) : ID(ID), name(name) {}

void Scene::unload() {
    colorBackground = nullptr;
    actors = nullptr;
    behaviorValues = nullptr;
    layers = nullptr;
    wireframes = nullptr;
    joints = nullptr;
    regions = nullptr;
    terrainRegions = nullptr;
    animatedTiles = nullptr;
}

}  // namespace com::corvex::models

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Scene.h"

namespace com::corvex::models {

Scene::Scene(std::int32_t ID, const std::string& name) : ID(ID), name(name) {}

void Scene::unload() { CORVEX_UNBUILT(); }

}  // namespace com::corvex::models

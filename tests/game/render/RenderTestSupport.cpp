#include "RenderTestSupport.h"

#include "game/render/SectorDrawStack.h"
#include "runtime/ClassTable.h"

namespace render_test {

void Camera::setCameraToSector(const runtime::ObjectPtr& sector, bool force) {
    moves.push_back(force);
    using game::render::MapDrawStack;
    if (MapDrawStack::currentSectorStack) MapDrawStack::currentSectorStack->hideMe();
    currentSector = sector;
    MapDrawStack::loadSectorDrawStack(std::dynamic_pointer_cast<game::map::Sector>(sector));
    if (MapDrawStack::currentSectorStack) MapDrawStack::currentSectorStack->showMe();
}

bool Camera::standsIn() { return runtime::classes::find("game.actors.YCamera") == &Camera::staticClassInfo(); }

RUNTIME_CLASS_TABLE(Camera, "game.actors.YCamera")
    RUNTIME_STATIC_FIELD(currentSector)
    RUNTIME_STATIC_METHOD(cameraUpdate)
    RUNTIME_STATIC_METHOD(setCameraToSector)
RUNTIME_CLASS_TABLE_END(Camera)

RUNTIME_CLASS_TABLE(ActorRecord, "probe.render.ActorRecord")
    RUNTIME_FIELD(sx)
    RUNTIME_FIELD(sy)
    RUNTIME_FIELD(gx)
    RUNTIME_FIELD(gy)
    RUNTIME_FIELD(gz)
    RUNTIME_FIELD(layerIndex)
RUNTIME_CLASS_TABLE_END(ActorRecord)

RUNTIME_CLASS_TABLE(AmbientLight, "probe.render.AmbientLight")
    RUNTIME_FIELD(sectorAmbient)
RUNTIME_CLASS_TABLE_END(AmbientLight)

}  // namespace render_test

#include "scripts/Pending.h"

#include <cmath>

#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace scripts::pending {

bool isIsometric(const ActorPtr& actor) { return actor && actor->isometricActor; }

double gridActorPosition(std::int32_t axis, const ActorPtr& actor) {
    if (!actor) return 0;
    if (axis == 0) {
        const double x = actor->getX();
        const double width = game::facade::BrenicIsometric::gridWidth;
        const double levels = width > 0 ? std::floor(x / width) : 0;
        return x + actor->ioriginX - width * levels;
    }
    if (axis == 1) return actor->getY() + actor->ioriginY;
    if (axis == 2) return actor->gridZ;
    return 0;
}

void setShadowMultiplier(const ActorPtr& actor, double value) {
    if (actor) actor->shadowMultiplier = value;
}

void zapInventory() {}

void addInventoryByName(const std::string& name) {
    game::facade::BrenicEngine::userError("PL02", "addInventoryByName: No object \"" + name + "\" defined.");
}

runtime::ListPtr inventoryAsList() { return std::make_shared<runtime::List>(); }

void setInventoryFromList(const runtime::Dynamic&) {}

void readInterfaceLibrary(const std::string& file) {
    const runtime::ClassInfo* toolkit = runtime::classes::find("game.ui.InterfaceManager");
    const auto* read = toolkit ? toolkit->findStaticMethod("readLibrary") : nullptr;
    if (!read) {
        RUNTIME_TRACE("No interface toolkit to read \"" + file + "\".");
        return;
    }
    read->call(nullptr, runtime::List{runtime::Dynamic(file)});
}

void closeMap(bool) {}

bool setCurrentMap(const std::string& name) {
    RUNTIME_TRACE("No map editor to open \"" + name + "\".");
    return false;
}

void buildWalls() {}

void saveMap() {}

}  // namespace scripts::pending

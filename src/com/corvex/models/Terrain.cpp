#include "com/corvex/models/Terrain.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/physics/B2Shape.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models {

Terrain::Terrain() = default;

Terrain::Terrain(std::shared_ptr<Engine> engine_, double x, double y, runtime::ListPtr shapes, int32_t groupID_,
                 int32_t fillColor_)
    : Actor(std::move(engine_), -1, groupID_, x, y, -1, 1, 1, nullptr, nullptr, nullptr, nullptr, false, true),
      fillColor(fillColor_),
      copy(shapes && !shapes->empty() ? shapes->front().objectAs<physics::B2Shape>() : nullptr) {
    alwaysSimulate = true;
    isRegion = false;
    isTerrainRegion = true;
}

std::shared_ptr<Terrain> Terrain::create(std::shared_ptr<Engine>, double, double, runtime::ListPtr, int32_t,
                                         int32_t) {
    CORVEX_UNBUILT();
}

int32_t Terrain::getFillColor() { return fillColor; }
void Terrain::resetSize() { CORVEX_UNBUILT(); }
void Terrain::setRegionSize(double, double) { CORVEX_UNBUILT(); }
void Terrain::setRegionDiameter(double) { CORVEX_UNBUILT(); }
void Terrain::follow(const ActorPtr&) { CORVEX_UNBUILT(); }
double Terrain::getWidth() { return regionWidth; }
double Terrain::getHeight() { return regionHeight; }
void Terrain::setLocation(double, double) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(Terrain, "com.corvex.models.Terrain")
    RUNTIME_FIELD(isCircle)
    RUNTIME_FIELD(fillColor)
    RUNTIME_FIELD(copy)
    RUNTIME_FIELD(originalWidth)
    RUNTIME_FIELD(originalHeight)
    RUNTIME_FIELD(regionWidth)
    RUNTIME_FIELD(regionHeight)
    RUNTIME_METHOD(follow)
    RUNTIME_METHOD(getWidth)
    RUNTIME_METHOD(getHeight)
    RUNTIME_METHOD(setLocation)
    RUNTIME_METHOD(getFillColor)
    RUNTIME_METHOD(resetSize)
    RUNTIME_METHOD(setRegionSize)
    RUNTIME_METHOD(setRegionDiameter)
RUNTIME_CLASS_TABLE_END(Terrain)

}  // namespace com::corvex::models

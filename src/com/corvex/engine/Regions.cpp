// Regions, terrain regions, joints and sleeping.

#include "com/corvex/Engine.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex {

void Engine::loadRegions() { CORVEX_UNBUILT(); }
void Engine::loadTerrainRegions() { CORVEX_UNBUILT(); }
void Engine::loadJoints() { CORVEX_UNBUILT(); }
void Engine::loadTerrain() { CORVEX_UNBUILT(); }
void Engine::enableGlobalSleeping() { CORVEX_UNBUILT(); }
void Engine::disableGlobalSleeping() { CORVEX_UNBUILT(); }
std::int32_t Engine::nextJointID() { CORVEX_UNBUILT(); }
void Engine::addJoint(B2JointPtr) { CORVEX_UNBUILT(); }
Engine::B2JointPtr Engine::getJoint(std::int32_t) { CORVEX_UNBUILT(); }
void Engine::destroyJoint(B2JointPtr) { CORVEX_UNBUILT(); }
Engine::B2DistanceJointPtr Engine::createStickJoint(B2BodyPtr, B2BodyPtr, std::int32_t, bool, double, double) {
    CORVEX_UNBUILT();
}
Engine::B2DistanceJointPtr Engine::createCustomStickJoint(B2BodyPtr, double, double, B2BodyPtr, double, double) {
    CORVEX_UNBUILT();
}
Engine::B2RevoluteJointPtr Engine::createHingeJoint(B2BodyPtr, B2BodyPtr, B2Vec2Ptr, std::int32_t, bool, bool, bool,
                                                    double, double, double, double) {
    CORVEX_UNBUILT();
}
Engine::B2LineJointPtr Engine::createSlidingJoint(B2BodyPtr, B2BodyPtr, B2Vec2Ptr, std::int32_t, bool, bool, bool,
                                                  double, double, double, double) {
    CORVEX_UNBUILT();
}
std::int32_t Engine::nextRegionID() { CORVEX_UNBUILT(); }
void Engine::addRegion(RegionPtr) { CORVEX_UNBUILT(); }
void Engine::removeRegion(std::int32_t) { CORVEX_UNBUILT(); }
Engine::RegionPtr Engine::getRegion(std::int32_t) { CORVEX_UNBUILT(); }
runtime::IntMapPtr Engine::getRegions() { CORVEX_UNBUILT(); }
Engine::RegionPtr Engine::createBoxRegion(double, double, double, double) { CORVEX_UNBUILT(); }
Engine::RegionPtr Engine::createCircularRegion(double, double, double) { CORVEX_UNBUILT(); }
Engine::RegionPtr Engine::createRegion(double, double, B2ShapePtr, bool) { CORVEX_UNBUILT(); }
bool Engine::isInRegion(ActorPtr, RegionPtr) { CORVEX_UNBUILT(); }
void Engine::addTerrainRegion(TerrainPtr) { CORVEX_UNBUILT(); }
void Engine::removeTerrainRegion(std::int32_t) { CORVEX_UNBUILT(); }
Engine::TerrainPtr Engine::getTerrainRegion(std::int32_t) { CORVEX_UNBUILT(); }
runtime::IntMapPtr Engine::getTerrainRegions() { CORVEX_UNBUILT(); }
Engine::TerrainPtr Engine::createBoxTerrainRegion(double, double, double, double, std::int32_t) { CORVEX_UNBUILT(); }
Engine::TerrainPtr Engine::createCircularTerrainRegion(double, double, double, std::int32_t) { CORVEX_UNBUILT(); }
Engine::TerrainPtr Engine::createTerrainRegion(double, double, B2ShapePtr, bool, std::int32_t) { CORVEX_UNBUILT(); }
std::int32_t Engine::nextTerrainRegionID() { CORVEX_UNBUILT(); }

}  // namespace com::corvex

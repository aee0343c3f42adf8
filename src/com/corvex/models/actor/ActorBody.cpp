// Actor: the body and its fixtures.

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/collision/Mask.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Fixture.h"
#include "com/corvex/physics/B2Shape.h"

namespace com::corvex::models {

void Actor::initFromBody(const std::shared_ptr<physics::B2BodyDef>&) { CORVEX_UNBUILT(); }
void Actor::initBody(int32_t, bool, bool, bool, bool, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
bool Actor::defaultShapeChanged() { CORVEX_UNBUILT(); }
void Actor::updateBodyScale() { CORVEX_UNBUILT(); }
void Actor::scaleBody(double, double) { CORVEX_UNBUILT(); }
std::shared_ptr<physics::B2PolygonShape> Actor::createBox(double, double) { CORVEX_UNBUILT(); }
void Actor::scaleShape(const std::shared_ptr<physics::B2Shape>&, const std::shared_ptr<physics::B2Vec2>&, double) {
    CORVEX_UNBUILT();
}
std::shared_ptr<physics::B2Fixture> Actor::createFixture(const std::shared_ptr<physics::B2Shape>&) {
    CORVEX_UNBUILT();
}
std::shared_ptr<physics::B2Fixture> Actor::getLastCreatedFixture() { CORVEX_UNBUILT(); }
void Actor::addRectangularShape(double, double, double, double) { CORVEX_UNBUILT(); }
void Actor::addCircularShape(double, double, double) { CORVEX_UNBUILT(); }
void Actor::addVertex(const runtime::ListPtr&, double, double) { CORVEX_UNBUILT(); }
void Actor::addPolygonalShape(const runtime::ListPtr&) { CORVEX_UNBUILT(); }
void Actor::makeAlwaysSimulate(bool) { CORVEX_UNBUILT(); }
void Actor::makeSometimesSimulate(bool) { CORVEX_UNBUILT(); }
bool Actor::alwaysSimulates() { return alwaysSimulate; }
std::shared_ptr<physics::B2Body> Actor::getBody() { return body; }
double Actor::getPhysicsWidth() { CORVEX_UNBUILT(); }
double Actor::getPhysicsHeight() { CORVEX_UNBUILT(); }
Actor::MaskPtr Actor::get_shape() { return _mask; }
Actor::MaskPtr Actor::set_shape(const MaskPtr&) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::models

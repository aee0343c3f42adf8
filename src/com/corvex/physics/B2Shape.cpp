#include "com/corvex/physics/B2Shape.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::physics {

std::shared_ptr<B2PolygonShape> B2PolygonShape::asArray(const std::vector<B2Vec2Ptr>&, int32_t) { CORVEX_UNBUILT(); }
void B2PolygonShape::setAsArray(const std::vector<B2Vec2Ptr>&, int32_t) { CORVEX_UNBUILT(); }
void B2PolygonShape::setAsBox(double, double) { CORVEX_UNBUILT(); }
std::shared_ptr<B2Shape> B2PolygonShape::copy() const { CORVEX_UNBUILT(); }
void B2PolygonShape::computeAABB(const B2AABBPtr&, const std::shared_ptr<B2Transform>&) const { CORVEX_UNBUILT(); }

void B2CircleShape::setRadius(double) { CORVEX_UNBUILT(); }
void B2CircleShape::setLocalPosition(const B2Vec2Ptr&) { CORVEX_UNBUILT(); }
std::shared_ptr<B2Shape> B2CircleShape::copy() const { CORVEX_UNBUILT(); }
void B2CircleShape::computeAABB(const B2AABBPtr&, const std::shared_ptr<B2Transform>&) const { CORVEX_UNBUILT(); }

void B2EdgeShape::set(const B2Vec2Ptr&, const B2Vec2Ptr&) { CORVEX_UNBUILT(); }
void B2EdgeShape::setAdjacent(const B2Vec2Ptr&, const B2Vec2Ptr&) { CORVEX_UNBUILT(); }
std::shared_ptr<B2Shape> B2EdgeShape::copy() const { CORVEX_UNBUILT(); }
void B2EdgeShape::computeAABB(const B2AABBPtr&, const std::shared_ptr<B2Transform>&) const { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(B2Shape, "com.corvex.physics.B2Shape")
    RUNTIME_METHOD(copy)
    RUNTIME_METHOD(computeAABB)
RUNTIME_CLASS_TABLE_END(B2Shape)

RUNTIME_CLASS_TABLE(B2PolygonShape, "com.corvex.physics.B2PolygonShape")
    RUNTIME_METHOD(setAsArray, 0)
    RUNTIME_METHOD(setAsBox)
    RUNTIME_METHOD(getVertices)
    RUNTIME_METHOD(getVertexCount)
    RUNTIME_STATIC_METHOD(asArray, 0)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2PolygonShape)

RUNTIME_CLASS_TABLE(B2CircleShape, "com.corvex.physics.B2CircleShape")
    RUNTIME_METHOD(getRadius)
    RUNTIME_METHOD(setRadius)
    RUNTIME_METHOD(getLocalPosition)
    RUNTIME_METHOD(setLocalPosition)
    RUNTIME_CONSTRUCTOR(double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0.0)
RUNTIME_CLASS_TABLE_END(B2CircleShape)

RUNTIME_CLASS_TABLE(B2EdgeShape, "com.corvex.physics.B2EdgeShape")
    RUNTIME_METHOD(set)
    RUNTIME_METHOD(setAdjacent)
    RUNTIME_METHOD(getVertex0)
    RUNTIME_METHOD(getVertex1)
    RUNTIME_METHOD(getVertex2)
    RUNTIME_METHOD(getVertex3)
    RUNTIME_METHOD(hasVertex0)
    RUNTIME_METHOD(hasVertex3)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2EdgeShape)

}  // namespace com::corvex::physics

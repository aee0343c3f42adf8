/*
 * Turns the physics records of a scene into definitions: regions and terrain regions with Box2D
 * shapes, joints, and wireframes. An outline goes through the convex decomposer, whose callback
 * cuts each piece to Box2D's vertex limit and appends the shapes to `shapeList`. That member, with
 * `currW` and `currH`, is how a region reader passes its context to the callback, so it must set
 * them before decomposing, and two region records cannot be read at the same time on one scene.
 * Joints and wireframes use none of this shared state.
 */
#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/io/ShapeReader.h"
#include "com/corvex/io/tdx/scene/physics/TdxHingeJoint.h"
#include "com/corvex/io/tdx/scene/physics/TdxJoint.h"
#include "com/corvex/io/tdx/scene/physics/TdxRegion.h"
#include "com/corvex/io/tdx/scene/physics/TdxSlidingJoint.h"
#include "com/corvex/io/tdx/scene/physics/TdxStickJoint.h"
#include "com/corvex/io/tdx/scene/physics/TdxTerrainRegion.h"
#include "com/corvex/io/tdx/shape/TdxCircle.h"
#include "com/corvex/io/tdx/shape/TdxPolyRegion.h"
#include "com/corvex/io/tdx/shape/TdxWireframe.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/scene/RegionDef.h"
#include "com/corvex/models/scene/TerrainDef.h"
#include "com/corvex/models/scene/Wireframe.h"
#include "com/corvex/physics/B2Joint.h"
#include "com/corvex/physics/B2Shape.h"
#include "com/corvex/physics/B2Vec2.h"
#include "com/corvex/utils/PolyDecompBayazit.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "runtime/Trace.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxList.h"

namespace com::corvex::models {

namespace {

using io::tdx::scene::physics::TdxRegion;
using io::tdx::scene::physics::TdxTerrainRegion;

// Converts pixels to physics units: with a `physicsScale` of 10, 25 pixels become 2.5.
double physical(double pixels) { return pixels / Engine::physicsScale; }

// Box2D keeps at most 8 vertices a polygon: a larger convex piece is cut
// into fans around its first vertex, each of at most 8 vertices and each
// convex again.
constexpr std::size_t MAX_POLYGON_VERTICES = 8;

// Relies on the outline being convex already, as the fans would not cover a concave one correctly.
// Ten points p0 to p9 give two pieces: p0 to p7, then p0, p7, p8, p9. The pieces share the point
// objects of the input, so moving a point in one piece moves it in the others.
std::vector<std::vector<utils::PointPtr>> splitForBox2D(const std::vector<utils::PointPtr>& points) {
    std::vector<std::vector<utils::PointPtr>> pieces;
    if (points.size() <= MAX_POLYGON_VERTICES) {
        pieces.push_back(points);
        return pieces;
    }
    std::size_t start = 1;
    while (start + 1 < points.size()) {
        std::vector<utils::PointPtr> piece{points[0]};
        // One of the eight places is taken by the first vertex, which leaves seven for this run.
        const std::size_t end = std::min(points.size(), start + MAX_POLYGON_VERTICES - 1);
        for (std::size_t i = start; i < end; ++i) piece.push_back(points[i]);
        pieces.push_back(piece);
        // Steps back by one so that the next fan begins on the last vertex of this one. Starting
        // at `end` would leave out the triangle between the two fans.
        start = end - 1;
    }
    return pieces;
}

std::string pointsText(const std::vector<utils::PointPtr>& points) {
    std::string text = "[";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i) text += ",";
        text += "(x=" + runtime::formatFloat(points[i]->x) + ", y=" + runtime::formatFloat(points[i]->y) + ")";
    }
    return text + "]";
}

std::shared_ptr<physics::B2CircleShape> circleOf(double radius) {
    return std::make_shared<physics::B2CircleShape>(physical(radius));
}

// A new copy of each point: the decomposer cleans the list it is given.
std::vector<utils::PointPtr> copyPoints(const std::vector<std::shared_ptr<platform::Point>>& points) {
    std::vector<utils::PointPtr> out;
    out.reserve(points.size());
    for (const auto& p : points) out.push_back(std::make_shared<platform::Point>(p->x, p->y));
    return out;
}

// Every record of a region list read into a map by the definitions' IDs;
// a record that reads as nothing is left out.
template <class Record, class Read>
runtime::IntMapPtr readByID(const std::shared_ptr<::tdx::TdxList>& list, Read read) {
    // A null list gives an empty map, never null. When two records carry the same ID, the later
    // one replaces the earlier.
    auto result = std::make_shared<runtime::IntMap>();
    if (!list) return result;
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) {
        list->next<Record>();
        // `next` has to run first, as it makes `obj` the record of this turn. The cast is
        // unchecked, so `Record` must match what the list really holds.
        auto def = read(std::static_pointer_cast<Record>(list->obj));
        if (def) (*result)[def->ID] = def;
    }
    return result;
}

// A polygon outline cut into convex pieces, each handed to `add` as it is found.
void decomposeOutline(io::tdx::shape::TdxPolyRegion& poly, const utils::PolyDecompBayazit::Callback& add) {
    auto points = io::ShapeReader::readPoints(poly.getPoints());
    utils::PolyDecompBayazit::create(copyPoints(points))->decompose(add);
}

}  // namespace

runtime::IntMapPtr Scene::readRegions(const std::shared_ptr<::tdx::TdxList>& list) {
    return readByID<TdxRegion>(list, [this](const auto& record) { return readRegion(record); });
}

// Keeps x and y as recorded, unlike the terrain reader, which converts them to physics units. An
// outline that is neither polygon nor circle still yields a definition, with an empty shape list,
// so the region can be found by its ID.
std::shared_ptr<scene::RegionDef> Scene::readRegion(const std::shared_ptr<TdxRegion>& record) {
    const std::int32_t id = record->getId();
    const std::string regionName = record->getName();
    const double x = record->getX(), y = record->getY();
    // A fresh list for each record: the definition keeps this very list, so reusing it would add
    // the next region's shapes to the previous one.
    shapeList = std::make_shared<runtime::List>();
    runtime::Dynamic shape = record->getShape();
    if (auto poly = shape.objectAs<io::tdx::shape::TdxPolyRegion>()) {
        // Set before the decomposition, because `addPolygonRegion` passes both values on with
        // every piece.
        currW = poly->getWidth();
        currH = poly->getHeight();
        // Without physics the shape list stays empty and the region is described by a rectangle of
        // its size. A circle of radius 20 becomes a 40 by 40 rectangle further down.
        if (Engine::NO_PHYSICS)
            return std::make_shared<scene::RegionDef>(shapeList, id, regionName, x, y, 0,
                                                      std::make_shared<platform::Rectangle>(0, 0, currW, currH));
        decomposeOutline(*poly, [this](const utils::PolyDecompBayazit::Piece& piece) { addPolygonRegion(piece); });
        return std::make_shared<scene::RegionDef>(shapeList, id, regionName, x, y);
    }
    if (auto circle = shape.objectAs<io::tdx::shape::TdxCircle>()) {
        const double r = circle->getRadius();
        if (Engine::NO_PHYSICS)
            return std::make_shared<scene::RegionDef>(shapeList, id, regionName, x, y, 0,
                                                      std::make_shared<platform::Rectangle>(0, 0, 2 * r, 2 * r));
        shapeList->push_back(circleOf(r));
        return std::make_shared<scene::RegionDef>(shapeList, id, regionName, x, y);
    }
    // A region of another outline has no shape.
    RUNTIME_TRACE("Warning: region " + std::to_string(id) + " has no polygon or circle outline.");
    return std::make_shared<scene::RegionDef>(shapeList, id, regionName, x, y);
}

runtime::IntMapPtr Scene::readTerrainRegions(const std::shared_ptr<::tdx::TdxList>& list) {
    return readByID<TdxTerrainRegion>(list, [this](const auto& record) { return readTerrainRegion(record); });
}

// Follows `readRegion` with three differences: the position is converted to physics units, group
// and color are carried along, and `NO_PHYSICS` is not consulted, so shapes are built either way.
std::shared_ptr<scene::TerrainDef> Scene::readTerrainRegion(const std::shared_ptr<TdxTerrainRegion>& record) {
    const std::int32_t id = record->getId();
    const std::string regionName = record->getName();
    const std::int32_t groupID = record->getGroupID();
    const double x = physical(record->getX()), y = physical(record->getY());
    const std::int32_t color = record->getColor();
    shapeList = std::make_shared<runtime::List>();
    runtime::Dynamic shape = record->getShape();
    if (auto poly = shape.objectAs<io::tdx::shape::TdxPolyRegion>()) {
        currW = poly->getWidth();
        currH = poly->getHeight();
        // Must finish before the definition is made: the `TerrainDef` constructor picks its
        // `shape` from the first list entry at that moment.
        decomposeOutline(*poly, [this](const utils::PolyDecompBayazit::Piece& piece) { addPolygonTerrain(piece); });
    } else if (auto circle = shape.objectAs<io::tdx::shape::TdxCircle>()) {
        shapeList->push_back(circleOf(circle->getRadius()));
    }
    return std::make_shared<scene::TerrainDef>(shapeList, id, regionName, x, y, groupID, color);
}

// Called once per convex piece and may append several shapes, since a piece with more than eight
// vertices is split. A null piece adds nothing.
void Scene::addPolygonRegion(const std::shared_ptr<utils::PolyDecompBayazit>& piece) {
    if (!piece) return;
    RUNTIME_TRACE("THE POLY: " + pointsText(piece->points));
    RUNTIME_TRACE(std::to_string(currW) + ", " + std::to_string(currH));
    // The region readers have set the list already. This covers a call from elsewhere before any
    // region was read.
    if (!shapeList) shapeList = std::make_shared<runtime::List>();
    for (const auto& part : splitForBox2D(piece->points)) {
        // Copies the pointers, not the points, into the list type that `createPolygon` takes.
        std::vector<std::shared_ptr<platform::Point>> points(part.begin(), part.end());
        shapeList->push_back(io::ShapeReader::createPolygon("TdxPolyRegion", points, currW, currH));
    }
}

// A terrain region's convex piece becomes shapes exactly as a region's does.
void Scene::addPolygonTerrain(const std::shared_ptr<utils::PolyDecompBayazit>& piece) { addPolygonRegion(piece); }

// Elements of this list can be of different types, so each is read as a general object and then
// tested. Two kinds of element are traced and skipped: those that are no joint at all, here, and
// joints of an unsupported kind, in `readJoint`. Neither stops the joints after them from being
// read.
runtime::IntMapPtr Scene::readJoints(const std::shared_ptr<::tdx::TdxDynamicList>& list) {
    auto result = std::make_shared<runtime::IntMap>();
    if (!list) return result;
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) {
        runtime::Dynamic element = list->readObject();
        auto record = element.objectAs<io::tdx::scene::physics::TdxJoint>();
        if (!record) {
            RUNTIME_TRACE("Error: unsuppported joint type: " + element.toText());
            continue;
        }
        auto joint = readJoint(record);
        if (joint) (*result)[joint->ID] = joint;
    }
    return result;
}

// Picks the Box2D definition by the record's actual type: stick to distance joint, hinge to
// revolute joint, sliding to line joint. Returns null for another joint type, which callers must
// check. The record itself must not be null.
std::shared_ptr<physics::B2JointDef> Scene::readJoint(const std::shared_ptr<io::tdx::scene::physics::TdxJoint>& record) {
    using namespace io::tdx::scene::physics;
    const std::int32_t id = record->getId();
    const std::int32_t actor1 = record->getActor1(), actor2 = record->getActor2();
    const bool collide = record->getCollide();
    std::shared_ptr<physics::B2JointDef> joint;
    if (auto stick = std::dynamic_pointer_cast<TdxStickJoint>(record)) {
        auto def = std::make_shared<physics::B2DistanceJointDef>();
        def->dampingRatio = stick->getDamping();
        def->frequencyHz = stick->getFrequency();
        // The anchors are explicitly null in all three branches, as none is taken from the record.
        // Code that uses the definition has to supply them before it needs them.
        def->localAnchorA = nullptr;
        def->localAnchorB = nullptr;
        joint = def;
    } else if (auto hinge = std::dynamic_pointer_cast<TdxHingeJoint>(record)) {
        auto def = std::make_shared<physics::B2RevoluteJointDef>();
        def->enableLimit = hinge->getLimit();
        def->enableMotor = hinge->getMotor();
        def->lowerAngle = hinge->getLower();
        def->upperAngle = hinge->getUpper();
        def->maxMotorTorque = hinge->getTorque();
        def->motorSpeed = hinge->getSpeed();
        def->localAnchorA = nullptr;
        def->localAnchorB = nullptr;
        joint = def;
    } else if (auto sliding = std::dynamic_pointer_cast<TdxSlidingJoint>(record)) {
        auto def = std::make_shared<physics::B2LineJointDef>();
        def->enableLimit = sliding->getLimit();
        def->enableMotor = sliding->getMotor();
        // Limits, force and speed go in as recorded, with no conversion through `physical`.
        def->lowerTranslation = sliding->getLower();
        def->upperTranslation = sliding->getUpper();
        def->maxMotorForce = sliding->getForce();
        def->motorSpeed = sliding->getSpeed();
        def->localAxisA = std::make_shared<physics::B2Vec2>(sliding->getX(), sliding->getY());
        def->localAnchorA = nullptr;
        def->localAnchorB = nullptr;
        joint = def;
    } else {
        RUNTIME_TRACE("Error: unsuppported joint type: " + record->getTdxType()->getName());
        return nullptr;
    }
    // The shared fields are written once through the base type, after the branch has chosen the
    // definition. `readJoints` uses this ID as its map key, so a repeated ID replaces the earlier
    // joint.
    joint->ID = id;
    joint->actor1 = actor1;
    joint->actor2 = actor2;
    joint->collideConnected = collide;
    return joint;
}

// Gives an empty list, not null, when physics is off or there is no list. Unlike a region, an
// outline here is neither decomposed nor split to eight vertices, and its position stays as
// recorded.
runtime::ListPtr Scene::readWireframes(const std::shared_ptr<::tdx::TdxList>& list) {
    auto result = std::make_shared<runtime::List>();
    if (Engine::NO_PHYSICS || !list) return result;
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) {
        auto& wireframe = list->next<io::tdx::shape::TdxWireframe>();
        const auto& position = wireframe.getPosition();
        const double x = position->getX(), y = position->getY();
        auto points = io::ShapeReader::readPoints(wireframe.getPoints());
        // For this type name the result is read as a map: entry 0 holds the edges, 1 the width and
        // 2 the height. For regions the result of the same function goes straight into the shape
        // list.
        runtime::Dynamic made = io::ShapeReader::createPolygon("TdxWireframe", points);
        auto parts = made.intMap();
        runtime::Dynamic edges;
        double width = 0, height = 0;
        // If no map came back, the wireframe is still added, with empty edges and zero size, so
        // the result keeps one entry per record.
        if (parts) {
            edges = (*parts)[0];
            width = (*parts)[1].toFloat();
            height = (*parts)[2].toFloat();
        }
        result->push_back(std::make_shared<scene::Wireframe>(x, y, width, height, edges, nullptr));
    }
    return result;
}

}  // namespace com::corvex::models

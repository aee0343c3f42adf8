/*
 * Builds a Sprite with its animations, and for each animation two maps of collision data made from
 * the same shape records. read walks the animations and readAnimation works out the frame size,
 * which readShapes needs to centre its physics fixtures on the frame; readSimpleShapes makes pixel
 * hitboxes from four-point polygons only. Both maps use the shape's ID as key, so a hitbox and a
 * fixture of the same shape can be matched.
 */
#include "com/corvex/io/SpriteReader.h"

#include <cmath>

#include "com/corvex/io/ReaderSupport.h"
#include "com/corvex/io/ShapeReader.h"
#include "com/corvex/io/tdx/actortype/TdxAnimShape.h"
#include "com/corvex/io/tdx/actortype/TdxSprite.h"
#include "com/corvex/io/tdx/shape/TdxCircle.h"
#include "com/corvex/io/tdx/shape/TdxPolygon.h"
#include "com/corvex/models/collision/Hitbox.h"
#include "com/corvex/physics/B2Fixture.h"
#include "com/corvex/physics/B2Shape.h"
#include "runtime/Trace.h"
#include "com/corvex/io/tdx/actortype/TdxAnimation.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/models/actor/Sprite.h"
#include "com/corvex/models/Resource.h"
#include "runtime/ClassTable.h"
#include "tdx/core/TdxObject.h"

namespace com::corvex::io {

bool SpriteReader::accepts(const std::string& type) {
    return type == detail::typeName(io::tdx::actortype::TdxSprite::TDX_SPRITE);
}

std::shared_ptr<models::Resource> SpriteReader::read(const std::shared_ptr<::tdx::TdxObject>& record) {
    auto r = std::dynamic_pointer_cast<io::tdx::actortype::TdxSprite>(record);
    if (!r) return nullptr;
    auto sprite = std::make_shared<models::actor::Sprite>(r->getId(), r->getAtlasID(), r->getName(),
                                                          r->getDefaultAnimation(), r->getReadableImages());
    // The loop below writes through this pointer, so a map must exist even if the constructor left
    // none.
    if (!sprite->animations) sprite->animations = std::make_shared<runtime::IntMap>();
    const auto& animations = r->getAnimations();
    const std::int32_t n = animations->length();
    for (std::int32_t i = 0; i < n; ++i) {
        // The element is a view that the next pass re-seats, so readAnimation has to take all it
        // needs from it before returning.
        auto element = detail::nextRecord<io::tdx::actortype::TdxAnimation>(animations);
        auto animation = readAnimation(element, sprite);
        // A refused animation comes back as null and is skipped, while the rest of the sprite
        // still loads. If two animations have the same ID, the later one replaces the earlier.
        if (animation) (*sprite->animations)[animation->animID] = animation;
    }
    return sprite;
}

std::shared_ptr<models::actor::Animation> SpriteReader::readAnimation(
    const std::shared_ptr<io::tdx::actortype::TdxAnimation>& record,
    const std::shared_ptr<models::actor::Sprite>& sprite) {
    const std::int32_t id = record->getId();
    const std::int32_t width = record->getWidth();
    const std::int32_t height = record->getHeight();
    const std::int32_t across = record->getAcross();
    const std::int32_t down = record->getDown();
    // The frame size divides the sheet by these counts: an animation without
    // columns or rows is refused rather than divided by zero.
    if (across <= 0 || down <= 0) {
        RUNTIME_TRACE("Error: animation " + std::to_string(id) + " of sprite " + (sprite ? sprite->name : "") +
                      " has no frames across or down; it is left out.");
        return nullptr;
    }
    // Frames are whole pixels, with any remainder dropped: a sheet 100 wide with 3 columns has
    // frames 33 wide. The animation itself is given the full sheet size together with the counts.
    const auto frameWidth = static_cast<std::int32_t>(std::trunc(static_cast<double>(width) / across));
    const auto frameHeight = static_cast<std::int32_t>(std::trunc(static_cast<double>(height) / down));
    auto simpleShapes = readSimpleShapes(record, frameWidth, frameHeight);
    auto physicsShapes = readShapes(record, frameWidth, frameHeight);
    const std::string name = record->getName();
    const bool loop = record->getLoop();
    const bool sync = record->getSync();
    const double originX = record->getOriginX();
    const double originY = record->getOriginY();
    // Durations go down to the 10 ms step, so 25 becomes 20 and 7 becomes 0.
    auto durations = detail::readInts(record->getDurations(), detail::toStep);
    return std::make_shared<models::actor::Animation>(id, name, sprite, simpleShapes, physicsShapes, loop, sync, width,
                                                      height, originX, originY, durations, record->getNumFrames(),
                                                      across, down);
}

runtime::IntMapPtr SpriteReader::readShapes(const std::shared_ptr<io::tdx::actortype::TdxAnimation>& record,
                                            std::int32_t frameWidth, std::int32_t frameHeight) {
    auto result = std::make_shared<runtime::IntMap>();
    const auto& shapes = record->getShapes();
    const std::int32_t n = shapes->length();
    for (std::int32_t i = 0; i < n; ++i) {
        auto element = detail::nextRecord<io::tdx::actortype::TdxAnimShape>(shapes);
        runtime::Dynamic held = element->getShape();
        // Stays empty for a held shape that is neither a circle nor a polygon; its fixture is
        // still stored under its ID, but without a shape.
        runtime::Dynamic b;
        if (auto circle = held.objectAs<io::tdx::shape::TdxCircle>()) {
            const double radius = circle->getRadius();
            const auto& position = circle->getPosition();
            b = ShapeReader::createCircle(radius, position->getX(), position->getY(), frameWidth, frameHeight);
        } else if (auto polygon = held.objectAs<io::tdx::shape::TdxPolygon>()) {
            // The record's own type name, not the C++ class, selects what createPolygon builds.
            b = ShapeReader::createPolygon(polygon->getTdxType()->getName(),
                                           ShapeReader::readPoints(polygon->getPoints()), frameWidth, frameHeight);
        }
        auto fixture = std::make_shared<physics::B2FixtureDef>();
        fixture->shape = b.objectAs<physics::B2Shape>();
        fixture->density = element->getDensity();
        fixture->friction = element->getFriction();
        fixture->restitution = element->getRestitution();
        fixture->isSensor = element->getSensor();
        fixture->groupID = element->getGroupID();
        (*result)[element->getId()] = fixture;
    }
    return result;
}

// The frame size is left unnamed because hitboxes stay in frame pixels, measured from the top
// left, whereas the fixtures of readShapes are centred and scaled.
runtime::IntMapPtr SpriteReader::readSimpleShapes(const std::shared_ptr<io::tdx::actortype::TdxAnimation>& record,
                                                  std::int32_t, std::int32_t) {
    auto result = std::make_shared<runtime::IntMap>();
    const auto& shapes = record->getShapes();
    const std::int32_t n = shapes->length();
    for (std::int32_t i = 0; i < n; ++i) {
        auto element = detail::nextRecord<io::tdx::actortype::TdxAnimShape>(shapes);
        auto polygon = element->getShape().objectAs<io::tdx::shape::TdxPolygon>();
        // Circles have no hitbox and get no entry, so this map can hold fewer IDs than the one
        // from readShapes.
        if (!polygon) continue;
        auto points = ShapeReader::readPoints(polygon->getPoints());
        // Only outlines of exactly four points are treated as boxes; other polygons exist as
        // physics fixtures alone.
        if (points.size() != 4) continue;
        const double x = std::trunc(points[0]->x), y = std::trunc(points[0]->y);
        // The minimum starts far above normal pixel positions so that the first point replaces it.
        double minX = 10000000, minY = 10000000, maxX = 0, maxY = 0;
        for (const auto& p : points) {
            // The bounds are cut to whole pixels before they are subtracted: edges at 2.9 and 18.1
            // become 2 and 18 and give a width of 16, where cutting the difference of 15.2 would
            // give 15. The position comes from the first point, the size from these bounds.
            minX = std::trunc(std::min(p->x, minX));
            minY = std::trunc(std::min(p->y, minY));
            maxX = std::trunc(std::max(p->x, maxX));
            maxY = std::trunc(std::max(p->y, maxY));
        }
        (*result)[element->getId()] = std::make_shared<models::collision::Hitbox>(
            runtime::truncateToInt(maxX - minX), runtime::truncateToInt(maxY - minY), runtime::truncateToInt(x),
            runtime::truncateToInt(y), !element->getSensor(), element->getGroupID());
    }
    return result;
}

RUNTIME_CLASS_TABLE(SpriteReader, "com.corvex.io.SpriteReader")
    RUNTIME_METHOD(readAnimation)
    RUNTIME_METHOD(readShapes)
    RUNTIME_METHOD(readSimpleShapes)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(SpriteReader)

}  // namespace com::corvex::io

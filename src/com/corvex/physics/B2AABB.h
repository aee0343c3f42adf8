#pragma once

#include <memory>

#include "com/corvex/physics/B2Vec2.h"
#include "runtime/Class.h"

namespace com::corvex::physics {

/// An axis-aligned box in physics units: the bounds of a shape or a fixture,
/// and the world's active region that follows the camera.
class B2AABB : public runtime::Object {
    RUNTIME_CLASS(B2AABB, runtime::Object)
public:
    B2Vec2Ptr lowerBound = std::make_shared<B2Vec2>();
    B2Vec2Ptr upperBound = std::make_shared<B2Vec2>();

    B2AABB() = default;
    B2AABB(const B2Vec2& lower, const B2Vec2& upper)
        : lowerBound(std::make_shared<B2Vec2>(lower)), upperBound(std::make_shared<B2Vec2>(upper)) {}

    /// Whether the two boxes overlap; boxes that only touch count as
    /// overlapping.
    bool testOverlap(const std::shared_ptr<B2AABB>& other) const;
    /// Makes this the smallest box holding both boxes.
    void combine(const std::shared_ptr<B2AABB>& a, const std::shared_ptr<B2AABB>& b);
};

using B2AABBPtr = std::shared_ptr<B2AABB>;

}  // namespace com::corvex::physics

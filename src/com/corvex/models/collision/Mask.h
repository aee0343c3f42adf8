#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "runtime/Class.h"

namespace platform {
class Graphics;
}

namespace com::corvex::models {
class Actor;
}

namespace com::corvex::models::collision {

class CollisionInfo;
class Masklist;

/// A simple-collision mask: attached to one actor (its parent), it answers
/// whether it overlaps another mask, in scene pixels, and records what it
/// hit. The test for a pair is picked by the other mask's class name in
/// `_check`, then by this mask's class name in the other's.
class Mask : public runtime::Object {
    RUNTIME_CLASS(Mask, runtime::Object)
public:
    /// A test run on this mask against another mask.
    using Check = std::function<bool(const std::shared_ptr<Mask>&)>;

    /// The actor whose collision box places the mask; it owns the mask.
    std::weak_ptr<Actor> parent;
    /// The collision group; in a list member -1000 stands for the parent's
    /// group.
    int32_t groupID = 0;
    /// The list that holds this mask.
    std::weak_ptr<Masklist> list;
    /// The rectangle recorded by the last positive test.
    std::shared_ptr<platform::Rectangle> lastBounds = std::make_shared<platform::Rectangle>();
    /// The mask that made the last positive test: this one, or for a list
    /// the member that hit.
    std::weak_ptr<Mask> lastCheckedMask;
    /// The group of the mask on the other side of the last hit (lists and
    /// grids write it).
    int32_t lastColID = -1;
    /// Solid (true) or a sensor.
    bool solid = true;
    /// The groups this mask collides with.
    std::vector<int32_t> collideTypes;
    /// The mask's own full class name, under which other masks find their
    /// test for it.
    std::string _class = "com.corvex.models.collision.Mask";
    /// Class name of the other mask to the test run on this mask; each entry
    /// is bound to this mask.
    std::map<std::string, Check> _check;

    Mask();
    Mask(const Mask&) = delete;
    Mask& operator=(const Mask&) = delete;
    static std::shared_ptr<Mask> create();

    /// Picks the test for the pair; fails with "Mask must be attached to a
    /// parent Entity" when this mask has no parent.
    virtual bool collide(const std::shared_ptr<Mask>& other);
    /// Overlap of the two parents' collision boxes.
    virtual bool collideMask(const std::shared_ptr<Mask>& other);
    /// The list's own test against this mask.
    virtual bool collideMasklist(const std::shared_ptr<Masklist>& other);
    /// Attaches the mask to an actor (null detaches it).
    virtual void assignTo(const std::shared_ptr<Actor>& parent);
    virtual void update();

    /// The projection of the parent's box onto the axis, into the min and
    /// max of `projection`.
    void projectMask(const std::shared_ptr<platform::Point>& axis, const std::shared_ptr<CollisionInfo>& projection);
    /// Draws nothing.
    void debugDraw(const std::shared_ptr<platform::Graphics>& graphics, double scaleX, double scaleY);

    /// Two boxes overlap: they share more than an edge or a corner.
    static bool boxesOverlap(double ax, double ay, double aw, double ah, double bx, double by, double bw, double bh) {
        return ax + aw > bx && ay + ah > by && bx + bw > ax && by + bh > ay;
    }

protected:
    /// This mask as a shared pointer (masks are always held by one).
    std::shared_ptr<Mask> self();
};

using MaskPtr = std::shared_ptr<Mask>;

}  // namespace com::corvex::models::collision

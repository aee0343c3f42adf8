#pragma once

// Small helpers for the mask and simple-collision tests: actors that are
// nothing but a collision box, and a collision table set for one test.

#include <memory>
#include <ostream>
#include <vector>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/GameModel.h"
#include "platform/display/Rectangle.h"
#include "runtime/Dynamic.h"

namespace masktest {

using com::corvex::models::Actor;

/// An actor whose collision box is (x, y, w, h), in the group.
inline std::shared_ptr<Actor> boxActor(double x, double y, double w, double h, int32_t group = 0) {
    auto a = std::make_shared<Actor>();
    a->colX = x;
    a->colY = y;
    a->cacheWidth = w;
    a->cacheHeight = h;
    a->groupID = group;
    a->collidable = true;
    // Masks refer to their actor weakly: the test's actors stay alive.
    static std::vector<std::shared_ptr<Actor>> kept;
    kept.push_back(a);
    return a;
}

/// Sets GameModel::collisionMap to a square table of the size with the
/// pairs marked both ways, and puts the old table back when it goes.
class CollisionTable {
public:
    CollisionTable(int size, const std::vector<std::pair<int, int>>& pairs)
        : saved_(com::corvex::models::GameModel::collisionMap) {
        auto map = std::make_shared<runtime::List>();
        for (int r = 0; r < size; ++r) map->push_back(runtime::Dynamic(std::make_shared<runtime::List>(size, runtime::Dynamic(false))));
        for (auto [a, b] : pairs) {
            (*(*map)[a].list())[b] = runtime::Dynamic(true);
            (*(*map)[b].list())[a] = runtime::Dynamic(true);
        }
        com::corvex::models::GameModel::collisionMap = map;
    }
    ~CollisionTable() { com::corvex::models::GameModel::collisionMap = saved_; }
    CollisionTable(const CollisionTable&) = delete;
    CollisionTable& operator=(const CollisionTable&) = delete;

private:
    runtime::ListPtr saved_;
};

/// The four values of a rectangle, for comparisons.
struct Box {
    double x, y, w, h;
    bool operator==(const Box&) const = default;
};
inline Box boxOf(const platform::Rectangle& r) { return {r.x, r.y, r.width, r.height}; }
inline std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << ")";
}

}  // namespace masktest

/*
 * Groups masks under one parent and tests them in the order held, stopping at the first member
 * that hits and copying that member's result to a list. Adding a member hands it the list's
 * parent, resolves its group and gathers the groups it collides with. A change of members or of a
 * member's box ends in update(), which recomputes the union box and passes the change outwards.
 * Members point back at the list weakly, and that link can't be made while the constructor runs,
 * so link() completes it later.
 */
#include "com/corvex/models/collision/Masklist.h"

#include <algorithm>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/GameModel.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::collision {

namespace {

/// The collision table's entry for the pair; a group with no row or column
/// in the table (negative, or past its end) collides with nothing.
bool groupsCollide(int32_t a, int32_t b) {
    // The row is the first group and the column the second, so (a, b) and (b, a) are separate
    // entries. The range checks come before the casts to an unsigned index.
    const auto& map = GameModel::collisionMap;
    if (!map || a < 0 || b < 0 || static_cast<std::size_t>(a) >= map->size()) return false;
    auto row = (*map)[static_cast<std::size_t>(a)].list();
    if (!row || static_cast<std::size_t>(b) >= row->size()) return false;
    return (*row)[static_cast<std::size_t>(b)].toBool();
}

// Catches members whose group was still -1000 when they joined, as happens when the list had no
// parent yet. The result is stored, so a later change of parent doesn't alter it.
void resolveOwnGroup(Mask& member) {
    if (member.groupID != -1000) return;
    if (auto p = member.parent.lock()) member.groupID = p->groupID;
}

}  // namespace

Masklist::Masklist(std::vector<std::shared_ptr<Mask>> masks, const std::shared_ptr<Actor>& parent_) {
    _count = 0;
    _class = "com.corvex.models.collision.Masklist";
    // The base constructor sets this to true; it has to start false because addMember ORs each
    // member's flag into it.
    solid = false;
    // Set ahead of the members, since addMember copies it to each one.
    parent = parent_;
    // The members learn their list once the list is held by a shared
    // pointer (see link()).
    for (auto& mask : masks) addMember(mask);
    linkPending_ = !_masks.empty();
}

std::shared_ptr<Masklist> Masklist::create(const std::vector<std::shared_ptr<Mask>>& masks,
                                           const std::shared_ptr<Actor>& parent_) {
    auto list = std::make_shared<Masklist>(masks, parent_);
    // weak_from_this() is empty inside the constructor and works from here on.
    list->link();
    return list;
}

void Masklist::link() {
    if (!linkPending_) return;
    auto me = weak_from_this().lock();
    // Leaves the link pending, so a later call can still complete it.
    if (!me) return;
    linkPending_ = false;
    auto self_ = std::static_pointer_cast<Masklist>(me);
    for (auto& mask : _masks)
        if (mask) mask->list = self_;
}

void Masklist::addMember(const std::shared_ptr<Mask>& mask) {
    if (!mask) return;
    _masks.push_back(mask);
    // Refreshed before update(), whose loop runs over `_count`.
    _count = static_cast<int32_t>(_masks.size());
    if (auto me = weak_from_this().lock()) mask->list = std::static_pointer_cast<Masklist>(me);
    mask->parent = parent;
    solid = solid || mask->solid;
    update();
    auto p = parent.lock();
    // Must precede the lookup below: a member of group -1000 under a parent of group 3 has to find
    // the partners of 3.
    if (mask->groupID == -1000 && p) mask->groupID = p->groupID;
    auto model = GameModel::instance;
    // Without a model the mask is still a full member; just its partner groups are not gathered.
    if (!model || !model->groupsCollidesWith) return;
    auto found = model->groupsCollidesWith->find(mask->groupID);
    if (found == model->groupsCollidesWith->end()) return;
    auto partners = found->second.list();
    if (!partners) return;
    for (const auto& id : *partners) {
        int32_t g = id.toInt();
        // Members often share partners, so a group already present is not added again.
        if (std::find(collideTypes.begin(), collideTypes.end(), g) == collideTypes.end()) collideTypes.push_back(g);
    }
}

std::shared_ptr<Mask> Masklist::add(const std::shared_ptr<Mask>& mask) {
    link();
    addMember(mask);
    return mask;
}

std::shared_ptr<Mask> Masklist::remove(const std::shared_ptr<Mask>& mask) {
    link();
    // A mask that isn't a member is returned with its list and parent untouched.
    if (!mask || std::find(_masks.begin(), _masks.end(), mask) == _masks.end()) return mask;
    _temp.clear();
    for (auto& member : _masks) {
        if (member == mask) continue;
        _temp.push_back(member);
    }
    mask->list.reset();
    mask->parent.reset();
    // `_temp` now holds the old members, the removed one included, and keeps them alive until the
    // next removal clears it.
    _masks.swap(_temp);
    _count = static_cast<int32_t>(_masks.size());
    update();
    return mask;
}

void Masklist::removeAt(int32_t index) {
    link();
    int32_t n = static_cast<int32_t>(_masks.size());
    if (n == 0) return;
    // With members A, B, C and index 4, k is 1: B leaves, and walking backwards leaves C, A.
    int32_t k = index % n;
    _temp.clear();
    for (int32_t i = n - 1; i >= 0; --i) {
        auto& member = _masks[static_cast<std::size_t>(i)];
        if (i == k) {
            if (member) member->list.reset();
            continue;
        }
        _temp.push_back(member);
    }
    _masks.swap(_temp);
    _count = static_cast<int32_t>(_masks.size());
    update();
}

void Masklist::removeAll() {
    for (auto& member : _masks)
        if (member) member->list.reset();
    linkPending_ = false;
    _count = 0;
    _masks.clear();
    _temp.clear();
    update();
}

std::shared_ptr<Mask> Masklist::getMask(int32_t index) const {
    int32_t n = static_cast<int32_t>(_masks.size());
    if (n == 0) return nullptr;
    // With three members, index 5 gives the member at 2, while index -1 keeps its sign as a
    // remainder and gives null.
    int32_t k = index % n;
    if (k < 0) return nullptr;
    return _masks[static_cast<std::size_t>(k)];
}

// Members get the parent by direct assignment, so their own update() doesn't run; the base call
// then updates the list once, after they all have it.
void Masklist::assignTo(const std::shared_ptr<Actor>& parent_) {
    link();
    for (auto& member : _masks)
        if (member) member->parent = parent_;
    Mask::assignTo(parent_);
}

void Masklist::update() {
    link();
    double minX = 100000, minY = 100000, maxX = 0, maxY = 0;
    for (int32_t i = _count - 1; i >= 0; --i) {
        if (static_cast<std::size_t>(i) >= _masks.size()) continue;
        // Only hitboxes have a box; the engine builds lists of hitboxes.
        auto box = std::dynamic_pointer_cast<Hitbox>(_masks[static_cast<std::size_t>(i)]);
        if (!box) continue;
        // Boxes at x 2 and x 8, both 10 wide, give min 2 and max 18, so the list gets _x 2 and
        // _width 16.
        minX = std::min<double>(minX, box->_x);
        minY = std::min<double>(minY, box->_y);
        maxX = std::max<double>(maxX, static_cast<double>(box->_x) + box->_width);
        maxY = std::max<double>(maxY, static_cast<double>(box->_y) + box->_height);
    }
    _x = runtime::truncateToInt(minX);
    _y = runtime::truncateToInt(minY);
    _width = runtime::truncateToInt(maxX - minX);
    _height = runtime::truncateToInt(maxY - minY);
    // The list's own box is recomputed even when detached; just the step outwards needs a parent.
    if (parent.expired()) return;
    auto outer = list.lock();
    // The identity check stops endless recursion if the list is its own enclosing list.
    if (outer && outer.get() != this) outer->update();
}

// Doesn't check its own parent as the base does; a member without one throws once its collide() is
// reached.
bool Masklist::collide(const std::shared_ptr<Mask>& other) {
    link();
    if (!other) return false;
    // Group -2 skips the table, which would refuse a negative group. Another list skips it too,
    // because a hitbox member passes itself to that list's collide(), where its group is checked
    // against that list's members.
    bool filtered = !std::dynamic_pointer_cast<Masklist>(other) && other->groupID != -2;
    // By index over a snapshot of the count: a test never changes the list,
    // but the members are reached through shared pointers kept alive here.
    for (std::size_t i = 0; i < _masks.size(); ++i) {
        auto member = _masks[i];
        if (!member) continue;
        resolveOwnGroup(*member);
        if (filtered && !groupsCollide(member->groupID, other->groupID)) continue;
        if (member->collide(other)) {
            *lastBounds = platform::Rectangle(*member->lastBounds);
            lastCheckedMask = member;
            lastColID = other->groupID;
            return true;
        }
    }
    return false;
}

// Tries the members pairwise without asking the group table itself, and records the hit on
// `other`, with the group of this list's member as `lastColID`.
bool Masklist::collideMasklist(const std::shared_ptr<Masklist>& other) {
    link();
    if (!other) return false;
    for (std::size_t i = 0; i < _masks.size(); ++i) {
        auto a = _masks[i];
        if (!a) continue;
        resolveOwnGroup(*a);
        for (std::size_t j = 0; j < other->_masks.size(); ++j) {
            auto b = other->_masks[j];
            if (!b) continue;
            resolveOwnGroup(*b);
            if (a->collide(b)) {
                *other->lastBounds = platform::Rectangle(*b->lastBounds);
                other->lastCheckedMask = b;
                other->lastColID = a->groupID;
                return true;
            }
        }
    }
    return false;
}

RUNTIME_CLASS_TABLE(Masklist, "com.corvex.models.collision.Masklist")
    RUNTIME_ACCESSOR_READONLY(count, get_count)
    RUNTIME_FIELD(_masks)
    RUNTIME_FIELD(_temp)
    RUNTIME_FIELD(_count)
    RUNTIME_METHOD(add)
    RUNTIME_METHOD(remove)
    RUNTIME_METHOD(removeAt, 0)
    RUNTIME_METHOD(removeAll)
    RUNTIME_METHOD(getMask, 0)
    RUNTIME_METHOD(get_count)
    RUNTIME_METHOD(assignTo)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(collide)
    RUNTIME_METHOD(collideMasklist)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR(std::vector<std::shared_ptr<Mask>>, std::shared_ptr<Actor>)
RUNTIME_CLASS_TABLE_END(Masklist)

}  // namespace com::corvex::models::collision

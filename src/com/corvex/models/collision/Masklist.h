#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "com/corvex/models/collision/Hitbox.h"

namespace com::corvex::models::collision {

/// The mask a simple-physics actor carries for an animation: hitboxes
/// tested member by member, the game's collision table deciding which
/// members meet which groups. Its box is the union of its members'; it is
/// solid when any member added was, and collides with the partners of all
/// its members' groups.
class Masklist : public Hitbox {
    RUNTIME_CLASS(Masklist, Hitbox)
public:
    /// The members in the order added; the list owns them.
    std::vector<std::shared_ptr<Mask>> _masks;
    /// Work list of a removal, swapped with `_masks`.
    std::vector<std::shared_ptr<Mask>> _temp;
    /// Kept equal to the number of members.
    int32_t _count = 0;

    Masklist(std::vector<std::shared_ptr<Mask>> masks, const std::shared_ptr<Actor>& parent);
    static std::shared_ptr<Masklist> create(const std::vector<std::shared_ptr<Mask>>& masks,
                                            const std::shared_ptr<Actor>& parent);

    int32_t get_count() const { return _count; }
    /// Appends the mask; a group of -1000 becomes the parent's group.
    std::shared_ptr<Mask> add(const std::shared_ptr<Mask>& mask);
    /// Every occurrence of the mask leaves the list.
    std::shared_ptr<Mask> remove(const std::shared_ptr<Mask>& mask);
    /// The member at index modulo the count leaves; the others stay in
    /// reverse order.
    void removeAt(int32_t index = 0);
    void removeAll();
    /// The member at index modulo the count; null for a negative remainder.
    std::shared_ptr<Mask> getMask(int32_t index = 0) const;

    void assignTo(const std::shared_ptr<Actor>& parent) override;
    /// Recomputes the box, then updates an enclosing list.
    void update() override;
    bool collide(const std::shared_ptr<Mask>& other) override;
    bool collideMasklist(const std::shared_ptr<Masklist>& other) override;

private:
    /// Points the members given to the constructor at this list, once the
    /// list is held by a shared pointer.
    void link();
    void addMember(const std::shared_ptr<Mask>& mask);
    bool linkPending_ = false;
};

using MasklistPtr = std::shared_ptr<Masklist>;

}  // namespace com::corvex::models::collision

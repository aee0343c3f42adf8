#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "game/ai/GraphArena.h"

namespace game::ai {

/// The arena of a map's cells: their nodes, faces, collision planes and grid
/// links, a cell's many small parts laid side by side.
///
/// Every object made here holds the arena, so a cell may outlive its map;
/// the arena goes with the last holder. A holder counts without a locked
/// instruction (the arena belongs to one thread anyway): an object made
/// through a counted pointer to the arena would pay several atomic counts of
/// that one pointer for each of a map's millions of parts.
class CellArena {
    struct Hold {
        GraphArena arena;
        std::size_t holders = 1;
    };
    static Hold* take(Hold* h) noexcept {
        ++h->holders;
        return h;
    }
    static void release(Hold* h) noexcept {
        if (--h->holders == 0) delete h;
    }

public:
    CellArena() : hold_(new Hold) {}
    CellArena(const CellArena& other) noexcept : hold_(take(other.hold_)) {}
    CellArena& operator=(const CellArena& other) noexcept {
        Hold* h = take(other.hold_);
        release(hold_);
        hold_ = h;
        return *this;
    }
    ~CellArena() { release(hold_); }

    /// The arena, for the allocator.
    GraphArena& operator*() const noexcept { return hold_->arena; }
    bool operator==(const CellArena& other) const noexcept { return hold_ == other.hold_; }

    /// A counted object made in the arena; on the heap when there is none.
    template <class T, class... Args>
    static std::shared_ptr<T> make(const CellArena* arena, Args&&... args) {
        if (!arena) return std::make_shared<T>(std::forward<Args>(args)...);
        return std::allocate_shared<T>(GraphArena::Allocator<T, CellArena>(*arena), std::forward<Args>(args)...);
    }

    /// The arena itself (for tests).
    const GraphArena& arena() const { return hold_->arena; }

private:
    Hold* hold_;
};

}  // namespace game::ai

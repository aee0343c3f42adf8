#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "game/ai/GraphArena.h"

namespace game::ai {

/// The arena of a map's cells: their nodes, tile-plane instances, faces,
/// collision planes and lists of links, a cell's many small parts laid side
/// by side; and of a generic graph's nodes.
///
/// The arena lives while a handle (the map's) or a block made in it is left:
/// a cell may outlive its map, and the arena goes with whichever of them is
/// the last. The blocks are counted by the allocator as they are taken and
/// given back, not by the objects' own copies of it, so making an object
/// counts nothing and no copy of the allocator can free the arena: it is
/// freed only once the last block has been given back to it. The counts are
/// plain (the arena belongs to one thread).
class CellArena {
    struct Hold {
        GraphArena arena;
        std::size_t handles = 1;
        std::size_t blocks = 0;
    };
    static void dropIfUnused(Hold* h) noexcept {
        if (h->handles == 0 && h->blocks == 0) delete h;
    }

public:
    /// The standard allocator over a cell arena: a plain pointer to it,
    /// copied freely.
    template <class T>
    class Allocator {
    public:
        using value_type = T;

        template <class U>
        Allocator(const Allocator<U>& other) noexcept : hold_(other.hold_) {}

        T* allocate(std::size_t n) {
            void* p = hold_->arena.allocate(n * sizeof(T), alignof(T));
            ++hold_->blocks;
            return static_cast<T*>(p);
        }
        void deallocate(T* p, std::size_t n) noexcept {
            hold_->arena.deallocate(p, n * sizeof(T), alignof(T));
            --hold_->blocks;
            dropIfUnused(hold_);
        }

        template <class U>
        bool operator==(const Allocator<U>& other) const noexcept {
            return hold_ == other.hold_;
        }

    private:
        friend class CellArena;
        template <class>
        friend class Allocator;
        explicit Allocator(Hold* hold) noexcept : hold_(hold) {}
        Hold* hold_;
    };

    /// The allocator of a cell's lists: in the arena it was made with, as
    /// `Allocator`, or on the heap when made without one (the default: a
    /// cell apart from any map, a list made by name).
    template <class T>
    class ListAllocator {
    public:
        using value_type = T;

        ListAllocator() noexcept = default;
        explicit ListAllocator(const CellArena* arena) noexcept : hold_(arena ? arena->hold_ : nullptr) {}
        template <class U>
        ListAllocator(const ListAllocator<U>& other) noexcept : hold_(other.hold_) {}

        T* allocate(std::size_t n) {
            if (!hold_) return std::allocator<T>().allocate(n);
            return Allocator<T>(hold_).allocate(n);
        }
        void deallocate(T* p, std::size_t n) noexcept {
            if (!hold_) std::allocator<T>().deallocate(p, n);
            else Allocator<T>(hold_).deallocate(p, n);
        }

        template <class U>
        bool operator==(const ListAllocator<U>& other) const noexcept {
            return hold_ == other.hold_;
        }

    private:
        template <class>
        friend class ListAllocator;
        Hold* hold_ = nullptr;
    };

    CellArena() : hold_(new Hold) {}
    CellArena(const CellArena& other) noexcept : hold_(other.hold_) { ++hold_->handles; }
    CellArena& operator=(const CellArena& other) noexcept {
        Hold* h = other.hold_;
        ++h->handles;
        drop(hold_);
        hold_ = h;
        return *this;
    }
    ~CellArena() { drop(hold_); }

    bool operator==(const CellArena& other) const noexcept { return hold_ == other.hold_; }

    /// A counted object made in the arena; on the heap when there is none.
    template <class T, class... Args>
    static std::shared_ptr<T> make(const CellArena* arena, Args&&... args) {
        if (!arena) return std::make_shared<T>(std::forward<Args>(args)...);
        return std::allocate_shared<T>(Allocator<T>(arena->hold_), std::forward<Args>(args)...);
    }

    /// The arena itself (for tests).
    const GraphArena& arena() const { return hold_->arena; }
    /// Blocks made here and not given back, whatever their size (for tests).
    std::size_t blocksInUse() const { return hold_->blocks; }

private:
    static void drop(Hold* h) noexcept {
        --h->handles;
        dropIfUnused(h);
    }
    Hold* hold_;
};

}  // namespace game::ai

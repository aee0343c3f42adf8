#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define GRAPH_ARENA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRAPH_ARENA_ASAN 1
#endif
#endif
#ifdef GRAPH_ARENA_ASAN
#include <sanitizer/asan_interface.h>
// Room not handed out is poisoned, so that the address sanitizer still
// catches a node read after it was freed.
#define GRAPH_ARENA_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define GRAPH_ARENA_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define GRAPH_ARENA_POISON(p, n) ((void)(p), (void)(n))
#define GRAPH_ARENA_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace game::ai {

/// The memory of one graph's nodes (or a map's cells). Objects of one size lie
/// side by side in the order they were made, whatever else the program
/// allocates meanwhile, so a search that walks the graph reads packed cache
/// lines instead of objects strewn among the rest of the heap.
///
/// Every object made here keeps the arena alive: the arena is freed with
/// the last of them, so a node may outlive its graph. A freed object's room
/// goes to the next object of its size. An arena belongs to one thread.
class GraphArena {
public:
    GraphArena() = default;
    GraphArena(const GraphArena&) = delete;
    GraphArena& operator=(const GraphArena&) = delete;
    ~GraphArena();

    /// A standard allocator over an arena; it holds the arena through its
    /// handle (a counted pointer, or any copyable holder whose `*` gives the
    /// arena and whose `==` tells the same arena).
    template <class T, class Handle = std::shared_ptr<GraphArena>>
    class Allocator {
    public:
        using value_type = T;

        explicit Allocator(Handle arena) noexcept : arena_(std::move(arena)) {}
        template <class U>
        Allocator(const Allocator<U, Handle>& other) noexcept : arena_(other.arena_) {}

        T* allocate(std::size_t n) { return static_cast<T*>((*arena_).allocate(n * sizeof(T), alignof(T))); }
        void deallocate(T* p, std::size_t n) noexcept { (*arena_).deallocate(p, n * sizeof(T), alignof(T)); }

        template <class U>
        bool operator==(const Allocator<U, Handle>& other) const noexcept {
            return arena_ == other.arena_;
        }

    private:
        template <class, class>
        friend class Allocator;
        Handle arena_;
    };

    /// A counted object made in the arena; on the heap when there is none.
    template <class T, class... Args>
    static std::shared_ptr<T> make(const std::shared_ptr<GraphArena>& arena, Args&&... args) {
        if (!arena) return std::make_shared<T>(std::forward<Args>(args)...);
        return std::allocate_shared<T>(Allocator<T>(arena), std::forward<Args>(args)...);
    }

    /// Room for `bytes` aligned to `alignment` (at most 64). A block of a
    /// size already met is taken here without a call while its class has
    /// one given back or room left in its chunk; the rest (a new size, a new
    /// chunk, a stricter alignment, a large block) by `allocateSlow`.
    void* allocate(std::size_t bytes, std::size_t alignment) {
        if (alignment <= 64 && bytes - 1 < LARGEST_BLOCK) {
            // blockSize's rounding: up to a multiple of the alignment, and
            // of eight (a power of two either way). The blocks of a class lie
            // at multiples of its size from a chunk aligned to 64, so a class
            // made for a weaker alignment keeps this one too.
            const std::size_t unit = alignment < alignof(Free) ? alignof(Free) : alignment;
            const std::size_t size = (bytes + unit - 1) & ~(unit - 1);
            if (const std::uint16_t at = classBySize_[size / 8]) {
                SizeClass& k = classes_[at - 1u];
                if (Free* block = k.free) {
                    GRAPH_ARENA_UNPOISON(block, k.size);
                    k.free = block->next;
                    ++inUse_;
                    return block;
                }
                if (k.next != k.end) {
                    void* block = k.next;
                    k.next += k.size;
                    GRAPH_ARENA_UNPOISON(block, k.size);
                    ++inUse_;
                    return block;
                }
            }
        }
        return allocateSlow(bytes, alignment);
    }
    /// Gives back room that `allocate` gave for the same size and alignment.
    void deallocate(void* p, std::size_t bytes, std::size_t alignment) noexcept;

    /// Blocks handed out and not given back (for tests).
    std::size_t blocksInUse() const { return inUse_; }
    /// Bytes taken from the heap for blocks (for tests).
    std::size_t bytesReserved() const { return reserved_; }

    /// Larger objects, or stricter alignments, go to the heap as they are.
    static constexpr std::size_t LARGEST_BLOCK = 1024;

private:
    struct Free {
        Free* next;
    };
    /// The blocks of one size: the ones given back, then the rest of the
    /// newest chunk.
    struct SizeClass {
        std::size_t size = 0;
        Free* free = nullptr;
        char* next = nullptr;
        char* end = nullptr;
        std::size_t chunkBlocks = 0;
    };

    void* allocateSlow(std::size_t bytes, std::size_t alignment);
    SizeClass* findClass(std::size_t size);
    SizeClass& classOf(std::size_t size);
    static std::size_t blockSize(std::size_t bytes, std::size_t alignment);

    std::vector<SizeClass> classes_;
    /// 1 + the place in `classes_` of each block size by its eighths (0: no
    /// class yet), so that a block's class is found without a search.
    std::uint16_t classBySize_[LARGEST_BLOCK / 8 + 1] = {};
    std::vector<std::pair<void*, std::size_t>> chunks_;
    std::size_t inUse_ = 0;
    std::size_t reserved_ = 0;
};

using GraphArenaPtr = std::shared_ptr<GraphArena>;

}  // namespace game::ai

#include "game/ai/GraphArena.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace game::ai {

namespace {

// Chunks are aligned to a cache line; a block's size is a multiple of its
// alignment, so every block of a chunk keeps it.
constexpr std::size_t LINE = 64;
// The first chunk of a size is small and each next one twice the last: an
// arena reserves about what its graph holds, whether the graph is a map of
// four cells (some thousands of maps may be read) or of thousands.
constexpr std::size_t FIRST_CHUNK_BLOCKS = 4;
constexpr std::size_t LARGEST_CHUNK_BYTES = std::size_t(1) << 20;

}  // namespace

GraphArena::~GraphArena() {
    for (const auto& [chunk, bytes] : chunks_) {
        GRAPH_ARENA_UNPOISON(chunk, bytes);
        ::operator delete(chunk, std::align_val_t(LINE));
    }
}

std::size_t GraphArena::blockSize(std::size_t bytes, std::size_t alignment) {
    const std::size_t unit = std::max<std::size_t>({alignment, alignof(Free), sizeof(Free)});
    return (std::max<std::size_t>(bytes, 1) + unit - 1) / unit * unit;
}

// A block size is a multiple of eight (the room of a free block's link) and
// at most LARGEST_BLOCK: its eighths index the table of classes.
GraphArena::SizeClass* GraphArena::findClass(std::size_t size) {
    const std::size_t at = size / 8;
    if (at >= std::size(classBySize_) || classBySize_[at] == 0) return nullptr;
    return &classes_[classBySize_[at] - 1u];
}

GraphArena::SizeClass& GraphArena::classOf(std::size_t size) {
    if (SizeClass* k = findClass(size)) return *k;
    classes_.push_back(SizeClass{size, nullptr, nullptr, nullptr, FIRST_CHUNK_BLOCKS / 2});
    if (size / 8 < std::size(classBySize_)) classBySize_[size / 8] = std::uint16_t(classes_.size());
    return classes_.back();
}

void* GraphArena::allocateSlow(std::size_t bytes, std::size_t alignment) {
    if (alignment > LINE || bytes > LARGEST_BLOCK) return ::operator new(bytes, std::align_val_t(alignment));
    SizeClass& k = classOf(blockSize(bytes, alignment));
    void* block;
    if (k.free) {
        block = k.free;
        GRAPH_ARENA_UNPOISON(block, k.size);
        k.free = k.free->next;
    } else {
        if (k.next == k.end) {
            // Each new chunk of a size twice the last, up to a megabyte.
            k.chunkBlocks = std::min(k.chunkBlocks * 2, std::max<std::size_t>(1, LARGEST_CHUNK_BYTES / k.size));
            const std::size_t chunkBytes = k.chunkBlocks * k.size;
            chunks_.reserve(chunks_.size() + 1);
            char* chunk = static_cast<char*>(::operator new(chunkBytes, std::align_val_t(LINE)));
            chunks_.emplace_back(chunk, chunkBytes);
            reserved_ += chunkBytes;
            GRAPH_ARENA_POISON(chunk, chunkBytes);
            k.next = chunk;
            k.end = chunk + chunkBytes;
        }
        block = k.next;
        k.next += k.size;
        GRAPH_ARENA_UNPOISON(block, k.size);
    }
    ++inUse_;
    return block;
}

void GraphArena::deallocate(void* p, std::size_t bytes, std::size_t alignment) noexcept {
    if (!p) return;
    if (alignment > LINE || bytes > LARGEST_BLOCK) {
        ::operator delete(p, std::align_val_t(alignment));
        return;
    }
    SizeClass* k = findClass(blockSize(bytes, alignment));
    if (!k) return;  // never handed out here
    auto* f = static_cast<Free*>(p);
    f->next = k->free;
    k->free = f;
    --inUse_;
    GRAPH_ARENA_POISON(p, k->size);
}

}  // namespace game::ai

// The global allocation functions of the benchmark binaries that count
// allocations (bench/CMakeLists.txt lists them): malloc and free, as the
// library's own do (with the new-handler loop), counting each allocation.
// See bench/CountingNew.h.

#include "CountingNew.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// The replacement pairs malloc with free throughout; GCC cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// The count kept per thread, each in a line of its own: threads that
// allocate at once (the worker pool's) would otherwise take turns at one
// counter's line, and the benchmarks would time that. A thread takes a
// slot at its first allocation; past the slots' number, threads share.
constexpr unsigned SLOTS = 64;
struct alignas(64) Slot {
    std::atomic<std::uint64_t> allocations{0};
};
Slot slots[SLOTS];
std::atomic<unsigned> slotsGiven{0};
thread_local unsigned slot = SLOTS;

void count() {
    if (slot == SLOTS) slot = slotsGiven.fetch_add(1, std::memory_order_relaxed) % SLOTS;
    slots[slot].allocations.fetch_add(1, std::memory_order_relaxed);
}

void* allocate(std::size_t size) {
    count();
    if (size == 0) size = 1;
    for (;;) {
        if (void* p = std::malloc(size)) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    count();
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc takes a size that is a multiple of the alignment.
    std::size_t rounded = (size + align - 1) / align * align;
    if (rounded == 0) rounded = align;
    for (;;) {
        if (void* p = std::aligned_alloc(align, rounded)) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

}  // namespace

std::uint64_t bench::allocationCount() noexcept {
    std::uint64_t n = 0;
    for (const Slot& s : slots) n += s.allocations.load(std::memory_order_relaxed);
    return n;
}

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

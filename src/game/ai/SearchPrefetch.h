#pragma once

// What the two path searches ask of memory ahead of reading it: their
// nodes and connections are objects of their own, apart in memory, and a
// search mostly waits for them.

namespace game::ai::prefetch {

/// Asks for the memory from `begin` to `end`, line by line.
inline void range(const void* begin, const void* end) {
    const char *b = static_cast<const char*>(begin), *e = static_cast<const char*>(end);
    if (b >= e) return;
    for (const char* p = b; p < e; p += 64) __builtin_prefetch(p);
    __builtin_prefetch(e - 1);
}

/// Asks for the target and the cost of a connection (they may lie across
/// two lines of the object); nothing for none.
template <class Connection>
inline void connection(const Connection* k) {
    if (!k) return;
    __builtin_prefetch(&k->to);
    __builtin_prefetch(&k->cost);
}

}  // namespace game::ai::prefetch

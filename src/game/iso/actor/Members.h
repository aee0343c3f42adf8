#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "com/corvex/models/Actor.h"

// Reads and writes of single isometric members of an engine actor, shared by
// the files of the isometric actor layer: a null actor reads as zero, false
// or null and takes no write.
namespace game::iso::members {

using Actor = com::corvex::models::Actor;

template <auto Member>
using MemberType = std::remove_cvref_t<decltype(std::declval<Actor&>().*Member)>;

template <auto Member>
MemberType<Member> read(const std::shared_ptr<Actor>& a) {
    return a ? (*a).*Member : MemberType<Member>{};
}

template <auto Member, class V>
void write(const std::shared_ptr<Actor>& a, const V& v) {
    if (a) (*a).*Member = v;
}

/// Per-actor lists grow to a written index up to this many entries; a write
/// beyond them does nothing.
constexpr std::int64_t MAX_LIST = 65536;

/// Entry i of a list: zero, false or null outside it.
template <class T>
T entry(const std::vector<T>& list, std::int64_t i) {
    return i >= 0 && static_cast<std::uint64_t>(i) < list.size() ? static_cast<T>(list[static_cast<std::size_t>(i)])
                                                                  : T{};
}

/// Stores v at entry i, extending the list with zero, false or null; a
/// negative index, or one past `MAX_LIST`, does nothing.
template <class T, class V>
void store(std::vector<T>& list, std::int64_t i, const V& v) {
    if (i < 0 || i >= MAX_LIST) return;
    const auto at = static_cast<std::size_t>(i);
    if (at >= list.size()) list.resize(at + 1);
    list[at] = v;
}

}  // namespace game::iso::members

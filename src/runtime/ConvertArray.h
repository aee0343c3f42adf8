#pragma once

// Fixed-length lists by name (a corner's coordinates): include this beside
// runtime/ClassTable.h in the .cpp whose table has a std::array field.

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

#include "runtime/ClassTable.h"
#include "runtime/List.h"

namespace runtime {

/// A list of N each way; a value written shorter, or not a list, leaves the
/// missing entries at their kind's zero, and entries past N are not kept.
template <class T, std::size_t N>
struct Convert<std::array<T, N>> {
    static std::array<T, N> from(const Dynamic& v) {
        std::array<T, N> out{};
        if (auto l = v.list())
            for (std::size_t i = 0; i < N && i < l->size(); ++i) out[i] = Convert<T>::from((*l)[i]);
        return out;
    }
    static Dynamic to(const std::array<T, N>& v) {
        auto l = std::make_shared<List>();
        l->reserve(N);
        for (const auto& e : v) l->push_back(Convert<T>::to(e));
        return Dynamic(std::move(l));
    }
    static bool accepts(const Dynamic& v) { return v.isNull() || v.isList(); }
};

}  // namespace runtime

#pragma once

// Walks over an interface element and its descendants, for the element class
// and the manager.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/ui/InterfaceElement.h"

namespace game::ui::tree {

/// Visits `root` and its descendants depth first without recursion: `enter`
/// before an element's children, `leave` after them. Each children list is
/// read again before each step, so a step may change it; an element is
/// visited once (a children list written by name that leads back into the
/// tree is cut there), and null children are passed over.
template <class Enter, class Leave>
void walk(const std::shared_ptr<InterfaceElement>& root, Enter enter, Leave leave) {
    if (!root) return;
    std::unordered_set<const InterfaceElement*> seen{root.get()};
    std::vector<std::pair<std::shared_ptr<InterfaceElement>, std::size_t>> stack;
    enter(root);
    stack.emplace_back(root, 0);
    while (!stack.empty()) {
        auto& [element, next] = stack.back();
        if (next >= element->children.size()) {
            auto done = element;
            stack.pop_back();
            leave(done);
            continue;
        }
        std::shared_ptr<InterfaceElement> child = element->children[next++];
        if (!child || !seen.insert(child.get()).second) continue;
        enter(child);
        stack.emplace_back(std::move(child), 0);
    }
}

/// 32-bit sums that wrap, as the system's integers do.
inline std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t wrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

/// A 64-bit value brought into the 32-bit range.
inline std::int32_t saturate(long long v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}
inline std::int32_t saturate(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

}  // namespace game::ui::tree

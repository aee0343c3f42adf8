#pragma once

// An index of a registry by name, so that finding a definition costs the
// same with a hundred thousand definitions as with ten.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace game::resources::detail {

/// Where each name first stands in a registry (a plain list in reading
/// order, appended to by the readers): `find` answers what a scan from the
/// front answers, the first element whose key is the name, without the scan.
///
/// The index follows the list as it grows. It indexes the list again when
/// it is not the list it indexed (replaced by `restart` or by name, or made
/// shorter), told by its storage, its length and the identity of its first
/// and last indexed elements (held weakly: the index keeps nothing alive),
/// and when the element it finds no longer bears the name (renamed away).
/// What it cannot see: an element replaced inside the list by C++ code, or
/// a listed element given a name it looks for; code that does either calls
/// `forget`. The readers only append. `Key` gives an element's key as an
/// optional text (none never matches).
template <class T, class Key>
class NameIndex {
public:
    using Registry = std::vector<std::shared_ptr<T>>;

    explicit NameIndex(Key key) : key_(std::move(key)) {}

    std::shared_ptr<T> find(const Registry& registry, const std::string& name) {
        follow(registry);
        for (int attempt = 0; attempt < 2; ++attempt) {
            auto at = first_.find(name);
            if (at == first_.end()) return nullptr;
            const std::shared_ptr<T>& e = registry[at->second];
            if (e && key_(*e) == std::optional<std::string>(name)) return e;
            rebuild(registry);
        }
        return nullptr;
    }

    /// Drops what the index knows: the next find indexes the list again.
    void forget() {
        first_.clear();
        indexed_ = 0;
        storage_ = nullptr;
        front_.reset();
        back_.reset();
    }

private:
    void follow(const Registry& registry) {
        const std::size_t n = indexed_;
        const bool same = registry.size() >= n && (n == 0 || (registry.data() == storage_ && held(registry[0], front_) &&
                                                              held(registry[n - 1], back_)));
        if (!same) {
            rebuild(registry);
            return;
        }
        for (std::size_t i = n; i < registry.size(); ++i) add(registry, i);
        mark(registry);
    }
    void rebuild(const Registry& registry) {
        first_.clear();
        indexed_ = 0;
        for (std::size_t i = 0; i < registry.size(); ++i) add(registry, i);
        mark(registry);
    }
    void add(const Registry& registry, std::size_t i) {
        if (!registry[i]) return;
        if (std::optional<std::string> k = key_(*registry[i])) first_.emplace(std::move(*k), i);
    }
    void mark(const Registry& registry) {
        indexed_ = registry.size();
        storage_ = registry.data();
        front_ = indexed_ ? registry.front() : nullptr;
        back_ = indexed_ ? registry.back() : nullptr;
    }
    // The same object: a control block outlives every weak reference to it,
    // so no other element can share it, even once the object is gone.
    static bool held(const std::shared_ptr<T>& e, const std::weak_ptr<T>& w) {
        return !w.owner_before(e) && !e.owner_before(w);
    }

    Key key_;
    std::unordered_map<std::string, std::size_t> first_;
    std::size_t indexed_ = 0;
    const std::shared_ptr<T>* storage_ = nullptr;
    std::weak_ptr<T> front_, back_;
};

}  // namespace game::resources::detail

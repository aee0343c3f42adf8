#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::event {

/// Lists keyed by an object or a callable, by identity: the engine's
/// listeners per actor type, group or sound, and a script's listeners that
/// stand in two property lists. Keys are kept in the order first set.
class ListenerMap : public runtime::Object {
    RUNTIME_CLASS(ListenerMap, runtime::Object)

    /// The list under the key; null when there is none.
    runtime::ListPtr get(const runtime::Dynamic& key) const;
    /// Stores the list under the key, replacing an earlier one.
    void set(const runtime::Dynamic& key, runtime::ListPtr list);
    bool exists(const runtime::Dynamic& key) const;
    /// Takes the key out; false when it was not there.
    bool remove(const runtime::Dynamic& key);
    /// The keys, in the order they were first set.
    runtime::ListPtr keys() const;
    std::size_t size() const noexcept { return entries_.size(); }

private:
    std::vector<std::pair<runtime::Dynamic, runtime::ListPtr>> entries_;
};

using ListenerMapPtr = std::shared_ptr<ListenerMap>;

}  // namespace com::corvex::event
